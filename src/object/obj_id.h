// Object ids. The id picks an object's class in the factory and names its data file.
#pragma once

#include "base/types.h"

// The kind in the high byte, the number within the kind in the low byte.
using eObjId = u16;

inline constexpr eObjId kNoObjId = 0xffff;

enum class ObjKind : u8 {
    Scenery = 0,
    Player = 1,
    Enemy = 2,
    RoomObject = 3,
    StageObject = 4,
    Effect = 5,
    Event = 6,
};

constexpr ObjKind KindOf(eObjId id) {
    return static_cast<ObjKind>(id >> 8);
}

// A room object or a stage object.
constexpr bool IsPlacedObjId(eObjId id) {
    return KindOf(id) == ObjKind::RoomObject || KindOf(id) == ObjKind::StageObject;
}
