#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <vector>
#include <xcb/xcb.h>

namespace e2e {

struct Point {
    int x = 0;
    int y = 0;
};

inline Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& colour)
{
    return out << "rgb(" << colour.red << ',' << colour.green << ',' << colour.blue << ')';
}

// A client of the test's X display that sees windows as a user and a window manager do and
// gives input as a user does: pointer and keys go through XTEST, so the program under test
// receives them like real ones.
class XDriver {
public:
    XDriver();
    ~XDriver();
    XDriver(const XDriver&) = delete;
    XDriver& operator=(const XDriver&) = delete;

    [[nodiscard]] bool connected() const { return m_connection != nullptr; }
    [[nodiscard]] xcb_connection_t* connection() const { return m_connection; }
    [[nodiscard]] xcb_window_t root() const { return m_root; }

    // Top-level client windows, mapped or not: named root children, and the named windows
    // inside the window manager's frames.
    std::vector<xcb_window_t> clientWindows();
    std::vector<xcb_window_t> windowsTitled(const std::string& title);
    std::vector<xcb_window_t> windowsOf(pid_t pid);

    // _NET_WM_NAME, else WM_NAME, as raw bytes.
    std::string title(xcb_window_t window);
    pid_t pidOf(xcb_window_t window);
    xcb_window_t transientFor(xcb_window_t window);
    bool exists(xcb_window_t window);
    // Mapped, with every ancestor mapped: on screen unless covered.
    bool viewable(xcb_window_t window);
    // Where the window's own top-left corner is on the screen, and its size.
    Point origin(xcb_window_t window);
    Point size(xcb_window_t window);
    xcb_window_t activeWindow();
    // The client the window manager stacks above all others.
    xcb_window_t topmostClient();

    // The window that has the keyboard focus, or holds the window that has it.
    bool hasFocus(xcb_window_t window);

    void moveTo(Point at);
    // A click at a hand's pace; on the spot of the last click only once no program can take it
    // for the second of a double click.
    void click(Point at);
    // A click at once, also on the spot of the last one.
    void clickAtOnce(Point at);
    void pressKey(std::uint32_t keysym);
    Rgb pixel(Point at);
    // Asks the window to close, as its close box does (WM_DELETE_WINDOW).
    void close(xcb_window_t window);

    // Returns once the server has handled everything sent so far.
    void sync();
    xcb_atom_t atom(const char* name);

private:
    std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);
    std::vector<std::uint32_t> cardinals(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);
    std::vector<xcb_window_t> children(xcb_window_t window);
    xcb_keycode_t keycodeOf(std::uint32_t keysym);
    void pressAndRelease(Point at);

    // Longer than any double-click time of the desktop.
    static constexpr std::chrono::milliseconds DoubleClickTime{600};

    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    Point m_lastClick{-100, -100};
    std::chrono::steady_clock::time_point m_lastClickTime;
};

// Polls the condition every few milliseconds until it holds or the time is up; true if it held.
// The default bound is for a machine so busy that the programs under test wait seconds for it:
// only a program that never gets there runs out of it.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(30));

// The first window with that title that is on screen, once there is one; none when the time is
// up first.
xcb_window_t waitForWindow(XDriver& x, const std::string& title,
                           std::chrono::milliseconds timeout = std::chrono::seconds(30));

} // namespace e2e
