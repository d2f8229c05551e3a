// The "OMS" chunk of a room package: where the room's objects stand. The placement loader reads it and the disc
// tool writes it, through these records.
#pragma once

#include <array>

#include "base/types.h"

struct OMS_HEADER {
    std::array<char, 4> magic{'O', 'M', 'S', 0};
    u32 count = 0;
    u32 version = 0;
};
static_assert(sizeof(OMS_HEADER) == 12);

// Versions 0 and 1 start their records right after the header; from version 2 on a word of padding comes first.
inline constexpr u32 kOmsRecordsAtV0 = 12;
inline constexpr u32 kOmsRecordsAtV2 = 16;
inline constexpr u32 kOmsVersionWithKeys = 2;

// `dropValue` 0 is none; below 0x200 it names the id 0x300 + value, from 0x200 on the id 0x700 + value.
inline constexpr u32 kOmsNoDrop = 0;
inline constexpr u32 kOmsDropNothing = 0x2c3;  // and the room preloads an enemy variant
inline constexpr u8 kOmsStageObject = 0x80;    // in `kindFlags`

struct OMS_RECORD {
    std::array<f32, 4> pos{};
    std::array<f32, 4> rot{};  // Euler angles, radians
    u32 dropValue = kOmsNoDrop;
    u8 number = 0;  // the low byte of the object id
    std::array<u8, 3> unused0{};
    f32 drawDistance = 0;  // from version 1; applied above 0.001
    u8 variant = 0;        // for the classes that come in variants
    u8 texChange = 0;      // n: texture-exchange set n - 1
    u8 kindFlags = 0;      // from version 2
    u8 scrollId = 0;       // from version 2
    u64 breakKey = 0;      // from version 2; eight packed characters
    u64 collName = 0;      // from version 2
};
static_assert(sizeof(OMS_RECORD) == 64);
