// Writes streamed sound: single streams, their containers, and the tables that describe them.
#pragma once

#include <optional>

#include "disc/formats/byte_writer.h"
#include "sound/music/stream_table.h"

namespace disc {

struct Pcm {
    u32 rate = 48000;
    u32 channels = 1;
    std::vector<s16> samples;      // interleaved
    std::optional<u32> loopStart;  // the frame that follows the last one

    u32 frames() const { return static_cast<u32>(samples.size() / channels); }
};

// An ".adx" file. Throws std::runtime_error when the codec refuses.
Blob writeStream(const Pcm& pcm);

// An ".aix" file, from streams of equal length.
Blob writeMultiTrack(const std::vector<Blob>& tracks);

// An ".acx" file, or the in-memory streams of a table.
Blob writeStreamList(const std::vector<Blob>& streams);

// A part that plays `pcm` from entry `file` of the archive, at once and at full volume.
SDE_PART streamPart(u16 file, const Pcm& pcm);

// An ".afd" file. Its ".afs" is an ordinary archive.
Blob writeStreamTable(const std::vector<SDE_PART>& parts, const std::vector<Blob>& inMemory = {});

}  // namespace disc
