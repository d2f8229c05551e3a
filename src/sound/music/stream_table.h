// A stream table describes the streams of one archive: it is an ".afd" file, or lies in a bank that has streamed
// effects. The records are shared with the writers.
#pragma once

#include "base/bytes.h"

// Offsets count from the start of this header.
struct StreamTableHeader {
    u32 partCount = 0;
    u32 partsOffset = 0;
    u32 memoryOffset = 0;  // of a list of streams that are played from memory, or 0
    u32 unused = 0;
};

struct SDE_PART {
    static constexpr u8 kUnused = 0x80;  // as the whole of `flags`
    static constexpr u8 kMaxTracks = 2;

    u16 unused0 = 0;
    u16 file = 0;  // in the archive, or in the list in memory
    u16 fadeUpFrames = 0;
    u16 fadeDownFrames = 0;
    u16 rate = 0;
    u8 trackCount = 0;
    u8 flags = 0;
    u8 baseVolume = 0;
    u8 surroundVolume = 0;
    u8 unused1 = 0;
    u8 extraSeconds = 0;
    u8 inMemory = 0;

    // For music control.
    u8 startCut = 0;
    u8 prepareCut = 0;  // 0: the cut before the start cut
    u8 solo = 0;        // as event music it leaves the other channels sounding
    u8 slowChange = 0;  // this and quickChange also make it stop at the room's end
    u8 stopAtEvents = 0;
    u8 quickChange = 0;
    u8 unused2[9] = {};

    u8 category() const { return flags & 3; }
    // 0 stands for two channels.
    u8 channelBits() const { return flags >> 2 & 3; }
};
static_assert(sizeof(SDE_PART) == 32 && offsetof(SDE_PART, startCut) == 17);

// A checked view of a loaded table.
struct StreamTable {
    std::span<const SDE_PART> parts;
    Bytes memory;

    // Nothing for a bad table.
    static std::optional<StreamTable> bind(Bytes table);

    // Null for a number outside the table.
    const SDE_PART* part(s32 number) const {
        return static_cast<u32>(number) < parts.size() ? &parts[number] : nullptr;
    }

    // What the archive reader asks for to load the table's archive.
    u32 partitionWorkSize() const { return static_cast<u32>(parts.size() + 142) / 2 * 4; }
};
