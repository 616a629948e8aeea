#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr std::intptr_t Closed = -1;

} // namespace

std::optional<RegularFile> RegularFile::open(const std::string& path)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer; a stat before the open cannot
    // help, as the file may be swapped for one in between. A regular file reads the same with
    // the flag as without it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return RegularFile(fd, info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0);
}

RegularFile::~RegularFile()
{
    if (m_handle != Closed)
        ::close(static_cast<int>(m_handle));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, Closed)), m_reportedSize(other.m_reportedSize)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    std::swap(m_handle, other.m_handle);
    std::swap(m_reportedSize, other.m_reportedSize);
    return *this;
}

std::ptrdiff_t RegularFile::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(m_handle), buffer, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace platform
