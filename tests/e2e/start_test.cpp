// How the start centre starts where it cannot, and that its command line changes nothing.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "suite.h"
#include "x_display.h"
#include "x_driver.h"

extern char** environ;

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A display number no server answers on: neither its socket file nor its abstract socket is
// there.
std::string freeDisplay()
{
    // Abstract sockets have no file and show in /proc/net/unix as a path with a leading '@'. The
    // table is read once and searched as text for each candidate number.
    std::ifstream table("/proc/net/unix");
    const std::string sockets((std::istreambuf_iterator<char>(table)),
                              std::istreambuf_iterator<char>());
    // The loop has no upper bound and ends at the first number free on all three counts. For
    // example, ':99' comes back when there is no /tmp/.X11-unix/X99, no /tmp/.X99-lock and no
    // '@/tmp/.X11-unix/X99' line.
    for (int number = 99;; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (!fs::exists(socket) && !fs::exists("/tmp/.X" + std::to_string(number) + "-lock") &&
            sockets.find('@' + socket + '\n') == std::string::npos)
            return ':' + std::to_string(number);
    }
}

// The status is raw, to be read with the W* macros.
struct Ending {
    std::optional<int> status; // nothing when the program did not end in time
    std::string standardOutput;
    std::string standardError;
};

// Runs the start centre with the environment changed as given (an empty value removes the
// variable) and, where given, that limit on open descriptors; waits for it to end.
Ending runLauncher(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes,
                   std::optional<rlim_t> descriptors = std::nullopt)
{
    int out[2];
    int err[2];
    // Both pipes close on exec; the dup2 copies on descriptors 1 and 2 lose that flag, so only
    // those reach the launcher.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return {};
    // If fork fails, pid is -1. The write ends close below, so both reads end at once, no wait is
    // made and the status stays empty.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        // Standard input reads end of file at once; close_range then drops every other inherited
        // descriptor from 3 upward.
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, STDIN_FILENO);
        ::close_range(3, ~0U, 0);
        // The changes are applied in the child only, so the test's own environment is untouched; a
        // nullopt value unsets the name.
        for (const auto& [name, value] : changes) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        // Soft and hard limits are both set, so the launcher cannot raise them. A refusal ends the
        // child with 126, which the exit status then shows.
        if (descriptors) {
            const rlimit limit{*descriptors, *descriptors};
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
                ::_exit(126);
        }
        // _exit rather than exit, so the forked copy of the test runs no exit handlers or stream
        // flushes when execv fails.
        char* argv[] = {const_cast<char*>(KV_LAUNCHER), nullptr};
        ::execv(KV_LAUNCHER, argv);
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Ending ending;
    // One 30-second deadline covers both streams, read together, so a launcher filling one pipe
    // while the test waits on the other cannot stall the run.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    std::vector<pollfd> open{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    while (!open.empty() && std::chrono::steady_clock::now() < deadline) {
        // The 100 ms poll timeout keeps the deadline checked; EINTR is simply retried.
        if (::poll(open.data(), open.size(), 100) < 0 && errno != EINTR)
            break;
        for (auto stream = open.begin(); stream != open.end();) {
            char buffer[4096];
            // Only a stream that poll flagged is read. An unflagged one gets -1 with revents 0 and
            // is kept.
            const ssize_t got =
                stream->revents != 0 ? ::read(stream->fd, buffer, sizeof buffer) : -1;
            if (got > 0)
                (stream->fd == out[0] ? ending.standardOutput : ending.standardError)
                    .append(buffer, static_cast<std::size_t>(got));
            // A stream is dropped at end of file, or when a read fails after poll flagged it.
            if (got == 0 || (got < 0 && stream->revents != 0))
                stream = open.erase(stream);
            else
                ++stream;
        }
    }
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    // The status is taken only once both streams reached end of file in time. Otherwise the
    // launcher is killed and reaped and the status stays empty.
    if (pid > 0 && open.empty() && ::waitpid(pid, &status, 0) == pid) {
        ending.status = status;
    } else if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return ending;
}

struct FailureCase {
    const char* name;
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    std::optional<rlim_t> descriptors;
    std::string line; // what standard error says, all of it
};

// This lets gtest show a parameter by its case name instead of its bytes.
void PrintTo(const FailureCase& failure, std::ostream* out)
{
    *out << failure.name;
}

std::vector<FailureCase> failureCases()
{
    // The free display number is found once, when the cases are built, before any test runs.
    const std::string nowhere = freeDisplay();
    const std::string display = testsupport::useTestDisplay();
    // This pins Qt's platform plugin to xcb, so each case meets the X display itself.
    const std::pair<std::string, std::optional<std::string>> x11{"QT_QPA_PLATFORM", "xcb"};
    // FewDescriptors allows 6 open descriptors against the 16 free ones the message asks for.
    return {
        {"NoDisplay",
         {{"DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}},
         std::nullopt,
         "korvalen-vorerer: cannot open the display: DISPLAY is not set\n"},
        {"NothingThere",
         {{"DISPLAY", nowhere}, x11},
         std::nullopt,
         "korvalen-vorerer: cannot open the display '" + nowhere + "'\n"},
        {"UnreachableHost",
         {{"DISPLAY", "unreachable.invalid:0"}, x11},
         std::nullopt,
         "korvalen-vorerer: cannot open the display 'unreachable.invalid:0'\n"},
        {"FewDescriptors",
         {{"DISPLAY", display}, x11},
         rlim_t{6},
         "korvalen-vorerer: too few file descriptors (ulimit -n); at least 16 free ones are "
         "needed\n"},
    };
}

class StartFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartFailure, OneLineAndStatusOne)
{
    const FailureCase& failure = GetParam();
    // Only the descriptor case reaches a live server, so only it needs the test display.
    if (failure.descriptors) {
        ASSERT_FALSE(testsupport::useTestDisplay().empty()) << "no X display";
    }
    const Ending ending = runLauncher(failure.environment, failure.descriptors);
    ASSERT_TRUE(ending.status.has_value()) << "the program did not end";
    EXPECT_FALSE(WIFSIGNALED(*ending.status)) << "ended by signal " << WTERMSIG(*ending.status);
    EXPECT_TRUE(WIFEXITED(*ending.status) && WEXITSTATUS(*ending.status) == 1)
        << "wait status " << *ending.status;
    // All of standard error is compared, so one extra warning line fails the case.
    EXPECT_EQ(ending.standardError, failure.line);
    EXPECT_EQ(ending.standardOutput, "");
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, StartFailure, ::testing::ValuesIn(failureCases()),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Options Qt would take from the command line, and the program ignores.
struct ArgumentsCase {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const ArgumentsCase& arguments, std::ostream* out)
{
    *out << arguments.name;
}

class CommandLine : public ::testing::TestWithParam<ArgumentsCase> {};

// Light pixels (the caption's text) across the start of the caption band, where a caption laid
// out from the left has its text and one laid out from the right has none.
int captionTextAtTheLeft(XDriver& x, const MainWindowMap& map, xcb_window_t window)
{
    // The caption band runs from the window's origin down to its client area; middle is its centre
    // row.
    const Point origin = x.origin(window);
    const int middle = (map.clientOrigin().y - origin.y) / 2;
    int light = 0;
    // Five rows by 172 columns (x 28 to 199) give 860 samples; light means red and green both
    // above 180.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = 28; dx < 200; ++dx) {
            const Rgb colour = x.pixel(origin + Point{dx, middle + dy});
            if (colour.red > 180 && colour.green > 180)
                ++light;
        }
    }
    return light;
}

TEST_P(CommandLine, ChangesNothing)
{
    ASSERT_FALSE(testsupport::useTestDisplay().empty()) << "no X display";
    XDriver x;
    ASSERT_TRUE(x.connected());
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    // The arguments go on the launcher's command line; the checks below must come out as with
    // none.
    suite.setArguments(GetParam().arguments);
    // The window comes on this display, laid out from the left: the first category selected in
    // the column at the left edge.
    ASSERT_TRUE(suite.start(x)) << suite.output();
    const MainWindowMap map(x, suite.mainWindow());
    x.click(map.categoryTile(category::Iso));
    EXPECT_TRUE(waitUntil([&] {
        return x.pixel(map.categoryBackground(category::Iso)) == HighlightColour;
    })) << "the category column is not at the left";
    // The title is checked with its text, so a caption shown in another language or mirrored
    // cannot pass on position alone.
    EXPECT_EQ(x.title(suite.mainWindow()), "Korvalen Vorerer V1.8");
    EXPECT_GT(captionTextAtTheLeft(x, map, suite.mainWindow()), 10)
        << "the caption's text is not at its left";

    x.close(suite.mainWindow());
    const std::optional<int> status = suite.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "the program did not end when its window closed";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << suite.output();
}

// freeDisplay() runs when the values are built. OtherDisplay names a display no server answers on,
// so a window on the test display shows the option was ignored.
INSTANTIATE_TEST_SUITE_P(
    EndToEnd, CommandLine,
    ::testing::Values(ArgumentsCase{"Reverse", {"-reverse"}},
                      ArgumentsCase{"PlatformOffscreen", {"-platform", "offscreen"}},
                      ArgumentsCase{"OtherDisplay", {"-display", freeDisplay()}},
                      ArgumentsCase{"StyleAndMore",
                                    {"-style", "windows", "-reverse", "-session", "x", "--",
                                     "-platform", "minimal"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// An Option.ini that never ends or is far too long for a settings file: the window comes as
// with none, showing the default version.
class OutsizedOptionFile : public ::testing::TestWithParam<bool> {};

TEST_P(OutsizedOptionFile, IsTakenAsMissing)
{
    ASSERT_FALSE(testsupport::useTestDisplay().empty()) << "no X display";
    XDriver x;
    ASSERT_TRUE(x.connected());
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    const fs::path file = suite.installDir() / "Option.ini";
    // Any earlier Option.ini is removed so that neither the link nor the new file meets an
    // existing one.
    fs::remove(file);
    // True links Option.ini to /proc/self/pagemap. False writes valid text that sets Version=2.0
    // and then extends it, sparse, to 2^40 bytes (1,099,511,627,776).
    if (GetParam()) {
        fs::create_symlink("/proc/self/pagemap", file);
    } else {
        std::ofstream(file) << "[General]\nVersion=2.0\n";
        fs::resize_file(file, std::uintmax_t{1} << 40);
    }
    ASSERT_TRUE(suite.start(x)) << suite.output();
    // V1.8 and not V2.0 shows the Version line in the outsized file was not taken.
    EXPECT_EQ(x.title(suite.mainWindow()), "Korvalen Vorerer V1.8");
    x.close(suite.mainWindow());
    EXPECT_TRUE(suite.waitForExit(10s).has_value());
}

// The boolean picks the case name, so a failure reads as WithoutEnd or SparseTerabyte.
INSTANTIATE_TEST_SUITE_P(EndToEnd, OutsizedOptionFile, ::testing::Bool(), [](const auto& instance) {
    return instance.param ? "WithoutEnd" : "SparseTerabyte";
});

} // namespace
} // namespace e2e
