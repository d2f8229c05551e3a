// The records of motion data ("mtb3"), shared with the disc tool.
#pragma once

#include <array>
#include <bit>

#include "base/types.h"

// Followed by the tracks, sorted by part and channel, and by an end record that is not counted.
struct MTB3_HEADER {
    static constexpr u8 kLoops = 0x1;

    std::array<char, 4> magic{'m', 't', 'b', '3'};
    u16 frameCount = 0;  // a looping motion's last frame repeats its first
    u8 trackCount = 0;
    u8 flags = 0;

    constexpr bool loops() const { return (flags & kLoops) != 0; }
};
static_assert(sizeof(MTB3_HEADER) == 8);

enum class MotChannel : u8 { PosX, PosY, PosZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ };
inline constexpr u32 kMotChannelCount = 9;

// Kinds 2 and 6 have no keys and give 0.
enum class MotKeyKind : u8 { Constant = 0, Hermite8 = 1, Hermite16 = 3, Sampled = 4, HermiteFloat = 5 };
inline constexpr u32 kMotKeyKindCount = 7;

// Makes a part the start of a two-bone chain, and says which way its middle joint points.
enum class IkBend : u8 { None, PlusZ, MinusZ, MinusX, PlusX, PlusY, MinusY };

struct MTB3_TRACK {
    static constexpr s8 kRoot = -1;
    static constexpr s8 kEnd = 0x7f;

    s8 part = kEnd;
    u8 channelAndKind = 0;
    u16 keyCount = 0;
    IkBend bend = IkBend::None;  // read from a part's first track
    u8 unused[3]{};
    u32 data = 0;  // the bits of a constant, else the offset of the keys from the header

    constexpr MotChannel channel() const { return static_cast<MotChannel>(channelAndKind & 0xf); }
    constexpr MotKeyKind kind() const { return static_cast<MotKeyKind>(channelAndKind >> 4); }
    constexpr f32 constant() const { return std::bit_cast<f32>(data); }
    constexpr bool isRotation() const { return channel() >= MotChannel::RotX && channel() <= MotChannel::RotZ; }
};
static_assert(sizeof(MTB3_TRACK) == 12);

// A small float: sign, six exponent bits and nine mantissa bits. It has no zero; code 0 is about 7e-15.
constexpr f32 MotF16toF32(u16 code) {
    constexpr u32 kExponentBias = 80 << 23;
    return std::bit_cast<f32>((code & 0x8000u) << 16 | (((code & 0x7fffu) << 14) + kExponentBias));
}

constexpr std::array<f32, 4> MotF16toF32x4(const std::array<u16, 4>& codes) {
    return {MotF16toF32(codes[0]), MotF16toF32(codes[1]), MotF16toF32(codes[2]), MotF16toF32(codes[3])};
}

// Turns a stored integer back into a number. It also heads a sampled track, which has one u16 for each frame.
struct MotRange {
    f32 base = 0;
    f32 scale = 1;

    constexpr f32 decode(f32 stored) const { return stored * scale + base; }
};

// Heads the keys of a 16-bit track.
struct MotKeyRanges {
    MotRange value;
    MotRange in;
    MotRange out;
};

// Heads the keys of an 8-bit track: the same six numbers as small floats.
struct MotSmallKeyRanges {
    u16 valueBase = 0;
    u16 valueScale = 0;
    std::array<u16, 4> tangents{};
};
static_assert(sizeof(MotKeyRanges) == 24 && sizeof(MotSmallKeyRanges) == 12);

// The curve between two keys, for s from 0 to 1. Tangents are changes over the whole segment, whatever its length in
// frames.
constexpr f32 MotHermite(f32 p0, f32 p1, f32 m0, f32 m1, f32 s) {
    const f32 s2 = s * s;
    const f32 s3 = s2 * s;
    return p0 * (2 * s3 - 3 * s2 + 1) + p1 * (3 * s2 - 2 * s3) + m0 * (s3 - 2 * s2 + s) + m1 * (s3 - s2);
}

struct MotKey8 {
    u8 frame = 0;  // after the previous key
    u8 value = 0;
    u8 in = 0;
    u8 out = 0;
};

struct MotKey16 {
    u16 frame = 0;
    u16 value = 0;
    u16 in = 0;
    u16 out = 0;
};

struct MotKeyFloat {
    u16 frame = 0;
    u16 unused = 0;
    f32 value = 0;
    f32 in = 0;
    f32 out = 0;
};
static_assert(sizeof(MotKey8) == 4 && sizeof(MotKey16) == 8 && sizeof(MotKeyFloat) == 16);
