// The chunks of a room package that the game flow reads itself. Shared with their writers.
#pragma once

#include <array>

#include "base/flags.h"

// "RHT": how the room heap is split. Heap sizes are in the console's bytes.
struct ROOM_HEAP_TABLE {
    s16 sceneryCount = 0;
    s16 objectCount = 0;
    u32 objectHeapSize = 0;
    u32 unused = 0;
    u32 effectHeapSize = 0;
    s16 partsCount = 0;
    s16 meshCount = 0;
};
static_assert(sizeof(ROOM_HEAP_TABLE) == 20);

// "PFD": the walking graph. The tables' offsets count from the end of this header.
struct PATH_HEADER {
    static constexpr std::array<char, 4> kMagic{'P', 'F', 'D', '2'};

    struct Table {
        u32 count = 0;
        u32 offset = 0;
    };

    std::array<char, 4> magic{};
    Table nodes;
    Table links;
    Table linkIndices;  // u16 link numbers; those of one node are consecutive
    u32 unused = 0;
};
static_assert(sizeof(PATH_HEADER) == 32);

struct PATH_NODE {
    f32 x = 0;
    f32 y = 0;
    f32 z = 0;
    u32 unused = 0;
    u32 linkIndexOffset = 0;  // in bytes, within the link indices
    u32 linkCount = 0;
    u32 unused2[2]{};
};
static_assert(sizeof(PATH_NODE) == 32);

enum class PathLinkFlag : u32 {
    OneWay = 0x20000000,  // from the first node to the second
    AlwaysOpen = 0x40000000,
    Closed = 0x80000000,  // the game loop keeps it up to date
};

struct PATH_LINK {
    u16 first = 0;
    u16 second = 0;
    f32 length = 0;
    Flags<PathLinkFlag> flags;
};
static_assert(sizeof(PATH_LINK) == 12);
