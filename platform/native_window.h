#pragma once

#include <cstdint>

namespace platform {

// Tells the system whether the top-level window with this native handle (what Qt's winId()
// gives) takes input, where windows carry that state themselves (Windows: other programs, the
// task bar and Alt+Tab see a disabled window as such); elsewhere nothing happens.
void setNativeWindowEnabled(std::uintptr_t nativeHandle, bool enabled);

} // namespace platform
