/*
 * Draws the collision shapes round the point that the camera or the player is at, as coloured
 * outlines. Of the room's polygons it shows those listed in the one grid cell that holds the
 * point; of the moving solids it shows every one in the list, active or not.
 */
#include "collision/level/collision_scroll.h"
#include "core/objects/player_place.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "render/screen/debug_draw.h"

namespace {

constexpr u32 kWallColor = 0x80ff0000;
constexpr u32 kFloorColor = 0x80ffffff;
constexpr u32 kCeilingColor = 0x8000ffff;
constexpr u32 kOtherPolygonColor = 0x800000ff;
constexpr u32 kOtherSolidColor = 0x80808080;

// The first match wins, so a surface that is both floor and wall gets the floor's colour.
u32 polygonColor(Flags<SurfaceCategory> category) {
    return category.has(SurfaceCategory::Floor)     ? kFloorColor
           : category.has(SurfaceCategory::Wall)    ? kWallColor
           : category.has(SurfaceCategory::Ceiling) ? kCeilingColor
                                                    : kOtherPolygonColor;
}

// Here the wall comes first, unlike for polygons: the same mix of floor and wall gets the wall's
// colour.
u32 solidColor(Flags<SurfaceCategory> category) {
    return category.has(SurfaceCategory::Wall)  ? kWallColor
           : category.has(SurfaceCategory::All) ? polygonColor(category)
                                                : kOtherSolidColor;
}

// Takes one to four corners and repeats the first at the end to close the line, so a quad fills
// all five places.
void drawOutline(std::span<const cVec> corners, u32 color) {
    std::array<cVec, 5> strip;
    *std::ranges::copy(corners, strip.begin()).out = corners[0];
    Draw_Line2(std::span(strip).first(corners.size() + 1), color, true);
}

cVec pointOfInterest() {
    if (CamManager.isCk_CamClass(CamClass::Locked)) {
        return pCamWork->target;
    }
    return Getplayer() ? *Getplayer()->pos : ZeroVec;
}

// A box of no size picks a single cell. `forEachListed` shows disabled polygons too and leaves the
// visit marks alone.
void drawCellAt(const cLevelBlock& block, const cVec& point) {
    if (const std::optional<CellRange> cell = block.cellsOf({point, point})) {
        block.forEachListed(*cell, SurfaceCategory::All, [&](const AK_POLY& poly) {
            const std::array corners = block.corners(poly);
            drawOutline(std::span(corners).first(poly.cornerCount()),
                        polygonColor(block.hitInfos[poly.hitInfo].category));
        });
    }
}

}  // namespace

void cCollisionScroll::debugDraw() const {
    if (block_) {
        drawCellAt(*block_, pointOfInterest());
    }
    for (cCollisionScrollSolid* solid = solids_; solid; solid = solid->next) {
        for (const ScrollSolidFace& face : solid->faces()) {
            drawOutline(face.corners, solidColor(face.info.category));
        }
    }
}
