#include "platform/startup_check.h"

namespace platform {

// The desktop of a Windows session is always there to be drawn on.
std::string startupProblem()
{
    return {};
}

} // namespace platform
