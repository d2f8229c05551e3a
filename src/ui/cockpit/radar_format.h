// What the radar shows for each kind of object, and where it lies on the screen. Shared with the disc tool.
#pragma once

#include "ui/layout/layout_format.h"

// Values of cGameObj::raderType.
enum class RadarKind : s8 { None = -1, Neutral, Pulsing, Weapon, Enemy, Blinking, Elite, Boss };

inline constexpr IdPoint kRadarCentre{455, 65};  // the hero's place
inline constexpr f32 kRadarRadius = 38;          // of the plotted disc, which lies ahead of him

struct BlipLook {
    UvRect uv;  // in the blip texture
    f32 halfSize;
};

// By kind.
inline constexpr BlipLook kBlipLooks[] = {
    {{0.875f, 0.125f, 0.99f, 0.1875f}, 2},   {{0.87f, 0.5574f, 0.99f, 0.6164f}, 7},
    {{0.875f, 0.1875f, 0.99f, 0.25f}, 2},    {{0.875f, 0, 0.99f, 0.0625f}, 2},
    {{0.855f, 0.3166f, 0.99f, 0.3949f}, 10}, {{0.875f, 0.0625f, 0.99f, 0.125f}, 3.5f},
    {{0.875f, 0.25f, 0.99f, 0.3125f}, 4.3f},
};
