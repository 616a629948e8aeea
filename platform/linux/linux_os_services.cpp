#include "platform/linux/linux_os_services.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/command_line.h"
#include "platform/linux/process_launch.h"
#include "platform/linux/unique_fd.h"
#include "platform/linux/x11_window_finder.h"
#include "platform/profile_string.h"

namespace platform {

namespace {

bool isExecutableFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> idAt(int dirFd, const char* name, int flags)
{
    struct stat info {};
    if (::fstatat(dirFd, name, &info, flags) != 0)
        return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

std::optional<FileId> idOf(int fd)
{
    return idAt(fd, "", AT_EMPTY_PATH);
}

// The directory part and the last name of a path; "." stands for the working directory.
std::pair<std::string, std::string> splitLast(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// What the kernel says; nothing without /proc, nor for a path longer than the one page the
// kernel spells it into.
std::string procExecutablePath()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The name under which the parent holds this directory, by comparing identities: a name in a
// listing may be a mount point over what the listing's inode number says.
std::optional<std::string> nameInParent(int parentFd, FileId child)
{
    const int listFd = ::dup(parentFd);
    if (listFd < 0)
        return std::nullopt;
    DIR* listing = ::fdopendir(listFd);
    if (listing == nullptr) {
        ::close(listFd);
        return std::nullopt;
    }
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (idAt(parentFd, entry->d_name, AT_SYMLINK_NOFOLLOW) == child) {
            found = std::string(name);
            break;
        }
    }
    ::closedir(listing);
    return found;
}

// The absolute path of an open directory, walked up name by name to the root: it needs neither
// /proc nor a path that fits PATH_MAX.
std::optional<std::string> pathOfDirectory(int dirFd)
{
    std::vector<std::string> names;
    UniqueFd dir(::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    while (dir) {
        const auto id = idOf(dir.get());
        UniqueFd parent(::openat(dir.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const auto parentId = parent ? idOf(parent.get()) : std::nullopt;
        if (!id || !parentId)
            return std::nullopt;
        if (*id == *parentId) {
            std::string path;
            for (auto name = names.rbegin(); name != names.rend(); ++name)
                path += '/' + *name;
            return path.empty() ? "/" : path;
        }
        auto name = nameInParent(parent.get(), *id);
        if (!name)
            return std::nullopt;
        names.push_back(std::move(*name));
        dir = std::move(parent);
    }
    return std::nullopt;
}

// The executable found from the name exec was given (AT_EXECFN), for when /proc cannot tell. A
// relative name was looked up from the working directory of that moment; this program never
// changes its working directory, so the lookup now starts where exec's did. Where /proc still
// opens the running program (it only cannot spell a long path) the name must lead to that very
// file. Without /proc nothing can tell, and the name is taken to lead to it still: a rename in
// the moments of start-up is an attack only someone able to replace the program could make.
std::string execNamePath()
{
    const auto* execName = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (execName == nullptr || *execName == '\0')
        return {};
    const UniqueFd file(::open(execName, O_PATH | O_CLOEXEC));
    const auto fileId = file ? idOf(file.get()) : std::nullopt;
    if (!fileId)
        return {};
    const UniqueFd running(::open("/proc/self/exe", O_PATH | O_CLOEXEC));
    if (running && idOf(running.get()) != fileId)
        return {};

    std::array<char, PATH_MAX> resolved{};
    if (::realpath(execName, resolved.data()) != nullptr) {
        const bool same = idAt(AT_FDCWD, resolved.data(), 0) == fileId;
        return same ? std::string(resolved.data()) : std::string();
    }

    // Too long for realpath: links at the last place are followed one at a time from the
    // directory that holds each, and the directory reached is walked up to the root.
    auto [directory, name] = splitLast(execName);
    UniqueFd dir(::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (int hops = 0; dir && hops < 40; ++hops) {
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlinkat(dir.get(), name.c_str(), target.data(), target.size());
        if (length < 0)
            break;
        target.resize(static_cast<std::size_t>(length));
        std::tie(directory, name) = splitLast(target);
        dir = UniqueFd(::openat(dir.get(), directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (!dir || idAt(dir.get(), name.c_str(), AT_SYMLINK_NOFOLLOW) != fileId)
        return {};
    const auto path = pathOfDirectory(dir.get());
    if (!path)
        return {};
    return (*path == "/" ? std::string() : *path) + '/' + name;
}

} // namespace

LinuxOsServices::LinuxOsServices() = default;
LinuxOsServices::~LinuxOsServices() = default;

std::string LinuxOsServices::executablePath()
{
    std::string path = procExecutablePath();
    return path.empty() ? execNamePath() : path;
}

bool LinuxOsServices::fileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string LinuxOsServices::readProfileString(const std::string& path, const std::string& section,
                                               const std::string& key,
                                               const std::string& defaultValue)
{
    return ReadProfileString(path, section, key, defaultValue);
}

void LinuxOsServices::shellOpen(const std::string& file, const std::string& parameters)
{
    if (isExecutableFile(file)) {
        (void)startDetached(file, splitCommandLine(parameters));
        return;
    }
    // Documents, directories and addresses go to the desktop's opener, which takes no
    // parameters of ours.
    (void)startDetached("xdg-open", {file}, /*searchPath=*/true);
}

bool LinuxOsServices::windowExists(const std::string& title)
{
    if (!m_windows) {
        m_windows = std::make_unique<X11WindowFinder>();
    }
    return m_windows->windowExists(title);
}

// A connection that no lookup drains would have the server keep every window change for it.
void LinuxOsServices::windowLookupsPaused()
{
    m_windows.reset();
}

} // namespace platform
