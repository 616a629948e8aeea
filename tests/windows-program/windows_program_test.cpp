// The Windows program as a Windows user meets it: built for Windows, laid out in an install
// folder whose name holds blanks, an apostrophe, ';', '$()' and letters of the Windows code page,
// run under wine64 on the test X session and driven through XTEST. Its Win32 side (the profile
// service, ShellExecuteA, FindWindowA, window ownership and enabling) is the real one of wine;
// the probe beside it looks at the windows through the Win32 API.
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "suite.h"
#include "wine_suite.h"
#include "x_display.h"
#include "x_driver.h"

namespace winprog {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::HighlightColour;
using e2e::MainWindowMap;
using e2e::Point;
using e2e::waitUntil;
using e2e::White;
namespace category = e2e::category;

// Letters of Windows-1252 beyond ASCII, and characters a shell or a command line would take
// for its own.
const std::string InstallName = "Korvalen's Vorerer; $(echo) \xc3\xa9\xc3\xb8\xc3\xbc";
// This is the caption expected when Option.ini gives no version; the probe finds the main window
// by it.
constexpr const char* Caption = "Korvalen Vorerer V1.8";
// This is the X keysym for Return, passed to pressKey to trigger a dialog's default button.
constexpr std::uint32_t KeyReturn = 0xff0d;

// The bytes are written unchanged, so the \r\n line ends of the ini cases reach the file exactly
// as given.
void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// This is used for Ctrl+C, which goes through xdotool rather than through the XDriver.
bool xdotool(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all = {"/usr/bin/xdotool"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return e2e::run(all);
}

// "visible=1 enabled=0 ..." as the probe prints it, field by field.
std::string field(const std::optional<std::string>& line, const std::string& name)
{
    // Two distinct markers, "(no answer)" for a silent probe and "(none)" for an absent field,
    // show in a failing EXPECT which one happened.
    if (!line)
        return "(no answer)";
    const std::string key = name + "=";
    const std::size_t at = line->find(key);
    if (at == std::string::npos)
        return "(none)";
    // An owner value is a window title that may hold blanks, so it runs to the end of the line;
    // every other field stops at the next blank.
    const std::size_t end =
        name == "owner" ? line->find_first_of("\r\n", at) : line->find_first_of(" \r\n", at);
    // A missing end passes npos, which takes the rest of the line. For example, in "visible=0
    // enabled=1" the name "visible" gives at 0, a key size of 8 and an end of 9, so the length is
    // 1 and the result is "0".
    return line->substr(at + key.size(), end == std::string::npos ? end : end - at - key.size());
}

class WindowsProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // When wine or the build is unavailable, the test is skipped with the reason instead of
        // failing.
        if (const auto reason = WineSuite::missing())
            GTEST_SKIP() << *reason;
        ASSERT_FALSE(testsupport::useTestDisplay().empty()) << "no X display";
        m_x = std::make_unique<e2e::XDriver>();
        ASSERT_TRUE(m_x->connected());
    }

    e2e::XDriver& x() { return *m_x; }

    // These helpers poll viewability for up to 30 seconds and return false on time-out.
    bool waitHidden(xcb_window_t window)
    {
        return waitUntil([&] { return !x().viewable(window); }, 30s);
    }
    bool waitShown(xcb_window_t window)
    {
        return waitUntil([&] { return x().viewable(window); }, 30s);
    }

    // A selected category shows as its background turning the highlight colour, so the click is
    // followed by polling that pixel.
    void selectCategory(xcb_window_t main, int top)
    {
        const MainWindowMap map(x(), main);
        x().click(map.categoryTile(top));
        EXPECT_TRUE(waitUntil(
            [&] { return x().pixel(map.categoryBackground(top)) == HighlightColour; }, 30s))
            << "category at " << top << " not selected: " << x().pixel(map.categoryBackground(top));
    }

    // What the probe sees of the main window through FindWindowA.
    std::string mainWindowField(WineSuite& suite, const std::string& name)
    {
        return field(suite.probe({"window", Caption}), name);
    }

private:
    std::unique_ptr<e2e::XDriver> m_x;
};

TEST_F(WindowsProgram, TheRoadOfOneRequest)
{
    // Each test lays out its own suite under the awkward install name.
    WineSuite suite(InstallName);
    ASSERT_TRUE(suite.laidOut());
    ASSERT_TRUE(suite.start(x())) << "no main window";
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x(), main);

    selectCategory(main, category::Iso);
    x().moveTo(map.taskTile(0));
    EXPECT_TRUE(
        waitUntil([&] { return x().pixel(map.taskTileBackground(0)) == HighlightColour; }, 30s))
        << "Burn ISO image is " << x().pixel(map.taskTileBackground(0));
    // Hovering highlights only the hovered tile; its neighbour stays white.
    EXPECT_EQ(x().pixel(map.taskTileBackground(1)), White);

    x().click(map.taskTile(0));
    const xcb_window_t component = e2e::waitForWindow(x(), "Image Burning Wizard");
    ASSERT_NE(component, XCB_WINDOW_NONE) << "the component's window did not show";
    EXPECT_TRUE(waitHidden(main)) << "the main window stayed on screen";
    // The probe still finds the window through FindWindowA with visible=0, so the window was
    // hidden and not destroyed.
    EXPECT_EQ(mainWindowField(suite, "visible"), "0") << "hidden, not gone";

    const std::vector<StartRecord> starts = suite.starts();
    // Exactly one start may be recorded for one click.
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(starts[0].title, "Image Burning Wizard");
    // ShellExecuteA quotes nothing: the component gets the path and the parameter text as the
    // Windows shell hands them over.
    const std::string exe =
        WineSuite::ansi(WineSuite::windowsPath(suite.installDir())) + "\\ImageBurner.exe";
    // The test checks only that the path occurs and, below, that the parameter text ends the line.
    EXPECT_NE(starts[0].commandLine.find(exe), std::string::npos) << starts[0].commandLine;
    EXPECT_TRUE(starts[0].commandLine.ends_with(" LaunchComponentApplication Korvalen Vorerer"))
        << starts[0].commandLine;
    // The component runs in the launcher's working directory, not in the install folder.
    EXPECT_EQ(starts[0].cwd, WineSuite::windowsPath(suite.workDir()))
        << "the component runs where the launcher runs";

    // Closing the component must bring the main window back to the front, with its hover highlight
    // and category selection as they were.
    x().close(component);
    ASSERT_TRUE(waitShown(main)) << "the main window did not come back";
    EXPECT_TRUE(waitUntil([&] { return x().activeWindow() == main; }, 30s))
        << "the main window came back behind others";
    EXPECT_TRUE(
        waitUntil([&] { return x().pixel(map.taskTileBackground(0)) == HighlightColour; }, 30s))
        << "Burn ISO image lost its highlight: " << x().pixel(map.taskTileBackground(0));
    EXPECT_EQ(x().pixel(map.categoryBackground(category::Iso)), HighlightColour);
    EXPECT_EQ(x().pixel(map.categoryBackground(category::Data)), White);
}

TEST_F(WindowsProgram, MissingComponentIsOneBoxOwnedByTheMainWindow)
{
    WineSuite suite(InstallName);
    ASSERT_TRUE(suite.laidOut());
    // The first Erase task needs this file, so removing it before start-up forces the
    // missing-component path.
    fs::remove(suite.installDir() / "DiscEraser.exe");
    ASSERT_TRUE(suite.start(x()));
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x(), main);

    selectCategory(main, category::Erase);
    x().click(map.taskTile(0));
    const xcb_window_t box = e2e::waitForWindow(x(), "Component is missing.");
    ASSERT_NE(box, XCB_WINDOW_NONE) << "no message box";
    // The click must raise exactly one box.
    EXPECT_EQ(x().windowsTitled("Component is missing.").size(), 1U);
    // The box's owner, as the probe reports it, is the main window's caption.
    EXPECT_EQ(field(suite.probe({"window", "Component is missing."}), "owner"), Caption)
        << "the box belongs to the main window";

    // The box gives its text to the clipboard on Ctrl+C, as Windows message boxes do.
    ASSERT_TRUE(waitUntil([&] { return x().activeWindow() == box; }, 30s))
        << "the box has no focus";
    // Ctrl+C goes to the box, which the wait above made the active window.
    ASSERT_TRUE(xdotool({"key", "ctrl+c"}));
    std::string clipboard;
    EXPECT_TRUE(waitUntil(
        [&] {
            // A silent probe yields an empty string, so polling simply continues.
            clipboard = suite.probe({"clipboard"}).value_or("");
            return clipboard.find("Component is missing.") != std::string::npos;
        },
        30s));
    EXPECT_NE(clipboard.find("The component of erasing is missing. Please re-install Korvalen "
                             "Vorerer"),
              std::string::npos)
        << clipboard;

    // Return presses OK, the box's default button.
    x().pressKey(KeyReturn);
    EXPECT_TRUE(waitUntil([&] { return !x().viewable(box); }, 30s)) << "OK did not close the box";
    EXPECT_TRUE(x().viewable(main));
    // Nothing may have been launched on the failed click.
    EXPECT_TRUE(suite.starts().empty()) << "something was started";
}

// Version from Option.ini through the real GetPrivateProfileStringA.
struct OptionCase {
    const char* name;
    const char* file;
    const char* caption;
};

// gtest prints only the case name in place of the whole struct.
void PrintTo(const OptionCase& option, std::ostream* out)
{
    *out << option.name;
}

class OptionFile : public WindowsProgram, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionFile, GivesTheCaption)
{
    WineSuite suite(InstallName);
    ASSERT_TRUE(suite.laidOut());
    // Option.ini is written after the layout and before the start, so the program reads it at
    // start-up.
    writeFile(suite.installDir() / "Option.ini", GetParam().file);
    // start waits for a window with this caption, so the caption itself is the check.
    EXPECT_TRUE(suite.start(x(), GetParam().caption))
        << "no window captioned " << GetParam().caption;
}

// The Quoted case shows that quotes are stripped; the Absent case shows that a missing Version key
// falls back to V1.8.
INSTANTIATE_TEST_SUITE_P(
    WindowsProgram, OptionFile,
    ::testing::Values(OptionCase{"Plain", "[General]\r\nVersion=2.0\r\n", "Korvalen Vorerer V2.0"},
                      OptionCase{"Quoted", "[General]\r\nVersion=\"2.0\"\r\n",
                                 "Korvalen Vorerer V2.0"},
                      OptionCase{"Absent", "[General]\r\n", "Korvalen Vorerer V1.8"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(WindowsProgram, AboutIsCentredAndDisablesTheMainWindowUntilClosed)
{
    WineSuite suite(InstallName);
    ASSERT_TRUE(suite.laidOut());
    ASSERT_TRUE(suite.start(x()));
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x(), main);
    // The click lands at a fixed point measured from the main window's client origin.
    const Point aboutButton = map.clientOrigin() + Point{610 + 11, 43 + 11};

    x().click(aboutButton);
    xcb_window_t about = e2e::waitForWindow(x(), "About");
    ASSERT_NE(about, XCB_WINDOW_NONE) << "no About window";
    const Point mainAt = x().origin(main);
    const Point mainSize = x().size(main);
    const Point aboutAt = x().origin(about);
    const Point aboutSize = x().size(about);
    // The dialog must be centred over the main window within one pixel, clamped at 0. For example,
    // a main window at x 100 and 800 wide with a 400-wide About box gives 100 + 200 = 300.
    EXPECT_NEAR(aboutAt.x, std::max(0, mainAt.x + (mainSize.x - aboutSize.x) / 2), 1);
    EXPECT_NEAR(aboutAt.y, std::max(0, mainAt.y + (mainSize.y - aboutSize.y) / 2), 1);
    // While About is open, the main window is disabled.
    EXPECT_EQ(mainWindowField(suite, "enabled"), "0") << "the main window takes input";

    // OK has the focus when About opens.
    ASSERT_TRUE(waitUntil([&] { return x().activeWindow() == about; }, 30s));
    // Return closes About because OK has the focus.
    x().pressKey(KeyReturn);
    EXPECT_TRUE(waitHidden(about)) << "OK did not close About";
    EXPECT_TRUE(waitUntil([&] { return mainWindowField(suite, "enabled") == "1"; }, 30s))
        << "the main window stayed disabled after OK";

    // A second round closes About through the close box, checking that this path also re-enables
    // the main window.
    x().click(aboutButton);
    about = e2e::waitForWindow(x(), "About");
    ASSERT_NE(about, XCB_WINDOW_NONE) << "About did not open again";
    EXPECT_EQ(mainWindowField(suite, "enabled"), "0");
    x().close(about);
    EXPECT_TRUE(waitHidden(about)) << "the close box did not close About";
    EXPECT_TRUE(waitUntil([&] { return mainWindowField(suite, "enabled") == "1"; }, 30s))
        << "the main window stayed disabled after the close box";
}

TEST_F(WindowsProgram, StartsMaximisedWhenTheShellSaysSo)
{
    WineSuite suite(InstallName);
    ASSERT_TRUE(suite.laidOut());
    // "maximized" makes the probe pass SW_SHOWMAXIMIZED in STARTUPINFO, as the shell does for a
    // shortcut.
    const auto started =
        suite.probe({"start", "maximized", WineSuite::windowsPath(suite.workDir()),
                     WineSuite::windowsPath(suite.installDir() / "korvalen-vorerer.exe")});
    ASSERT_TRUE(started.has_value());
    // A fresh start under wine gets a longer wait than the 30-second polls.
    const xcb_window_t main = e2e::waitForWindow(x(), Caption, 60s);
    ASSERT_NE(main, XCB_WINDOW_NONE);
    EXPECT_TRUE(waitUntil([&] { return mainWindowField(suite, "maximized") == "1"; }, 30s));
    // The width must pass the design width by more than 100, showing the window really grew and
    // was not just flagged maximised.
    EXPECT_GT(x().size(main).x, MainWindowMap::DesignClientWidth + 100);
}

TEST_F(WindowsProgram, InstallerInstallsStartsAndUninstalls)
{
    WineSuite suite(InstallName);
    const fs::path setup = WineSuite::buildDir() / "Korvalen Vorerer 1.8 Setup.exe";
    ASSERT_TRUE(fs::exists(setup));
    // Any earlier install is removed first, so leftovers cannot satisfy the checks; the error_code
    // keeps remove_all from throwing when the folder is absent.
    const fs::path target = WineSuite::prefix() / "drive_c" / "Programs" / InstallName;
    std::error_code error;
    fs::remove_all(target, error);

    // As a deployment tool runs it: silent, into a folder named last and unquoted.
    ASSERT_TRUE(suite.probe({"run", "\"" + WineSuite::windowsPath(setup) +
                                        "\" /S /D=" + WineSuite::windowsPath(target)}))
        << "the installer failed";
    for (const char* file : {"korvalen-vorerer.exe", "Option.ini", "README.txt", "help/index.html"})
        EXPECT_TRUE(waitUntil([&] { return fs::exists(target / file); }, 30s)) << file;
    // The whole of drive_c is searched for the .lnk, since the test does not fix where it lies;
    // the error_code keeps the iterator from throwing.
    const auto shortcut = [&] {
        for (const auto& entry :
             fs::recursive_directory_iterator(WineSuite::prefix() / "drive_c", error)) {
            if (entry.path().filename() == "Korvalen Vorerer.lnk")
                return true;
        }
        return false;
    };
    EXPECT_TRUE(shortcut()) << "no Start-menu entry";

    // Started detached through the probe: run() would wait for it to end.
    ASSERT_TRUE(suite.probe({"start", "normal", WineSuite::windowsPath(target),
                             WineSuite::windowsPath(target / "korvalen-vorerer.exe")}));
    const xcb_window_t main = e2e::waitForWindow(x(), Caption, 60s);
    ASSERT_NE(main, XCB_WINDOW_NONE) << "the installed program did not start";
    // The program is closed and confirmed gone before the uninstaller runs.
    x().close(main);
    ASSERT_TRUE(waitUntil([&] { return !x().exists(main); }, 30s));

    ASSERT_TRUE(
        suite.probe({"run", "\"" + WineSuite::windowsPath(target / "Uninstall.exe") + "\" /S"}));
    // Both the program and its Start-menu entry must disappear.
    EXPECT_TRUE(waitUntil([&] { return !fs::exists(target / "korvalen-vorerer.exe"); }, 30s))
        << "the uninstaller left the program";
    EXPECT_TRUE(waitUntil([&] { return !shortcut(); }, 30s)) << "the Start-menu entry stayed";
}

TEST_F(WindowsProgram, ZipHoldsTheInstallFolderThatRunsAsItIs)
{
    const fs::path zip = WineSuite::buildDir() / "korvalen-vorerer-1.8-windows-x64.zip";
    ASSERT_TRUE(fs::exists(zip));
    WineSuite suite(InstallName);
    // The folder is cleared and recreated, so only this run's extraction is checked.
    const fs::path unpacked = WineSuite::prefix() / "drive_c" / ("Unpacked " + InstallName);
    std::error_code error;
    fs::remove_all(unpacked, error);
    fs::create_directories(unpacked);
    // Unpacked by CMake, the archive's own reader.
    ASSERT_TRUE(e2e::run({"/usr/bin/cmake", "-E", "chdir", unpacked.string(), "/usr/bin/cmake",
                          "-E", "tar", "xf", zip.string()}));
    // The existence checks follow the tar run directly, without polling, since e2e::run has
    // returned by then.
    for (const char* file : {"korvalen-vorerer.exe", "Option.ini", "README.txt", "help/index.html"})
        EXPECT_TRUE(fs::exists(unpacked / file)) << file;

    // The unpacked folder is the working directory, as it would be for a user running the program
    // in place.
    ASSERT_TRUE(suite.probe({"start", "normal", WineSuite::windowsPath(unpacked),
                             WineSuite::windowsPath(unpacked / "korvalen-vorerer.exe")}));
    EXPECT_NE(e2e::waitForWindow(x(), Caption, 60s), XCB_WINDOW_NONE)
        << "the unpacked program did not start";
    // The unpacked folder is removed again; the error_code absorbs any failure.
    fs::remove_all(unpacked, error);
}

} // namespace
} // namespace winprog
