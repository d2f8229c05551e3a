/*
 * Serialises enemy placements as a count followed by one fixed-size record each, in the order
 * given.
 */
#include "disc/formats/placement_writer.h"

namespace disc {

Blob writePlacements(const std::vector<Placement>& placements) {
    ByteWriter out;
    out.put(EMS_HEADER{.count = static_cast<u32>(placements.size())});
    for (const Placement& placement : placements) {
        // The names cross over: the record's `variant` takes the placement's kind, and its `kind`
        // takes the object id. Both are cut to their low byte, so an id of 0x123 would be stored
        // as 0x23.
        out.put(EMS_RECORD{.x = placement.position.x,
                           .y = placement.position.y,
                           .z = placement.position.z,
                           .angle = placement.angle,
                           .flags = placement.flags,
                           .param = placement.param,
                           .pattern = placement.pattern,
                           .variant = static_cast<u8>(placement.kind),
                           .kind = static_cast<u8>(placement.objId),
                           .setNo = placement.setNo});
    }
    return out.take();
}

}  // namespace disc
