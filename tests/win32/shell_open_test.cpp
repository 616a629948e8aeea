/*
 * Exercises the Win32 launch path end to end. A copy of the test helper is placed where a
 * component or program would lie, and the launcher core starts it through Win32OsServices. The
 * helper's record file, read back by waitForRecord, then shows the command line, arguments,
 * working directory and show state the helper really got. RecordingDesktop stands in for the
 * desktop services, so a test can check that no message box was raised and that the timer was
 * switched on. WorkingDirectory moves the process's current directory for one scope, so the
 * directory a component inherits can be told apart from the install directory.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

#include "launcher/component_watcher.h"
#include "launcher/suite_info.h"
#include "launcher/task_catalogue.h"
#include "platform/os_factory.h"
#include "platform/win32/win32_os_services.h"
#include "win32_test_support.h"

using testsupport::TempDir;
using win32test::waitForRecord;

namespace {

// The Qt desktop services are not part of this build; the tests only need to see what the
// core asked of them.
class RecordingDesktop final : public platform::DesktopServices {
public:
    // Only the text is kept, since the tests only ask whether any box appeared at all.
    void messageBox(const std::string& text, const std::string&) override { boxes.push_back(text); }
    void hideMainWindow() override {}
    void showMainWindow() override {}
    // The first test expects the launch to leave this true.
    void setTimerEnabled(bool enabled) override { timerOn = enabled; }

    std::vector<std::string> boxes;
    bool timerOn = false;
};

// Moves this process into another working directory for the test, and back.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& path)
    {
        // The previous directory is saved before the change so that the destructor can put it
        // back.
        GetCurrentDirectoryA(sizeof m_previous, m_previous);
        SetCurrentDirectoryA(path.c_str());
    }
    ~WorkingDirectory() { SetCurrentDirectoryA(m_previous); }
    // Copying and moving are deleted so that the directory is restored exactly once, by the one
    // object that changed it.
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    WorkingDirectory(WorkingDirectory&&) = delete;
    WorkingDirectory& operator=(WorkingDirectory&&) = delete;

private:
    char m_previous[MAX_PATH * 4] = {};
};

TEST(Win32ShellOpen, LaunchedComponentGetsTheParameterTextAndOurWorkingDirectory)
{
    TempDir install;
    TempDir elsewhere;
    // The folder name holds blanks, so the launch has to carry a path with spaces intact.
    const std::string directory = install.directory() + "Kv Suite Dir\\";
    const std::string component = directory + "DataBurner.exe";
    win32test::placeHelper(component);

    platform::Win32OsServices os;
    RecordingDesktop desktop;
    // The real start-up values are read first, and then only the install directory is redirected,
    // so the task's component resolves to the helper placed above.
    launcher::SuiteInfo suite = launcher::ReadStartupValues(os).suite;
    suite.installDirectory = directory;
    launcher::ComponentWatcher watcher(os, desktop, suite);
    // The record is awaited at DataBurner.exe below, so this task must start that file.
    const launcher::TaskEntry* task = launcher::TaskCatalogue::task("panDataDVD");
    ASSERT_NE(task, nullptr);

    // This is set after the watcher is built and before the launch, so the check on
    // workingDirectory shows that the component inherits this process's directory and not the
    // install folder.
    const WorkingDirectory cwd(elsewhere.directory());
    watcher.LaunchComponent(*task);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_TRUE(desktop.timerOn);

    auto record = waitForRecord(component);
    ASSERT_FALSE(record.empty()) << "the component never started";
    // parameterText drops the program name the way the C runtime does, so the check does not
    // depend on how the path was quoted. The three words give argumentCount 3.
    EXPECT_EQ(win32test::parameterText(record["commandLine"]),
              "LaunchComponentApplication Korvalen Vorerer");
    EXPECT_EQ(record["argumentCount"], "3");
    EXPECT_EQ(record["argument1"], "LaunchComponentApplication");
    EXPECT_EQ(record["executablePath"], component);
    // directory() ends in a backslash, as the concatenations above show, while the helper's
    // recorded current directory does not, so the backslash is added before comparing.
    EXPECT_EQ(launcher::EnsureTrailingBackslash(record["workingDirectory"]), elsewhere.directory());
    EXPECT_EQ(record["showState"], "Normal");
}

TEST(Win32ShellOpen, NoParametersMeansAnEmptyParameterText)
{
    TempDir dir;
    const std::string helper = dir.directory() + "Korvalen Help.exe";
    win32test::placeHelper(helper);
    // A plain STATIC window with the main window's caption serves only as the owner for shellOpen.
    HWND owner = CreateWindowExA(0, "STATIC", "Korvalen Vorerer V1.8", WS_OVERLAPPEDWINDOW, 0, 0,
                                 100, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Owned by a window, through the factory, the way the program sets it up.
    const auto os = platform::createOsServices();
    // The window handle crosses the platform interface as an integer.
    platform::setOwnerWindow(*os, reinterpret_cast<std::uintptr_t>(owner));
    // Empty parameters must give an argument count of 0 and nothing after the program name.
    os->shellOpen(helper, "");
    auto record = waitForRecord(helper);
    // The window is destroyed before the assertions, so a failing ASSERT cannot leave it behind.
    DestroyWindow(owner);
    ASSERT_FALSE(record.empty()) << "the program never started";
    EXPECT_EQ(win32test::parameterText(record["commandLine"]), "");
    EXPECT_EQ(record["argumentCount"], "0");
}

} // namespace
