// One window lookup by title with 10, 100 and 500 managed top-level windows on the display, ours
// against the least any lookup by title has to wait for (the client list, then every listed
// window's names: two round trips) and against `xdotool search --name '^Title$'` on the same
// windows. Run under X with a window manager: bench/run-window-lookup starts both.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

#include "platform/linux/x11_window_finder.h"

// Passed to posix_spawnp so that xdotool gets this process's DISPLAY.
extern char** environ;

namespace {

// Absent from the display, so every lookup sweeps all windows, as the watcher does on each tick
// until the component shows up.
constexpr const char* WantedTitle = "Image Burning Wizard";

// Mapped, named windows of one connection, managed (framed) by the window manager.
class WindowPool {
public:
    // If the connection fails, m_screen stays null and usable() reports it; the atom lookups still
    // run on that connection.
    WindowPool()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection) == 0)
            m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_netName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
        m_clientList = atom("_NET_CLIENT_LIST");
    }
    ~WindowPool() { xcb_disconnect(m_connection); }
    WindowPool(const WindowPool&) = delete;
    WindowPool& operator=(const WindowPool&) = delete;

    [[nodiscard]] bool usable() const { return m_screen != nullptr; }
    // Valid only when usable() is true.
    [[nodiscard]] xcb_window_t root() const { return m_screen->root; }

    // Makes or destroys windows until there are count, and waits until the manager lists them.
    void resize(std::size_t count)
    {
        // Windows are removed from the back, so the remaining ones keep the names Document 1 to
        // count.
        while (m_windows.size() > count) {
            xcb_destroy_window(m_connection, m_windows.back());
            m_windows.pop_back();
        }
        while (m_windows.size() < count) {
            const xcb_window_t window = xcb_generate_id(m_connection);
            const uint32_t background = m_screen->white_pixel;
            xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_screen->root, 0, 0, 120,
                              60, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
                              XCB_CW_BACK_PIXEL, &background);
            // Names follow the position in the pool: Document 1, Document 2, and so on, never the
            // wanted title.
            const std::string name = "Document " + std::to_string(m_windows.size() + 1);
            const auto length = static_cast<uint32_t>(name.size());
            // Both the UTF-8 _NET_WM_NAME and the Latin-1 WM_NAME are set, so a lookup that reads
            // either one finds the same name.
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_netName, m_utf8, 8,
                                length, name.data());
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                                XCB_ATOM_STRING, 8, length, name.data());
            // Mapping lets the window manager manage the window and list it in _NET_CLIENT_LIST.
            xcb_map_window(m_connection, window);
            m_windows.push_back(window);
        }
        xcb_flush(m_connection);
        // The wait polls every 20 ms for up to 30 s. It compares the whole client list with count,
        // so it ends early only when the listed clients number exactly count.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (listedCount() != count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

private:
    xcb_atom_t atom(const char* name)
    {
        const auto cookie = xcb_intern_atom(
            m_connection, 0, static_cast<uint16_t>(std::char_traits<char>::length(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    }

    // Returns the number of windows in the root's _NET_CLIENT_LIST, or 0 when no reply came.
    std::size_t listedCount()
    {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, m_screen->root, m_clientList,
                                                    XCB_ATOM_WINDOW, 0, 1u << 20),
                                   nullptr);
        // The value length is in bytes and each window id takes 4, so 400 bytes mean 100 windows.
        const std::size_t count =
            reply != nullptr ? static_cast<std::size_t>(xcb_get_property_value_length(reply)) / 4
                             : 0;
        std::free(reply);
        return count;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
    xcb_atom_t m_netName = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_clientList = XCB_ATOM_NONE;
    // The pool's windows in creation order.
    std::vector<xcb_window_t> m_windows;
};

// A function-local static, so the pool is created on first use and shared by every benchmark. Its
// windows stay between cases, and each case resizes it to its own count.
WindowPool& pool()
{
    static WindowPool windows;
    return windows;
}

// Times this thread gave up the processor before its time was up: each wait for the server.
long wakeUps()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

void BM_Lookup(benchmark::State& state)
{
    if (!pool().usable()) {
        state.SkipWithError("no X display");
        return;
    }
    // range(0) is the window count given by Arg: 10, 100 or 500.
    pool().resize(static_cast<std::size_t>(state.range(0)));
    platform::X11WindowFinder finder;
    // The first lookup opens the finder's connection outside the timed loop, and the counters are
    // read after it, so that cost is not counted.
    benchmark::DoNotOptimize(finder.windowExists(WantedTitle)); // connects
    const std::uint64_t before = finder.roundTrips();
    const long wakeUpsBefore = wakeUps();
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.windowExists(WantedTitle));
    const auto perLookup = [&](double total) {
        // Divides a total by the number of timed iterations; for example, 2,000 round trips over
        // 1,000 lookups give 2.
        return benchmark::Counter(total / static_cast<double>(state.iterations()));
    };
    state.counters["round_trips"] = perLookup(static_cast<double>(finder.roundTrips() - before));
    state.counters["wake_ups"] = perLookup(static_cast<double>(wakeUps() - wakeUpsBefore));
}

// The floor: the client list, then both names of every listed window at once.
void BM_TwoRoundTrips(benchmark::State& state)
{
    if (!pool().usable()) {
        state.SkipWithError("no X display");
        return;
    }
    pool().resize(static_cast<std::size_t>(state.range(0)));
    // A connection of its own, separate from the pool's.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto atom = [&](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0,
                            static_cast<uint16_t>(std::char_traits<char>::length(name)), name),
            nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    };
    const xcb_atom_t clientList = atom("_NET_CLIENT_LIST");
    const xcb_atom_t netName = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    std::vector<xcb_get_property_cookie_t> names;
    for (auto _ : state) {
        // The first round trip: the client list, up to 1 << 24 32-bit items.
        xcb_get_property_reply_t* list =
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, pool().root(), clientList,
                                                    XCB_ATOM_WINDOW, 0, 1u << 24),
                                   nullptr);
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list));
        const int count = xcb_get_property_value_length(list) / 4;
        names.clear();
        // Both name requests for every window are sent before any reply is read, so all of them
        // share the second round trip; 500 windows mean 1,000 requests.
        for (int i = 0; i < count; ++i) {
            // Up to 64 32-bit units, which is 256 bytes, of each name.
            names.push_back(xcb_get_property(connection, 0, windows[i], netName, utf8, 0, 64));
            names.push_back(
                xcb_get_property(connection, 0, windows[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64));
        }
        std::free(list);
        for (const xcb_get_property_cookie_t cookie : names)
            std::free(xcb_get_property_reply(connection, cookie, nullptr));
    }
    xcb_disconnect(connection);
}
// Each case runs 9 repetitions, and only their aggregates are reported.
BENCHMARK(BM_TwoRoundTrips)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Lookup)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Each iteration starts xdotool and waits for it to exit, so the time includes starting the
// process and its own connection to the display.
void BM_Xdotool(benchmark::State& state)
{
    if (!pool().usable()) {
        state.SkipWithError("no X display");
        return;
    }
    pool().resize(static_cast<std::size_t>(state.range(0)));
    const std::string pattern = std::string("^") + WantedTitle + "$";
    char* argv[] = {const_cast<char*>("xdotool"), const_cast<char*>("search"),
                    const_cast<char*>("--name"), const_cast<char*>(pattern.c_str()), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        // posix_spawnp looks xdotool up in PATH; a failed start marks the case as skipped.
        if (posix_spawnp(&pid, "xdotool", &quiet, nullptr, argv, environ) != 0) {
            state.SkipWithError("xdotool not found");
            break;
        }
        waitpid(pid, nullptr, 0);
    }
    posix_spawn_file_actions_destroy(&quiet);
}
// One timed run per repetition, three repetitions for each window count.
BENCHMARK(BM_Xdotool)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

// Supplies main, which runs the registered cases.
BENCHMARK_MAIN();
