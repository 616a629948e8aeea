// Many launch, hide, close and return cycles in one run of the start centre (built with the
// sanitizers for this): every return happens, nothing piles up, the run ends clean. Each hide
// and each return is timed from the X events as they arrive: a hide from the moment the
// component's window exists (it has its title from then on) to the main window's unmap, a
// return from that window's destruction to the main window's map.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "suite.h"
#include "x_display.h"
#include "x_driver.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string WatchTitle = "Image Burning Wizard";

// The structure events of the main window and of every new top-level window, with the time
// each reached us. A connection of its own, so the driver's requests do not hold them up.
class WindowEvents {
public:
    WindowEvents(XDriver& x, xcb_window_t main) : m_x(x), m_main(main)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        select(screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        select(m_main, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    ~WindowEvents() { xcb_disconnect(m_connection); }
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    struct Seen {
        // The component's window came into being (with its title, which the launcher looks
        // for), and was later mapped.
        std::optional<Clock::time_point> componentCreated;
        std::optional<Clock::time_point> componentMapped;
        std::optional<Clock::time_point> componentGone;
        std::optional<Clock::time_point> mainUnmapped;
        std::optional<Clock::time_point> mainMapped;
        xcb_window_t component = XCB_WINDOW_NONE;
        // The main window came back while the component's window was still there.
        bool backTooEarly = false;
    };

    // Takes in events until the condition holds on what was seen, or the time is up.
    bool until(const std::function<bool(const Seen&)>& done, std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (!done(m_seen)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms)
                return false;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left.count()));
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                take(event, Clock::now());
                std::free(event);
            }
        }
        return true;
    }

    void startCycle() { m_seen = {}; }
    [[nodiscard]] const Seen& seen() const { return m_seen; }

private:
    void select(xcb_window_t window, std::uint32_t mask)
    {
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    }

    void take(const xcb_generic_event_t* event, Clock::time_point at)
    {
        // Synthetic events are a client's notes to the window manager, not what happened.
        if ((event->response_type & 0x80U) != 0)
            return;
        switch (event->response_type & 0x7fU) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            select(created->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            m_candidates[created->window] = at;
            // It may have been mapped before the selection took effect; asked on this
            // connection, the answer comes after the selection.
            const auto attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, created->window), nullptr);
            if (attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                mapped(created->window, at);
            std::free(attributes);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->event != map->window)
                break;
            if (map->window == m_main) {
                m_seen.mainMapped = m_seen.mainMapped.value_or(at);
                m_seen.backTooEarly =
                    m_seen.backTooEarly || (m_seen.mainUnmapped && !m_seen.componentGone);
            } else if (m_candidates.contains(map->window))
                mapped(map->window, at);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
            if (unmap->event == unmap->window && unmap->window == m_main)
                m_seen.mainUnmapped = m_seen.mainUnmapped.value_or(at);
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            m_candidates.erase(destroyed->window);
            if (destroyed->window == m_seen.component)
                m_seen.componentGone = m_seen.componentGone.value_or(at);
            break;
        }
        default:
            break;
        }
    }

    void mapped(xcb_window_t window, Clock::time_point at)
    {
        if (m_seen.component == XCB_WINDOW_NONE && m_x.title(window) == WatchTitle) {
            m_seen.component = window;
            m_seen.componentCreated = m_candidates[window];
            m_seen.componentMapped = at;
        }
    }

    XDriver& m_x;
    xcb_window_t m_main;
    xcb_connection_t* m_connection = nullptr;
    std::map<xcb_window_t, Clock::time_point> m_candidates;
    Seen m_seen;
};

double percentile(std::vector<double> values, double rank)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least that share of values at or below it.
    const auto index = static_cast<std::size_t>(
        std::max(1.0, std::ceil(rank * static_cast<double>(values.size()))));
    return values[index - 1];
}

int countEntries(const fs::path& directory)
{
    std::error_code error;
    return static_cast<int>(
        std::distance(fs::directory_iterator(directory, error), fs::directory_iterator()));
}

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::string readText(const fs::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What the start centre is doing: each thread's name, state and where it waits.
std::string threadsOf(pid_t pid)
{
    std::string text;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        const std::string stat = readText(task.path() / "stat");
        const std::size_t close = stat.rfind(')');
        text += task.path().filename().string() + ' ' + readText(task.path() / "comm");
        text.pop_back();
        text += " state " + (close != std::string::npos ? stat.substr(close + 2, 1) : "?") +
                " waits in " + readText(task.path() / "wchan") + '\n';
    }
    return text;
}

TEST(Soak, LaunchHideCloseReturn)
{
    ASSERT_FALSE(testsupport::useTestDisplay().empty()) << "no X display";
    const char* cyclesText = std::getenv("KV_SOAK_CYCLES");
    const int cycles = cyclesText != nullptr ? std::atoi(cyclesText) : 500;
    XDriver x;
    ASSERT_TRUE(x.connected());
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    ASSERT_TRUE(suite.start(x)) << suite.output();
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x, main);
    const fs::path self = "/proc/" + std::to_string(suite.pid());

    x.click(map.categoryTile(category::Iso));
    x.moveTo(map.taskTile(0));
    ASSERT_TRUE(waitUntil([&] { return x.pixel(map.taskTileBackground(0)) == HighlightColour; }));

    WindowEvents events(x, main);
    const auto diagnosis = [&] {
        // Whether the window still answers the pointer tells a stuck program from a lost watch.
        x.moveTo(map.taskTile(1));
        const bool answers =
            waitUntil([&] { return x.pixel(map.taskTileBackground(1)) == HighlightColour; }, 3s);
        x.moveTo(map.taskTile(0));
        waitUntil([&] { return x.pixel(map.taskTileBackground(0)) == HighlightColour; }, 3s);
        return std::string("\nstart centre ") + (suite.running() ? "running" : "ended") +
               ", main window " + (x.viewable(main) ? "on screen" : "hidden") +
               (answers ? ", answers the pointer" : ", does not answer the pointer") + '\n' +
               std::to_string(x.windowsTitled(WatchTitle).size()) + " windows titled " +
               WatchTitle + "\nthreads:\n" + threadsOf(suite.pid()) + "output:\n" + suite.output();
    };
    std::vector<double> hide;
    std::vector<double> back;
    int threadsAfterFirst = 0;
    int filesAfterFirst = 0;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> closeDelay(0, 199);
    std::ofstream table("soak-latency.csv");
    table << "cycle,hide_ms,return_ms\n";
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        events.startCycle();
        x.click(map.taskTile(0));
        ASSERT_TRUE(events.until(
            [](const auto& seen) { return seen.componentMapped && seen.mainUnmapped; }, 20s))
            << "component window " << events.seen().componentMapped.has_value()
            << ", main window hidden " << events.seen().mainUnmapped.has_value() << diagnosis();
        // Closed at any moment of the launcher's tick, as a user would.
        std::this_thread::sleep_for(std::chrono::milliseconds(closeDelay(random)));
        x.close(events.seen().component);
        ASSERT_TRUE(events.until(
            [](const auto& seen) { return seen.componentGone && seen.mainMapped; }, 20s))
            << "missed return: component gone " << events.seen().componentGone.has_value()
            << diagnosis();
        const auto& seen = events.seen();
        ASSERT_FALSE(seen.backTooEarly) << "the main window came back while the component was open";
        hide.push_back(milliseconds(*seen.mainUnmapped - *seen.componentCreated));
        back.push_back(milliseconds(*seen.mainMapped - *seen.componentGone));
        table << cycle << ',' << hide.back() << ',' << back.back() << '\n';

        // The window takes clicks again once it is on screen and painted.
        ASSERT_TRUE(waitUntil([&] {
            return x.viewable(main) && x.pixel(map.taskTileBackground(0)) == HighlightColour;
        }));
        if (cycle == 1) {
            waitUntil([&] { return suite.children().empty(); });
            threadsAfterFirst = countEntries(self / "task");
            filesAfterFirst = countEntries(self / "fd");
        }
    }

    // Every component has ended and been collected; what each start took has been given back.
    EXPECT_TRUE(waitUntil([&] { return suite.children().empty(); }))
        << "components left running or unreaped";
    EXPECT_TRUE(waitUntil([&] { return countEntries(self / "task") <= threadsAfterFirst; }))
        << countEntries(self / "task") << " threads, " << threadsAfterFirst
        << " after the first cycle";
    EXPECT_LE(countEntries(self / "fd"), filesAfterFirst);
    const std::vector<StartRecord> starts = suite.starts();
    EXPECT_EQ(starts.size(), static_cast<std::size_t>(cycles));
    const std::vector<std::string> arguments = {suite.installPrefix() + "ImageBurner.exe",
                                                "LaunchComponentApplication", "Korvalen",
                                                "Vorerer"};
    EXPECT_TRUE(std::all_of(starts.begin(), starts.end(), [&](const StartRecord& start) {
        return start.arguments == arguments;
    }));

    x.close(main);
    const std::optional<int> status = suite.waitForExit(60s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    const std::string output = suite.output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error"})
        EXPECT_EQ(output.find(report), std::string::npos) << output;

    std::printf("soak: %d cycles\n"
                "  hide   (component window there -> main window unmapped): p50 %.1f ms, p99 %.1f "
                "ms, max %.1f ms\n"
                "  return (component window gone -> main window mapped):    p50 %.1f ms, p99 %.1f "
                "ms, max %.1f ms\n"
                "  per cycle: %s\n",
                cycles, percentile(hide, 0.5), percentile(hide, 0.99), percentile(hide, 1.0),
                percentile(back, 0.5), percentile(back, 0.99), percentile(back, 1.0),
                fs::absolute("soak-latency.csv").c_str());
}

} // namespace
} // namespace e2e
