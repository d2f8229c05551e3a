// The header of a bank of sound effects, a ".ses" file. Shared with the bank's writer.
#pragma once

#include <array>

#include "base/types.h"

// Offsets count from the start of the file; 0 means that the part is missing. The tables and the archive's name come
// before the sample directory, where the loaded file is cut off.
struct BankHeader {
    static constexpr f32 kVersion = 1.1f;

    std::array<char, 4> magic{'S', 'E', 'S'};
    f32 version = kVersion;
    s32 bankId = 0;
    u32 unused0 = 0;
    u32 soundTableOffset = 0;
    u32 unused1 = 0;
    u32 streamTableOffset = 0;
    u32 unused2 = 0;
    u32 directoryOffset = 0;  // goes to the I/O processor
    u32 directorySize = 0;
    u32 waveformsOffset = 0;  // go to sound RAM
    u32 waveformsSize = 0;
    u32 archiveNameOffset = 0;
};
static_assert(sizeof(BankHeader) == 52);
