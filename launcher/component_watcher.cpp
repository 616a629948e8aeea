#include "launcher/component_watcher.h"

namespace launcher {

void ComponentWatcher::LaunchComponent(const TaskEntry& task)
{
    // Unknown, the install directory holds no component: the file name alone would be looked
    // up wherever the process stands.
    const std::string path = m_suite.installDirectory + std::string(task.componentFile);
    if (m_suite.installDirectory.empty() || !m_os.fileExists(path)) {
        // The box keeps messages flowing, so ticks may run while it is open; nothing of the
        // watch is touched after it returns.
        m_desktop.messageBox(std::string(task.missingText) + m_suite.productName,
                             std::string(MissingComponentCaption));
        return;
    }
    m_os.shellOpen(path, parameters());
    m_watchTitle = task.watchTitle;
    m_running = true;
    m_desktop.setTimerEnabled(true);
}

void ComponentWatcher::tick()
{
    if (m_os.windowExists(m_watchTitle)) {
        m_seen = true;
    }
    if (!m_seen) {
        return;
    }
    // Asked again so that a window closing between the two queries ends the watch now.
    if (m_os.windowExists(m_watchTitle)) {
        m_desktop.hideMainWindow();
        return;
    }
    m_running = false;
    m_desktop.setTimerEnabled(false);
    // Lookups come only from the timer's ticks.
    m_os.windowLookupsPaused();
    m_seen = false;
    m_desktop.showMainWindow();
}

ComponentWatcher::State ComponentWatcher::state() const
{
    if (!m_running) {
        return State::Idle;
    }
    return m_seen ? State::Watching : State::Waiting;
}

std::string ComponentWatcher::parameters() const
{
    return m_suite.launchToken + ' ' + m_suite.productName;
}

} // namespace launcher
