// How the game names sound effects and music when it asks `Snd` for them.
#pragma once

#include "base/flags.h"

// A block holds one bank of sound effects.
enum class eSeBlk : s32 {
    None = -1,
    Core = 0,
    Enemy = 1,  // the first enemy block; asked for with an object, whichever block holds that object's bank
    Room = 2,
    Hero = 3,
    Eb = 6,
    FirstMemory = 20,  // from here on: banks that lie inside other loaded data
};

inline constexpr s32 kSeBlockCount = 52;

constexpr bool IsSeBlock(eSeBlk block) {
    return static_cast<u32>(block) < kSeBlockCount;
}

// The handle of a requested sound; 0 is none.
using eSndId = u32;

// The caller's flags of a request. A sound's table entry may set those of the low 16 bits too.
enum class SeFlag : u32 {
    AreaDependent = 0x1,  // inside a marked area it gets reverb, and a streamed sound plays its next part
    AreaLevel = 0x2,      // starts at the area level
    PauseLevel = 0x4,     // falls silent while a sub-screen is open
    Ducker = 0x10,        // drives the area level
    ExtraLevel = 0x20,
    CutsOthers = 0x40,
    Cuttable = 0x80,
    RefusedWhenOccluded = 0x100,
    MuffledWhenOccluded = 0x200,
    OwnerSlowed = 0x10000,  // set by the system
    Emitter = 0x20000,      // the caller keeps its position and distance up to date
    PauseScaled = 0x80000,  // set by the system
};

// The two music tables.
enum class eBgmPt : s32 { Music, Event };

// An entry of a music table.
using eBgmReqNo = s32;

inline constexpr eBgmReqNo kAnyBgm = -1;
inline constexpr eBgmReqNo kNoBgm = -2;
inline constexpr eBgmReqNo kBgmCount = 56;

// Picks the column of a room's music. What the later ones mean is up to the room.
enum class eBgmState : s32 { Normal, Battle, Third, Fourth, Fifth };
