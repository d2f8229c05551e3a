// The part of a sound bank that goes to the I/O processor: where each sample lies among the bank's waveforms, which
// are 16-bit mono PCM. A header, then one record for each sample.
#pragma once

#include "base/types.h"

namespace platform::audio {

struct SampleDirectoryHeader {
    u32 sampleCount = 0;
    u32 reserved[3] = {};
};
static_assert(sizeof(SampleDirectoryHeader) == 16);

struct SampleRecord {
    static constexpr u32 kNoLoop = 0xffffffff;
    static constexpr u32 kMaxRate = 192000;

    u32 offset = 0;           // bytes from the start of the waveforms
    u32 length = 0;           // frames
    u32 rate = 0;             // Hz
    u32 loopStart = kNoLoop;  // the frame that follows the last one

    constexpr bool loops() const { return loopStart != kNoLoop; }

    constexpr bool fitsIn(u64 waveformBytes) const {
        return offset % 2 == 0 && length != 0 && offset + u64{length} * 2 <= waveformBytes && rate != 0 &&
               rate <= kMaxRate && (!loops() || loopStart < length);
    }
};
static_assert(sizeof(SampleRecord) == 16);

}  // namespace platform::audio
