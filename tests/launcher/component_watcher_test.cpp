/*
 * Tests of ComponentWatcher run against a RecordingPlatform, and each test reads back what the
 * watcher asked of it: shell opens, message boxes, window-title queries and hide/show/timer
 * events. A launch either opens the task's component file from the install directory, or shows the
 * missing-component box and leaves any current watch as it was. After a successful launch the
 * watcher waits for the task's watch title. Ticks then query that title. Seeing it moves Waiting
 * to Watching and hides the main window. Once the title is gone the timer goes off, the main
 * window is shown and the state returns to Idle.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "launcher/component_watcher.h"
#include "recording_platform.h"

using launcher::ComponentWatcher;
using launcher::TaskCatalogue;
using State = launcher::ComponentWatcher::State;
using Events = std::vector<std::string>;

namespace {

// Shared setup: a suite rooted at "/opt/suite/" with three component files present. Tasks whose
// component is any other file take the missing path.
class Watcher : public testing::Test {
protected:
    Watcher()
    {
        // The trailing separator matters, because the component path is this directory followed
        // directly by the file name. For example "/opt/suite/" plus "DataBurner.exe" gives
        // "/opt/suite/DataBurner.exe", which the first test checks.
        m_suite.installDirectory = "/opt/suite/";
        m_suite.productName = "Korvalen Vorerer";
        m_suite.launchToken = "LaunchComponentApplication";
        // DiscEraser.exe and DeviceInfo.exe are not inserted, so the erase and disc-information
        // tiles below report their component missing.
        for (const char* file : {"DataBurner.exe", "ImageBurner.exe", "VideoBurner.exe"}) {
            m_platform.files.insert(m_suite.installDirectory + file);
        }
    }

    // The catalogue lookup is dereferenced without a check, so tile must be the tile name of a
    // catalogue task.
    void launch(const char* tile) { m_watcher.LaunchComponent(*TaskCatalogue::task(tile)); }

    testsupport::RecordingPlatform m_platform;
    launcher::SuiteInfo m_suite;
    // Declared last so that the platform and suite it is built from are already constructed when
    // it is.
    ComponentWatcher m_watcher{m_platform, m_suite};
};

} // namespace

TEST_F(Watcher, LaunchStartsTheComponentWithTheFixedParameters)
{
    launch("panDataDVD");
    ASSERT_EQ(m_platform.shellRequests.size(), 1U);
    EXPECT_EQ(m_platform.shellRequests[0].file, "/opt/suite/DataBurner.exe");
    // The parameters are the launch token, one blank, then the product name.
    EXPECT_EQ(m_platform.shellRequests[0].parameters,
              "LaunchComponentApplication Korvalen Vorerer");
    EXPECT_EQ(m_watcher.watchTitle(), "Data Burner Wizard");
    EXPECT_EQ(m_watcher.state(), State::Waiting);
    // A launch only enables the timer; nothing is hidden until a tick finds the window.
    EXPECT_EQ(m_platform.events, Events{"timer on"});
    EXPECT_TRUE(m_platform.boxes.empty());
}

TEST_F(Watcher, SharedComponentsGetTheSameRequest)
{
    // The three data tiles share DataBurner.exe and the three video tiles share VideoBurner.exe.
    for (const char* tile :
         {"panDataCD", "panDataDVD", "panDataBD", "panVideoVCD", "panVideoSVCD", "panVideoDVD"}) {
        launch(tile);
    }
    ASSERT_EQ(m_platform.shellRequests.size(), 6U);
    for (std::size_t i = 0; i < 6; ++i) {
        // Requests 0 to 2 are compared with request 0 and requests 3 to 5 with request 3, using
        // the defaulted whole-struct equality.
        EXPECT_EQ(m_platform.shellRequests[i], m_platform.shellRequests[i < 3 ? 0 : 3]);
    }
    EXPECT_EQ(m_platform.shellRequests[3].file, "/opt/suite/VideoBurner.exe");
}

TEST_F(Watcher, MissingComponentShowsTheBoxAndLeavesTheWatchAlone)
{
    launch("panISOBurn");
    // Clearing the log after the first, successful launch leaves only what the missing launch
    // produced.
    m_platform.events.clear();
    launch("panEraseDisc");
    ASSERT_EQ(m_platform.boxes.size(), 1U);
    EXPECT_EQ(m_platform.boxes[0].text,
              "The component of erasing is missing. Please re-install Korvalen Vorerer");
    EXPECT_EQ(m_platform.boxes[0].caption, "Component is missing.");
    EXPECT_EQ(m_platform.shellRequests.size(), 1U);
    // The failed launch keeps the earlier watch title and state.
    EXPECT_EQ(m_watcher.watchTitle(), "Image Burning Wizard");
    EXPECT_EQ(m_watcher.state(), State::Waiting);
    EXPECT_TRUE(m_platform.events.empty());
}

// With the install directory unknown every component is missing, even one that lies where the
// process stands; nothing is looked for.
TEST(WatcherWithoutInstallDirectory, EveryTaskReportsItsComponentMissing)
{
    testsupport::RecordingPlatform platform;
    platform.exePath = "";
    const launcher::SuiteInfo suite = launcher::ReadStartupValues(platform).suite;
    ComponentWatcher watcher(platform, suite);
    std::size_t tasks = 0;
    for (const launcher::TaskEntry& task : TaskCatalogue::tasks()) {
        // Both the bare file name and a "/"-rooted one are put in the set. The empty fileQueries
        // below shows neither was even asked about.
        platform.files.insert(std::string(task.componentFile));
        platform.files.insert("/" + std::string(task.componentFile));
        watcher.LaunchComponent(task);
        ++tasks;
        ASSERT_EQ(platform.boxes.size(), tasks) << task.tileName;
        // missingText ends in "Please re-install " and the product name is appended directly after
        // it.
        EXPECT_EQ(platform.boxes.back().text, std::string(task.missingText) + "Korvalen Vorerer");
        EXPECT_EQ(platform.boxes.back().caption, "Component is missing.");
    }
    EXPECT_EQ(platform.fileQueries, std::vector<std::string>{});
    EXPECT_TRUE(platform.shellRequests.empty());
    EXPECT_TRUE(platform.events.empty());
    EXPECT_EQ(watcher.state(), State::Idle);
}

TEST_F(Watcher, MissingComponentFromIdleStaysIdle)
{
    launch("panDiscInformation");
    EXPECT_EQ(m_platform.boxes.size(), 1U);
    // With no watch started, a missing component changes neither the state nor the timer.
    EXPECT_EQ(m_watcher.state(), State::Idle);
    EXPECT_TRUE(m_platform.events.empty());
}

TEST_F(Watcher, AComponentDirectoryIsNotAComponent)
{
    // fileExists is the platform's word; a directory answers false there.
    m_platform.files.clear();
    launch("panDataCD");
    EXPECT_EQ(m_platform.boxes.size(), 1U);
    EXPECT_TRUE(m_platform.shellRequests.empty());
}

TEST_F(Watcher, FullCycleTickByTick)
{
    launch("panISOBurn");
    m_platform.events.clear();

    m_watcher.tick(); // the window is not there yet
    EXPECT_EQ(m_watcher.state(), State::Waiting);
    EXPECT_TRUE(m_platform.events.empty());
    // A tick that misses the window makes exactly one query, for the watch title.
    EXPECT_EQ(m_platform.queries, Events{"Image Burning Wizard"});

    m_platform.windows.insert("Image Burning Wizard");
    m_watcher.tick();
    EXPECT_EQ(m_watcher.state(), State::Watching);
    EXPECT_EQ(m_platform.events, Events{"hide"});

    m_watcher.tick(); // still open: hidden again, harmlessly
    EXPECT_EQ(m_platform.events, (Events{"hide", "hide"}));

    m_platform.windows.clear();
    m_watcher.tick();
    EXPECT_EQ(m_watcher.state(), State::Idle);
    EXPECT_FALSE(m_watcher.seen());
    // Once the title disappears, the timer goes off before the main window is shown again.
    EXPECT_EQ(m_platform.events, (Events{"hide", "hide", "timer off", "show"}));
}

TEST_F(Watcher, ASecondLaunchReplacesTheWatchTitle)
{
    launch("panISOBurn");
    launch("panDataCD");
    // Only the second launch's title counts, so the first wizard's window leaves the watch
    // Waiting.
    m_platform.windows.insert("Image Burning Wizard");
    m_watcher.tick();
    EXPECT_EQ(m_watcher.state(), State::Waiting);
    m_platform.windows.insert("Data Burner Wizard");
    m_watcher.tick();
    EXPECT_EQ(m_watcher.state(), State::Watching);
    // Enabling an enabled timer is the platform's to ignore; the core asks each launch.
    EXPECT_EQ(m_platform.events, (Events{"timer on", "timer on", "hide"}));
}

TEST_F(Watcher, AWindowAlreadyOpenHidesOnTheFirstTick)
{
    m_platform.windows.insert("Data Burner Wizard");
    launch("panDataBD");
    m_watcher.tick();
    EXPECT_EQ(m_platform.events, (Events{"timer on", "hide"}));
    // A tick that finds the window asks again before hiding, so one tick made two queries here.
    EXPECT_EQ(m_platform.queries.size(), 2U);
}

TEST_F(Watcher, AWindowClosingBetweenTheTwoQueriesEndsTheWatchInThatTick)
{
    launch("panDataCD");
    m_platform.windows.insert("Data Burner Wizard");
    // The first query still finds the window and the platform then clears it. The second query in
    // the same tick misses it, so the watch ends without a hide.
    m_platform.closeAfterQueries = 0;
    m_watcher.tick();
    EXPECT_EQ(m_watcher.state(), State::Idle);
    EXPECT_EQ(m_platform.events, (Events{"timer on", "timer off", "show"}));
}

TEST_F(Watcher, AWindowShorterThanATickIsNeverSeen)
{
    launch("panDataCD");
    m_watcher.tick();
    m_watcher.tick();
    // The title never appears in the set, so every tick misses it and the timer stays on.
    EXPECT_EQ(m_watcher.state(), State::Waiting);
    EXPECT_EQ(m_platform.events, Events{"timer on"});
}

TEST_F(Watcher, RelaunchAfterReturnStartsAFreshWatch)
{
    launch("panDataCD");
    m_platform.windows.insert("Data Burner Wizard");
    m_watcher.tick();
    m_platform.windows.clear();
    m_watcher.tick();
    ASSERT_EQ(m_watcher.state(), State::Idle);

    launch("panISOBurn");
    m_watcher.tick();
    EXPECT_EQ(m_watcher.state(), State::Waiting);
    // After returning to Idle, a new launch starts a fresh wait on the new task's title.
    EXPECT_EQ(m_platform.queries.back(), "Image Burning Wizard");
}
