// What a module and the executable agree on. Every module is built with one stamp in it, which the loader finds in the
// image before any of the module's code runs.
#pragma once

#include "base/types.h"

namespace platform {

// Raise this whenever a change to the executable's headers breaks modules that were built before it.
inline constexpr u32 kModuleInterfaceVersion = 1;

struct ModuleStamp {
    char marker[28] = "velnori module interface no";
    u32 version = kModuleInterfaceVersion;
};

}  // namespace platform
