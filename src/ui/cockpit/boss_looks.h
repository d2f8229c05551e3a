// Which picture and which colours the boss bars show for each opponent. Shared with the disc tool.
#pragma once

#include "object/obj_id.h"
#include "ui/layout/layout_format.h"

// Pictures are entries of the layout file's texture table; the rectangles lie in the bar elements' texture.
struct BossLook {
    eObjId id;
    u8 picture;
    UvRect fill;
    UvRect trail;
};

// clang-format off
inline constexpr BossLook kBossLooks[] = {
    {0x250, 1,  {0.155f, 0.5f,   0.1715f, 0.5625f}, {0.155f, 0.625f, 0.1715f, 0.6875f}},
    {0x251, 1,  {0.155f, 0.5f,   0.1715f, 0.5625f}, {0.155f, 0.625f, 0.1715f, 0.6875f}},
    {0x252, 4,  {0.28f,  0.5f,   0.3005f, 0.5625f}, {0.28f,  0.625f, 0.3005f, 0.6875f}},
    {0x256, 5,  {0.405f, 0.5f,   0.4305f, 0.5625f}, {0.405f, 0.625f, 0.4305f, 0.6875f}},
    {0x260, 9,  {0.155f, 0.758f, 0.1715f, 0.8125f}, {0.155f, 0.875f, 0.1715f, 0.9375f}},
    {0x264, 10, {0.155f, 0.758f, 0.1715f, 0.8125f}, {0.155f, 0.875f, 0.1715f, 0.9375f}},
    {0x265, 6,  {0.155f, 0.758f, 0.1715f, 0.8125f}, {0.155f, 0.875f, 0.1715f, 0.9375f}},
    {0x27e, 11, {0.28f,  0.758f, 0.3005f, 0.8125f}, {0.28f,  0.875f, 0.3005f, 0.9375f}},
};

struct MiddleBossLook {
    eObjId id;
    u8 picture;
    UvRect fill;
};

// The first row also serves every id that has none.
inline constexpr MiddleBossLook kMiddleBossLooks[] = {
    {0x214, 2,  {0.155f, 0.625f, 0.1715f, 0.6875f}},
    {0x208, 5,  {0.51f,  0.625f, 0.5445f, 0.6875f}},
    {0x209, 18, {0.51f,  0.758f, 0.5445f, 0.8125f}},
    {0x20b, 4,  {0.405f, 0.625f, 0.4305f, 0.6875f}},
    {0x20e, 15, {0.897f, 0.625f, 0.9335f, 0.6875f}},
    {0x211, 20, {0.405f, 0.758f, 0.4305f, 0.8125f}},
    {0x213, 16, {0.635f, 0.625f, 0.6715f, 0.6875f}},
    {0x215, 3,  {0.28f,  0.625f, 0.3005f, 0.6875f}},
    {0x217, 17, {0.772f, 0.625f, 0.8085f, 0.6875f}},
    {0x21c, 6,  {0.635f, 0.625f, 0.6715f, 0.6875f}},
    {0x21f, 19, {0.28f,  0.625f, 0.3005f, 0.6875f}},
    {0x244, 23, {0.155f, 0.625f, 0.1715f, 0.6875f}},
    {0x24f, 25, {0.655f, 0.758f, 0.6735f, 0.8125f}},
    {0x270, 8,  {0.772f, 0.625f, 0.8085f, 0.6875f}},
    {0x271, 10, {0.897f, 0.625f, 0.9335f, 0.6875f}},
    {0x272, 9,  {0.53f,  0.625f, 0.5485f, 0.6875f}},
    {0x273, 11, {0.04f,  0.758f, 0.0585f, 0.8125f}},
    {0x274, 7,  {0.655f, 0.625f, 0.6735f, 0.6875f}},
    {0x275, 13, {0.155f, 0.758f, 0.1715f, 0.8125f}},
    {0x276, 21, {0.155f, 0.758f, 0.1715f, 0.8125f}},
    {0x278, 12, {0.897f, 0.625f, 0.9335f, 0.6875f}},
    {0x279, 24, {0.897f, 0.625f, 0.9335f, 0.6875f}},
    {0x359, 22, {0.28f,  0.758f, 0.3005f, 0.8125f}},
};
// clang-format on
