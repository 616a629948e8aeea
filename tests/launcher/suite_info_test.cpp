/*
 * Tests of the startup values. They cover the path helpers EnsureTrailingBackslash and
 * DirectoryOf, the install directory derived from the executable path, where help opens from, and
 * the caption built from the version in Option.ini. The StartupValues fixture puts a real
 * Option.ini into a per-test temporary directory. The fixture's exePath is set inside that
 * directory, so the recording platform reads the file through the portable profile reader.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "launcher/suite_info.h"
#include "recording_platform.h"

namespace fs = std::filesystem;
using launcher::DirectoryOf;
using launcher::EnsureTrailingBackslash;
using launcher::ReadStartupValues;

// The default separator is a backslash. A separator is added only when the last character is not
// that separator, so "C:\Suite/" still gets a backslash.
TEST(EnsureTrailingBackslash, AddsOneSeparatorOnlyWhenMissing)
{
    EXPECT_EQ(EnsureTrailingBackslash("C:\\Suite"), "C:\\Suite\\");
    EXPECT_EQ(EnsureTrailingBackslash("C:\\Suite\\"), "C:\\Suite\\");
    EXPECT_EQ(EnsureTrailingBackslash("C:\\"), "C:\\");
    EXPECT_EQ(EnsureTrailingBackslash("C:\\Suite/"), "C:\\Suite/\\");
    EXPECT_EQ(EnsureTrailingBackslash("/opt/suite", '/'), "/opt/suite/");
    EXPECT_EQ(EnsureTrailingBackslash("/", '/'), "/");
}

struct StartupCase {
    const char* name;
    char separator;
    const char* exePath;
    const char* installDirectory;
};

void PrintTo(const StartupCase& c, std::ostream* out)
{
    *out << c.exePath;
}

class InstallDirectory : public testing::TestWithParam<StartupCase> {};

TEST_P(InstallDirectory, IsTheExecutablesDirectoryWithOneTrailingSeparator)
{
    const StartupCase& c = GetParam();
    testsupport::RecordingPlatform platform;
    platform.separator = c.separator;
    platform.exePath = c.exePath;
    const auto values = ReadStartupValues(platform);
    EXPECT_EQ(values.suite.installDirectory, c.installDirectory);
    // The help file is always the install directory followed directly by the fixed help file name.
    EXPECT_EQ(values.suite.helpFile, std::string(c.installDirectory) + "Korvalen.hlp");
}

// The unc case keeps its leading double backslash, and both root cases end in a single separator.
INSTANTIATE_TEST_SUITE_P(
    Paths, InstallDirectory,
    testing::Values(StartupCase{"windows", '\\', "C:\\Suite\\launcher.exe", "C:\\Suite\\"},
                    StartupCase{"drive_root", '\\', "D:\\launcher.exe", "D:\\"},
                    StartupCase{"unc", '\\', "\\\\server\\share\\kv.exe", "\\\\server\\share\\"},
                    StartupCase{"blanks", '\\', "C:\\Program Files\\K V\\l.exe",
                                "C:\\Program Files\\K V\\"},
                    StartupCase{"posix", '/', "/opt/suite/launcher", "/opt/suite/"},
                    StartupCase{"posix_root", '/', "/launcher", "/"}),
    [](const testing::TestParamInfo<StartupCase>& param) { return std::string(param.param.name); });

// Whatever the backend could not tell, or told only relative to the working directory: no
// settings are read from anywhere and there is no help file to open.
TEST(InstallDirectory, UnknownWhenTheExecutablePathIsNotAbsolute)
{
    // None of these is absolute for its separator: empty, bare or relative names, "C:kv.exe" with
    // no separator after the drive, a rooted "\kv.exe" with no drive, and "1:\kv.exe", whose drive
    // is not a letter.
    const std::pair<char, const char*> paths[] = {
        {'/', ""},          {'/', "launcher"},      {'/', "./launcher"}, {'/', "suite/launcher"},
        {'\\', ""},         {'\\', "launcher.exe"}, {'\\', "C:kv.exe"},  {'\\', "Suite\\kv.exe"},
        {'\\', "\\kv.exe"}, {'\\', "1:\\kv.exe"},
    };
    for (const auto& [separator, exePath] : paths) {
        testsupport::RecordingPlatform platform;
        platform.separator = separator;
        platform.exePath = exePath;
        const auto values = ReadStartupValues(platform);
        EXPECT_EQ(values.suite.installDirectory, "") << exePath;
        EXPECT_EQ(values.suite.helpFile, "") << exePath;
        // With no directory nothing is read, so the version falls back to "1.8" and the caption is
        // built from it.
        EXPECT_EQ(values.suite.versionText, "1.8") << exePath;
        EXPECT_EQ(values.caption, "Korvalen Vorerer V1.8") << exePath;
        EXPECT_EQ(platform.profileReads, std::vector<std::string>{}) << exePath;

        // With an empty help file, OpenHelpFile sends nothing to the shell.
        launcher::OpenHelpFile(platform, values.suite);
        EXPECT_TRUE(platform.shellRequests.empty()) << exePath;
    }
}

TEST(InstallDirectory, HelpOpensFromIt)
{
    testsupport::RecordingPlatform platform;
    // exePath keeps its default here, so the install directory is "/opt/suite/".
    const auto values = ReadStartupValues(platform);
    // The first call happens before the help file exists, so it opens help/index.html. The second
    // call, made after inserting the file, opens the help file itself.
    launcher::OpenHelpFile(platform, values.suite);
    platform.files.insert("/opt/suite/Korvalen.hlp");
    launcher::OpenHelpFile(platform, values.suite);
    ASSERT_EQ(platform.shellRequests.size(), 2U);
    EXPECT_EQ(platform.shellRequests[0].file, "/opt/suite/help/index.html");
    EXPECT_EQ(platform.shellRequests[1].file, "/opt/suite/Korvalen.hlp");
    EXPECT_EQ(platform.shellRequests[0].parameters, "");
}

TEST(DirectoryOf, CutsAtTheLastSeparatorOfThePlatform)
{
    EXPECT_EQ(DirectoryOf("C:\\a\\b\\c.exe", '\\'), "C:\\a\\b");
    // Only the given separator counts: the backslash in "/a/b\c" is an ordinary character, so the
    // cut falls after "/a".
    EXPECT_EQ(DirectoryOf("/a/b\\c", '/'), "/a");
    // Cutting at a leading separator keeps that separator rather than returning an empty string.
    EXPECT_EQ(DirectoryOf("\\kv.exe", '\\'), "\\");
}

class StartupValues : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs and different tests out of each
        // other's directories. The remove_all clears anything left by an earlier run.
        m_dir = fs::temp_directory_path() /
                ("kv-startup-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // The executable sits directly in m_dir, so the install directory is m_dir plus "/" and
        // Option.ini is read from there.
        m_platform.exePath = (m_dir / "korvalen-vorerer").string();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void writeSettings(const std::string& bytes) const
    {
        // Binary mode writes "\r\n" exactly as given.
        std::ofstream(m_dir / "Option.ini", std::ios::binary) << bytes;
    }
    std::string caption() { return ReadStartupValues(m_platform).caption; }

    fs::path m_dir;
    testsupport::RecordingPlatform m_platform;
};

TEST_F(StartupValues, CaptionFollowsTheVersionInOptionIni)
{
    struct Case {
        const char* settings;
        const char* caption;
    };
    // Section and key match regardless of case. Blanks around the key and value are trimmed, so "
    // 3.0 beta " becomes "3.0 beta", and surrounding quotes are dropped. An empty value gives an
    // empty version, not the default. A key outside [General], or before any section, gives "1.8".
    const Case cases[] = {
        {"[General]\r\nVersion=2.0\r\n", "Korvalen Vorerer V2.0"},
        {"[General]\r\nVersion=\r\n", "Korvalen Vorerer V"},
        {"[General]\r\nVersion=\"2.1\"\r\n", "Korvalen Vorerer V2.1"},
        {"[general]\r\nVERSION =  3.0 beta \r\n", "Korvalen Vorerer V3.0 beta"},
        {"[Other]\r\nVersion=9\r\n", "Korvalen Vorerer V1.8"},
        {"Version=9\r\n", "Korvalen Vorerer V1.8"},
        {"", "Korvalen Vorerer V1.8"},
    };
    for (const Case& c : cases) {
        writeSettings(c.settings);
        EXPECT_EQ(caption(), c.caption) << c.settings;
    }
}

TEST_F(StartupValues, MissingOrUnreadableSettingsGiveTheDefault)
{
    EXPECT_EQ(caption(), "Korvalen Vorerer V1.8");
    // An Option.ini that is a directory cannot be read as settings, so the default holds.
    fs::create_directory(m_dir / "Option.ini");
    EXPECT_EQ(caption(), "Korvalen Vorerer V1.8");
}

TEST_F(StartupValues, FixedTextsAndDerivedPaths)
{
    // Plain "\n" line endings are read as well.
    writeSettings("[General]\nVersion=2.0\n");
    const auto values = ReadStartupValues(m_platform);
    // The RecordingPlatform separator defaults to '/', so the expected directory ends in "/".
    const std::string dir = m_dir.string() + "/";
    EXPECT_EQ(values.suite.installDirectory, dir);
    EXPECT_EQ(values.suite.versionText, "2.0");
    EXPECT_EQ(values.suite.productName, "Korvalen Vorerer");
    EXPECT_EQ(values.suite.companyName, "Tessmere Software, Inc.");
    EXPECT_EQ(values.suite.yearsText, "2008-2009");
    EXPECT_EQ(values.suite.helpFile, dir + "Korvalen.hlp");
    EXPECT_EQ(values.suite.launchToken, "LaunchComponentApplication");
    EXPECT_EQ(values.suite.webAddress, "https://www.korvalen.example/");
}
