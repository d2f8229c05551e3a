/*
 * Draws one layout: `trans` walks the elements group by group and sends each visible one to a
 * routine chosen by its kind. These routines read the disp values, which `move` must have computed
 * beforehand, and change no element. Sprites and numbers get a drawer of their own, while texts
 * share the global MessDrawFont and set its colour, scale and position afresh. A window element
 * only passes its placement on, and a billboard becomes a quad in the world.
 */
#include "render/camera/camera.h"
#include "render/screen/primitives.h"
#include "render/screen/sprite_draw.h"
#include "render/texture/vram_layout.h"
#include "ui/layout/id_base.h"
#include "ui/layout/id_manager.h"
#include "ui/text/mess_common.h"
#include "ui/text/mess_draw_font.h"
#include "ui/text/message.h"

namespace {

constexpr s32 kFirstGroup = 4;
constexpr s32 kLastGroup = -4;

// Hidden on an ancestor counts only together with HidesChildren on that same ancestor; a parent
// with Hidden alone still lets its children show. An ancestor's DisplayOff does not reach its
// descendants.
bool isVisible(const cIDWork& work) {
    for (const cIDWork* above = work.parent; above; above = above->parent) {
        if (above->flags.hasAll(IdFlag::HidesChildren | IdFlag::Hidden)) {
            return false;
        }
    }
    return !work.flags.has(IdFlag::DisplayOff | IdFlag::Hidden);
}

Bytes textureOf(const cIDWork& work) {
    return work.texAddr ? work.texAddr : IDSys->getTexAddr(work.texRow, work.texNo + 1);
}

cScrSpriteDraw spriteDrawer(const cIDWork& work, eOtType layer) {
    cScrSpriteDraw drawer;
    drawer.layer = layer;
    drawer.priority = work.otPri;
    drawer.depth = 0;
    return drawer;
}

void drawSprite(const cIDWork& work, eOtType layer) {
    spriteDrawer(work, layer)
        .drawTexRot(textureOf(work), work.dispX, work.dispY, work.sizeX * work.dispScaleX, work.sizeY * work.dispScaleY,
                    work.dispRot, work.uLeft, work.vTop, work.uRight, work.vBottom, work.squeezeX, work.dispColor,
                    static_cast<eSpriteRot>(work.anchor));
}

void drawNumber(const cIDWork& work, eOtType layer) {
    // The element's size spans the whole number, so 120 wide with 4 digits gives 30 for each. The
    // minimum of one keeps the division from zero.
    const s32 digits = std::max<s32>(work.digits, 1);
    const f32 digitWidth = work.sizeX * work.dispScaleX / static_cast<f32>(digits);
    spriteDrawer(work, layer)
        .drawNumber(digits, work.number, work.dispColor, work.flags.has(IdFlag::LeadingZeros),
                    static_cast<eSpriteRot>(work.anchor), work.texNo, base::toNumber(work.texRow), work.dispX,
                    work.dispY, digitWidth, work.sizeY * work.dispScaleY, work.uLeft);
}

// The code's units pick the palette row and its tens the column.
void setFontColor(u8 code) {
    // Code 23 gives the third row after kLayout and column 2. Units of 9 fall back to the first
    // row, so 19 gives kLayout itself and column 1.
    const s32 units = code % 10;
    MessDrawFont.setColor(text_color::kLayout + (units == 9 ? 0 : units), code / 10);
}

eMessDrawFontPosAttr alignmentOf(IdAnchor anchor) {
    if (anchor == IdAnchor::Centre) {
        return eMessDrawFontPosAttr::Centre;
    }
    return anchor <= IdAnchor::BottomRight ? eMessDrawFontPosAttr::TopLeft : eMessDrawFontPosAttr::CentreX;
}

void drawText(const cIDWork& work, eOtType layer) {
    setFontColor(work.texNo);
    MessDrawFont.setOt(layer, kFlatPriority);
    MessDrawFont.setOtPri(work.otPri);
    MessDrawFont.setScale(work.dispScaleX, work.dispScaleY);
    MessDrawFont.setSpace(2, 8 - 26 * work.dispScaleY);
    MessDrawFont.setDrawPos(work.dispX, work.dispY, alignmentOf(work.anchor));
    MessDrawFont.setMessNo(work.message());
    MessDrawFont.setFlag(MessDrawFlag::FixedPitch, work.flags.has(IdFlag::FixedPitch));
    // Only the default text is cut short this way: digits of 3 sets the counter to two character
    // times, and digits of 0 leaves the counter alone.
    if (work.messNo == 0 && work.digits != 0) {
        MessDrawFont.setDrawCounter(0, (work.digits - 1) * cMessCommon::kCharTime);
    }
    MessDrawFont.draw();
}

// The message system draws the window itself.
void placeWindow(const cIDWork& work) {
    cMessWork* window = Message.searchMessNo(work.message());
    if (!window) {
        return;
    }
    window->winX = base::toInt<s16>(work.dispX);
    window->winY = base::toInt<s16>(work.dispY);
    window->scaleX = work.dispScaleX;
    window->scaleY = work.dispScaleY;
    window->charSpace = 1;
    window->lineSpace = base::toInt<s16>(-work.dispScaleY * 24 + 4);
    setFontColor(work.texNo);
}

// A billboard between the camera and its target fades, so as not to hide the hero.
COL fadeNearCamera(COL color, const cVec& position) {
    const cVec view = pCamWork->target - pCamWork->position;
    // How far along the line of sight the billboard lies: 0 at the camera, 1 at the target.
    // Halfway, an alpha of 128 becomes 128 * 0.5 * 0.5 = 32; from the target onward the colour is
    // untouched.
    const f32 reach = base::divide(VecDot(view, position - pCamWork->position), kelVu0LengthSq(view));
    return reach < 1 ? WithAlpha(color, base::toInt<u8>(AlphaOf(color) * reach * 0.5f)) : color;
}

// In the camera's plane, whose x runs to the left and whose y runs up.
std::array<cVec, 4> billboardCorners(const cIDBase& layout, const cIDWork& work) {
    constexpr struct {
        f32 x[2];
        f32 y[2];
    } kExtents[] = {
        {{-0.5f, 0.5f}, {-0.5f, 0.5f}}, {{-1, 0}, {-1, 0}}, {{1, 0}, {-1, 0}}, {{-1, 0}, {0, 1}}, {{0, 1}, {0, 1}},
    };
    // Since x runs to the left, the range -1 to 0 of TopLeft extends right and down from the
    // position. Anchors past BottomRight count as Centre.
    const auto& extent = kExtents[work.anchor <= IdAnchor::BottomRight ? base::toNumber(work.anchor) : 0];
    cMatrix toWorld;
    MtxInverse(toWorld, pCamWork->viewMatrix);

    std::array<cVec, 4> corners;
    // The corners come out as lower right, lower left, upper right, upper left; the texture
    // rectangle in `drawBillboard` starts with uRight and vBottom to match.
    for (u32 i = 0; i < corners.size(); ++i) {
        const f32 x = kScreenCentreX - work.dispX + work.sizeX * work.dispScaleX * extent.x[i % 2];
        const f32 y = kScreenCentreY - work.dispY + work.sizeY * work.dispScaleY * extent.y[i / 2];
        const cVec inPlane{x * layout.worldScale + layout.worldOfs.x, y * layout.worldScale + layout.worldOfs.y, 0};
        kelVu0ApplyMatrixXYZ(corners[i], toWorld, inPlane);
        corners[i] = corners[i] + layout.worldPos;
    }
    return corners;
}

void drawBillboard(const cIDBase& layout, const cIDWork& work) {
    const cVec projected = layout.worldPos * pCamWork->screenMatrix;
    // Only worldPos is tested, so the billboard is dropped or drawn as a whole.
    if (base::divide(projected.z, projected.w) < 0) {
        return;
    }
    const GP_INFO info{.flags = GpFlag::TexRect | GpFlag::Test,
                       .st = {work.uRight, work.vBottom, work.uLeft, work.vTop},
                       .test = {.alpha = gs::AlphaTest::Greater, .depth = gs::DepthTest::GEqual}};
    Gp_draw_polyFT4(billboardCorners(layout, work), fadeNearCamera(work.dispColor, layout.worldPos), GpSpace::World,
                    textureOf(work), STENCIL_COCKPIT_ADDR, vram::kSpriteClut, &info, eOtType::Hud, layout.worldPri);
}

void draw(const cIDBase& layout, const cIDWork& work) {
    // kFlatLayer on the layout leaves the choice to the element: layout 6 with element 3 gives 3,
    // but layout 2 gives 2 whatever the element says. Billboards do not use the result.
    const auto layer = static_cast<eOtType>(layout.layer != kFlatLayer ? layout.layer : work.layer);
    switch (work.kind) {
        case IdKind::Number: return drawNumber(work, layer);
        case IdKind::Text: return drawText(work, layer);
        case IdKind::Billboard: return drawBillboard(layout, work);
        case IdKind::Window: return placeWindow(work);
        default: return drawSprite(work, layer);
    }
}

}  // namespace

void cIDBase::resetTextDrawer() {
    MessDrawFont.setEnvInit();
    MessDrawFont.setColor(text_color::kLayout, 0);
}

void cIDBase::trans() {
    if (transStop || !work) {
        return;
    }
    bindMessPack();
    resetTextDrawer();
    // Each pass scans all elements, so those of one group keep their stored order. A group outside
    // 4 to -4 is not drawn.
    for (s32 group = kFirstGroup; group >= kLastGroup; --group) {
        for (const cIDWork& each : elements()) {
            if (each.group == group && isVisible(each)) {
                draw(*this, each);
            }
        }
    }
}
