// The packet that draws an object's blob shadows: twelve textured quads on the ground. The object owns the work, which
// must lie in main memory; each frame it places or clears every quad and links the packet.
#pragma once

#include <array>

#include "platform/gfx/bit_fields.h"

struct cVec;

struct KageQuad {
    struct Corner {
        Quad st;
        Quad xyz;
    };

    Quad color;
    std::array<Corner, 4> corners;
};

struct KagePacket {
    static constexpr u32 kQuadCount = 12;

    Quad head;
    std::array<Quad, 7> setup;
    std::array<KageQuad, kQuadCount> quads;
    Quad restoreDepthWrites;
};
static_assert(sizeof(KagePacket) == 117 * sizeof(Quad));

struct GP_KAGE_WORK {
    std::array<KagePacket, 2> packets;  // by frame parity
};

void Gp_kage_init(KagePacket& packet);

// A square of half-width `size`, turned by the quaternion (x, y, z, w). It is cleared when it leaves the guard band.
void Gp_kage_setQuad(KageQuad& quad, f32 size, const cVec& position, const cVec& rotation, u8 alpha);
void Gp_kage_clearQuad(KageQuad& quad);
