/*
 * Starts copies of the helper under chosen names and directories, and checks what
 * ReadStartupValues and startupShowState reported inside them. The install directory and help file
 * come from the executable's own path, the caption from an Option.ini beside it, and the show
 * state from STARTUPINFO. startHelperAt places the copy and runs it quoted, so blanks in the path
 * cannot split it. It then waits for the process to exit and reads back the record it left.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <windows.h>

#include "win32_test_support.h"

using testsupport::TempDir;
using win32test::Process;
using win32test::quoted;
using win32test::waitForRecord;

namespace {

// Runs a copy of the helper at exePath and returns what it recorded of its start-up.
win32test::Record startHelperAt(const std::string& exePath, int showWindow = -1)
{
    // placeHelper creates any missing parent folders, so a subfolder such as "Suite\" need not
    // exist beforehand.
    win32test::placeHelper(exePath);
    Process process(quoted(exePath), showWindow);
    // EXPECT is used here because gtest's ASSERT macros only work in functions returning void; the
    // record is still read either way.
    EXPECT_TRUE(process.waitForExit()) << exePath;
    // The process has already exited by this point, so a one-second wait is enough: the record is
    // either there or will never come.
    return waitForRecord(exePath, std::chrono::seconds(1));
}

TEST(Win32StartupValues, InstallDirectoryIsTheExecutablesDirectory)
{
    TempDir dir;
    const std::string suite = dir.directory() + "Suite\\";
    auto record = startHelperAt(suite + "launcher.exe");
    EXPECT_EQ(record["executablePath"], suite + "launcher.exe");
    EXPECT_EQ(record["installDirectory"], suite);
    EXPECT_EQ(record["helpFile"], suite + "Korvalen.hlp");
}

TEST(Win32StartupValues, DriveRootKeepsItsOneBackslash)
{
    // A drive root has no TempDir, so the process id keeps parallel runs apart and the files are
    // deleted by hand below.
    const std::string exe = "C:\\kv-launcher-" + std::to_string(GetCurrentProcessId()) + ".exe";
    auto record = startHelperAt(exe);
    DeleteFileA(exe.c_str());
    DeleteFileA((exe + ".record").c_str());
    // A root keeps its single backslash rather than gaining a second one.
    EXPECT_EQ(record["installDirectory"], "C:\\");
    EXPECT_EQ(record["helpFile"], "C:\\Korvalen.hlp");
}

TEST(Win32StartupValues, CaptionFromOptionIniNextToTheExecutable)
{
    struct Case {
        std::optional<std::string> settings;
        const char* caption;
    };
    // Surrounding quotes and blanks are stripped, and section and key names match in any case. An
    // empty value leaves a bare "V", while a wrong section or a missing file falls back to V1.8.
    const Case cases[] = {
        {"[General]\r\nVersion=2.0\r\n", "Korvalen Vorerer V2.0"},
        {"[General]\r\nVersion=\r\n", "Korvalen Vorerer V"},
        {"[General]\r\nVersion=\"2.1\"\r\n", "Korvalen Vorerer V2.1"},
        {"[general]\r\nVERSION =  3.0 beta \r\n", "Korvalen Vorerer V3.0 beta"},
        {"[Other]\r\nVersion=9\r\n", "Korvalen Vorerer V1.8"},
        {std::nullopt, "Korvalen Vorerer V1.8"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh directory, so an earlier Option.ini cannot leak into the next
        // case.
        TempDir dir;
        if (c.settings) {
            win32test::writeFile(dir.directory() + "Option.ini", *c.settings);
        }
        EXPECT_EQ(startHelperAt(dir.directory() + "launcher.exe")["caption"], c.caption)
            << c.settings.value_or("(no Option.ini)");
    }
}

TEST(Win32StartupShowState, FollowsTheShowStateTheProcessWasStartedWith)
{
    struct Case {
        int showWindow; // -1: no show state passed
        const char* state;
    };
    // SW_SHOWDEFAULT counts as Normal, and every minimising variant counts as Minimized.
    const Case cases[] = {
        {-1, "Normal"},
        {SW_SHOWNORMAL, "Normal"},
        {SW_SHOWDEFAULT, "Normal"},
        {SW_SHOWMAXIMIZED, "Maximized"},
        {SW_SHOWMINIMIZED, "Minimized"},
        {SW_SHOWMINNOACTIVE, "Minimized"},
        {SW_MINIMIZE, "Minimized"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // Every case shares one directory, so each needs its own file name for its record. For
        // example, -1 gives show0.exe and SW_SHOWMAXIMIZED (3) gives show4.exe.
        const std::string exe =
            dir.directory() + "show" + std::to_string(c.showWindow + 1) + ".exe";
        EXPECT_EQ(startHelperAt(exe, c.showWindow)["showState"], c.state) << c.showWindow;
    }
}

} // namespace
