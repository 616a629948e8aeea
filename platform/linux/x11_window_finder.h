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
// connection kept open between lookups. The window tree, the client list and the names read are
// kept between lookups and the connection listens for their changes, so a lookup waits once for
// the server to catch up and reads again only what changed; a lookup that has to read sends all
// its requests before it waits, so it costs a few round trips however many windows there are.
// Without a display, or after the connection is lost, the answer is "no window".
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
    // One name property as last read: absent or unreadable, longer than the bytes read, or text.
    struct NameRead {
        enum class Kind : std::uint8_t { Unreadable, TooLong, Text } kind = Kind::Unreadable;
        std::u32string text;
    };
    struct Names {
        NameRead netName;
        NameRead name;
        std::uint32_t limit = 0;
    };

    bool connected();
    void disconnect();
    void catchUp();
    void changed(const void* event);
    void structureChanged(std::uint32_t parent);
    void listen(std::uint32_t window, std::uint32_t events);
    std::vector<Candidate> topLevelWindows();
    bool anyNamed(const std::vector<Candidate>& windows, std::u32string_view title,
                  std::uint32_t nameLimit);
    NameRead nameRead(const void* reply, bool netName) const;

    xcb_connection_t* m_connection = nullptr;
    std::vector<std::uint32_t> m_roots;
    std::uint32_t m_clientListAtom = 0;
    std::uint32_t m_netNameAtom = 0;
    std::uint32_t m_utf8Atom = 0;
    std::uint32_t m_compoundTextAtom = 0;
    std::uint32_t m_wmStateAtom = 0;
    std::chrono::steady_clock::time_point m_nextAttempt{};
    std::uint64_t m_roundTrips = 0;
    // The windows the last lookup took for top-level, in order.
    std::vector<std::uint32_t> m_topLevel;

    // What the server told, kept while no event says it changed.
    bool m_treeKnown = false;
    std::vector<std::uint32_t> m_rootChildren;
    std::vector<std::uint32_t> m_listed;                                    // in order
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> m_inside; // of root children
    std::unordered_map<std::uint32_t, Names> m_names;
    std::unordered_map<std::uint32_t, bool> m_managed;            // WM_STATE present
    std::unordered_map<std::uint32_t, std::uint32_t> m_listening; // the event mask set
};

} // namespace platform
