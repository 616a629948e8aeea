// The stand-in component for Windows: a plain Win32 window with the watch title of the task
// whose component file name it was started under, until the user closes it. It records its start
// like the Linux stand-in, with the command line exactly as Windows handed it over.
//   ImageBurner.exe ...                  shows "Image Burning Wizard"
//   standin-component.exe --install DIR  copies itself into DIR under every component file name
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <windows.h>

#include "launcher/task_catalogue.h"
#include "record.h"

namespace {

// Returns the full path of this executable. GetModuleFileNameA returns the buffer size when it
// truncates, so a length equal to the size doubles the buffer and tries again, for example 260
// then 520. A length of 0 means failure and gives an empty string.
std::string ownPath()
{
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Splits at the last backslash or slash, since either may separate the parts. A path with neither
// is returned whole.
std::string baseName(const std::string& path)
{
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Returns the first catalogue task whose component file equals fileName, ignoring case under the
// invariant locale. The size check skips the comparison for names of a different length.
const launcher::TaskEntry* taskOf(const std::string& fileName)
{
    for (const launcher::TaskEntry& task : launcher::TaskCatalogue::tasks()) {
        if (task.componentFile.size() == fileName.size() &&
            CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, task.componentFile.data(),
                           static_cast<int>(task.componentFile.size()), fileName.data(),
                           static_cast<int>(fileName.size())) == CSTR_EQUAL)
            return &task;
    }
    return nullptr;
}

// Copies this executable into dir once for each distinct component file name. FALSE overwrites
// existing files. A CreateDirectoryA failure, such as dir already existing, is ignored, and the
// first failed copy returns 1.
int install(const std::string& dir)
{
    const std::string self = ownPath();
    CreateDirectoryA(dir.c_str(), nullptr);
    // The catalogue can name the same file for several tasks, and the set copies each name only
    // once.
    std::set<std::string_view> done;
    for (const launcher::TaskEntry& task : launcher::TaskCatalogue::tasks()) {
        if (!done.insert(task.componentFile).second)
            continue;
        const std::string target = dir + "\\" + std::string(task.componentFile);
        if (!CopyFileA(self.c_str(), target.c_str(), FALSE))
            return 1;
    }
    return 0;
}

// What the command line holds after the program's own name, as the component would parse it.
std::string parameterText(const char* commandLine)
{
    std::string_view line(commandLine);
    std::size_t at = 0;
    // A quoted program name runs to the next quote, and with no closing quote the whole line is
    // the name. For example, "C:\Prog Files\x.exe" /q leaves /q.
    if (!line.empty() && line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        at = close == std::string_view::npos ? line.size() : close + 1;
    } else {
        // An unquoted program name ends at the first space or tab.
        at = line.find_first_of(" \t");
        if (at == std::string_view::npos)
            at = line.size();
    }
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    return std::string(line.substr(at));
}

// Holds the text that WM_PAINT draws. WinMain fills it before the window exists, so the first
// paint already sees it.
std::string g_lines;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        // Leaves a 16-pixel margin inside the client area around the text.
        InflateRect(&area, -16, -16);
        SetBkMode(dc, TRANSPARENT);
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        DrawTextA(dc, g_lines.c_str(), static_cast<int>(g_lines.size()), &area,
                  DT_LEFT | DT_WORDBREAK);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        // Makes GetMessageA return 0 in WinMain, so closing the window ends the process.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    const char* commandLine = GetCommandLineA();
    const std::string self = ownPath();
    const launcher::TaskEntry* task = taskOf(baseName(self));
    if (task == nullptr) {
        constexpr std::string_view option = "--install ";
        const std::string parameters = parameterText(commandLine);
        if (parameters.rfind(option, 0) == 0) {
            std::string dir = parameters.substr(option.size());
            if (dir.size() >= 2 && dir.front() == '"' && dir.back() == '"')
                dir = dir.substr(1, dir.size() - 2);
            return install(dir);
        }
    }

    const std::string title = task != nullptr ? std::string(task->watchTitle) : baseName(self);
    const std::string parameters = parameterText(commandLine);
    if (const char* record = std::getenv("KV_STANDIN_RECORD"); record != nullptr && *record != 0)
        standin::appendRecord(record, title, {commandLine});

    g_lines = "Stand-in for " + baseName(self) + "\r\n\r\nParameters: " + parameters +
              "\r\n\r\nClose this window to return to the start centre.";

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIcon(instance, MAKEINTRESOURCE(1));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "KorvalenStandinComponent";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 520, 220, nullptr, nullptr,
                                  instance, nullptr);
    if (window == nullptr)
        return 1;
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    // GetMessageA returns 0 on WM_QUIT and -1 on error, and > 0 ends the loop on both.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
