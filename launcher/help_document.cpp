/*
 * Returns the suite's help file when it exists; otherwise it builds the path of the help page
 * inside the install directory.
 */
#include "launcher/help_document.h"

namespace launcher {

std::string HelpDocument(const SuiteInfo& suite, platform::OsServices& os)
{
    if (os.fileExists(suite.helpFile)) {
        return suite.helpFile;
    }
    return suite.installDirectory + HelpPageFolder + os.pathSeparator() + HelpPageName;
}

} // namespace launcher
