// Writes a room's object placements ("OMS").
#pragma once

#include <string>

#include "disc/formats/byte_writer.h"
#include "object/math/vec.h"
#include "object/obj_id.h"
#include "roomobj/om_format.h"

namespace disc {

struct RoomObject {
    eObjId objId = 0;  // 0x300-0x4ff; before version 2 only room objects (0x3nn)
    cVec position{};
    cVec rotation{};
    u32 dropValue = kOmsNoDrop;
    f32 drawDistance = 0;  // 0: the model's own
    u8 variant = 0;
    u8 texChange = 0;  // n: texture-exchange set n - 1
    u8 scrollId = 0;
    std::string breakKey{};  // at most eight characters; empty: never remembered
    std::string collName{};  // the level-collision group that goes with it
};

// Version 0 has no draw distance, versions 0 and 1 no kinds, scroll ids or keys.
Blob writeRoomObjects(const std::vector<RoomObject>& objects, u32 version = kOmsVersionWithKeys);

}  // namespace disc
