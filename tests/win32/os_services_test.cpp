/*
 * Checks each service of the Win32 backend against the real system. A file check counts files but
 * not directories, and a profile read is compared with a shared table of vectors, using only the
 * rows marked as giving the Windows answer under wine. Each profile row runs in a fresh temporary
 * directory. A window check matches whole titles in any case, both for a hidden window of this
 * process and for a window of a helper process until that process closes.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

#include "platform/os_factory.h"
#include "platform/win32/win32_os_services.h"
#include "tests/support/profile_vectors.h"
#include "win32_test_support.h"

using platform::Win32OsServices;
using testsupport::ProfileVector;
using testsupport::TempDir;

namespace {

TEST(Win32OsFactory, ChoosesTheWin32Backend)
{
    // The factory hands back the backend behind its interface, so only a dynamic_cast shows which
    // one was chosen.
    const auto os = platform::createOsServices();
    EXPECT_NE(dynamic_cast<Win32OsServices*>(os.get()), nullptr);
    EXPECT_EQ(os->pathSeparator(), '\\');
}

TEST(Win32FileExists, OnlyAnExistingFileCounts)
{
    TempDir dir;
    win32test::writeFile(dir.directory() + "DataBurner.exe", "MZ");
    win32test::writeFile(dir.directory() + "empty.exe", "");
    // A directory with a file's name must not count as a file.
    CreateDirectoryA((dir.directory() + "DiscEraser.exe").c_str(), nullptr);
    Win32OsServices os;
    struct Case {
        std::string path;
        bool exists;
    };
    // Matching ignores case, an empty file still exists, and the directory itself, a missing
    // parent and an empty path count as nothing.
    const Case cases[] = {
        {dir.directory() + "DataBurner.exe", true},
        {dir.directory() + "DATABURNER.EXE", true},
        {dir.directory() + "empty.exe", true},
        {dir.directory() + "DiscEraser.exe", false},
        {dir.directory() + "ImageBurner.exe", false},
        {dir.directory() + "no such dir\\DataBurner.exe", false},
        {dir.directory(), false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(os.fileExists(c.path), c.exists) << c.path;
    }
}

const testsupport::ProfileVectorTable& vectorTable()
{
    // The static local reads the file once; the instantiation below and the check of the table
    // share it.
    static const auto table =
        testsupport::loadProfileVectors(win32test::programDirectory() + "profile-vectors.tsv");
    return table;
}

// The rows on which wine's service is known to give the Windows answer.
std::vector<ProfileVector> rowsSameUnderWine()
{
    std::vector<ProfileVector> rows;
    for (const ProfileVector& row : vectorTable().rows) {
        if (row.sameUnderWine) {
            rows.push_back(row);
        }
    }
    return rows;
}

TEST(Win32ProfileVectorFile, ReadsWithRowsToCheck)
{
    // The streamed message, and so front(), is evaluated only when the assertion fails, that is
    // when errors is not empty.
    ASSERT_TRUE(vectorTable().errors.empty()) << vectorTable().errors.front();
    // A table that shrank would still pass each of its rows, so the count is checked here.
    EXPECT_GT(rowsSameUnderWine().size(), 50U);
}

class Win32ProfileString : public testing::TestWithParam<ProfileVector> {};

TEST_P(Win32ProfileString, MatchesTheTable)
{
    const ProfileVector& row = GetParam();
    TempDir dir;
    const std::string path = dir.directory() + "Option.ini";
    // A row without bytes leaves no file, so it tests reading from a missing Option.ini.
    if (row.fileBytes) {
        win32test::writeFile(path, *row.fileBytes);
    }
    EXPECT_EQ(Win32OsServices().readProfileString(path, row.section, row.key, row.defaultValue),
              row.expected);
}

// ValuesIn reads the table when the suites are registered, before any test runs; each row's name
// becomes its test's name.
INSTANTIATE_TEST_SUITE_P(Vectors, Win32ProfileString, testing::ValuesIn(rowsSameUnderWine()),
                         [](const testing::TestParamInfo<ProfileVector>& row) {
                             return row.param.name;
                         });

// A window of this process that is never shown, made and destroyed with the test.
class HiddenWindow {
public:
    // Without WS_VISIBLE the window is never shown; the handle is null if no window could be made.
    explicit HiddenWindow(const char* title)
        : m_window(CreateWindowExA(0, "STATIC", title, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr))
    {
    }
    ~HiddenWindow() { destroy(); }
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
    HiddenWindow(HiddenWindow&&) = delete;
    HiddenWindow& operator=(HiddenWindow&&) = delete;

    [[nodiscard]] HWND handle() const { return m_window; }
    // The handle is cleared so a later call or the destructor does nothing.
    void destroy()
    {
        if (m_window != nullptr) {
            DestroyWindow(m_window);
            m_window = nullptr;
        }
    }

private:
    HWND m_window;
};

TEST(Win32WindowExists, HiddenWindowByWholeTitleInAnyCase)
{
    Win32OsServices os;
    HiddenWindow window("Data Burner Wizard");
    ASSERT_NE(window.handle(), nullptr) << "no window: is there a display?";
    // The window must be hidden, or this would not prove that hidden windows are found.
    ASSERT_FALSE(IsWindowVisible(window.handle()));

    EXPECT_TRUE(os.windowExists("Data Burner Wizard"));
    EXPECT_TRUE(os.windowExists("DATA BURNER wizard"));
    EXPECT_FALSE(os.windowExists("Data Burner"));
    EXPECT_FALSE(os.windowExists("Burner Wizard"));
    EXPECT_FALSE(os.windowExists("Data Burner Wizard "));

    window.destroy();
    EXPECT_FALSE(os.windowExists("Data Burner Wizard"));
}

TEST(Win32WindowExists, WindowOfAnotherProcessUntilItCloses)
{
    TempDir dir;
    const std::string helper = dir.directory() + "ImageBurner.exe";
    win32test::placeHelper(helper);
    const char* title = "Image Burning Wizard";
    win32test::Process process(win32test::quoted(helper) + " window \"" + title + '"');
    // The helper reports "ready" once its window exists, so the lookups below do not race its
    // start.
    ASSERT_EQ(win32test::waitForRecord(helper)["window"], "ready");

    Win32OsServices os;
    EXPECT_TRUE(os.windowExists(title));
    EXPECT_TRUE(os.windowExists("image burning WIZARD"));
    EXPECT_FALSE(os.windowExists("Image Burning"));

    HWND window = FindWindowA(nullptr, title);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Shows the window found belongs to the helper, not to this process.
    EXPECT_NE(owner, GetCurrentProcessId());
    // The helper ends on WM_CLOSE; after it has exited, its window must be gone.
    PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(process.waitForExit());
    EXPECT_FALSE(os.windowExists(title));
}

} // namespace
