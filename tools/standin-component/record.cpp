#include "record.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#endif

namespace standin {

namespace {

// Writes the name, a space and the escaped value. Because a backslash is doubled, a value holding
// a backslash followed by n comes out as \\n, which a reader can tell apart from a line break
// written as \n.
void addField(std::string& block, std::string_view name, std::string_view value)
{
    block += name;
    block += ' ';
    for (const char c : value) {
        if (c == '\\') {
            block += "\\\\";
        } else if (c == '\n') {
            block += "\\n";
        } else {
            block += c;
        }
    }
    block += '\n';
}

} // namespace

void appendRecord(const std::string& path, const std::string& title,
                  const std::vector<std::string>& arguments)
{
#if defined(_WIN32)
    const auto pid = GetCurrentProcessId();
    std::string cwd(MAX_PATH * 4, '\0');
    // If GetCurrentDirectoryA fails it returns 0, and cwd is left empty.
    cwd.resize(GetCurrentDirectoryA(static_cast<DWORD>(cwd.size()), cwd.data()));
#else
    const auto pid = ::getpid();
    std::error_code error;
    // The error_code overload gives an empty path on failure instead of throwing.
    const std::string cwd = std::filesystem::current_path(error).string();
#endif
    std::string block = "start\n";
    addField(block, "pid", std::to_string(pid));
    addField(block, "title", title);
    addField(block, "cwd", cwd);
    for (const std::string& argument : arguments) {
        addField(block, "arg", argument);
    }
    block += "end\n";

#if defined(_WIN32)
    // FILE_APPEND_DATA alone makes every write an append, as O_APPEND does.
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &written, nullptr);
    CloseHandle(file);
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    (void)!::write(fd, block.data(), block.size());
    ::close(fd);
#endif
}

} // namespace standin
