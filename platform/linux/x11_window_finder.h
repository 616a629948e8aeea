#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct xcb_connection_t;

namespace platform {

// Looks for a top-level window by its whole title on the X display of DISPLAY, over one
// connection kept open between lookups. A lookup sends all its requests before it waits, so it
// costs three round trips however many windows there are. Without a display, or after the
// connection is lost, the answer is "no window".
class X11WindowFinder {
public:
    X11WindowFinder();
    virtual ~X11WindowFinder();
    X11WindowFinder(const X11WindowFinder&) = delete;
    X11WindowFinder& operator=(const X11WindowFinder&) = delete;

    // Top-level means a child of a root window, or the client inside a window manager's frame
    // (listed by it, carrying WM_STATE, or top-level before it went in); unmapped and
    // never-mapped windows count. Letter case is ignored.
    [[nodiscard]] bool windowExists(std::string_view title);

    // How many times lookups have waited for the server, for the benchmarks.
    [[nodiscard]] std::uint64_t roundTrips() const { return m_roundTrips; }

protected:
    // Runs between reading the window list and asking for the names; tests change the window
    // list here.
    virtual void windowListRead() {}

private:
    // A window that may be top-level; one found inside another root child is one only when it
    // carries WM_STATE.
    struct Candidate {
        std::uint32_t window;
        bool needsState;
    };

    bool connected();
    void disconnect();
    std::vector<Candidate> topLevelWindows();
    bool anyNamed(const std::vector<Candidate>& windows, std::u32string_view title,
                  std::uint32_t nameLimit);

    xcb_connection_t* m_connection = nullptr;
    std::vector<std::uint32_t> m_roots;
    std::uint32_t m_clientListAtom = 0;
    std::uint32_t m_netNameAtom = 0;
    std::uint32_t m_utf8Atom = 0;
    std::uint32_t m_compoundTextAtom = 0;
    std::uint32_t m_wmStateAtom = 0;
    std::chrono::steady_clock::time_point m_nextAttempt{};
    std::uint64_t m_roundTrips = 0;
    // Frames seen holding a listed client, with that client: while the client stays listed its
    // frame needs no look inside again.
    std::unordered_map<std::uint32_t, std::uint32_t> m_frameClients;
    // The windows the last lookup took for top-level, in order.
    std::vector<std::uint32_t> m_topLevel;
};

} // namespace platform
