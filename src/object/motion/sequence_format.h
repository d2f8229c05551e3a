// The records of a motion's sequence data ("SEQ"): what happens on which of its frames. Shared with the disc tool.
#pragma once

#include <array>

#include "base/flags.h"

struct SEQ_DATA_HEADER_1 {
    static constexpr u8 kVersion = 1;  // records of any other version read as zeros

    struct Table {
        u16 offset = 0;  // from this header
        u16 count = 0;
    };

    std::array<char, 4> magic{'S', 'E', 'Q', 0};
    u8 unused0[4]{};
    Table speeds;
    Table sounds;
    Table windows;
    Table effects;
    u8 unused1 = 0;
    u8 speedVersion = kVersion;
    u8 soundVersion = kVersion;
    u8 windowVersion = kVersion;
    u8 effectVersion = kVersion;
    u8 unused2 = 0;
};
static_assert(sizeof(SEQ_DATA_HEADER_1) == 30);

// The playback rate from `start` up to, but not including, `end`.
struct SeqSpeed {
    u16 start = 0;
    u16 end = 0;
    f32 rate = 0;
};
static_assert(sizeof(SeqSpeed) == 8);

enum class SeqSoundFlag : u8 { FirstPassOnly = 0x1 };

struct SeqSound {
    u16 frame = 0;
    u16 number = 0;
    u16 variants = 0;  // a random one of this many consecutive numbers plays
    Flags<SeqSoundFlag> flags{};
    u8 unused0 = 0;
    u8 block = 0;  // bits 4 and 5 also count 256s of the number
    u8 unused1[3]{};
};
static_assert(sizeof(SeqSound) == 12);

// Raises its bits in the object's `motSeqFlag` from `start` to `end`, both included.
struct SeqWindow {
    u16 start = 0;
    u16 end = 0;
    u16 bits = 0;
    u16 unused = 0;
};
static_assert(sizeof(SeqWindow) == 8);

enum class SeqEffectFlag : u8 {
    Owned = 0x1,           // the object is the effect's owner
    EraseParticles = 0x2,  // when the motion changes, its particles go along with its emitters
    FirstPassOnly = 0x4,
    AtPosition = 0x8,
    Kill = 0x80,  // ends the effect of this number instead of starting one
};

struct SeqEffect {
    static constexpr s32 kNoNumber = -1;
    static constexpr u8 kNoPart = 0xff;

    s32 number = kNoNumber;  // by which it can be ended again
    u16 frame = 0;
    u8 unused0 = 0;
    u8 dataType = 0;
    u8 id = 0;
    u8 part = kNoPart;
    Flags<SeqEffectFlag> flags{};
    u8 unused1 = 0;
};
static_assert(sizeof(SeqEffect) == 12);
