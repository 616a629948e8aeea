#include "wine_suite.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "launcher/task_catalogue.h"
#include "suite.h"

extern char** environ;

namespace winprog {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::readFile;
using e2e::unescape;

namespace {

constexpr const char* Wine = "/usr/lib/wine/wine64";
constexpr const char* WineServer = "/usr/lib/wine/wineserver";

// Reaps one child and returns its raw wait status for the WIF macros; a waitpid interrupted by a
// signal (EINTR) is simply retried.
int waitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
    }
    return status;
}

// Ends every process of the prefix and waits until its wine server is gone.
void stopPrefix(const std::map<std::string, std::string>& environment)
{
    // wineserver -k kills every process of the prefix named by WINEPREFIX, and -w then blocks
    // until the server has exited. Each runs in its own child, in this order, so the wait starts
    // only after the kill.
    for (const char* option : {"-k", "-w"}) {
        const pid_t pid = ::fork();
        // The child takes the suite's environment so the option acts on this prefix; _exit(127)
        // after a failed exec skips the parent's atexit handlers and buffered output.
        if (pid == 0) {
            for (const auto& [name, value] : environment)
                ::setenv(name.c_str(), value.c_str(), 1);
            ::execl(WineServer, WineServer, option, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (pid > 0)
            waitFor(pid);
    }
}

} // namespace

fs::path WineSuite::buildDir()
{
    return KV_WINPROG_BUILD_DIR;
}

fs::path WineSuite::prefix()
{
    return KV_WINPROG_PREFIX;
}

std::optional<std::string> WineSuite::missing()
{
    if (!fs::exists(buildDir() / "korvalen-vorerer.exe"))
        return "no Windows program: there is no Qt for Windows (scripts/qt-for-windows)";
    if (!fs::exists(prefix() / "system.reg"))
        return "no wine prefix in " + prefix().string();
    return std::nullopt;
}

std::string WineSuite::ansi(const std::string& utf8)
{
    // Windows-1252 agrees with Latin-1 on the letters the tests use.
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Only two-byte UTF-8 sequences (lead byte 110xxxxx) are folded into one byte: 'é' is C3
        // A9, and (0x03 << 6) | 0x29 gives 0xE9. The result is cut to a char, so this holds only
        // up to U+00FF. ASCII, longer sequences and a lead byte at the very end are copied byte
        // for byte.
        if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            bytes += static_cast<char>(((c & 0x1F) << 6) | (utf8[++i] & 0x3F));
        } else {
            bytes += static_cast<char>(c);
        }
    }
    return bytes;
}

std::string WineSuite::windowsPath(const fs::path& path)
{
    const std::string drive = (prefix() / "drive_c").string();
    std::string text = path.string();
    std::string windows;
    // rfind at 0 is a prefix test. PREFIX/drive_c/Suite x/a.exe becomes C:\Suite x\a.exe, and
    // /tmp/kv-winprog-ab12cd/starts becomes Z:\tmp\kv-winprog-ab12cd\starts.
    if (text.rfind(drive, 0) == 0) {
        windows = "C:" + text.substr(drive.size());
    } else {
        windows = "Z:" + text;
    }
    for (char& c : windows) {
        if (c == '/')
            c = '\\';
    }
    return windows;
}

WineSuite::WineSuite(const std::string& installName)
{
    std::string pattern = (fs::temp_directory_path() / "kv-winprog-XXXXXX").string();
    // mkdtemp fills in the six X's; on failure m_root stays empty and the suite is left not laid
    // out.
    if (::mkdtemp(pattern.data()) == nullptr)
        return;
    // The root's name ends in the six characters mkdtemp chose. Below, substr(11) skips the 11
    // characters of "kv-winprog-", so root kv-winprog-ab12cd gives the install folder "NAME
    // ab12cd".
    m_root = pattern;
    m_work = m_root / "work";
    // Each suite its own folder, though they share the prefix.
    m_install = prefix() / "drive_c" / (installName + " " + m_root.filename().string().substr(11));
    // One error_code serves every step. The filesystem calls clear it on success, so each check
    // sees only the copy just before it, and a folder that could not be made shows up as a failed
    // copy.
    std::error_code error;
    fs::create_directories(m_work, error);
    fs::create_directories(m_install, error);
    const fs::path build = buildDir();
    fs::copy_file(build / "korvalen-vorerer.exe", m_install / "korvalen-vorerer.exe", error);
    if (error)
        return;
    fs::copy_file(KV_OPTION_INI, m_install / "Option.ini", error);
    for (const launcher::TaskEntry& task : launcher::TaskCatalogue::tasks()) {
        const fs::path target = m_install / std::string(task.componentFile);
        fs::copy_file(build / "standin-component.exe", target, fs::copy_options::overwrite_existing,
                      error);
        if (error)
            return;
    }
    m_laidOut = true;
}

WineSuite::~WineSuite()
{
    // Killing the prefix first ends the started program, so the waitFor on m_pid below returns
    // instead of blocking on a program still running.
    stopPrefix(environment());
    if (m_pid > 0)
        waitFor(m_pid);
    std::error_code error;
    fs::remove_all(m_install, error);
    fs::remove_all(m_root, error);
}

std::map<std::string, std::string> WineSuite::environment() const
{
    // WINEDEBUG=-all turns off wine's debug channels; an empty value after = in WINEDLLOVERRIDES
    // disables the DLLs listed, here mscoree and mshtml.
    std::map<std::string, std::string> values = {
        {"WINEPREFIX", prefix().string()},
        {"WINEDEBUG", "-all"},
        {"WINEDLLOVERRIDES", "mscoree,mshtml="},
    };
    if (!m_root.empty())
        values["KV_STANDIN_RECORD"] = windowsPath(m_root / "starts");
    return values;
}

pid_t WineSuite::spawn(const std::vector<std::string>& arguments, const fs::path& dir, int outputFd)
{
    const auto environmentValues = environment();
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    for (const auto& [name, value] : environmentValues)
        ::setenv(name.c_str(), value.c_str(), 1);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0)
        ::_exit(127);
    // dup2 makes a descriptor without O_CLOEXEC, so the output file survives execv as standard
    // output even though run opened it close-on-exec.
    if (outputFd >= 0)
        ::dup2(outputFd, STDOUT_FILENO);
    // Standard input is always /dev/null, and so is standard output when no file was given;
    // standard error stays as inherited.
    const int devNull = ::open("/dev/null", O_RDWR);
    ::dup2(devNull, STDIN_FILENO);
    if (outputFd < 0)
        ::dup2(devNull, STDOUT_FILENO);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(Wine));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(Wine, argv.data());
    ::_exit(127);
}

std::optional<std::string> WineSuite::run(const std::vector<std::string>& arguments,
                                          const fs::path& dir)
{
    // A file, not a pipe: a program the Windows program starts may keep its standard output
    // open long after it has ended.
    const fs::path outputPath = m_root / "output";
    // O_CLOEXEC keeps this descriptor itself out of the exec'd program, so only its dup as
    // standard output reaches wine; O_TRUNC clears the previous run's output.
    const int output = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output < 0) {
        return std::nullopt;
    }
    const pid_t pid = spawn(arguments, dir.empty() ? m_work : dir, output);
    ::close(output);
    const int status = waitFor(pid);
    // A signal death or any non-zero exit status yields nullopt, and the file is then not read.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return readFile(outputPath);
}

std::optional<std::string> WineSuite::probe(const std::vector<std::string>& arguments)
{
    // The probe is passed to wine by its Windows path: probe({"window", "T"}) runs wine64 with
    // that path, then window and T, in the work folder.
    std::vector<std::string> all = {windowsPath(buildDir() / "win-probe.exe")};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return run(all);
}

bool WineSuite::start(e2e::XDriver& x, const std::string& caption)
{
    m_pid = spawn({windowsPath(m_install / "korvalen-vorerer.exe")}, m_work, -1);
    if (m_pid <= 0)
        return false;
    // A cold wine server takes seconds before the first window; the bound is generous.
    m_main = e2e::waitForWindow(x, caption, 60s);
    return m_main != XCB_WINDOW_NONE;
}

std::vector<StartRecord> WineSuite::starts() const
{
    // The record file is a run of blocks: "start" resets the record, "name value" lines set
    // fields, "end" appends it. "start", "title T", "arg a b", "end" gives one record with title T
    // and commandLine "a b", since a value is everything after the first space. A block without
    // "end" is dropped; lines without a space and unknown names are ignored.
    std::vector<StartRecord> records;
    std::istringstream lines(readFile(m_root / "starts"));
    std::string line;
    StartRecord current;
    while (std::getline(lines, line)) {
        if (line == "start") {
            current = {};
        } else if (line == "end") {
            records.push_back(current);
        } else if (const auto space = line.find(' '); space != std::string::npos) {
            const std::string name = line.substr(0, space);
            const std::string value = unescape(std::string_view(line).substr(space + 1));
            if (name == "title")
                current.title = value;
            else if (name == "cwd")
                current.cwd = value;
            else if (name == "arg")
                current.commandLine = value;
        }
    }
    return records;
}

} // namespace winprog
