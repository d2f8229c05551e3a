// Where the event and memory-card modules are read from.
#pragma once

#include "core/disc/file_names.h"
#include "core/sys.h"

// The path on the disc, or on the development host while that switch is on.
inline DiscPath ModulePath(const char* path) {
    return DiscPath(Sys.debug.has(DevelopFlag::HostModules) ? "host0:d:/velnori/localdll/%s" : "%s", path);
}
