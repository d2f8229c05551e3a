// Where jumps lead, as files store it: the "JMP" chunk of a room package and the room jump table.
#pragma once

#include <array>

#include "base/flags.h"

enum class JumpFlag : u32 {
    None = 0,
    WhiteFade = 0x1,
    BlackFade = 0x2,
    StayCovered = 0x80000000,  // no fade back in afterwards
};

// The door kind that never stops at the map.
inline constexpr u8 kDoorKindDirect = 1;

// "JMP" is a u32 count and then these.
struct JumpRecord {
    struct Place {
        s16 x = 0, y = 0, z = 0;  // centimetres
        s16 yaw = 0;              // degrees
    };

    Place target;
    u16 room = 0;  // the room's own number moves the hero within it
    u8 entry = 0;
    u8 reserved = 0;
    Place trigger;  // the yaw points away from the door
};
static_assert(sizeof(JumpRecord) == 20);

// The room jump table is this header, the rooms, and the positions.
struct RoomJumpHeader {
    u32 roomCount = 0;
    u32 unused0 = 0;
    u32 positionOffset = 0;
    u32 unused1 = 0;
};

struct RoomJumpRoom {
    u16 room = 0;
    u8 entryCount = 0;
    u8 firstPosition = 0;
};

struct RoomJumpPosition {
    f32 x = 0, y = 0, z = 0;
    f32 yaw = 0;  // radians within -pi..pi, degrees beyond
    std::array<u8, 32> unused{};
};
static_assert(sizeof(RoomJumpHeader) == 16 && sizeof(RoomJumpRoom) == 4 && sizeof(RoomJumpPosition) == 48);
