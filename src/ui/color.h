// Colour words of the flat screens: red in the low byte, alpha in the high byte, and 0x80 for full intensity.
#pragma once

#include "base/float_math.h"

using COL = u32;

inline constexpr COL kPlainColor = 0x80808080;
inline constexpr u8 kOpaque = 0x80;

constexpr u8 AlphaOf(COL color) {
    return color >> 24;
}

constexpr COL WithAlpha(COL color, u8 alpha) {
    return (color & 0xffffff) | COL{alpha} << 24;
}

// Applies `mix(a, b)` to each pair of channels; the results are truncated and saturate.
template <typename Mix>
constexpr COL MixChannels(COL a, COL b, Mix mix) {
    COL result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const f32 channel = mix(static_cast<f32>(a >> shift & 0xff), static_cast<f32>(b >> shift & 0xff));
        result |= COL{base::toInt<u8>(channel)} << shift;
    }
    return result;
}

constexpr COL MultiplyColors(COL a, COL b) {
    return MixChannels(a, b, [](f32 x, f32 y) { return x * y / 128; });
}

constexpr COL BlendColors(COL from, COL to, f32 t) {
    return MixChannels(from, to, [t](f32 x, f32 y) { return base::lerp(x, y, t); });
}
