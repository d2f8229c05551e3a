/*
 * Converts between 32-bit and 16-bit floats by working on their bit patterns, with separate paths
 * for normal and denormal halves.
 */
#include "object/math/half_float.h"

#include <bit>

namespace {

constexpr u32 kHalfSign = 0x8000;
constexpr u32 kHalfMagnitude = 0x7fff;
constexpr u32 kHalfSmallestNormal = 0x400;
constexpr u32 kDroppedBits = 13;

// As float bit patterns.
constexpr u32 kLargestFitting = 0x47ffefff;
// Up to here a value lies below 2^-14, the smallest normal half.
constexpr u32 kLargestDenormal = 0x387fffff;
constexpr u32 kBiasDifference = 0x38000000;
constexpr u32 kHiddenBit = 0x800000;

}  // namespace

u16 F32toF16(f32 value) {
    const u32 sign = std::bit_cast<u32>(value) >> 16 & kHalfSign;
    u32 bits = std::bit_cast<u32>(value) & 0x7fffffff;
    if (bits > kLargestFitting) {
        // Infinity and NaN end here too. One pattern above the limit would round up into the sign
        // bit.
        return sign | kHalfMagnitude;
    }
    if (bits > kLargestDenormal) {
        bits -= kBiasDifference;
    } else {
        // Shifts of 32 or more are undefined, so tiny values become 0 explicitly.
        const u32 shift = 113 - (bits >> 23);
        bits = shift < 32 ? ((bits & (kHiddenBit - 1)) | kHiddenBit) >> shift : 0;
    }
    // On a tie, only an odd kept bit causes a carry.
    return sign | (bits + 0xfff + (bits >> kDroppedBits & 1)) >> kDroppedBits;
}

f32 F16toF32(u16 half) {
    const u32 bits = half & kHalfMagnitude;
    const f32 magnitude = bits < kHalfSmallestNormal ? static_cast<f32>(bits) * 0x1p-24f
                                                     : std::bit_cast<f32>((bits << kDroppedBits) + kBiasDifference);
    return half & kHalfSign ? -magnitude : magnitude;
}
