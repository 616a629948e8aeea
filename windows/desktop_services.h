#pragma once

#include "platform/platform.h"

class QTimer;
class QWidget;

namespace windows {

// The desktop half of the platform: the main window's own message box, its hiding and showing,
// and the watcher's timer, all on the UI thread.
class QtDesktopServices final : public platform::DesktopServices {
public:
    QtDesktopServices(QWidget& mainWindow, QTimer& timer) : m_window(mainWindow), m_timer(timer) {}

    void messageBox(const std::string& text, const std::string& caption) override;
    void hideMainWindow() override;
    void showMainWindow() override;
    void setTimerEnabled(bool enabled) override;

private:
    QWidget& m_window;
    QTimer& m_timer;
};

} // namespace windows
