/*
 * Gp_kage_init writes the whole packet: the DMA and VIF tag, the register setup and twelve white
 * quads at position 0. After that, Gp_kage_setQuad and Gp_kage_clearQuad change just colours and
 * corner positions, so they need a packet that has been through init. A placed quad is tested in
 * clip space and then projected to the screen on the CPU.
 */
#include "render/shadow_packet.h"

#include "object/math/matrix.h"
#include "platform/gfx/tags.h"
#include "render/camera/camera.h"
#include "render/texture/vram_layout.h"

namespace {

constexpr u32 kWhite = 0xffffff;
constexpr u32 kQuadwords = sizeof(KagePacket) / sizeof(Quad);

constexpr gs::Tex0 kShadowTexture{.block = vram::kPermanentTextures,
                                  .bufferWidth = 8,
                                  .format = gs::Format::T4,
                                  .widthLog2 = 6,
                                  .heightLog2 = 6,
                                  .useAlpha = true,
                                  .clutBlock = VramClutBlock(0),
                                  .clutLoad = 1};

// The first two corners draw nothing, which starts the strip afresh for every quad.
constexpr struct {
    cVec position;
    gs::St st;
    gs::Reg reg;
} kCorners[] = {
    {.position = {1, 0, 1}, .st = {0, 0}, .reg = gs::Reg::Xyz3},
    {.position = {1, 0, -1}, .st = {0, 1}, .reg = gs::Reg::Xyz3},
    {.position = {-1, 0, 1}, .st = {1, 0}, .reg = gs::Reg::Xyz2},
    {.position = {-1, 0, -1}, .st = {1, 1}, .reg = gs::Reg::Xyz2},
};

// The alpha is widened first because a u8 shifted as an int would reach the sign bit from 0x80 on;
// alpha 0x40 gives 0x40ffffff.
Quad whiteWithAlpha(u8 alpha) {
    return gs::write(gs::Rgbaq{u32{alpha} << 24 | kWhite});
}

bool isInside(const cVec& clip) {
    const f32 limit = std::fabs(clip.w);
    return std::fabs(clip.x) <= limit && std::fabs(clip.y) <= limit && std::fabs(clip.z) <= limit;
}

gs::Xyz2 project(const cVec& screen) {
    return {.x = base::toInt(base::divide(gs::kSubpixels * screen.x, screen.w)),
            .y = base::toInt(base::divide(gs::kSubpixels * screen.y, screen.w)),
            .z = base::toInt(base::divide(screen.z, screen.w))};
}

}  // namespace

void Gp_kage_init(KagePacket& packet) {
    constexpr gs::Prim kPrim{.shape = gs::Shape::Strip, .gouraud = true, .textured = true, .blended = true};
    // Of the 117 quadwords the tag sends 116, all but itself. The GIF tag below leaves itself out
    // too and loops over 115 register writes: 6 of setup, 108 of quads and 1 at the end.
    packet.head = dma::cnt(kQuadwords - 1, vif::kFlush, vif::direct(kQuadwords - 1));
    packet.setup = {gif::Tag{.loops = kQuadwords - 2, .prim = kPrim}.quad(),
                    gs::write(gs::kBlendMix),
                    gs::write(gs::Test{.depth = gs::DepthTest::GEqual}),
                    gs::write(gs::Clamp{}),
                    gs::write(gs::Zbuf{.page = kDepthPage, .readOnly = true}),
                    gs::write(kShadowTexture),
                    gs::write(gs::kBilinear)};
    for (KageQuad& quad : packet.quads) {
        quad.color = whiteWithAlpha(gs::kFull);
        for (u32 i = 0; i < quad.corners.size(); ++i) {
            quad.corners[i] = {.st = gs::write(kCorners[i].st), .xyz = gs::write(kCorners[i].reg, 0)};
        }
    }
    // The setup made the depth buffer read-only, so the last write opens it again for what is
    // drawn next.
    packet.restoreDepthWrites = gs::write(gs::Zbuf{.page = kDepthPage});
}

void Gp_kage_setQuad(KageQuad& quad, f32 size, const cVec& position, const cVec& rotation, u8 alpha) {
    cMatrix placement;
    MtxInitCoordQuaternion(placement, position, rotation, {size, 1, size});

    const cMatrix toClip = placement * pCamWork->clipMatrix3;
    // One corner outside is enough to clear the whole quad.
    if (!std::ranges::all_of(kCorners, [&](const auto& corner) { return isInside(corner.position * toClip); })) {
        Gp_kage_clearQuad(quad);
        return;
    }

    const cMatrix toScreen = placement * pCamWork->screenMatrix;
    for (u32 i = 0; i < quad.corners.size(); ++i) {
        // Just the low word changes, since the high one holds the register number that tells
        // drawing corners from silent ones.
        quad.corners[i].xyz.low = gs::bits(project(kCorners[i].position * toScreen));
    }
    quad.color = whiteWithAlpha(alpha);
}

void Gp_kage_clearQuad(KageQuad& quad) {
    quad.color = gs::write(gs::Rgbaq{});
    for (KageQuad::Corner& corner : quad.corners) {
        // With its corners all on one point, the quad covers no area.
        corner.xyz.low = 0;
    }
}
