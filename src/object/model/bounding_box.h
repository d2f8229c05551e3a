// A box in its owner's local space. The tests take the matrix that places it in the world.
#pragma once

#include <span>

#include "object/math/matrix.h"

struct cSegment {
    cVec start;
    cVec end;
};

struct cBoundingBox {
    cVec centre;
    cVec halfSize;

    void setMinMax(f32 minX, f32 maxX, f32 minY, f32 maxY, f32 minZ, f32 maxZ);
    cBoundingBox& merge(const cBoundingBox& other);

    // False when it lies wholly outside one clip plane of the current camera.
    bool isVisible(const cMatrix& placement) const;
    // Whether its nearest corner is no deeper in the view than `range`.
    bool isInRange(const cMatrix& placement, f32 range) const;
    // Only the centre is placed: the box is neither turned nor scaled.
    bool hitPoint(const cMatrix& placement, const cVec& point, f32 marginX, f32 marginY, f32 marginZ) const;
    // Whether a segment enters it from outside.
    bool hitSegments(const cMatrix& placement, std::span<const cSegment> segments) const;
};
