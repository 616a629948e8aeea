#include "suite.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

pid_t parentOf(pid_t pid)
{
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The command name in parentheses may hold blanks and parentheses itself.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

// The processes of this machine, as their /proc entries name them.
std::vector<pid_t> allProcesses()
{
    std::vector<pid_t> pids;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") == std::string::npos)
            pids.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return pids;
}

void killAndReap(pid_t pid)
{
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
    }
}

} // namespace

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string unescape(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
            text += value[i] == 'n' ? '\n' : value[i];
        } else {
            text += value[i];
        }
    }
    return text;
}

bool run(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& argument : argv)
        args.push_back(const_cast<char*>(argument.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

fs::path executableOf(pid_t pid)
{
    std::error_code error;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
}

bool alive(pid_t pid)
{
    // A zombie has ended; only its parent has yet to collect it.
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

Suite::Suite(const std::string& installName)
{
    std::string pattern = (fs::temp_directory_path() / "kv-e2e-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return;
    m_root = pattern;
    m_install = m_root / installName;
    m_work = m_root / "work";
    fs::create_directories(m_work);
    m_laidOut = run({KV_LAY_OUT_SUITE, m_install.string(), KV_LAUNCHER, KV_STANDIN});
    m_environment["KV_STANDIN_RECORD"] = (m_root / "starts").string();
    // A sanitizer build reports leaks at exit; those of system libraries are not the program's.
    const char* leakOptions = std::getenv("LSAN_OPTIONS");
    m_environment["LSAN_OPTIONS"] = std::string(leakOptions != nullptr ? leakOptions : "") +
                                    ":suppressions=" KV_LEAK_SUPPRESSIONS;
}

Suite::~Suite()
{
    stopEverything();
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

void Suite::stopEverything()
{
    for (const pid_t pid : m_own)
        killAndReap(pid);
    // Whatever the start centre started works in its working directory or runs from the suite,
    // whether the start centre is still there to be its parent or not.
    for (const pid_t pid : allProcesses()) {
        if (pid == m_pid)
            continue;
        std::error_code ignored;
        const std::string cwd =
            fs::read_symlink(fs::path("/proc") / std::to_string(pid) / "cwd", ignored).string();
        if (cwd.starts_with(m_root.string()) ||
            executableOf(pid).string().starts_with(m_root.string()))
            ::kill(pid, SIGKILL);
    }
    if (m_pid > 0 && !m_status) {
        killAndReap(m_pid);
        m_status = 0;
    }
}

void Suite::setEnvironment(const std::string& name, std::optional<std::string> value)
{
    m_environment[name] = std::move(value);
}

void Suite::useProbe(const std::string& unhide)
{
    setEnvironment("LD_PRELOAD", KV_PROBE);
    setEnvironment("KV_PROBE_LOG", probeLog().string());
    if (!unhide.empty())
        setEnvironment("KV_PROBE_UNHIDE", unhide);
}

std::vector<std::string> Suite::probeLines() const
{
    std::vector<std::string> lines;
    std::istringstream text(readFile(probeLog()));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

bool Suite::start(XDriver& x)
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos)
            variables[std::string(text.substr(0, equals))] = std::string(text.substr(equals + 1));
    }
    for (const auto& [name, value] : m_environment) {
        if (value)
            variables[name] = *value;
        else
            variables.erase(name);
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : variables)
        envText.push_back(name + '=' + value);
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    const std::string program = (m_install / "korvalen-vorerer").string();
    const std::string output = (m_root / "output.log").string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : m_arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, m_work.c_str());
    const int error =
        posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        m_pid = -1;
        return false;
    }
    // The main window is the first window of the process that comes on screen; the program's
    // other windows stay unmapped helpers until then.
    const bool shown = waitUntil([&] {
        for (const xcb_window_t window : x.windowsOf(m_pid)) {
            if (x.viewable(window)) {
                m_main = window;
                return true;
            }
        }
        return !running();
    });
    if (!shown || m_main == XCB_WINDOW_NONE)
        return false;
    // Clicks that come before the window has shown its content can be lost; a user sees it
    // first. Its first showing selects the first category.
    const MainWindowMap map(x, m_main);
    return waitUntil(
        [&] { return x.pixel(map.categoryBackground(category::Data)) == HighlightColour; });
}

bool Suite::running()
{
    if (m_pid <= 0 || m_status)
        return false;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_status = status;
        return false;
    }
    return true;
}

std::optional<int> Suite::waitForExit(std::chrono::milliseconds timeout)
{
    waitUntil([&] { return !running(); }, timeout);
    return m_status;
}

std::string Suite::output() const
{
    return readFile(m_root / "output.log");
}

pid_t Suite::startProcess(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& argument : argv)
        args.push_back(const_cast<char*>(argument.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, m_work.c_str());
    pid_t pid = 0;
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return -1;
    m_own.push_back(pid);
    return pid;
}

std::vector<StartRecord> Suite::starts() const
{
    std::vector<StartRecord> records;
    std::istringstream text(readFile(m_root / "starts"));
    std::optional<StartRecord> current;
    for (std::string line; std::getline(text, line);) {
        if (line == "start") {
            current.emplace();
            continue;
        }
        if (!current)
            continue;
        if (line == "end") {
            records.push_back(*current);
            current.reset();
            continue;
        }
        const std::size_t blank = line.find(' ');
        const std::string field = line.substr(0, blank);
        const std::string value =
            blank == std::string::npos ? std::string() : unescape(line.substr(blank + 1));
        if (field == "pid")
            current->pid = static_cast<pid_t>(std::stol(value));
        else if (field == "title")
            current->title = value;
        else if (field == "cwd")
            current->cwd = value;
        else if (field == "arg")
            current->arguments.push_back(value);
    }
    return records;
}

std::vector<pid_t> Suite::children() const
{
    std::vector<pid_t> found;
    if (m_pid <= 0)
        return found;
    for (const pid_t pid : allProcesses()) {
        if (parentOf(pid) == m_pid && alive(pid))
            found.push_back(pid);
    }
    return found;
}

// The one place that knows where the client area lies in the top-level window. A skin draws
// its frame inside the window: equal borders left, right and below, and the caption above them.
// At the design size of the client area the frame is what the window has beyond it.
Point MainWindowMap::clientOrigin() const
{
    const Point size = m_x.size(m_window);
    const int border = std::max(0, (size.x - DesignClientWidth) / 2);
    const int top = std::max(0, size.y - DesignClientHeight - border);
    return m_x.origin(m_window) + Point{border, top};
}

Point MainWindowMap::categoryTile(int top) const
{
    // panMain at 70; gpbCategory at 10 in it; panCategory at 2, 6; tiles at 1, top.
    return clientOrigin() + Point{10 + 2 + 1 + 30, 70 + 6 + top + 20};
}

Point MainWindowMap::categoryBackground(int top) const
{
    return clientOrigin() + Point{10 + 2 + 1 + 10, 70 + 6 + top + 40};
}

Point MainWindowMap::taskTile(int index) const
{
    // gpbDetail at 10 + 193 + 6; panes at 1, 6 in it; tiles 66 high, icon to 56, texts from 72.
    return clientOrigin() + Point{209 + 1 + 64, 70 + 6 + 66 * index + 33};
}

Point MainWindowMap::taskTileBackground(int index) const
{
    return clientOrigin() + Point{209 + 1 + 300, 70 + 6 + 66 * index + 62};
}

Point MainWindowMap::helpButton() const
{
    return clientOrigin() + Point{638 + 11, 43 + 11};
}

Point MainWindowMap::webLink() const
{
    // The link ends at 665 in the bottom strip, the last 18 pixels of the client area.
    return clientOrigin() + Point{665 - 20, DesignClientHeight - 18 + 8};
}

} // namespace e2e
