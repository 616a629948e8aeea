/*
 * Holds one file descriptor and closes it when destroyed; it can be moved but not copied, and a
 * negative value means nothing is held.
 */
#pragma once

#include <unistd.h>
#include <utility>

namespace platform {

// Owns a file descriptor and closes it; -1 owns nothing.
class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : m_fd(fd) {}
    ~UniqueFd()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    UniqueFd(UniqueFd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        // The old descriptor passes to other and is closed when other is destroyed, not here.
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    [[nodiscard]] int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

} // namespace platform
