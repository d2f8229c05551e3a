// "Velnori.fst", entry 0 of the disc's archive: the directory tree that gives the other entries their paths. Shared
// with its writer.
#pragma once

#include "base/types.h"

inline constexpr char kArchiveName[] = "_DATA.AFS";
inline constexpr char kFileTableName[] = "Velnori.fst";
inline constexpr s32 kFileTableEntry = 0;
inline constexpr u32 kMaxFileTableNodes = 3072;
inline constexpr u32 kMaxPathLength = 63;

// As a path's component it enters the first directory of the list, whatever that is called.
inline constexpr char kConfigurationName[] = "release";

struct FST_HEADER {
    u32 unused[2]{};
    u32 namesOffset = 0;
    u32 nodesOffset = 0;
};
static_assert(sizeof(FST_HEADER) == 16);

// A directory's entries are consecutive nodes closed by an End node; the root's come first.
struct FST_NODE {
    enum class Type : u8 { Empty, Directory, File, End };

    static constexpr u32 kSizeUnit = 16;

    Type type = Type::Empty;
    u8 sizeHigh = 0;  // a file's size, in units
    u16 sizeLow = 0;
    u32 nameOffset = 0;  // within the names, which are lower case
    u32 target = 0;      // a file's entry number; a directory's first child as an offset within the nodes, 0 for none
};
static_assert(sizeof(FST_NODE) == 12);
