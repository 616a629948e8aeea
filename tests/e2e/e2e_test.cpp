// The start centre as a user meets it: the built program in an install directory of its own,
// stand-in components beside it, a real X server with a window manager, input through XTEST.
#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "suite.h"
#include "x_display.h"
#include "x_driver.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::uint32_t KeyReturn = 0xff0d;

void writeFile(const fs::path& path, const std::string& bytes, bool executable = false)
{
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << bytes;
    }
    if (executable)
        fs::permissions(path,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> launchArguments(const Suite& suite, const std::string& component)
{
    return {suite.installPrefix() + component, "LaunchComponentApplication", "Korvalen", "Vorerer"};
}

// A component that shows its window only once the test lets it: the stand-in, started under the
// component's own name once the gate file exists.
std::string gatedComponent(const fs::path& gate)
{
    // The bash script checks for the gate every 0.05 s. It then execs KV_STANDIN, and exec -a
    // keeps "$0", the script's own path, as the process name. Because exec keeps the pid, the
    // process the launcher started is the one that later shows the window.
    return "#!/bin/bash\nuntil [ -e '" + gate.string() +
           "' ]; do sleep 0.05; done\nexec -a \"$0\" '" KV_STANDIN "' \"$@\"\n";
}

// Fixture for every end-to-end test. It needs a test display and a connected XDriver, and its
// helpers wait on window state rather than sleeping for fixed times.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no test runs without an X connection.
        ASSERT_FALSE(testsupport::useTestDisplay().empty()) << "no X display";
        m_x = std::make_unique<XDriver>();
        ASSERT_TRUE(m_x->connected());
    }

    XDriver& x() { return *m_x; }

    xcb_window_t waitForWindow(const std::string& title) { return e2e::waitForWindow(x(), title); }

    // Return on a message box, once the box has the keyboard: before, the key goes elsewhere.
    void pressReturnIn(xcb_window_t box)
    {
        // A fatal assertion here returns only from this helper, not from the test. The caller's
        // later checks on the box still run and report the failure.
        ASSERT_TRUE(waitUntil([&] { return x().hasFocus(box); }))
            << "the box never had the keyboard focus";
        x().pressKey(KeyReturn);
    }

    bool waitHidden(xcb_window_t window)
    {
        return waitUntil([&] { return !x().viewable(window); });
    }
    bool waitShown(xcb_window_t window)
    {
        return waitUntil([&] { return x().viewable(window); });
    }

    // Clicks the category (nothing changes when it is already selected) and waits until it
    // shows as selected.
    void selectCategory(const Suite& suite, int top)
    {
        // The map is built from the live main window on each call, so tile positions follow the
        // window wherever it was placed.
        const MainWindowMap map(x(), suite.mainWindow());
        x().click(map.categoryTile(top));
        // EXPECT rather than ASSERT: a category that never highlights is reported, but the caller
        // still goes on.
        EXPECT_TRUE(waitUntil([&] {
            return x().pixel(map.categoryBackground(top)) == HighlightColour;
        })) << "category at "
            << top << " not selected: " << x().pixel(map.categoryBackground(top));
    }

    // Chooses the task and follows it through: the component's window comes, the main window
    // goes; the component is closed, the main window comes back and shows its content again.
    void launchAndReturn(const Suite& suite, int category, int task, const std::string& watchTitle)
    {
        const MainWindowMap map(x(), suite.mainWindow());
        selectCategory(suite, category);
        x().click(map.taskTile(task));
        // The component is looked up by window title. It is closed only if found, so a missing
        // window never leads to closing XCB_WINDOW_NONE.
        const xcb_window_t component = waitForWindow(watchTitle);
        EXPECT_NE(component, XCB_WINDOW_NONE) << watchTitle << " did not show";
        EXPECT_TRUE(waitHidden(suite.mainWindow())) << "the main window stayed on screen";
        if (component != XCB_WINDOW_NONE)
            x().close(component);
        EXPECT_TRUE(waitShown(suite.mainWindow())) << "the main window did not come back";
        // The last check proves that the returned window painted the same selection again, not
        // merely that it was mapped.
        EXPECT_TRUE(waitUntil([&] {
            return x().pixel(map.categoryBackground(category)) == HighlightColour;
        })) << "the main window came back without its category";
    }

    // Closing the main window ends the program, cleanly.
    void expectCleanExit(Suite& suite)
    {
        x().close(suite.mainWindow());
        // Waits up to 30 seconds. An empty optional means the process is still running, and with
        // no status to inspect the test stops.
        const std::optional<int> status = suite.waitForExit(30s);
        ASSERT_TRUE(status.has_value()) << "the program did not end when its window closed";
        // Both a normal exit and status 0 are required, so a death by signal fails WIFEXITED. The
        // program's output is printed to help find the cause.
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << "wait status " << *status << "\n"
            << suite.output();
    }

private:
    std::unique_ptr<XDriver> m_x;
};

// Follows one launch from a hover to the return. It checks the highlight, the single process
// started with its arguments, working directory and executable, and that the main window comes
// back focused, on top, in place and with its selection.
TEST_F(EndToEnd, TheRoadOfOneRequest)
{
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    ASSERT_TRUE(suite.start(x()));
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x(), main);
    // The position is taken before the launch, so the window must come back exactly where it was.
    const Point placed = x().origin(main);

    selectCategory(suite, category::Iso);
    // Hovering without a click highlights tile 0 only. Tile 1 staying White shows that the
    // highlight follows the pointer.
    x().moveTo(map.taskTile(0));
    EXPECT_TRUE(waitUntil([&] { return x().pixel(map.taskTileBackground(0)) == HighlightColour; }))
        << "Burn ISO image is " << x().pixel(map.taskTileBackground(0));
    EXPECT_EQ(x().pixel(map.taskTileBackground(1)), White);

    x().click(map.taskTile(0));
    const xcb_window_t component = waitForWindow("Image Burning Wizard");
    ASSERT_NE(component, XCB_WINDOW_NONE) << "the component's window did not show";
    EXPECT_TRUE(waitHidden(main)) << "the main window stayed on screen";
    EXPECT_TRUE(x().exists(main)) << "the main window is hidden, not gone";

    const std::vector<StartRecord> starts = suite.starts();
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(starts[0].arguments, launchArguments(suite, "ImageBurner.exe"));
    EXPECT_EQ(starts[0].cwd, suite.workDir().string())
        << "the component runs where the launcher runs";
    // The launcher may start nothing but the component itself: one child, whose pid is the
    // recorded start's, with no shell or helper in between.
    EXPECT_EQ(suite.children(), std::vector<pid_t>{starts[0].pid})
        << "nothing but the component runs";
    EXPECT_EQ(executableOf(starts[0].pid), suite.installDir() / "ImageBurner.exe");

    x().close(component);
    ASSERT_TRUE(waitShown(main)) << "the main window did not come back";
    // The window must be both active and the topmost client, so it is in front and has the
    // keyboard.
    EXPECT_TRUE(waitUntil([&] {
        return x().activeWindow() == main && x().topmostClient() == main;
    })) << "the main window came back behind others";
    EXPECT_EQ(x().origin(main).x, placed.x);
    EXPECT_EQ(x().origin(main).y, placed.y);
    // The pointer still rests on tile 0 after the click, so its hover highlight must come back
    // without a new move.
    EXPECT_TRUE(waitUntil([&] { return x().pixel(map.taskTileBackground(0)) == HighlightColour; }))
        << "Burn ISO image lost its highlight: " << x().pixel(map.taskTileBackground(0));
    EXPECT_EQ(x().pixel(map.categoryBackground(category::Iso)), HighlightColour);
    EXPECT_EQ(x().pixel(map.categoryBackground(category::Data)), White);

    expectCleanExit(suite);
}

// A component that is not there, as a missing file or as a directory of its name.
class MissingComponent : public EndToEnd, public ::testing::WithParamInterface<bool> {};

// With the parameter false the component file is simply removed. With true a directory takes its
// name, and that directory must count as missing too.
TEST_P(MissingComponent, OneMessageBoxAndNothingStarted)
{
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    fs::remove(suite.installDir() / "DiscEraser.exe");
    if (GetParam())
        fs::create_directory(suite.installDir() / "DiscEraser.exe");
    // With the probe on, each message box is recorded as a line of kind, title and text separated
    // by tabs, as probeLines shows below.
    suite.useProbe();
    ASSERT_TRUE(suite.start(x()));
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x(), main);

    selectCategory(suite, category::Erase);
    x().click(map.taskTile(0));
    const xcb_window_t box = waitForWindow("Component is missing.");
    ASSERT_NE(box, XCB_WINDOW_NONE) << "no message box";
    EXPECT_EQ(x().windowsTitled("Component is missing.").size(), 1U);
    // The same pid and transient-for the main window: the box is the launcher's own, not a
    // component's.
    EXPECT_EQ(x().pidOf(box), suite.pid());
    EXPECT_EQ(x().transientFor(box), main) << "the box belongs to the main window";
    EXPECT_EQ(suite.probeLines(), std::vector<std::string>{
                                      "messagebox\tComponent is missing.\tThe component of erasing "
                                      "is missing. Please re-install Korvalen Vorerer"});
    EXPECT_TRUE(x().viewable(main));

    pressReturnIn(box);
    ASSERT_TRUE(waitUntil([&] { return !x().viewable(box); })) << "OK did not close the box";
    EXPECT_TRUE(x().viewable(main)) << "the window stays";

    // Any start the click had made would come before this one's.
    launchAndReturn(suite, category::DiscInfo, 0, "Device Info Wizard");
    // A single record, the DeviceInfo one, proves the click on the missing component started
    // nothing. One probe line still proves no second box appeared.
    const std::vector<StartRecord> starts = suite.starts();
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(starts[0].arguments, launchArguments(suite, "DeviceInfo.exe"));
    EXPECT_EQ(suite.probeLines().size(), 1U);

    expectCleanExit(suite);
}

// Instances are named by their parameter: false gives "Absent", true gives "Directory".
INSTANTIATE_TEST_SUITE_P(EndToEnd, MissingComponent, ::testing::Bool(), [](const auto& instance) {
    return instance.param ? "Directory" : "Absent";
});

// Three tasks of a category share one component and one watch title.
struct SharedCase {
    const char* name;
    int category;
    const char* unhide; // hidden categories made visible by the probe
    const char* component;
    const char* watchTitle;
};

// Google Test calls this overload to print a parameter in failure messages, and only the case name
// is printed.
void PrintTo(const SharedCase& shared, std::ostream* out)
{
    *out << shared.name;
}

class SharedComponent : public EndToEnd, public ::testing::WithParamInterface<SharedCase> {};

TEST_P(SharedComponent, EveryTaskStartsIt)
{
    const SharedCase& shared = GetParam();
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    // An empty unhide string, whose first character is NUL, leaves the probe off. The Video case
    // needs the probe to show its hidden panes first.
    if (*shared.unhide != 0)
        suite.useProbe(shared.unhide);
    ASSERT_TRUE(suite.start(x()));
    // Tasks 0, 1 and 2 in turn. After task n the log must hold n+1 records, the newest naming the
    // shared component; after task 2 that is three records.
    for (int task = 0; task < 3; ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        launchAndReturn(suite, shared.category, task, shared.watchTitle);
        const std::vector<StartRecord> starts = suite.starts();
        ASSERT_EQ(starts.size(), static_cast<std::size_t>(task + 1));
        EXPECT_EQ(starts.back().arguments, launchArguments(suite, shared.component));
    }
    expectCleanExit(suite);
}

// Data needs nothing unhidden. Video makes panAudio and panVideo visible through the probe.
INSTANTIATE_TEST_SUITE_P(EndToEnd, SharedComponent,
                         ::testing::Values(SharedCase{"Data", category::Data, "", "DataBurner.exe",
                                                      "Data Burner Wizard"},
                                           SharedCase{"Video", category::Video, "panAudio,panVideo",
                                                      "VideoBurner.exe", "Video Burner Wizard"}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Both components are gated, so they start but show no window until their gate file appears. This
// lets the test decide which window comes first.
TEST_F(EndToEnd, TwoLaunchesWatchOnlyTheSecondTitle)
{
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    const fs::path firstGate = suite.root() / "first-may-show";
    const fs::path secondGate = suite.root() / "second-may-show";
    writeFile(suite.installDir() / "DataBurner.exe", gatedComponent(firstGate), true);
    writeFile(suite.installDir() / "ImageBurner.exe", gatedComponent(secondGate), true);
    ASSERT_TRUE(suite.start(x()));
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x(), main);

    // No category is chosen first: task 0 of the category shown at start is the data burning task,
    // as the first title waited for shows. The ISO category's first task follows straight away.
    x().click(map.taskTile(0));
    x().click(map.categoryTile(category::Iso));
    x().click(map.taskTile(0));
    // Both processes must be running before either gate opens, so the two launches are pending at
    // once.
    ASSERT_TRUE(waitUntil([&] { return suite.children().size() == 2; }))
        << "the two components were not both started";

    // The first window comes well before the second.
    writeFile(firstGate, "");
    const xcb_window_t first = waitForWindow("Data Burner Wizard");
    ASSERT_NE(first, XCB_WINDOW_NONE);
    // Nothing is to happen, so there is nothing to wait for: a watch of the first title would
    // hide the main window within a tick or two, and this is many ticks.
    EXPECT_FALSE(waitUntil([&] { return !x().viewable(main); }, 1500ms))
        << "the main window hid for the first component";
    // Only when the second gate opens may the main window hide, since the title watched is the
    // most recent launch's.
    writeFile(secondGate, "");
    const xcb_window_t second = waitForWindow("Image Burning Wizard");
    ASSERT_NE(second, XCB_WINDOW_NONE);
    EXPECT_TRUE(waitHidden(main));

    // Closing the second window must bring the main window back, even though the first component's
    // window stays open.
    x().close(second);
    EXPECT_TRUE(waitShown(main)) << "the first component's window kept the main window away";
    EXPECT_TRUE(x().viewable(first));
    x().close(first);
    expectCleanExit(suite);
}

TEST_F(EndToEnd, AClickRightAfterTheReturnLaunchesAgain)
{
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    // A double-click time no machine is too slow for: the click after the return comes within
    // it of the click before, so the toolkit makes its press a double click.
    suite.useProbe();
    // 600000 ms is ten minutes, so the second press falls inside the double-click time whatever
    // the machine's speed.
    suite.setEnvironment("KV_PROBE_DOUBLE_CLICK_MS", "600000");
    ASSERT_TRUE(suite.start(x()));
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x(), main);

    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        x().clickAtOnce(map.taskTile(0));
        const xcb_window_t component = waitForWindow("Data Burner Wizard");
        ASSERT_NE(component, XCB_WINDOW_NONE) << "the click did not launch";
        ASSERT_TRUE(waitHidden(main));
        x().close(component);
        ASSERT_TRUE(waitShown(main)) << "the main window did not come back";
    }
    // Two starts prove the second click launched even though the toolkit took it as a double
    // click. The single probe line names the pane it came from.
    EXPECT_EQ(suite.starts().size(), 2U);
    EXPECT_EQ(suite.probeLines(), std::vector<std::string>{"doubleclick\tpanDataCD"})
        << "the second click was not a double click to the toolkit";
    expectCleanExit(suite);
}

TEST_F(EndToEnd, AWindowOpenBeforeTheLaunchHidesAtTheFirstTick)
{
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    const fs::path elsewhere = suite.root() / "elsewhere";
    fs::create_directory(elsewhere);
    // The real component is copied elsewhere so that a window with its title can be opened outside
    // the launcher. The installed file is then swapped for a script that only sleeps.
    fs::copy_file(suite.installDir() / "DataBurner.exe", elsewhere / "DataBurner.exe");
    // The launched component never shows a window: only the open one can hide the main window.
    writeFile(suite.installDir() / "DataBurner.exe", "#!/bin/sh\nexec sleep 60\n", true);
    ASSERT_TRUE(suite.start(x()));
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x(), main);

    // startProcess must return a positive pid, or there is no open window to test with.
    ASSERT_GT(suite.startProcess({(elsewhere / "DataBurner.exe").string()}), 0);
    const xcb_window_t open = waitForWindow("Data Burner Wizard");
    ASSERT_NE(open, XCB_WINDOW_NONE);

    x().click(map.taskTile(0));
    // Only the window that was already open carries the watched title, so it alone can hide the
    // main window here.
    EXPECT_TRUE(waitUntil([&] { return !x().viewable(main); }))
        << "the open window did not hide the main window";
    EXPECT_EQ(suite.children().size(), 1U) << "the component was started";

    x().close(open);
    EXPECT_TRUE(waitShown(main));
    expectCleanExit(suite);
}

TEST_F(EndToEnd, AKilledComponentBringsTheMainWindowBack)
{
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    ASSERT_TRUE(suite.start(x()));
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x(), main);

    selectCategory(suite, category::Iso);
    x().click(map.taskTile(1));
    ASSERT_NE(waitForWindow("Image Builder Wizard"), XCB_WINDOW_NONE);
    ASSERT_TRUE(waitHidden(main));
    // The start record gives the pid to kill. SIGKILL cannot be caught, so the component cannot
    // close its window in order, yet the main window must come back.
    const std::vector<StartRecord> starts = suite.starts();
    ASSERT_EQ(starts.size(), 1U);
    ::kill(starts[0].pid, SIGKILL);
    EXPECT_TRUE(waitShown(main)) << "the main window did not come back";

    // The watch is over: the next launch is watched afresh.
    launchAndReturn(suite, category::Iso, 1, "Image Builder Wizard");
    expectCleanExit(suite);
}

// Option.ini as it may be found on disk, and the caption it gives.
struct OptionCase {
    const char* name;
    std::string bytes;        // the file's content
    bool asDirectory = false; // a directory named Option.ini instead of the file
    bool absent = false;
    std::string caption;
};

std::vector<OptionCase> optionCases()
{
    std::string garbage;
    // Sixteen rounds of bytes 0 to 255 give 4096 bytes holding every byte value, NUL and line
    // breaks included.
    for (int round = 0; round < 16; ++round) {
        for (int byte = 0; byte < 256; ++byte)
            garbage += static_cast<char>(byte);
    }
    // The value is 2047 sevens followed by 5000 nines, and the caption expects only the sevens, so
    // the version is cut to its first 2047 characters.
    const std::string kept(2047, '7');
    // A missing file, binary bytes and a directory all fall back to V1.8. An empty value gives a
    // bare V, quotes are dropped, CRLF lines read like LF, and single-byte text comes back as
    // UTF-8.
    return {
        {"Missing", "", false, true, "Korvalen Vorerer V1.8"},
        {"Version20", "[General]\r\nVersion=2.0\r\n", false, false, "Korvalen Vorerer V2.0"},
        {"EmptyValue", "[General]\nVersion=\n", false, false, "Korvalen Vorerer V"},
        {"Quoted", "[General]\nVersion=\"2.1\"\n", false, false, "Korvalen Vorerer V2.1"},
        {"Huge", "[General]\nVersion=" + kept + std::string(5000, '9') + "\n", false, false,
         "Korvalen Vorerer V" + kept},
        {"BinaryGarbage", garbage, false, false, "Korvalen Vorerer V1.8"},
        {"SingleByteText", "[General]\nVersion=\xe9t\xe9\n", false, false,
         "Korvalen Vorerer V\xc3\xa9t\xc3\xa9"},
        {"Directory", "", true, false, "Korvalen Vorerer V1.8"},
    };
}

void PrintTo(const OptionCase& option, std::ostream* out)
{
    *out << option.name;
}

class OptionFile : public EndToEnd, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionFile, GivesTheCaption)
{
    const OptionCase& option = GetParam();
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    const fs::path file = suite.installDir() / "Option.ini";
    // Removing first lets each case alone decide what lies at that path; fs::remove returns false,
    // without throwing, when nothing is there.
    fs::remove(file);
    if (option.asDirectory)
        fs::create_directory(file);
    else if (!option.absent)
        writeFile(file, option.bytes);

    // The program's output is attached, because a start that fails on odd file content needs its
    // log to be understood.
    ASSERT_TRUE(suite.start(x())) << suite.output();
    EXPECT_EQ(x().title(suite.mainWindow()), option.caption);
    expectCleanExit(suite);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, OptionFile, ::testing::ValuesIn(optionCases()),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Install directories whose names a shell would take apart or act on.
struct PathCase {
    const char* name;
    std::string directory;
};

void PrintTo(const PathCase& path, std::ostream* out)
{
    *out << path.name;
}

class InstallPath : public EndToEnd, public ::testing::WithParamInterface<PathCase> {};

TEST_P(InstallPath, EverythingWorksAndNothingButTheComponentRuns)
{
    // The Suite is built around the case's directory name, and laidOut must hold before anything
    // else runs.
    Suite suite(GetParam().directory);
    ASSERT_TRUE(suite.laidOut()) << suite.installDir();
    // A known Option.ini makes the caption check prove that the program found its files under the
    // odd path.
    writeFile(suite.installDir() / "Option.ini", "[General]\nVersion=2.0\n");
    // The erase component is removed so the missing-component box is also checked under this path.
    fs::remove(suite.installDir() / "DiscEraser.exe");
    suite.useProbe();
    ASSERT_TRUE(suite.start(x())) << suite.output();
    EXPECT_EQ(x().title(suite.mainWindow()), "Korvalen Vorerer V2.0") << "Option.ini not found";
    const MainWindowMap map(x(), suite.mainWindow());

    selectCategory(suite, category::Iso);
    x().click(map.taskTile(0));
    const xcb_window_t component = waitForWindow("Image Burning Wizard");
    ASSERT_NE(component, XCB_WINDOW_NONE);
    ASSERT_TRUE(waitHidden(suite.mainWindow()));
    const std::vector<StartRecord> starts = suite.starts();
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(starts[0].arguments, launchArguments(suite, "ImageBurner.exe"));
    EXPECT_EQ(suite.children(), std::vector<pid_t>{starts[0].pid});
    x().close(component);
    ASSERT_TRUE(waitShown(suite.mainWindow()));

    // The missing component is still told apart from a present one.
    selectCategory(suite, category::Erase);
    x().click(map.taskTile(0));
    const xcb_window_t box = waitForWindow("Component is missing.");
    ASSERT_NE(box, XCB_WINDOW_NONE);
    pressReturnIn(box);
    EXPECT_TRUE(waitUntil([&] { return !x().viewable(box); }));

    // A shell that took the names apart would have left these behind.
    for (const auto& entry : fs::recursive_directory_iterator(suite.root())) {
        // Each command in the ShellSyntax name would create a file named injected-N. Any such file
        // below the root means a shell took the path apart.
        EXPECT_FALSE(entry.path().filename().string().starts_with("injected"))
            << entry.path() << " was made by a shell";
    }
    // Still one start: the click on the missing component added none.
    EXPECT_EQ(suite.starts().size(), 1U);
    expectCleanExit(suite);
}

// The cases are blanks, quote marks and a backslash; shell operators, substitutions, redirections
// and globs; and non-ASCII text that ends in a single high byte.
INSTANTIATE_TEST_SUITE_P(
    EndToEnd, InstallPath,
    ::testing::Values(
        PathCase{"BlanksAndQuotes", "Korvalen  Vorerer 'single' \"double\" \\back"},
        PathCase{"ShellSyntax",
                 "a;touch injected-1 $(touch injected-2) `touch injected-3` | touch injected-4 & "
                 "${HOME} >x <y *?"},
        PathCase{"NonAscii", "Vörerer Ünïcødé 光盘 caf\xe9"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The help button and the web link go to the desktop's opener, which finds no handler. The
// launcher must pass on exactly the expected targets, start no component, show no message box and
// keep answering input.
TEST_F(EndToEnd, HelpAndLinkWithNoHandlerLeaveTheLauncherAlone)
{
    Suite suite;
    ASSERT_TRUE(suite.laidOut());
    // The desktop's opener runs as it comes, only with nothing registered to open anything and
    // a note of what it was asked.
    const fs::path bin = suite.root() / "bin";
    const fs::path asked = suite.root() / "asked";
    const fs::path empty = suite.root() / "empty";
    fs::create_directories(bin);
    fs::create_directories(empty / "home");
    // The wrapper appends its arguments as one line to the asked file, then runs the system
    // xdg-open with them unchanged.
    writeFile(bin / "xdg-open",
              "#!/bin/sh\nprintf '%s\\n' \"$*\" >>'" + asked.string() +
                  "'\nexec /usr/bin/xdg-open \"$@\"\n",
              true);
    // bin comes first on PATH, so the wrapper is found before the system opener.
    suite.setEnvironment("PATH", bin.string() + ":/usr/bin:/bin");
    suite.setEnvironment("HOME", (empty / "home").string());
    suite.setEnvironment("XDG_DATA_HOME", (empty / "home").string());
    suite.setEnvironment("XDG_CONFIG_HOME", (empty / "home").string());
    // Empty data and config directories, and no desktop session variables, leave xdg-open with
    // nothing registered to open a target with.
    suite.setEnvironment("XDG_DATA_DIRS", empty.string());
    suite.setEnvironment("XDG_CONFIG_DIRS", empty.string());
    suite.setEnvironment("XDG_CURRENT_DESKTOP", std::nullopt);
    suite.setEnvironment("DESKTOP_SESSION", std::nullopt);
    suite.setEnvironment("BROWSER", std::nullopt);
    suite.useProbe();
    ASSERT_TRUE(suite.start(x()));
    const xcb_window_t main = suite.mainWindow();
    const MainWindowMap map(x(), main);

    // The laid-out suite carries the start centre's HTML help; a Korvalen.hlp of the suite's own,
    // once there, goes first.
    EXPECT_TRUE(fs::is_regular_file(suite.installDir() / "help" / "index.html"));
    // The three clicks come in order: help, the web link, then help again once a .hlp file exists,
    // which must then be chosen over the HTML help.
    const std::vector<std::pair<Point, std::string>> requests = {
        {map.helpButton(), suite.installPrefix() + "help/index.html"},
        {map.webLink(), "https://www.korvalen.example/"},
        {map.helpButton(), suite.installPrefix() + "Korvalen.hlp"},
    };
    std::string expected;
    for (int i = 0; i < static_cast<int>(requests.size()); ++i) {
        const auto& [where, target] = requests[i];
        if (target.ends_with(".hlp")) {
            writeFile(suite.installDir() / "Korvalen.hlp", "help\n");
        }
        x().click(where);
        // The expected log grows one line per click, so after the third round it must hold all
        // three targets in click order.
        expected += target + "\n";
        EXPECT_TRUE(waitUntil([&] { return readFile(asked) == expected; }))
            << "the opener was asked for: " << readFile(asked);
        // The opener has ended only when no children remain, so each round starts with no process
        // of the last one still running.
        EXPECT_TRUE(waitUntil([&] { return suite.children().empty(); }))
            << "the opener did not end";

        // The launcher answers at once, and shows nothing of its own.
        x().moveTo(map.taskTile(i));
        // Each round hovers a different tile, tile i, so a fresh highlight proves the window still
        // handles input after the opener ran.
        EXPECT_TRUE(waitUntil([&] {
            return x().pixel(map.taskTileBackground(i)) == HighlightColour;
        })) << "the main window no longer answers";
        std::vector<xcb_window_t> shown;
        // Among all the launcher's windows only the main one may be viewable, so no dialog of its
        // own appeared.
        for (const xcb_window_t window : x().windowsOf(suite.pid())) {
            if (x().viewable(window))
                shown.push_back(window);
        }
        EXPECT_EQ(shown, std::vector<xcb_window_t>{main});
    }
    EXPECT_TRUE(suite.probeLines().empty()) << "a message box was shown";
    EXPECT_TRUE(suite.starts().empty());
    expectCleanExit(suite);
}

} // namespace
} // namespace e2e
