/*
 * Draws the flat pictures, rectangles, outlines and numbers of the screen displays through one
 * shared object, ScrDraw. The drawing methods are const: position offset, scale, tint, depth,
 * layer and priority are set on the object beforehand and apply to later calls. Numbers run from
 * drawNumber through drawDigit and drawTexCentre to drawTex, so a change in drawTex reaches them
 * too. Turned shapes take their corners from turnedCorners, upright ones from uprightCorners.
 */
#include "render/screen/sprite_draw.h"

#include "core/system/screen.h"
#include "render/screen/debug_draw.h"
#include "render/screen/primitives.h"
#include "render/texture/vram_layout.h"
#include "ui/layout/id_manager.h"

namespace {

cScrSpriteDraw drawer;

using Corners = std::array<cVec, 4>;  // top-left, top-right, bottom-left, bottom-right

constexpr u32 kMaxDigits = 9;

template <typename Packet>
void ignoreDepth(Packet* packet) {
    // The builders answer null when nothing could be built. The packet is already linked, but its
    // register may still change until it is sent. The whole test is replaced, so the alpha
    // condition has to be given here again.
    if (packet) {
        packet->test = gs::write(gs::Test{.alpha = gs::AlphaTest::Greater, .reference = 1});
    }
}

GP_INFO textureRect(f32 s0, f32 t0, f32 s1, f32 t1) {
    return {.flags = GpFlag::TexRect, .st = {s0, t0, s1, t1}};
}

// The rectangle of `size` whose pivot lies at `at`, turned and then squeezed. Nothing for an unknown pivot.
std::optional<Corners> turnedCorners(const cVec& at, const cVec& size, f32 angle, f32 squeeze, eSpriteRot pivot) {
    // Shares of the size, indexed by eSpriteRot, so the order must match that enum.
    constexpr cVec kPivots[] = {{0.5f, 0.5f}, {0, 0}, {1, 0}, {0, 1}, {1, 1}};
    if (base::toNumber(pivot) >= std::size(kPivots)) {
        return std::nullopt;
    }
    const f32 cos = kelVu0Cos(angle);
    const f32 sin = kelVu0Sin(angle);
    Corners corners = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    for (cVec& corner : corners) {
        const cVec local = (corner - kPivots[base::toNumber(pivot)]) * size;
        // With y pointing down, a positive angle turns clockwise: at 90 degrees a corner to the
        // right of the pivot ends up below it.
        corner = at + cVec{local.x * cos - local.y * sin, local.x * sin + local.y * cos};
        // Squeezes x toward the middle of the display. For a width of 512 and a squeeze of 0.75, x
        // 0 moves to 64, 256 stays and 512 moves to 448.
        corner.x = corner.x * squeeze + DisplayWf * (1 - squeeze) * 0.5f;
    }
    return corners;
}

// Cells count across the rows of the atlas.
u32 atlasCell(s32 glyph) {
    switch (glyph) {
        case cScrSpriteDraw::kMinusGlyph: return 14;
        case -2: return 10;
        default: return glyph >= 0 && glyph <= 9 ? glyph : 11;
    }
}

Bytes digitAtlas(s16 imageNo, u16 imageKind) {
    constexpr u32 kStandardAtlas = 28;
    // Image number 0 stands for the standard atlas. A numbered image that cannot be found falls
    // back to it as well.
    const Bytes image = imageNo != 0 ? IDManager.getTexAddr(static_cast<eIdData>(imageKind), imageNo + 1) : Bytes();
    return image ? image : IDManager.getSysTexAddr(kStandardAtlas);
}

constexpr s64 powerOfTen(u32 exponent) {
    return exponent == 0 ? 1 : 10 * powerOfTen(exponent - 1);
}

u32 significantDigits(s64 magnitude) {
    // Zero still counts as one digit; 1234 counts as four.
    return magnitude < 10 ? 1 : 1 + significantDigits(magnitude / 10);
}

// From the anchor to the centre of the first digit.
cVec firstDigitOffset(eSpriteRot alignment, f32 digits, f32 width, f32 height, f32 pitch) {
    // Three digits 20 wide without a gap start at -20 when centred, which puts the middle digit on
    // the anchor. Aligned right they start at -50, so the last centre is at -10 and its edge meets
    // the anchor.
    switch (alignment) {
        case eSpriteRot::Centre: return {-width * (digits * 0.5f - 0.5f), 0};
        case eSpriteRot::TopLeft: return {width / 2, height / 2};
        case eSpriteRot::TopRight: return {-pitch * (digits - 0.5f), height / 2};
        case eSpriteRot::BottomLeft: return {width / 2, -height / 2};
        case eSpriteRot::BottomRight: return {-pitch * (digits - 0.5f), -height / 2};
    }
    return {};
}

}  // namespace

cScrSpriteDraw* const ScrDraw = &drawer;

u32 cScrSpriteDraw::tint(u32 color) const {
    const auto scaled = [&](u32 shift, f32 factor) {
        // A factor of 0.5 turns the full alpha 0x80 into 0x40.
        return base::toInt<u8>(static_cast<f32>(color >> shift & 0xff) * factor);
    };
    return gs::rgba(scaled(0, red), scaled(8, green), scaled(16, blue), scaled(24, alpha));
}

Corners cScrSpriteDraw::uprightCorners(f32 x, f32 y, f32 width, f32 height) const {
    constexpr f32 kFullHeight = 448;
    // Heights are given for a picture of 448 lines. On a display of 224 lines y 100 becomes 50; x
    // is not converted.
    const f32 ratio = static_cast<f32>(DISPLAY_H) / kFullHeight;
    const f32 left = x + offsetX;
    const f32 top = (y + offsetY) * ratio;
    const f32 right = left + width * scaleX;
    const f32 bottom = top + height * scaleY * ratio;
    const f32 z = depth;
    return {{{left, top, z}, {right, top, z}, {left, bottom, z}, {right, bottom, z}}};
}

void cScrSpriteDraw::drawTex(Bytes image, f32 x, f32 y, f32 width, f32 height, f32 s0, f32 t0, f32 s1, f32 t1,
                             u32 color) const {
    if (!image) {
        return;
    }
    const Corners corners = uprightCorners(x, y, width, height);
    const GP_INFO info = textureRect(s0, t0, s1, t1);
    // The two builders share a signature, so one call serves both. Their different tests do not
    // matter, as ignoreDepth replaces either.
    const auto draw = image.startsWith("TIM2") ? Gp_draw_spriteFT4Tim2 : Gp_draw_spriteFT4;
    ignoreDepth(draw(std::array{corners.front(), corners.back()}, tint(color), image, STENCIL_COCKPIT_ADDR,
                     vram::kSpriteClut, &info, layer, priority));
}

void cScrSpriteDraw::drawTexCentre(Bytes image, f32 x, f32 y, f32 width, f32 height, f32 s0, f32 t0, f32 s1, f32 t1,
                                   u32 color) const {
    // drawTex scales from the top-left corner, so half of the scaled size is taken off. At x 300,
    // a width of 100 with scaleX 2 starts at 200 and, with no offset, ends at 400.
    drawTex(image, x - width * scaleX / 2, y - height * scaleY / 2, width, height, s0, t0, s1, t1, color);
}

void cScrSpriteDraw::drawTexRot(Bytes image, f32 x, f32 y, f32 width, f32 height, f32 angle, f32 s0, f32 t0, f32 s1,
                                f32 t1, f32 squeeze, u32 color, eSpriteRot pivot) const {
    const cVec at{x + offsetX, y + offsetY, static_cast<f32>(depth)};
    // A GS sprite has its edges along the axes, so a turned picture is drawn as a strip with four
    // free corners.
    const auto corners = turnedCorners(at, {width * scaleX, height * scaleY}, angle, squeeze, pivot);
    if (!image || !corners) {
        return;
    }
    const GP_INFO info = textureRect(s0, t0, s1, t1);
    ignoreDepth(Gp_draw_polyFT4(*corners, tint(color), GpSpace::Screen, image, STENCIL_COCKPIT_ADDR, vram::kSpriteClut,
                                &info, layer, priority));
}

void cScrSpriteDraw::drawPolyF(f32 x, f32 y, f32 width, f32 height, u32 color) const {
    std::array<u32, 4> colors;
    colors.fill(tint(color));
    ignoreDepth(Gp_draw_polyG4(uprightCorners(x, y, width, height), colors, GpSpace::Screen, layer, priority));
}

void cScrSpriteDraw::drawRectLine(f32 x, f32 y, f32 width, f32 height, f32 angle, u32 color, f32 squeeze,
                                  eSpriteRot pivot) const {
    // The outline is drawn with the depth test on, so it takes the nearest depth instead of the
    // object's own.
    constexpr f32 kNearest = 0xffff;
    const auto corners = turnedCorners({x + offsetX, y + offsetY, kNearest}, {width, height}, angle, squeeze, pivot);
    if (!corners) {
        return;
    }
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = *corners;
    // The corners come in strip order, which would cross the rectangle. The lower two are swapped
    // to go round it, and the first is repeated to close the outline.
    Draw_Line_sc(std::array{topLeft, topRight, bottomRight, bottomLeft, topLeft}, tint(color), true);
}

void cScrSpriteDraw::drawDigit(s32 glyph, u32 color, s16 imageNo, u16 imageKind, f32 x, f32 y, f32 width,
                               f32 height) const {
    constexpr u32 kColumns = 4;
    constexpr f32 kCell = 1.0f / kColumns;
    // The atlas has four rows of four cells. Glyph 7 is in column 3 of row 1, at s 0.75 and t
    // 0.25; the minus, cell 14, is at s 0.5 and t 0.75.
    const f32 s = static_cast<f32>(atlasCell(glyph) % kColumns) * kCell;
    const f32 t = static_cast<f32>(atlasCell(glyph) / kColumns) * kCell;
    drawTexCentre(digitAtlas(imageNo, imageKind), x, y, width, height, s, t, s + kCell, t + kCell, color);
}

void cScrSpriteDraw::drawNumber(u32 digits, s32 value, u32 color, bool zeroFill, eSpriteRot alignment, s16 imageNo,
                                u16 imageKind, f32 x, f32 y, f32 digitWidth, f32 digitHeight, f32 gap) const {
    digits = std::clamp(digits, 1u, kMaxDigits);
    // A positive value too long for its digits shows as nines: 1500 in three digits becomes 999.
    // Clamping in 64 bits before std::abs also keeps the lowest s32 from overflowing.
    const s64 magnitude = std::abs(std::clamp<s64>(value, 1 - powerOfTen(kMaxDigits), powerOfTen(digits) - 1));
    // With five digits, 42 shows as 00042 when filled and as 42 otherwise.
    const u32 shown = zeroFill ? digits : significantDigits(magnitude);
    const f32 pitch = digitWidth + gap;
    const cVec start =
        cVec{x, y} + firstDigitOffset(alignment, static_cast<f32>(shown), digitWidth, digitHeight, pitch);

    const auto drawAt = [&](f32 place, s32 glyph) {
        drawDigit(glyph, color, imageNo, imageKind, start.x + place * pitch, start.y, digitWidth, digitHeight);
    };
    if (value < 0) {
        // The sign goes one place left of the first digit and does not count in the alignment, so
        // the digits stand where those of a positive number would.
        drawAt(-1, kMinusGlyph);
    }
    for (u32 i = 0; i < shown; ++i) {
        // Takes the digits from the left: for 305 the divisors are 100, 10 and 1, which give 3, 0
        // and 5.
        drawAt(static_cast<f32>(i), static_cast<s32>(magnitude / powerOfTen(shown - 1 - i) % 10));
    }
}
