// The shape of a stage object's damage take, as the rows of the stage tables give it. The disc tool reads the same
// rows to size the models.
#pragma once

#include "object/math/vec.h"

// The shape of a take, on the object's matrix or one of its parts'. A box stands on its offset: x and z about it, y
// up from it.
struct TakeShape {
    enum class Kind : u8 { None, Box, Cylinder, Sphere };

    Kind kind = Kind::None;
    cVec offset{0, 0, 0};
    cVec size{0, 0, 0};  // a box's
    f32 height = 0;      // a cylinder's
    f32 radius = 0;      // a cylinder's or a sphere's
};

constexpr TakeShape TakeBox(f32 x, f32 y, f32 z, const cVec& offset = {0, 0, 0}) {
    return {.kind = TakeShape::Kind::Box, .offset = offset, .size = {x, y, z}};
}
constexpr TakeShape TakeCylinder(f32 height, f32 radius) {
    return {.kind = TakeShape::Kind::Cylinder, .height = height, .radius = radius};
}
constexpr TakeShape TakeSphere(f32 radius, const cVec& offset = {0, 0, 0}) {
    return {.kind = TakeShape::Kind::Sphere, .offset = offset, .radius = radius};
}
