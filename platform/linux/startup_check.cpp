#include "platform/startup_check.h"

#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/resource.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

// The windowing platform takes a few descriptors (the display, its wake-up pipes) and the
// program a few more (the window lookup's own connection, Option.ini, the launches); well below
// this it fails deep inside in one way or another.
constexpr rlim_t NeededDescriptors = 16;

bool tooFewDescriptors()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= 1024) {
        return false;
    }
    rlim_t unused = 0;
    for (rlim_t fd = 0; fd < limit.rlim_cur && unused < NeededDescriptors; ++fd) {
        if (::fcntl(static_cast<int>(fd), F_GETFD) == -1)
            ++unused;
    }
    return unused < NeededDescriptors;
}

// Whether Qt will take the xcb platform: the one it is built for, unless the environment names
// another or says the session is Wayland's.
bool onX11()
{
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen != nullptr && *chosen != '\0')
        return std::string_view(chosen).starts_with("xcb");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return session == nullptr || std::string_view(session) != "wayland";
}

} // namespace

std::string startupProblem()
{
    if (tooFewDescriptors())
        return "too few file descriptors (ulimit -n); at least " +
               std::to_string(NeededDescriptors) + " free ones are needed";
    if (!onX11())
        return {};
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return "cannot open the display: DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return "cannot open the display '" + std::string(display) + "'";
    return {};
}

} // namespace platform
