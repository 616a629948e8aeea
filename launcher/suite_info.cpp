/*
 * Works out the suite's start-up values from where the running executable lies: the install
 * directory, the version from the settings file beside it and the help file path, plus fixed
 * product texts and the window caption built from them. The path helpers take the separator as a
 * parameter, so the same logic handles backslash and slash paths. OpenHelpFile relies on
 * ReadStartupValues leaving helpFile empty when the install directory is unknown.
 */
#include "launcher/suite_info.h"

#include "launcher/help_document.h"

namespace launcher {

// An empty text becomes the separator alone; "C:\App" becomes "C:\App\", and "C:\App\" comes back
// as it is.
std::string EnsureTrailingBackslash(const std::string& text, char separator)
{
    if (!text.empty() && text.back() == separator) {
        return text;
    }
    return text + separator;
}

std::string DirectoryOf(const std::string& path, char separator)
{
    const auto last = path.rfind(separator);
    if (last == std::string::npos) {
        return {};
    }
    // For "C:\App\run.exe" this gives "C:\App"; for "C:\run.exe" it gives "C:", which the root
    // rule below turns into "C:\"; for "/run" it gives "", which becomes "/".
    std::string directory = path.substr(0, last);
    // "" is the root of a POSIX path or of a drive-less Windows path, "X:" a drive.
    const bool isRoot =
        directory.empty() || (separator == '\\' && directory.size() == 2 && directory[1] == ':');
    if (isRoot) {
        directory.push_back(separator);
    }
    return directory;
}

bool IsAbsolutePath(const std::string& path, char separator)
{
    if (separator != '\\') {
        return path.starts_with(separator);
    }
    // A drive letter with a colon but no backslash, as in "C:run", is relative to that drive's
    // current directory, so it does not count.
    const bool drive = path.size() >= 3 && path[1] == ':' && path[2] == '\\' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return drive || path.starts_with("\\\\");
}

StartupValues ReadStartupValues(platform::OsServices& os)
{
    const char separator = os.pathSeparator();
    StartupValues values;
    SuiteInfo& suite = values.suite;

    // A relative path would be looked up from the working directory, wherever the user stands:
    // the settings and components found there are not the suite's.
    const std::string executable = os.executablePath();
    if (IsAbsolutePath(executable, separator)) {
        suite.installDirectory =
            EnsureTrailingBackslash(DirectoryOf(executable, separator), separator);
        // The version key is read from the settings file's General section; DefaultVersionText is
        // used when that key or file is absent.
        suite.versionText = os.readProfileString(suite.installDirectory + SettingsFileName,
                                                 "General", "Version", DefaultVersionText);
        suite.helpFile = suite.installDirectory + HelpFileName;
    } else {
        suite.versionText = DefaultVersionText;
    }
    suite.productName = "Korvalen Vorerer";
    suite.webAddress = "https://www.korvalen.example/";
    suite.companyName = "Tessmere Software, Inc.";
    suite.yearsText = "2008-2009";
    suite.launchToken = "LaunchComponentApplication";

    // With the default version this gives the product name followed by " V1.8".
    values.caption = suite.productName + " V" + suite.versionText;
    return values;
}

void OpenHelpFile(platform::OsServices& os, const SuiteInfo& suite)
{
    if (!suite.helpFile.empty()) {
        // The shell gets no parameters for the help document.
        os.shellOpen(HelpDocument(suite, os), {});
    }
}

} // namespace launcher
