// Runs beside the Windows program under wine and answers the host's tests through the Win32 API,
// as another program on the same desktop would see the start centre:
//   win-probe window TITLE           the top-level window with that title, found by FindWindowA:
//                                    "visible=1 enabled=0 maximized=0 owner=TITLE"
//   win-probe clipboard              the text on the clipboard
//   win-probe start SHOW DIR EXE     starts EXE in DIR with the show state SHOW (normal,
//                                    maximized or minimized) in its STARTUPINFO, as the shell
//                                    does for a shortcut's "Run" setting; prints its process id
//   win-probe run COMMAND-LINE       runs the command line exactly as given (an installer's
//                                    /D= must stand unquoted) and exits with its exit code
#include <cstdio>
#include <cstring>
#include <string>
#include <windows.h>

namespace {

std::string titleOf(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

int window(const char* title)
{
    HWND found = FindWindowA(nullptr, title);
    if (found == nullptr) {
        std::printf("none\n");
        return 3;
    }
    HWND owner = GetWindow(found, GW_OWNER);
    std::printf("visible=%d enabled=%d maximized=%d owner=%s\n", IsWindowVisible(found) ? 1 : 0,
                IsWindowEnabled(found) ? 1 : 0, IsZoomed(found) ? 1 : 0,
                owner != nullptr ? titleOf(owner).c_str() : "");
    return 0;
}

int clipboard()
{
    if (!OpenClipboard(nullptr))
        return 1;
    int status = 3;
    if (HANDLE data = GetClipboardData(CF_TEXT); data != nullptr) {
        if (const auto* text = static_cast<const char*>(GlobalLock(data)); text != nullptr) {
            std::fwrite(text, 1, std::strlen(text), stdout);
            GlobalUnlock(data);
            status = 0;
        }
    }
    CloseClipboard();
    return status;
}

int start(const char* show, const char* dir, const char* exe)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(std::strcmp(show, "maximized") == 0   ? SW_SHOWMAXIMIZED
                                            : std::strcmp(show, "minimized") == 0 ? SW_SHOWMINIMIZED
                                                                                  : SW_SHOWNORMAL);
    std::string commandLine = std::string("\"") + exe + "\"";
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, dir, &startup,
                        &process))
        return 1;
    std::printf("%lu\n", process.dwProcessId);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

int run(const char* commandLine)
{
    std::string line = commandLine;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "window") == 0)
        return window(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "clipboard") == 0)
        return clipboard();
    if (argc == 3 && std::strcmp(argv[1], "run") == 0) {
        return run(argv[2]);
    }
    if (argc == 5 && std::strcmp(argv[1], "start") == 0)
        return start(argv[2], argv[3], argv[4]);
    std::fprintf(stderr,
                 "usage: win-probe window TITLE | clipboard | start SHOW DIR EXE | run LINE\n");
    return 2;
}
