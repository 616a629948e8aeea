/*
 * Forwards every Platform call to one of two backends held by reference. File, settings, shell and
 * window-lookup calls go to OsServices; message box, main window and timer calls go to
 * DesktopServices. Both backends must outlive this object, because it keeps only references to
 * them. Disabling the timer also tells the OS backend that window lookups are paused.
 */
#pragma once

#include "platform/platform.h"

namespace platform {

// Joins an OS backend and the desktop services into the one interface the core takes.
class ComposedPlatform final : public Platform {
public:
    ComposedPlatform(OsServices& os, DesktopServices& desktop) : m_os(os), m_desktop(desktop) {}

    [[nodiscard]] char pathSeparator() const override { return m_os.pathSeparator(); }
    [[nodiscard]] std::string executablePath() override { return m_os.executablePath(); }
    [[nodiscard]] bool fileExists(const std::string& path) override { return m_os.fileExists(path); }
    [[nodiscard]] std::string readProfileString(const std::string& path, const std::string& section,
                                                const std::string& key,
                                                const std::string& defaultValue) override
    {
        return m_os.readProfileString(path, section, key, defaultValue);
    }
    void shellOpen(const std::string& file, const std::string& parameters) override
    {
        m_os.shellOpen(file, parameters);
    }
    [[nodiscard]] bool windowExists(const std::string& title) override
    {
        return m_os.windowExists(title);
    }

    void messageBox(const std::string& text, const std::string& caption) override
    {
        m_desktop.messageBox(text, caption);
    }
    void hideMainWindow() override { m_desktop.hideMainWindow(); }
    void showMainWindow() override { m_desktop.showMainWindow(); }
    void setTimerEnabled(bool enabled) override
    {
        // The desktop timer is switched off first, so no tick can start a lookup after the OS
        // backend is told lookups have stopped.
        m_desktop.setTimerEnabled(enabled);
        // Lookups come only from the timer's ticks.
        if (!enabled)
            m_os.windowLookupsPaused();
    }

private:
    // Because these members are references, the class cannot be copy-assigned and never owns or
    // frees either backend.
    OsServices& m_os;
    DesktopServices& m_desktop;
};

} // namespace platform
