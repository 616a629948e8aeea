/*
 * On Windows, passes the enabled state to the system through EnableWindow; on other systems the
 * call does nothing.
 */
#include "platform/native_window.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace platform {

void setNativeWindowEnabled([[maybe_unused]] std::uintptr_t nativeHandle,
                            [[maybe_unused]] bool enabled)
{
#if defined(_WIN32)
    EnableWindow(reinterpret_cast<HWND>(nativeHandle), enabled ? TRUE : FALSE);
#endif
}

} // namespace platform
