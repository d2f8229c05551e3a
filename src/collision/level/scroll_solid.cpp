/*
 * Keeps the shape of moving solids, flat boards and boxes, in world space, and the list of objects
 * that touched them. The constructors set only the placement and the surfaces; corners and bounds
 * come from `update`, which has to run before the first query and again whenever the placement or
 * its matrix changes.
 */
#include "collision/level/scroll_solid.h"

#include "object/game_obj.h"

cCollisionScrollSolid::cCollisionScrollSolid(ScrollSolidKind kind, const Placement& where)
    : kind(kind), placement(where) {
    // A negative size would turn the faces inside out.
    placement.size = {std::fabs(where.size.x), std::fabs(where.size.y), std::fabs(where.size.z)};
}

// A solid belongs to no model and hides no object by itself, so its surfaces have no links.
void cCollisionScrollSolid::setFaceInfos(std::span<const AK_HIT_INFO> infos) {
    for (std::size_t i = 0; i < infos.size(); ++i) {
        AK_HIT_INFO& info = faces()[i].info;
        info = infos[i];
        // With both counts at 0 this is an empty run of links.
        info.firstLink = 0xffff;
        info.modelLinks = 0;
        info.objectLinks = 0;
    }
}

// The size is applied before the matrix, so it stretches the solid along its own axes: a width of
// 4 takes x from -0.5 to -2 before any turning.
void cCollisionScrollSolid::placeFaces(std::span<const cVec> unitCorners, std::span<const FaceCorners> faceCorners) {
    cMatrix world;
    MtxMulRotVec(world, *placement.matrix, placement.rotation);
    MtxMulTransVec(world, world, placement.offset);

    std::array<cVec, 8> corners;
    std::ranges::transform(unitCorners, corners.begin(),
                           [&](const cVec& unit) { return unit * placement.size * world; });
    // A board fills four of the eight places; the rest must stay out of the box.
    bounds = cAabb::of(std::span(corners).first(unitCorners.size()));
    for (std::size_t i = 0; i < faceCorners.size(); ++i) {
        std::ranges::transform(faceCorners[i], faces()[i].corners.begin(), [&](u8 number) { return corners[number]; });
    }
}

// An object is listed once, and when the list is full further ones are dropped.
void cCollisionScrollSolid::addTouched(cGameObj* object) {
    const auto listed = std::span(touched).first(touchedCount);
    if (touchedCount < touched.size() && std::ranges::count(listed, object, &ObjRef<cGameObj>::get) == 0) {
        touched[touchedCount++] = object;
    }
}

void cCollisionScrollSolid::clearTouched() {
    touched = {};
    touchedCount = 0;
}

cCollisionScrollBoard::cCollisionScrollBoard(const Placement& placement, const AK_HIT_INFO& info)
    : cCollisionScrollSolid(ScrollSolidKind::Board, placement) {
    setFaceInfos({&info, 1});
}

void cCollisionScrollBoard::update() {
    static constexpr cVec kCorners[] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
    // The order of the corners decides which side is the front, here the one towards +z.
    static constexpr FaceCorners kFaces[] = {{0, 3, 2, 1}};
    placeFaces(kCorners, kFaces);
}

cCollisionScrollBox::cCollisionScrollBox(const Placement& placement, const BoxFaceInfos& infos)
    : cCollisionScrollSolid(ScrollSolidKind::Box, placement) {
    setFaceInfos(infos);
}

void cCollisionScrollBox::update() {
    static constexpr cVec kCorners[] = {
        {-0.5f, 0.5f, -0.5f},  {0.5f, 0.5f, -0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},
        {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f},
    };
    // The infos given to the constructor follow this order: +y, -y, +z, +x, -z, -x. Each face's
    // corners run so that its front is outside.
    static constexpr FaceCorners kFaces[] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {3, 7, 6, 2},
                                             {2, 6, 5, 1}, {1, 5, 4, 0}, {0, 4, 7, 3}};
    placeFaces(kCorners, kFaces);
}
