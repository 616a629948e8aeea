#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A file opened for reading only when it is a regular file. Opening never waits: a FIFO or a
// device put where a file was expected is refused, not read from.
class RegularFile {
public:
    // Nothing when the path names no regular file or the file cannot be opened.
    [[nodiscard]] static std::optional<RegularFile> open(const std::string& path);

    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // What the system reported when the file was opened: the file may grow past it, and some
    // files without an end report 0.
    [[nodiscard]] std::uint64_t reportedSize() const { return m_reportedSize; }

    // Up to size bytes into buffer: how many, 0 at the end, -1 on an error.
    std::ptrdiff_t read(char* buffer, std::size_t size);

private:
    RegularFile(std::intptr_t handle, std::uint64_t reportedSize)
        : m_handle(handle), m_reportedSize(reportedSize)
    {
    }

    std::intptr_t m_handle;
    std::uint64_t m_reportedSize;
};

} // namespace platform
