// Repeatable irregularity, for textures and for scattering things about.
#pragma once

#include <cmath>

#include "base/float_math.h"
#include "base/types.h"

namespace disc {

// From 0 to 1, unrelated to that of any other arguments.
constexpr f32 scatter(int a, int b = 0, int seed = 0) {
    u32 bits =
        static_cast<u32>(a) * 0x9e3779b1 ^ static_cast<u32>(b) * 0x85ebca77 ^ static_cast<u32>(seed) * 0xc2b2ae3d;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6d;
    bits = (bits ^ bits >> 12) * 0x297a2d39;
    return static_cast<f32>(bits >> 8) / (1 << 24);
}

// Soft blotches from 0 to 1, `across` by `down` of them in the unit square, which repeats seamlessly.
inline f32 blotches(f32 u, f32 v, int across, int down, int seed = 0) {
    const auto eased = [](f32 t) { return t * t * (3 - 2 * t); };
    const f32 x = (u - std::floor(u)) * static_cast<f32>(across);
    const f32 y = (v - std::floor(v)) * static_cast<f32>(down);
    const auto corner = [&](int right, int below) {
        return scatter((base::toInt(x) + right) % across, (base::toInt(y) + below) % down, seed);
    };
    const f32 toRight = eased(x - std::floor(x));
    return base::lerp(base::lerp(corner(0, 0), corner(1, 0), toRight), base::lerp(corner(0, 1), corner(1, 1), toRight),
                      eased(y - std::floor(y)));
}

// Blotches with finer ones on top.
inline f32 mottle(f32 u, f32 v, int across, int down, int seed = 0) {
    return (4 * blotches(u, v, across, down, seed) + 2 * blotches(u, v, 2 * across, 2 * down, seed + 1) +
            blotches(u, v, 4 * across, 4 * down, seed + 2)) /
           7;
}

}  // namespace disc
