/*
 * Builds ground areas and tests whether points lie in them. Both `HitCheck` overloads first
 * compare the height with the vertical range, then leave the ground shape to `containsXZ`, which
 * handles quads and circles. The quad test depends on the corner order that `AreaSet` produces.
 */
#include "object/math/area.h"

namespace {

cVec pointOf(const cArea::Corner& corner) {
    return {corner.x, 0, corner.z};
}

f32 crossXZ(const cVec& u, const cVec& v) {
    return u.x * v.z - u.z * v.x;
}

bool within(f32 value, f32 low, f32 high) {
    // NaN fails both comparisons and so counts as outside.
    return value >= low && value <= high;
}

bool containsXZ(const cArea& area, const cVec& position, f32 scale) {
    cVec centre;
    area.AreaGetCenterPos(centre);
    const auto corner = [&](int index) {
        const cVec stored = pointOf(area.corners[index]);
        // Moves each corner along its ray from the centre: a scale of 2 doubles its distance. At
        // scale 1 the stored corners are used directly, without rounding.
        return scale == 1 ? stored : VecLerp(centre, stored, scale);
    };
    switch (area.type) {
        case eAreaType::Quad: return ChkPointInQuadXZ(position, corner(0), corner(1), corner(2), corner(3));
        // The comparison is strict, so a point on the rim is outside and a circle of radius 0
        // contains nothing.
        case eAreaType::Circle: return VecIsFinite(centre) && kelVu0MagnitudeXZ(position, centre) < area.radius * scale;
        default: return false;
    }
}

}  // namespace

void cArea::AreaSet(const cVec& centre, eAreaType areaType, f32 width, f32 depth, f32 areaHeight) {
    inUse = 1;
    type = areaType;
    unused = 0;
    // Other types keep their earlier measures, which `containsXZ` ignores.
    if (type != eAreaType::Quad && type != eAreaType::Circle) {
        return;
    }
    bottom = centre.y;
    height = areaHeight;
    // For a quad this is half the width, used for the corners below.
    radius = width / 2;
    if (type == eAreaType::Circle) {
        corners[0] = {centre.x, centre.z};
        corners[1] = corners[2] = corners[3] = {};
        return;
    }
    const f32 halfDepth = depth / 2;
    corners[0] = {centre.x - radius, centre.z - halfDepth};
    corners[1] = {centre.x - radius, centre.z + halfDepth};
    corners[2] = {centre.x + radius, centre.z + halfDepth};
    corners[3] = {centre.x + radius, centre.z - halfDepth};
}

bool cArea::HitCheck(const cVec& position) const {
    return within(position.y, bottom, bottom + height) && containsXZ(*this, position, 1);
}

bool cArea::HitCheck(const cVec& position, f32 scale) const {
    if (scale == 1) {
        return HitCheck(position);
    }
    // The height range scales about its middle: bottom 0, height 2 and scale 1.5 give -0.5 to 2.5.
    const f32 middle = bottom + height / 2;
    return within(position.y, base::lerp(middle, bottom, scale), base::lerp(middle, bottom + height, scale)) &&
           containsXZ(*this, position, scale);
}

void cArea::AreaGetCenterPos(cVec& out) const {
    if (type == eAreaType::Quad) {
        const cVec mean =
            (pointOf(corners[0]) + pointOf(corners[1]) + pointOf(corners[2]) + pointOf(corners[3])) * 0.25f;
        out.setXYZ({mean.x, bottom, mean.z});
    } else if (type == eAreaType::Circle) {
        out.setXYZ({corners[0].x, bottom, corners[0].z});
    }
}

bool ChkPointInQuadXZ(const cVec& p, const cVec& c0, const cVec& c1, const cVec& c2, const cVec& c3) {
    // Two edges start at c0 and two at c2, which covers all four sides; the signs differ because
    // the edges run in opposite senses. Corners wound the other way would make interior points
    // fail.
    return crossXZ(c1 - c0, p - c0) <= 0 && crossXZ(c3 - c0, p - c0) >= 0 && crossXZ(c1 - c2, p - c2) >= 0 &&
           crossXZ(c3 - c2, p - c2) <= 0;
}
