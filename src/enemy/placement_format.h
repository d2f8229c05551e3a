// Enemy placements: the "EMS" chunk of a room, and the form in which the room's save record keeps them.
#pragma once

#include "base/flags.h"

inline constexpr u32 kEmsMagic = 0x00534d45;
inline constexpr u32 kMaxPlacements = 64;

// An enemy with this set number cannot be found by it, and nothing of it is saved.
inline constexpr u8 kNoSetNo = 255;

// The other bits belong to the enemy's class.
enum class EmSetFlag : u32 {
    HeldBack = 0x80000000,  // a room module brings it in
};

struct EMS_HEADER {
    u32 magic = kEmsMagic;
    u32 count = 0;
    u32 unused = 0;
};
static_assert(sizeof(EMS_HEADER) == 12);

struct EMS_RECORD {
    f32 x = 0, y = 0, z = 0;
    u32 unused0[2] = {};
    f32 angle = 0;
    u32 unused1[2] = {};
    Flags<EmSetFlag> flags;
    u32 param = 0;
    u8 pattern = 0;
    u8 variant = 0;  // the low byte of an enemy id: what it looks like and acts as
    u8 kind = 0;     // the low byte of the id of the object to create
    u8 setNo = kNoSetNo;
    u8 unused2[20] = {};
};
static_assert(sizeof(EMS_RECORD) == 64);

struct EM_SET_SAVE {
    s16 x = 0, y = 0, z = 0;  // twentieths
    s16 angle = 0;            // degrees
    Flags<EmSetFlag> flags;
    u32 param = 0;
    u8 pattern = 0;
    u8 variant = 0;
    u8 kind = 0;
    u8 setNo = 0;
    u8 dead = 0;
    u8 spare = 0;
    s16 vital = 0;  // 0: not recorded
};
static_assert(sizeof(EM_SET_SAVE) == 24 && offsetof(EM_SET_SAVE, vital) == 22);
