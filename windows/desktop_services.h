#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/platform.h"

class QTimer;

namespace windows {

// The desktop half of the platform: the main window's own message box, its hiding and showing,
// and the watcher's timer, all on the UI thread. The main window comes after the watcher that
// needs these services, so it is set once it exists; nothing can be launched before.
class QtDesktopServices final : public platform::DesktopServices {
public:
    explicit QtDesktopServices(QTimer& timer) : m_timer(timer) {}

    void setMainWindow(QWidget& window) { m_window = &window; }

    void messageBox(const std::string& text, const std::string& caption) override;
    void hideMainWindow() override;
    void showMainWindow() override;
    void setTimerEnabled(bool enabled) override;

private:
    QPointer<QWidget> m_window;
    QTimer& m_timer;
};

} // namespace windows
