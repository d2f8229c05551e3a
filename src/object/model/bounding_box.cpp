/*
 * Stores a box as centre and half size, and tests it against the camera, points and segments. The
 * camera tests carry the placement on into clip or screen space, while the segment test works on
 * corners placed in the world. `cornersOf` fixes the corner numbering that the face table in
 * `hitSegments` relies on.
 */
#include "object/model/bounding_box.h"

#include "collision/geometry.h"
#include "render/camera/camera.h"

namespace {

using Corners = std::array<cVec, 8>;

// Bit 0 of the index is +x, bit 1 is +z and bit 2 is -y.
Corners cornersOf(const cBoundingBox& box, const cMatrix& transform) {
    Corners corners;
    for (u32 i = 0; i < corners.size(); ++i) {
        // Index 5 sets bits 0 and 2, so it is the corner at +x, -y, -z.
        const cVec side{i & 1 ? 1.0f : -1.0f, i & 4 ? -1.0f : 1.0f, i & 2 ? 1.0f : -1.0f};
        corners[i] = (box.centre + box.halfSize * side) * transform;
    }
    return corners;
}

// One bit for each clip plane that the point lies outside of.
u32 outsidePlanes(const cVec& p) {
    // With the absolute value, a point can be outside at most one of the two planes on each axis,
    // even when w is negative.
    const f32 w = std::fabs(p.w);
    return (p.x > w) | (p.x < -w) << 1 | (p.y > w) << 2 | (p.y < -w) << 3 | (p.z > w) << 4 | (p.z < -w) << 5;
}

}  // namespace

void cBoundingBox::setMinMax(f32 minX, f32 maxX, f32 minY, f32 maxY, f32 minZ, f32 maxZ) {
    const cVec low{minX, minY, minZ};
    // A range of 2 to 6 gives half size 2 and centre 4.
    halfSize = (cVec{maxX, maxY, maxZ} - low) * 0.5f;
    centre = low + halfSize;
}

cBoundingBox& cBoundingBox::merge(const cBoundingBox& other) {
    cAabb both{centre - halfSize, centre + halfSize};
    both.merge({other.centre - other.halfSize, other.centre + other.halfSize});
    setMinMax(both.min.x, both.max.x, both.min.y, both.max.y, both.min.z, both.max.z);
    return *this;
}

bool cBoundingBox::isVisible(const cMatrix& placement) const {
    // Starts with every bit set, so that after the eight ANDs only planes that all corners lie
    // outside of remain. Corners beyond opposite sides share no bit, so a box that spans the view
    // counts as visible.
    u32 sharedPlanes = ~0u;
    for (const cVec& corner : cornersOf(*this, placement * pCamWork->clipMatrix2)) {
        sharedPlanes &= outsidePlanes(corner);
    }
    return sharedPlanes == 0;
}

bool cBoundingBox::isInRange(const cMatrix& placement, f32 range) const {
    const cMatrix toScreen = placement * pCamWork->screenMatrix;
    // Each axis changes depth by its w term. Taking absolute values and subtracting their sum from
    // the centre's depth finds the nearest corner without building all eight.
    const cVec depthPerAxis{std::fabs(toScreen[0].w), std::fabs(toScreen[1].w), std::fabs(toScreen[2].w)};
    return (centre * toScreen).w - VecDot(halfSize, depthPerAxis) <= range;
}

bool cBoundingBox::hitPoint(const cMatrix& placement, const cVec& point, f32 marginX, f32 marginY, f32 marginZ) const {
    const cVec placed = centre * placement;
    const cVec reach = halfSize + cVec{marginX, marginY, marginZ};
    return cAabb{placed - reach, placed + reach}.overlaps({point, point});
}

bool cBoundingBox::hitSegments(const cMatrix& placement, std::span<const cSegment> segments) const {
    // Corners are listed so that the cross product below points out of the box. The first face,
    // 4-5-1-0, gives -z. Changing the bit order in `cornersOf` means changing this table too.
    constexpr u8 kFaces[][4] = {{4, 5, 1, 0}, {2, 3, 7, 6}, {0, 2, 6, 4}, {5, 7, 3, 1}, {0, 1, 3, 2}, {6, 7, 5, 4}};
    const Corners corners = cornersOf(*this, placement);
    for (const auto& [a, b, c, d] : kFaces) {
        const std::array face{corners[a], corners[b], corners[c], corners[d]};
        const cVec outward = VecUnit(VecCross(VecUnit(face[0] - face[1]), VecUnit(face[2] - face[1])));
        for (const auto& [start, end] : segments) {
            // Only segments that run against the outward normal are tested, so one that leaves
            // through a face does not hit it, and one of zero length never hits.
            if (VecDot(end - start, outward) < 0 && ChkHitGeomWrap(start, end, face, outward, nullptr)) {
                return true;
            }
        }
    }
    return false;
}
