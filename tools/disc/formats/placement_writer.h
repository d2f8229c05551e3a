// Writes a room's enemy placements ("EMS").
#pragma once

#include "disc/formats/byte_writer.h"
#include "enemy/placement_format.h"
#include "object/math/vec.h"
#include "object/obj_id.h"

namespace disc {

struct Placement {
    eObjId objId = 0;
    eObjId kind = objId;  // one that GetEm00CharIndex lists for the object id
    cVec position{};
    f32 angle = 0;
    u8 setNo = kNoSetNo;  // below 64 for wounds to be saved
    u8 pattern = 0;
    Flags<EmSetFlag> flags{};
    u32 param = 0;
};

Blob writePlacements(const std::vector<Placement>& placements);

}  // namespace disc
