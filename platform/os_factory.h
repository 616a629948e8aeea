#pragma once

#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace platform {

// The OS backend of the system this program was built for.
std::unique_ptr<OsServices> createOsServices();

// Makes the window with this native handle (what Qt's winId() gives) the owner of whatever the
// shell shows for a request of os, where the system has such owners; elsewhere nothing happens.
void setOwnerWindow(OsServices& os, std::uintptr_t nativeHandle);

} // namespace platform
