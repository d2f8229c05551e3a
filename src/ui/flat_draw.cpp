/*
 * Turns flat rectangles and ellipse slices into corner lists and hands them to the primitive
 * drawers, in screen space and on the HUD ordering table. The rectangle functions build their
 * points with `corner`, and the textured ones pass their UVs through `textureRect`. `DrawFlatFan`
 * computes its own rim and UVs.
 */
#include "ui/flat_draw.h"

#include "render/screen/primitives.h"
#include "render/texture/vram_layout.h"

namespace {

GP_INFO textureRect(const UvRect& uv) {
    return {.flags = GpFlag::TexRect, .st = {uv.left, uv.top, uv.right, uv.bottom}};
}

// `across` and `down` are fractions of the size: x 100 and width 40 give 140 at `across` 1, and
// width -40 gives 60.
cVec corner(const ScreenRect& rect, f32 across, f32 down) {
    return {rect.x + rect.width * across, rect.y + rect.height * down, kFrontDepth};
}

// Row by row, not around the rim: top left, top right, bottom left, bottom right.
std::array<cVec, 4> cornersOf(const ScreenRect& rect) {
    return {corner(rect, 0, 0), corner(rect, 1, 0), corner(rect, 0, 1), corner(rect, 1, 1)};
}

}  // namespace

void DrawFlatQuad(Bytes image, u32 block, const ScreenRect& rect, const UvRect& uv, COL color, u32 priority) {
    const GP_INFO info = textureRect(uv);
    Gp_draw_polyFT4(cornersOf(rect), color, GpSpace::Screen, image, block, vram::kSpriteClut, &info, eOtType::Hud,
                    priority);
}

void DrawFlatSprite(Bytes image, u32 block, const ScreenRect& rect, const UvRect& uv, COL color, u32 priority) {
    const cVec corners[] = {corner(rect, 0, 0), corner(rect, 1, 1)};
    const GP_INFO info = textureRect(uv);
    Gp_draw_spriteFT4(corners, color, image, block, vram::kSpriteClut, &info, eOtType::Hud, priority);
}

void DrawFlatFill(const ScreenRect& rect, COL color, u32 priority) {
    Gp_draw_poly4(cornersOf(rect), color, GpMode::Screen, nullptr, eOtType::Hud, priority);
}

void DrawFlatFan(Bytes image, const FlatFan& fan) {
    constexpr s32 kPointCount = FlatFan::kSteps + 2;
    std::array<cVec, kPointCount> points;
    std::array<f32, kPointCount> s;
    std::array<f32, kPointCount> t;
    const auto put = [&](s32 index, IdPoint offset, IdPoint uv) {
        points[index] = {fan.centre.x + offset.x, fan.centre.y + offset.y, kFrontDepth};
        s[index] = uv.x;
        t[index] = uv.y;
    };
    put(0, {}, fan.centreUv);
    // The first rim point is used as given, without `stretch`, and has u 0.
    put(1, fan.start, {});
    for (s32 step = 1; step <= FlatFan::kSteps; ++step) {
        const f32 sine = kelVu0Sin(fan.stepAngle * static_cast<f32>(step));
        const f32 cosine = kelVu0Cos(fan.stepAngle * static_cast<f32>(step));
        // Each point is turned from `start`, not from the point before, so rounding errors do not
        // add up.
        const IdPoint turned{fan.start.x * cosine - fan.start.y * sine, fan.start.x * sine + fan.start.y * cosine};
        // With `uLag` 2, steps 1, 2 and 3 get a u of -1, 0 and 1 times `uStep`.
        put(step + 1, {turned.x * fan.stretch.x, turned.y * fan.stretch.y},
            {fan.uStep * static_cast<f32>(step - fan.uLag), 0});
    }
    const GP_INFO info{.flags = GpFlag::Test, .test = {.alpha = gs::AlphaTest::Greater, .reference = 1}};
    Gp_draw_polyFT4ex(points, s, t, kPlainColor, GpSpace::Screen, image, STENCIL_COCKPIT_ADDR, vram::kSpriteClut, &info,
                      eOtType::Hud, kFlatPriority);
}
