// A ground area: a four-corner shape or a circle in the x-z plane, with a vertical range. It is also a file record:
// triggers, area cameras and light areas hold it as it is.
#pragma once

#include "object/math/vec.h"

// An area of any other type contains nothing.
enum class eAreaType : u8 { None, Quad, Circle };

struct cArea {
    struct Corner {
        f32 x = 0;
        f32 z = 0;
    };

    u8 inUse = 0;
    eAreaType type = eAreaType::None;
    u16 unused = 0;
    f32 bottom = 0;
    f32 height = 0;
    f32 radius = 0;
    Corner corners[4];  // convex, wound as AreaSet winds them; a circle's centre is the first

    // `centre` is the middle of the bottom face. A circle's diameter is `width`.
    void AreaSet(const cVec& centre, eAreaType areaType, f32 width, f32 depth, f32 areaHeight);

    bool HitCheck(const cVec& position) const;
    // With the area grown or shrunk about its middle.
    bool HitCheck(const cVec& position, f32 scale) const;

    // Leaves w alone.
    void AreaGetCenterPos(cVec& out) const;
};
static_assert(sizeof(cArea) == 48);

// Points on an edge are inside. Only x and z count.
bool ChkPointInQuadXZ(const cVec& p, const cVec& c0, const cVec& c1, const cVec& c2, const cVec& c3);
