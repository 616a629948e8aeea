// Where the start centre takes its own executable to be when /proc cannot say: an install path
// longer than the page the kernel spells it into, and a mount namespace without /proc. A copy of
// a small reporter program stands in for the start centre; it links the same backend and core.
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/linux/unique_fd.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using platform::UniqueFd;

constexpr int CannotHideProc = 77;

// What the reporter printed: its executable path, install directory and version text.
struct Report {
    std::vector<std::string> lines;
    bool skipped = false;
    std::string problem; // empty when it ran and ended on its own
};

void writeAt(int dirFd, const std::string& name, const std::string& bytes, mode_t mode = 0644)
{
    const UniqueFd file(
        ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    ASSERT_GE(file.get(), 0) << name << ": " << std::strerror(errno);
    ASSERT_EQ(::write(file.get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

std::string reporterBytes()
{
    std::ifstream file(KV_STARTUP_REPORTER, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool writeProcFile(const char* path, const std::string& text)
{
    const UniqueFd file(::open(path, O_WRONLY | O_CLOEXEC));
    return file.get() >= 0 &&
           ::write(file.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// In a child: a user and mount namespace of its own with an empty file system over /proc.
bool hideProc()
{
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    writeProcFile("/proc/self/setgroups", "deny");
    if (!writeProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1\n") ||
        !writeProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1\n"))
        return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
        return false;
    return ::access("/proc/self/exe", F_OK) != 0;
}

// Starts the reporter by name from the directory open as startDir, as a shell standing there
// would. With meanwhile given, the reporter waits until that has run.
Report runReporter(int startDir, const std::string& name, bool withoutProc,
                   const std::function<void()>& meanwhile = {})
{
    int out[2];
    int in[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0)
        return {{}, false, "no pipes"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(in[0], STDIN_FILENO);
        if (withoutProc && !hideProc())
            ::_exit(CannotHideProc);
        if (::fchdir(startDir) != 0)
            ::_exit(3);
        const char* argv[] = {name.c_str(), meanwhile ? "wait" : nullptr, nullptr};
        ::execv(name.c_str(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(in[0]);
    const UniqueFd output(out[0]);
    const UniqueFd release(in[1]);
    if (pid < 0)
        return {{}, false, "no fork"};
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    bool waiting = !meanwhile;
    for (;;) {
        if (!waiting && text.starts_with("waiting\n")) {
            text.clear();
            waiting = true;
            meanwhile();
            (void)::write(release.get(), "x", 1);
        }
        pollfd ready{output.get(), POLLIN, 0};
        if (std::chrono::steady_clock::now() > deadline || ::poll(&ready, 1, 100) < 0)
            break;
        char buffer[4096];
        const ssize_t got = ready.revents != 0 ? ::read(output.get(), buffer, sizeof buffer) : -1;
        if (got == 0)
            break;
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Report report;
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotHideProc) {
        report.skipped = true;
        return report;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report.problem = "reporter ended with wait status " + std::to_string(status);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        report.lines.push_back(line);
    return report;
}

// A path beyond PATH_MAX is beyond std::filesystem too; rm walks it relative to each level.
void removeTree(const fs::path& path)
{
    pid_t pid = 0;
    const char* argv[] = {"rm", "-rf", path.c_str(), nullptr};
    if (::posix_spawnp(&pid, "rm", nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0)
        ::waitpid(pid, nullptr, 0);
}

using Lines = std::vector<std::string>;

// The lines with the long path written as <deep>, so a failure stays readable.
Lines shortened(Lines lines, const std::string& deepPath)
{
    for (std::string& line : lines) {
        if (line.starts_with(deepPath))
            line = "<deep>" + line.substr(deepPath.size());
    }
    return lines;
}

TEST(ExecutablePath, InstallPathLongerThanAPage)
{
    testsupport::TempDir temp;
    ASSERT_FALSE(temp.path().empty());
    const std::string root = fs::canonical(temp.path()).string();
    std::string deepPath = root;
    std::string relative;
    UniqueFd deep(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    UniqueFd start;
    for (int level = 0; level < 20; ++level) {
        const std::string name = "level-" + std::to_string(level) + '-' + std::string(240, 'k');
        ASSERT_EQ(::mkdirat(deep.get(), name.c_str(), 0755), 0) << std::strerror(errno);
        deep = UniqueFd(::openat(deep.get(), name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_GE(deep.get(), 0);
        deepPath += '/' + name;
        if (level == 9)
            start = UniqueFd(::dup(deep.get()));
        else if (level > 9)
            relative += name + '/';
    }
    ASSERT_GT(deepPath.size(), 4096U);
    UniqueFd deepListing(::openat(deep.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    writeAt(deepListing.get(), "korvalen-vorerer", reporterBytes(), 0755);
    writeAt(deepListing.get(), "Option.ini", "[General]\nVersion=2.0\n");
    UniqueFd startListing(::openat(start.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    writeAt(startListing.get(), "Option.ini", "[General]\nVersion=6.6\n");

    // The path is known; the files under it are beyond what a path can name, so the settings
    // are the default, and never those where the user stands.
    const Report found = runReporter(start.get(), relative + "korvalen-vorerer", false);
    EXPECT_EQ(found.problem, "");
    EXPECT_EQ(shortened(found.lines, deepPath),
              (Lines{"<deep>/korvalen-vorerer", "<deep>/", "1.8"}));

    // Once the name leads to another file, the running program's place is unknown.
    const Report replaced = runReporter(start.get(), relative + "korvalen-vorerer", false, [&] {
        writeAt(deepListing.get(), "other", reporterBytes(), 0755);
        ASSERT_EQ(::renameat(deepListing.get(), "other", deepListing.get(), "korvalen-vorerer"), 0);
    });
    EXPECT_EQ(replaced.problem, "");
    EXPECT_EQ(shortened(replaced.lines, deepPath), (Lines{"", "", "1.8"}));
    removeTree(root);
}

struct StartCase {
    const char* name;
    const char* startDir; // under the test's root
    const char* program;  // as the shell is given it; a leading '/' means under the root
};

void PrintTo(const StartCase& start, std::ostream* out)
{
    *out << start.name;
}

class ExecutablePathWithoutProc : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_temp.path().empty());
        m_root = fs::canonical(m_temp.path());
        for (const char* dir : {"suite", "work", "bin"})
            fs::create_directory(m_root / dir);
        const UniqueFd suite(
            ::open((m_root / "suite").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        writeAt(suite.get(), "korvalen-vorerer", reporterBytes(), 0755);
        writeAt(suite.get(), "Option.ini", "[General]\nVersion=2.0\n");
        std::ofstream(m_root / "work" / "Option.ini") << "[General]\nVersion=6.6\n";
        fs::create_symlink("../suite/korvalen-vorerer", m_root / "bin" / "kv");
    }

    Report run(const StartCase& start, const std::function<void()>& meanwhile = {})
    {
        const UniqueFd dir(
            ::open((m_root / start.startDir).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        std::string program = start.program;
        if (program.starts_with('/'))
            program = m_root.string() + program;
        return runReporter(dir.get(), program, true, meanwhile);
    }

    testsupport::TempDir m_temp;
    fs::path m_root;
};

TEST_P(ExecutablePathWithoutProc, IsFoundFromTheNameItWasStartedBy)
{
    const Report report = run(GetParam());
    if (report.skipped)
        GTEST_SKIP() << "this system lets no process make a mount namespace without /proc "
                        "(unshare of a user and mount namespace, or the mount over /proc, fails)";
    EXPECT_EQ(report.problem, "");
    const std::string suite = (m_root / "suite").string();
    EXPECT_EQ(report.lines, (Lines{suite + "/korvalen-vorerer", suite + '/', "2.0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ExecutablePathWithoutProc,
    ::testing::Values(StartCase{"FromItsDirectory", "suite", "./korvalen-vorerer"},
                      StartCase{"FromElsewhere", "work", "../suite/korvalen-vorerer"},
                      StartCase{"Absolute", "work", "/suite/korvalen-vorerer"},
                      StartCase{"ThroughALink", ".", "bin/kv"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(ExecutablePathWithoutProc, GoneSinceTheStartIsUnknown)
{
    const Report report = run({"Moved", "work", "../suite/korvalen-vorerer"},
                              [&] { fs::rename(m_root / "suite", m_root / "moved"); });
    if (report.skipped)
        GTEST_SKIP() << "this system lets no process make a mount namespace without /proc";
    EXPECT_EQ(report.problem, "");
    EXPECT_EQ(report.lines, (Lines{"", "", "1.8"}));
}

} // namespace
