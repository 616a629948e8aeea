// Started by the executable-path tests from wherever they put a copy of it. Prints what the
// Linux backend takes for its own executable and what the start-up values make of that, one per
// line: the executable path, the install directory, the version text. With the argument "wait"
// it first says "waiting" and waits for a byte on standard input, so a test can change things
// under the running program.
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "launcher/suite_info.h"
#include "platform/linux/linux_os_services.h"

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "wait") == 0) {
        std::printf("waiting\n");
        std::fflush(stdout);
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) != 1)
            return 2;
    }
    platform::LinuxOsServices os;
    const std::string path = os.executablePath();
    const launcher::SuiteInfo suite = launcher::ReadStartupValues(os).suite;
    std::printf("%s\n%s\n%s\n", path.c_str(), suite.installDirectory.c_str(),
                suite.versionText.c_str());
    return 0;
}
