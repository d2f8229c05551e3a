// The files that the stream players read. Their numbers are big-endian.
#pragma once

#include <array>

#include "base/types.h"

namespace platform::audio {

template <typename T>
struct BigEndian {
    std::array<u8, sizeof(T)> bytes{};

    constexpr BigEndian(T value = 0) {
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bytes[i] = static_cast<u8>(value >> (8 * (sizeof(T) - 1 - i)));
        }
    }

    constexpr operator T() const {
        u32 value = 0;
        for (const u8 byte : bytes) {
            value = value << 8 | byte;
        }
        return static_cast<T>(value);
    }
};

// The start of an ".adx" file. The header ends with a signature; blocks of each channel in turn follow it.
struct StreamHeader {
    static constexpr u16 kMagic = 0x8000;
    static constexpr u32 kSignatureSize = 6;
    static constexpr u32 kBlockSize = 18;
    static constexpr u32 kFramesPerBlock = 32;

    BigEndian<u16> magic;
    BigEndian<u16> sizeAfterThis;
    u8 encoding = 0;
    u8 blockSize = 0;
    u8 bitsPerSample = 0;
    u8 channels = 0;
    BigEndian<u32> rate;
    BigEndian<u32> frames;  // 0: as many as the file holds
    BigEndian<u16> cutoff;
    u8 version = 0;
    u8 encryption = 0;

    constexpr u32 size() const { return sizeAfterThis + 4u; }
    // Where the loop record lies, if the header is long enough to hold one.
    constexpr u32 loopOffset() const { return version == 4 ? 0x20 : 0x14; }
};
static_assert(sizeof(StreamHeader) == 20);

struct StreamLoop {
    BigEndian<u32> reserved;
    BigEndian<u32> enabled;
    BigEndian<u32> startFrame;
    BigEndian<u32> startByte;
    BigEndian<u32> endFrame;
    BigEndian<u32> endByte;
};
static_assert(sizeof(StreamLoop) == 24);

// Several ".adx" files in one: this header, then an item for each. With kMultiTrackMagic they are the tracks of one
// piece (".aix"); with zeros they are unrelated streams that are played from memory (".acx").
struct StreamListHeader {
    static constexpr std::array<char, 4> kMultiTrackMagic = {'A', 'I', 'X', 'F'};

    std::array<char, 4> magic{};
    BigEndian<u32> count;
};

struct StreamListItem {
    BigEndian<u32> offset;
    BigEndian<u32> size;
};

}  // namespace platform::audio
