/*
 * Opens a path with the Win32 API and keeps the handle only when the system reports a disk file.
 * The handle is stored as an integer, so the shared header needs no Windows types, and reads go
 * straight to ReadFile.
 */
#include "platform/regular_file.h"

#include <utility>
#include <windows.h>

namespace platform {

namespace {

HANDLE asHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// Marks a moved-from object, whose destructor then closes nothing.
constexpr std::intptr_t Closed = 0;

} // namespace

std::optional<RegularFile> RegularFile::open(const std::string& path)
{
    // Directories do not open without backup semantics; pipes and devices open but are not
    // disk files.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return std::nullopt;
    }
    // A negative size from the system is reported as 0.
    return RegularFile(reinterpret_cast<std::intptr_t>(file),
                       size.QuadPart > 0 ? static_cast<std::uint64_t>(size.QuadPart) : 0);
}

RegularFile::~RegularFile()
{
    if (m_handle != Closed)
        CloseHandle(asHandle(m_handle));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, Closed)), m_reportedSize(other.m_reportedSize)
{
}

// Swapping hands this object's old handle to other, which closes it when it is destroyed.
RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    std::swap(m_handle, other.m_handle);
    std::swap(m_reportedSize, other.m_reportedSize);
    return *this;
}

std::ptrdiff_t RegularFile::read(char* buffer, std::size_t size)
{
    DWORD got = 0;
    // ReadFile takes a 32-bit count, so a larger request is capped and the caller reads the rest
    // on later calls.
    const DWORD wanted = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
    if (!ReadFile(asHandle(m_handle), buffer, wanted, &got, nullptr))
        return -1;
    return static_cast<std::ptrdiff_t>(got);
}

} // namespace platform
