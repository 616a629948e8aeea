#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>
#include <xcb/xcb.h>

#include "x_driver.h"

namespace winprog {

// What the Windows stand-in recorded of one start: its title, working directory and the whole
// command line as Windows gave it.
struct StartRecord {
    std::string title;
    std::string cwd;
    std::string commandLine;
};

// The Windows program built by the cross build, in a fresh install folder of the tests' wine
// prefix, run under wine64 as a Windows user runs it. Every wine process of the prefix ends with
// the suite.
//
//   C:\INSTALL-NAME\          the start centre, Option.ini and the stand-ins, under drive_c
//   ROOT/work/                the directory the start centre is started in (Z:\...)
//   ROOT/starts               what the stand-ins recorded
class WineSuite {
public:
    explicit WineSuite(const std::string& installName);
    ~WineSuite();
    WineSuite(const WineSuite&) = delete;
    WineSuite& operator=(const WineSuite&) = delete;

    // False, with the reason, when the Windows program or the prefix is not there.
    static std::optional<std::string> missing();

    [[nodiscard]] bool laidOut() const { return m_laidOut; }
    [[nodiscard]] const std::filesystem::path& installDir() const { return m_install; }
    [[nodiscard]] const std::filesystem::path& workDir() const { return m_work; }
    // The Windows spelling of a path of this machine: C:\... inside the prefix, else Z:\....
    [[nodiscard]] static std::string windowsPath(const std::filesystem::path& path);
    // The bytes Windows programs see of a path with letters of the Windows code page.
    [[nodiscard]] static std::string ansi(const std::string& utf8);

    // Runs a Windows program of the prefix to its end; its standard output, or nothing when it
    // did not exit with 0.
    std::optional<std::string> run(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& dir = {});
    // The probe beside the program: "win-probe window TITLE" and the like.
    std::optional<std::string> probe(const std::vector<std::string>& arguments);

    // Starts the start centre from the work directory and waits for its main window with that
    // caption to be on the screen.
    bool start(e2e::XDriver& x, const std::string& caption = "Korvalen Vorerer V1.8");
    [[nodiscard]] xcb_window_t mainWindow() const { return m_main; }

    [[nodiscard]] std::vector<StartRecord> starts() const;

    static std::filesystem::path buildDir();
    static std::filesystem::path prefix();

private:
    std::map<std::string, std::string> environment() const;
    pid_t spawn(const std::vector<std::string>& arguments, const std::filesystem::path& dir,
                int outputFd);

    std::filesystem::path m_root;
    std::filesystem::path m_install;
    std::filesystem::path m_work;
    bool m_laidOut = false;
    pid_t m_pid = -1;
    xcb_window_t m_main = XCB_WINDOW_NONE;
};

} // namespace winprog
