// The lists that say where an object's blob shadow lies: discs on the ground under some of its parts.
#pragma once

#include "base/types.h"
#include "render/shadow_packet.h"

struct _COBJBASE_SHADOWDATA {
    f32 size = 0;  // times the length of the object's scale vector
    u8 part = 0;
    u8 quads = 0;  // more than one are spread along the way from the entry before
    u8 alpha = 0;  // 128 is opaque
};

inline constexpr _COBJBASE_SHADOWDATA SINGLE_SHADOWLIST[] = {{.size = 1.0f, .part = 0, .quads = 1, .alpha = 72}};

inline constexpr _COBJBASE_SHADOWDATA HUMAN_SHADOWLIST[] = {
    {.size = 0.6f, .part = 18, .quads = 1, .alpha = 112}, {.size = 0.5f, .part = 19, .quads = 2, .alpha = 60},
    {.size = 0.4f, .part = 20, .quads = 2, .alpha = 64},  {.size = 0.3f, .part = 21, .quads = 1, .alpha = 48},
    {.size = 0.6f, .part = 22, .quads = 1, .alpha = 112}, {.size = 0.5f, .part = 23, .quads = 2, .alpha = 60},
    {.size = 0.4f, .part = 24, .quads = 2, .alpha = 64},  {.size = 0.3f, .part = 25, .quads = 1, .alpha = 48},
};

// It asks for more quads than a shadow has; the last two are never drawn.
inline constexpr _COBJBASE_SHADOWDATA WIDE_SHADOWLIST[] = {
    {.size = 1.2f, .part = 19, .quads = 2, .alpha = 56}, {.size = 0.9f, .part = 20, .quads = 2, .alpha = 60},
    {.size = 0.7f, .part = 21, .quads = 2, .alpha = 64}, {.size = 0.6f, .part = 22, .quads = 1, .alpha = 64},
    {.size = 1.2f, .part = 29, .quads = 2, .alpha = 56}, {.size = 0.9f, .part = 30, .quads = 2, .alpha = 60},
    {.size = 0.7f, .part = 31, .quads = 2, .alpha = 64}, {.size = 0.6f, .part = 32, .quads = 1, .alpha = 64},
};
