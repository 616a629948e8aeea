/*
 * Parameterised tests of HelpDocument. It picks the suite's help file when the platform reports
 * that file inside the install directory, and otherwise help/index.html under that directory,
 * joined with the platform's separator. The install directory comes from ReadStartupValues, so
 * each case also exercises that derivation. Working out the path sends no shell request.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "launcher/help_document.h"
#include "launcher/suite_info.h"
#include "recording_platform.h"

namespace {

// One case: name also becomes the test name, files are the paths fileExists answers true for, and
// opened is the expected result.
struct HelpCase {
    const char* name;
    char separator;
    const char* exePath;
    std::set<std::string> files;
    const char* opened;
};

void PrintTo(const HelpCase& c, std::ostream* out)
{
    *out << c.name;
}

class HelpDocument : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpDocument, IsTheSuitesHelpFileWhenThereElseTheHtmlHelp)
{
    const HelpCase& c = GetParam();
    testsupport::RecordingPlatform os;
    os.separator = c.separator;
    // The executable path decides the install directory, which every expected path is built from.
    os.exePath = c.exePath;
    os.files = c.files;
    const launcher::SuiteInfo suite = launcher::ReadStartupValues(os).suite;
    EXPECT_EQ(launcher::HelpDocument(suite, os), c.opened);
    EXPECT_TRUE(os.shellRequests.empty()) << "working out the path opens nothing";
}

// In DriveRoot the install directory is "D:\", so the fallback path gets no doubled separator.
INSTANTIATE_TEST_SUITE_P(
    , HelpDocument,
    testing::Values(
        HelpCase{
            "LinuxWithout", '/', "/usr/lib/kv/korvalen-vorerer", {}, "/usr/lib/kv/help/index.html"},
        HelpCase{"LinuxWith",
                 '/',
                 "/usr/lib/kv/korvalen-vorerer",
                 {"/usr/lib/kv/Korvalen.hlp"},
                 "/usr/lib/kv/Korvalen.hlp"},
        // Only the install directory counts, not another directory's help file.
        HelpCase{"LinuxElsewhere",
                 '/',
                 "/usr/lib/kv/korvalen-vorerer",
                 {"/usr/lib/Korvalen.hlp"},
                 "/usr/lib/kv/help/index.html"},
        HelpCase{
            "WindowsWithout", '\\', "C:\\Suite\\launcher.exe", {}, "C:\\Suite\\help\\index.html"},
        HelpCase{"WindowsWith",
                 '\\',
                 "C:\\Suite\\launcher.exe",
                 {"C:\\Suite\\Korvalen.hlp"},
                 "C:\\Suite\\Korvalen.hlp"},
        HelpCase{"DriveRoot", '\\', "D:\\launcher.exe", {}, "D:\\help\\index.html"}),
    [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
