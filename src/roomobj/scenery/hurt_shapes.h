// The collisions by which numbered scenery is hurt or hurts: boxes, cylinders and spheres on an object's matrix, given
// as table rows.
#pragma once

#include "collision/damage/damage_unit.h"

class cGameObj;

struct HurtShape {
    enum class Kind : u8 { None, Box, Cylinder, Sphere };

    Kind kind = Kind::None;
    cVec offset{0, 0, 0, 0};
    cVec size{0, 0, 0, 0};  // a box's
    f32 height = 0;         // a cylinder's
    f32 radius = 0;         // a cylinder's or a sphere's
};

constexpr HurtShape box(const cVec& size, const cVec& offset = {0, 0, 0, 0}) {
    return {.kind = HurtShape::Kind::Box, .offset = offset, .size = size};
}
constexpr HurtShape cylinder(f32 height, f32 radius, const cVec& offset = {0, 0, 0, 0}) {
    return {.kind = HurtShape::Kind::Cylinder, .offset = offset, .height = height, .radius = radius};
}
constexpr HurtShape sphere(f32 radius, const cVec& offset = {0, 0, 0, 0}) {
    return {.kind = HurtShape::Kind::Sphere, .offset = offset, .radius = radius};
}

// Adds the shape to the unit, on `matrix`, without a turn of its own. Nothing for a missing unit or no shape.
void AddHurtShape(cDamageUnit* unit, const cMatrix& matrix, const HurtShape& shape);

// What a give strikes with, once it is switched on.
struct GiveRow {
    HurtShape shape{};  // none: the object has no give
    DMG_KIND side = DMG_KIND::Player;
    s16 attackKind = 0;
    s32 amount = 0;
    bool throughWalls = false;
};

// A give on `owner`'s matrix, switched off; null without a shape or a free record.
cDamageGive* CreateSceneryGive(cGameObj& owner, const GiveRow& row);
