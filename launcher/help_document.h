#pragma once

#include <string>

#include "launcher/suite_info.h"
#include "platform/platform.h"

namespace launcher {

// The HTML help that comes with the start centre, in this folder of the install directory.
inline constexpr const char* HelpPageFolder = "help";
inline constexpr const char* HelpPageName = "index.html";

// What Help opens: the suite's own help file when it ships one, else the start centre's HTML help.
// The old help format has no viewer on current systems, so without that file Help would do nothing.
std::string HelpDocument(const SuiteInfo& suite, platform::OsServices& os);

} // namespace launcher
