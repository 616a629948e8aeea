#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

#include "x_driver.h"

namespace e2e {

// One start of a stand-in component, as it recorded it.
struct StartRecord {
    pid_t pid = 0;
    std::string title;
    std::string cwd;
    std::vector<std::string> arguments; // argv, the program path first
};

// A suite installed in a fresh temporary directory, and the start centre run from there as a
// user runs it: its own process, its own working directory, nothing replaced.
//
//   ROOT/INSTALL-NAME/   the start centre, Option.ini and the stand-ins
//   ROOT/work/           the directory the start centre is started in
//   ROOT/starts          what every stand-in recorded when it started
class Suite {
public:
    explicit Suite(const std::string& installName = "Korvalen Vorerer");
    ~Suite();
    Suite(const Suite&) = delete;
    Suite& operator=(const Suite&) = delete;

    [[nodiscard]] bool laidOut() const { return m_laidOut; }
    [[nodiscard]] const std::filesystem::path& root() const { return m_root; }
    [[nodiscard]] const std::filesystem::path& installDir() const { return m_install; }
    [[nodiscard]] const std::filesystem::path& workDir() const { return m_work; }
    // The install directory as the start centre spells it: with its trailing separator.
    [[nodiscard]] std::string installPrefix() const { return m_install.string() + '/'; }

    // Environment of the start centre beyond the test's own; an empty optional removes it.
    void setEnvironment(const std::string& name, std::optional<std::string> value);
    // Command-line arguments of the start centre after its name.
    void setArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    // Loads the probe into the start centre (LD_PRELOAD), see probe.cpp.
    void useProbe(const std::string& unhide = {});
    [[nodiscard]] std::filesystem::path probeLog() const { return m_root / "probe.log"; }
    // Lines the probe wrote, one per message box: "messagebox", caption, text, tab-separated.
    [[nodiscard]] std::vector<std::string> probeLines() const;

    // Starts the start centre and waits for its main window; false when it does not show.
    bool start(XDriver& x);
    [[nodiscard]] pid_t pid() const { return m_pid; }
    [[nodiscard]] xcb_window_t mainWindow() const { return m_main; }
    [[nodiscard]] bool running();
    // Waits for the start centre to end; its wait status, or nothing when it did not end.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // What the start centre wrote to stdout and stderr.
    [[nodiscard]] std::string output() const;

    // Starts a program of the test's own beside the start centre; it is killed with the suite.
    pid_t startProcess(const std::vector<std::string>& argv);

    [[nodiscard]] std::vector<StartRecord> starts() const;
    // Processes whose parent is the start centre.
    [[nodiscard]] std::vector<pid_t> children() const;

private:
    void stopEverything();

    std::filesystem::path m_root;
    std::filesystem::path m_install;
    std::filesystem::path m_work;
    bool m_laidOut = false;
    std::map<std::string, std::optional<std::string>> m_environment;
    std::vector<std::string> m_arguments;
    pid_t m_pid = -1;
    std::optional<int> m_status;
    std::vector<pid_t> m_own;
    xcb_window_t m_main = XCB_WINDOW_NONE;
};

// The whole file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// A value of a stand-in's start record as it was: "\\" and "\n" undone.
std::string unescape(std::string_view value);
// Runs a program to its end; true when it exited with 0.
bool run(const std::vector<std::string>& argv);
// The executable file of a running process.
std::filesystem::path executableOf(pid_t pid);
bool alive(pid_t pid);

// Where the elements of the main window are on the screen, from the window's position and the
// fixed layout of its client area, which the tests keep at its design size.
class MainWindowMap {
public:
    MainWindowMap(XDriver& x, xcb_window_t window) : m_x(x), m_window(window) {}

    // The top-left corner of the client area.
    [[nodiscard]] Point clientOrigin() const;
    // A spot on a category tile's free surface, clear of its icon, caption and marker.
    [[nodiscard]] Point categoryTile(int top) const;
    // A spot on a task tile's free surface (between icon and texts), for hovering and clicking.
    [[nodiscard]] Point taskTile(int index) const;
    // A spot near a task tile's bottom edge, below its texts, for reading its colour.
    [[nodiscard]] Point taskTileBackground(int index) const;
    [[nodiscard]] Point categoryBackground(int top) const;
    [[nodiscard]] Point helpButton() const;
    [[nodiscard]] Point webLink() const;

    static constexpr int DesignClientWidth = 679;
    static constexpr int DesignClientHeight = 545;

private:
    XDriver& m_x;
    xcb_window_t m_window;
};

// Tops of the category tiles in the category column.
namespace category {
constexpr int Data = 0;
constexpr int Iso = 75;
constexpr int Erase = 150;
constexpr int DiscInfo = 224;
constexpr int Audio = 299;
constexpr int Video = 374;
} // namespace category

constexpr Rgb HighlightColour{120, 169, 241};
constexpr Rgb White{255, 255, 255};

} // namespace e2e
