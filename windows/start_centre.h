#pragma once

#include <memory>

#include <QObject>

#include "launcher/component_watcher.h"
#include "launcher/suite_info.h"
#include "platform/platform.h"
#include "windows/desktop_services.h"

class QTimer;

namespace windows {

class TAboutForm;
class TMainForm;

// The application: the core first (start-up values, the desktop services and their 100 ms
// timer, the watcher), then the two windows handed what they need of it, and what serves the
// main window from outside (keyboard use, screen readers, the skin).
class StartCentre : public QObject {
    Q_OBJECT
public:
    // The OS services stay the caller's and outlive the start centre.
    explicit StartCentre(platform::OsServices& os);
    ~StartCentre() override;
    StartCentre(const StartCentre&) = delete;
    StartCentre& operator=(const StartCentre&) = delete;
    StartCentre(StartCentre&&) = delete;
    StartCentre& operator=(StartCentre&&) = delete;

    [[nodiscard]] TMainForm& mainForm() const { return *m_mainForm; }
    [[nodiscard]] TAboutForm& aboutForm() const { return *m_aboutForm; }

    // The watcher's tick.
    void Timer1Timer();

private:
    launcher::StartupValues m_startup;
    QTimer* m_timer;
    QtDesktopServices m_desktop;
    launcher::ComponentWatcher m_watcher;
    std::unique_ptr<TMainForm> m_mainForm;
    std::unique_ptr<TAboutForm> m_aboutForm;
};

} // namespace windows
