// Start-up of X11 programs watched from outside: the time from starting the process to its first
// painted frame, and its peak resident memory, over several runs of each program given. The
// programs are not told that they are measured and carry nothing for it.
//
// The first frame is the first damage the X server reports on a viewable top-level window whose
// _NET_WM_PID is the started process. Qt windows have no background of their own, so mapping
// them damages nothing and the first damage is the program's first flush of its backing store.
// A copy of the window taken at that moment is compared with one taken when the run ends: the
// share of pixels that changed in between tells a whole first frame (none, or a focus ring drawn
// once the window manager activates the window) from a partial one.
//
//   bench_startup [--runs N] [--warmup N] [--settle MS] [--verbose] NAME=PROGRAM...
//
// The runs of the programs take turns, in alternating order. The first program is the baseline;
// the others are also given as ratios to it. Peak memory is VmHWM of the process, read --settle
// milliseconds after its first frame, just before it is terminated.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

// Passed to posix_spawn so that each measured program starts with this process's environment,
// DISPLAY included, and so reaches the same X server as the probe.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Fractional milliseconds between two steady-clock points; for example, 1500 microseconds gives
// 1.5.
double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Built from a NAME=PROGRAM argument. The path is both the executable that is started and its only
// argv entry.
struct Program {
    std::string name;
    std::string path;
};

// mappedMs stays -1 when no owned window was seen to map, and peakKiB stays -1 when no VmHWM line
// could be read. changedPercent keeps 100 only until run() stores the comparison of the two window
// copies.
struct Run {
    double mappedMs = 0;
    double firstFrameMs = 0;
    double cpuMs = 0;
    long peakKiB = 0;
    double changedPercent = 100;
};

// Scans /proc/<pid>/status for the VmHWM line, for example "VmHWM:   51234 kB". strtol skips the
// blanks after the six-character prefix and stops at " kB", giving 51234. The result is -1 when
// the file cannot be read, for example because the process is gone.
long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind with position 0 can only match at the start, so it tests for a prefix.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Share of the 32-bit pixels of two copies of a window that differ; all of them when the window
// changed its size in between, -1 when a copy could not be taken.
double changedPercent(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after)
{
    // An empty copy means windowImage failed, for example because the window was gone by then.
    if (before.empty() || after.empty())
        return -1;
    // A resize between the two copies makes a pixel-by-pixel comparison meaningless, so it counts
    // as a full change.
    if (before.size() != after.size())
        return 100;
    std::size_t changed = 0;
    // The test i + 4 <= size counts only whole 4-byte pixels; trailing bytes short of a pixel are
    // never compared.
    for (std::size_t i = 0; i + 4 <= before.size(); i += 4)
        changed += std::memcmp(&before[i], &after[i], 4) != 0 ? 1 : 0;
    // For example, 9,251 changed pixels out of 370,055 (a 679 by 545 window) give about 2.5.
    return 100.0 * static_cast<double>(changed) / static_cast<double>(before.size() / 4);
}

// Time on a CPU of all threads of the process so far: unlike the wall-clock time it hardly grows
// when other work on the machine takes the CPU.
double cpuMilliseconds(pid_t pid)
{
    // Each thread of the process has its own directory under task.
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = ::opendir(tasks.c_str());
    // The directory cannot be opened once the process has ended, and the result is then -1.
    if (directory == nullptr)
        return -1;
    double nanoseconds = 0;
    while (const dirent* entry = ::readdir(directory)) {
        // This skips the "." and ".." entries.
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        // The first field of schedstat is the thread's time on a CPU in nanoseconds. A thread
        // whose file cannot be read adds nothing.
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    ::closedir(directory);
    // For example, threads with 30,000,000 and 5,000,000 ns give 35 ms.
    return nanoseconds / 1e6;
}

// Holds one X connection for every run. The constructor must finish first, because it subscribes
// to new top-levels; each run() then starts one program, feeds events through handle(), and ends
// in finish(), so that no DAMAGE object or queued event of one run reaches the next.
class Probe {
public:
    Probe()
    {
        // A null display name makes xcb take the display from DISPLAY.
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection) != 0)
            throw std::runtime_error("cannot connect to the X display");
        // Only the first screen's root is watched.
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;

        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0)
            throw std::runtime_error("the X server has no DAMAGE extension");
        // Extension event codes are given out by the server at run time, so the notify code is the
        // extension's first event plus the notify offset.
        m_damageNotify = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        // The DAMAGE protocol expects the client to announce its version before it sends other
        // requests of the extension; the reply itself is discarded.
        std::free(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));

        // If interning fails, the atom is NONE and ownedBy then never matches a window.
        m_netWmPid = internAtom("_NET_WM_PID");
        // Every client's top-level windows are created as children of the root.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // From here on, every window created under the root produces a CreateNotify.
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        // Flushed so that the subscription is in force before the first program is started.
        xcb_flush(m_connection);
    }
    ~Probe() { xcb_disconnect(m_connection); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    Run run(const Program& program, std::chrono::milliseconds settle)
    {
        RunState state;
        char* argv[] = {const_cast<char*>(program.path.c_str()), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        // The program's output goes to /dev/null so that it does not mix with the printed table.
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The clock starts before the spawn, so the cost of starting the process is part of every
        // time reported.
        state.start = Clock::now();
        const int spawned =
            posix_spawn(&state.pid, program.path.c_str(), &quiet, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&quiet);
        // posix_spawn returns its error number rather than setting errno, which is why that number
        // is passed to strerror.
        if (spawned != 0)
            throw std::runtime_error("cannot start " + program.path + ": " +
                                     std::strerror(spawned));

        // The 30-second limit applies only until the first frame; after that, the settle time ends
        // the loop.
        const auto giveUp = state.start + std::chrono::seconds(30);
        const int fd = xcb_get_file_descriptor(m_connection);
        for (;;) {
            const auto now = Clock::now();
            // For example, with a frame at 240 ms and a settle time of 1000 ms, the loop ends at
            // about 1240 ms.
            if (state.firstFrame && now >= *state.firstFrame + settle)
                break;
            // finish() terminates the process before the error is thrown, so the next run starts
            // without it.
            if (!state.firstFrame && now >= giveUp) {
                finish(state);
                throw std::runtime_error(program.name + " painted no window within 30 s");
            }
            int status = 0;
            // The child is reaped without blocking. Setting pid to 0 keeps finish() from
            // signalling or waiting on a pid that has already been collected.
            if (waitpid(state.pid, &status, WNOHANG) == state.pid) {
                state.pid = 0;
                finish(state);
                throw std::runtime_error(program.name + " ended before it had run " +
                                         std::to_string(settle.count()) + " ms after its frame");
            }
            // The poll waits at most 20 ms, so the deadline checks and waitpid run at least that
            // often even when no event arrives.
            pollfd ready{fd, POLLIN, 0};
            ::poll(&ready, 1, 20);
            // Every queued event is handled before the next check; each is freed after use.
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                handle(state, event);
                std::free(event);
            }
            if (xcb_connection_has_error(m_connection) != 0)
                throw std::runtime_error("lost the X display");
        }

        Run result;
        // The result is -1 when no MapNotify came from a window owned by the process.
        result.mappedMs = state.mapped ? millisecondsBetween(state.start, *state.mapped) : -1;
        // firstFrame is always set here, because the loop can only break once it exists.
        result.firstFrameMs = millisecondsBetween(state.start, *state.firstFrame);
        result.cpuMs = state.cpuAtFirstFrameMs;
        // VmHWM is read while the process is still alive, that is, before finish().
        result.peakKiB = peakResidentKiB(state.pid);
        // The second copy is taken at the end of the settle time and compared with the copy taken
        // at the first frame.
        result.changedPercent = changedPercent(state.firstImage, windowImage(state.target));
        finish(state);
        return result;
    }

private:
    // Per-run data, created fresh for each run().
    struct RunState {
        pid_t pid = 0;
        Clock::time_point start;
        // One DAMAGE object for each top-level created during the run, whether or not its owner is
        // known yet; all of them are destroyed in finish().
        std::map<xcb_window_t, xcb_damage_damage_t> damages;
        // The first viewable window of the process that reports damage; it stays NONE until then.
        xcb_window_t target = XCB_WINDOW_NONE;
        std::optional<Clock::time_point> mapped;
        std::optional<Clock::time_point> firstFrame;
        double cpuAtFirstFrameMs = 0;
        std::vector<uint8_t> firstImage;
    };

    // The timestamp is taken when the event is handled, not from the server, so it includes the
    // delay of the poll loop.
    void handle(RunState& state, const xcb_generic_event_t* event)
    {
        const auto now = Clock::now();
        // Clearing the top bit lets events sent by SendEvent match the same codes.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            // Only windows created directly under the root are top-levels.
            if (created->parent != m_root)
                return;
            // Watched from its creation, long before anything can be drawn into it.
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            // After a window manager reparents the window away from the root, the root's
            // substructure events no longer cover it; selecting on the window itself still reports
            // its MapNotify.
            xcb_change_window_attributes(m_connection, created->window, XCB_CW_EVENT_MASK, &mask);
            const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
            // The NON_EMPTY level sends one notify when the damaged region goes from empty to
            // non-empty.
            xcb_damage_create(m_connection, damage, created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            state.damages[created->window] = damage;
            xcb_flush(m_connection);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mappedEvent = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            // Only the first map of an owned window is recorded.
            if (!state.mapped && ownedBy(mappedEvent->window, state.pid))
                state.mapped = now;
        } else if (type == m_damageNotify) {
            const auto* damaged = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            // Subtracting with NONE for both regions empties the whole region, so the next drawing
            // produces a new notify.
            xcb_damage_subtract(m_connection, damaged->damage, XCB_NONE, XCB_NONE);
            xcb_flush(m_connection);
            // Damage on a window that is not yet viewable, or that belongs to another client, does
            // not choose the target.
            if (state.target == XCB_WINDOW_NONE && viewable(damaged->drawable) &&
                ownedBy(damaged->drawable, state.pid))
                state.target = damaged->drawable;
            if (damaged->drawable == state.target && !state.firstFrame) {
                state.firstFrame = now;
                // CPU time is read at the moment of the frame, while the process is still drawing.
                state.cpuAtFirstFrameMs = cpuMilliseconds(state.pid);
                // This GetImage round trip happens inside event handling, so events that arrive
                // during it are handled after it returns.
                state.firstImage = windowImage(state.target);
            }
        }
        // Errors from windows that were gone before they could be watched are of no interest.
    }

    // Sends SIGTERM and waits up to 500 × 10 ms = 5 s for the process to exit. After that it sends
    // SIGKILL and waits without a time limit.
    void finish(RunState& state)
    {
        if (state.pid > 0) {
            ::kill(state.pid, SIGTERM);
            int status = 0;
            for (int i = 0; i < 500 && waitpid(state.pid, &status, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (waitpid(state.pid, &status, WNOHANG) == 0) {
                ::kill(state.pid, SIGKILL);
                waitpid(state.pid, &status, 0);
            }
        }
        // The windows may already be gone; errors from these requests arrive as events and are
        // dropped below.
        for (const auto& [window, damage] : state.damages)
            xcb_damage_destroy(m_connection, damage);
        // GetInputFocus is answered only after the server has processed every earlier request, so
        // all events and errors of this run are queued by the time the loop below drains them.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    bool ownedBy(xcb_window_t window, pid_t pid)
    {
        // Asks for one 32-bit CARDINAL item of _NET_WM_PID.
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, m_netWmPid, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        bool owned = false;
        // The reply is null when the window is gone; a missing property or one of another format
        // also yields false.
        if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
            uint32_t value = 0;
            std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
            owned = value == static_cast<uint32_t>(pid);
        }
        std::free(reply);
        return owned;
    }

    bool viewable(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        // VIEWABLE means the window and all its ancestors are mapped.
        const bool result = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return result;
    }

    // Returns a Z-pixmap copy of the whole window, all planes included (~0u), or an empty vector
    // when either request fails. At 4 bytes per pixel, a 679 by 545 window gives 1,480,220 bytes.
    std::vector<uint8_t> windowImage(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (geometry == nullptr)
            return {};
        xcb_get_image_reply_t* image =
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                              geometry->width, geometry->height, ~0u),
                                nullptr);
        std::free(geometry);
        if (image == nullptr)
            return {};
        const uint8_t* data = xcb_get_image_data(image);
        std::vector<uint8_t> pixels(data, data + xcb_get_image_data_length(image));
        std::free(image);
        return pixels;
    }

    xcb_atom_t internAtom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        // only_if_exists is 0, so the atom is created if needed; NONE is returned only when no
        // reply came.
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    // The connection is owned by the probe and closed in the destructor.
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    // The event code of a DAMAGE notify on this server, from the constructor.
    uint8_t m_damageNotify = 0;
    xcb_atom_t m_netWmPid = XCB_ATOM_NONE;
};

// Takes the vector by value and sorts the copy. An odd count gives the middle value; an even count
// gives the mean of the two middle values, so {3, 1, 2, 4} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Medians with min and max over the counted runs of one program; memory values are in MiB.
struct Summary {
    double mappedMs;
    double cpuMs;
    double firstFrameMs;
    double firstFrameMinMs;
    double firstFrameMaxMs;
    double peakMiB;
    double peakMinMiB;
    double peakMaxMiB;
    double changedPercent;
    double changedMaxPercent;
};

// The caller always passes at least one run, since main rejects a run count below 1. A -1 in
// mappedMs or peakKiB enters the medians unchanged.
Summary summarise(const std::vector<Run>& runs)
{
    std::vector<double> mapped, cpu, frame, peak;
    std::vector<double> changed;
    for (const Run& run : runs) {
        mapped.push_back(run.mappedMs);
        cpu.push_back(run.cpuMs);
        frame.push_back(run.firstFrameMs);
        // KiB to MiB: 51,200 KiB becomes 50.
        peak.push_back(static_cast<double>(run.peakKiB) / 1024.0);
        changed.push_back(run.changedPercent);
    }
    return {median(mapped),
            median(cpu),
            median(frame),
            *std::min_element(frame.begin(), frame.end()),
            *std::max_element(frame.begin(), frame.end()),
            median(peak),
            *std::min_element(peak.begin(), peak.end()),
            *std::max_element(peak.begin(), peak.end()),
            median(changed),
            *std::max_element(changed.begin(), changed.end())};
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: bench_startup [--runs N] [--warmup N] [--settle MS] [--verbose] "
                         "NAME=PROGRAM...\n");
    // Exit status 2 marks a usage error; 1 is used for failures during measuring.
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    // Defaults: 15 counted runs, 1 warm-up round and 1000 ms of settle time.
    int runs = 15;
    int warmup = 1;
    bool verbose = false;
    int settleMs = 1000;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--verbose") {
            verbose = true;
        } else if ((argument == "--runs" || argument == "--warmup" || argument == "--settle") &&
                   i + 1 < argc) {
            // atoi yields 0 for text that is not a number, so "--runs x" is rejected by the check
            // further below.
            const int value = std::atoi(argv[++i]);
            (argument == "--runs" ? runs : argument == "--warmup" ? warmup : settleMs) = value;
        } else if (const auto equals = argument.find('=');
                   equals != std::string::npos && equals > 0 && argument[0] != '-') {
            // The split is at the first '=', so "a=/bin/b=c" names the path "/bin/b=c". The check
            // equals > 0 rules out an empty name.
            programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
        } else {
            usage();
        }
    }
    // With no program given, no counted run, or a negative count or settle time, only the usage
    // line is printed.
    if (programs.empty() || runs < 1 || warmup < 0 || settleMs < 0)
        usage();

    try {
        Probe probe;
        const std::chrono::milliseconds settle(settleMs);
        // Libraries and fonts come from the page cache in every counted run.
        for (int i = 0; i < warmup; ++i) {
            // Warm-up runs are measured but their results are dropped.
            for (const Program& program : programs)
                probe.run(program, settle);
        }
        std::vector<std::vector<Run>> results(programs.size());
        for (int round = 0; round < runs; ++round) {
            for (std::size_t k = 0; k < programs.size(); ++k) {
                // Even rounds go first to last and odd rounds last to first: with A, B and C the
                // order is A B C, then C B A, so no program always runs first or always follows
                // the same one.
                const std::size_t index = round % 2 == 0 ? k : programs.size() - 1 - k;
                const Run run = probe.run(programs[index], settle);
                if (verbose)
                    std::printf("%-12s mapped %6.1f  frame %6.1f  CPU %6.1f  RSS %6ld KiB  "
                                "changed %6.2f %%\n",
                                programs[index].name.c_str(), run.mappedMs, run.firstFrameMs,
                                run.cpuMs, run.peakKiB, run.changedPercent);
                // Results are stored by program, not by the order in which they ran.
                results[index].push_back(run);
            }
        }

        std::printf("%d runs each: medians [min, max]. Peak RSS %d ms after the first frame.\n",
                    runs, settleMs);
        std::printf("%-12s %9s %26s %9s %26s %18s\n", "program", "mapped ms", "first frame ms",
                    "CPU ms", "peak RSS MiB", "changed after %");
        std::vector<Summary> summaries;
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const Summary s = summarise(results[k]);
            summaries.push_back(s);
            std::printf(
                "%-12s %9.1f %9.1f [%6.1f, %6.1f] %9.1f %9.1f [%6.1f, %6.1f] %8.2f (max %.2f)\n",
                programs[k].name.c_str(), s.mappedMs, s.firstFrameMs, s.firstFrameMinMs,
                s.firstFrameMaxMs, s.cpuMs, s.peakMiB, s.peakMinMiB, s.peakMaxMiB, s.changedPercent,
                s.changedMaxPercent);
        }
        // Ratios to the first program; for example, a 240 ms median frame against 120 ms prints
        // 2.00x.
        for (std::size_t k = 1; k < programs.size(); ++k) {
            const Summary& a = summaries[k];
            const Summary& b = summaries[0];
            std::printf("%s / %s: first frame %.2fx (min %.2fx), CPU to first frame %.2fx, "
                        "peak RSS %.2fx\n",
                        programs[k].name.c_str(), programs[0].name.c_str(),
                        a.firstFrameMs / b.firstFrameMs, a.firstFrameMinMs / b.firstFrameMinMs,
                        a.cpuMs / b.cpuMs, a.peakMiB / b.peakMiB);
        }
        // Against the second program as well: the window with text pays for fonts as every
        // program with text does.
        for (std::size_t k = 2; k < programs.size(); ++k) {
            // This loop runs only when three or more programs are given.
            const Summary& a = summaries[k];
            const Summary& b = summaries[1];
            std::printf("%s / %s: first frame %.2fx, CPU to first frame %.2fx, peak RSS %.2fx\n",
                        programs[k].name.c_str(), programs[1].name.c_str(),
                        a.firstFrameMs / b.firstFrameMs, a.cpuMs / b.cpuMs, a.peakMiB / b.peakMiB);
        }
    } catch (const std::exception& error) {
        // Any failure ends the whole benchmark; runs already finished are not summarised.
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
    return 0;
}
