/*
 * Serialises object placements as a header and one record per object. The version decides which
 * fields are filled, where the records begin and which ids are accepted; an object that doesn't
 * fit throws std::invalid_argument and no chunk results.
 */
#include "disc/formats/room_object_writer.h"

#include <stdexcept>

#include "object/model/model_format.h"

namespace disc {

namespace {

OMS_RECORD recordOf(const RoomObject& object, u32 version) {
    if (!IsPlacedObjId(object.objId) ||
        (version < kOmsVersionWithKeys && KindOf(object.objId) != ObjKind::RoomObject)) {
        throw std::invalid_argument("no room object of that id in this version");
    }
    if (object.breakKey.size() > 8 || object.collName.size() > 8) {
        throw std::invalid_argument("keys hold eight characters");
    }
    // Only the low byte of the id is kept, so 0x312 and 0x412 both become 0x12.
    OMS_RECORD record{
        .pos = {object.position.x, object.position.y, object.position.z, 1},
        .rot = {object.rotation.x, object.rotation.y, object.rotation.z, 0},
        .dropValue = object.dropValue,
        .number = static_cast<u8>(object.objId & 0xff),
        .variant = object.variant,
        .texChange = object.texChange,
    };
    if (version >= 1) {
        record.drawDistance = object.drawDistance;
    }
    if (version >= kOmsVersionWithKeys) {
        // Tells apart the kinds that the number alone no longer distinguishes. Older versions lack
        // this flag, which is why they accept room objects only.
        record.kindFlags = KindOf(object.objId) == ObjKind::StageObject ? kOmsStageObject : 0;
        record.scrollId = object.scrollId;
        record.breakKey = PackName(object.breakKey);
        record.collName = PackName(object.collName);
    }
    return record;
}

}  // namespace

Blob writeRoomObjects(const std::vector<RoomObject>& objects, u32 version) {
    ByteWriter out;
    out.put(OMS_HEADER{.count = static_cast<u32>(objects.size()), .version = version});
    if (version >= kOmsVersionWithKeys) {
        // Records start later in these versions; zeros fill the gap behind the header.
        out.putZeros(kOmsRecordsAtV2 - kOmsRecordsAtV0);
    }
    for (const RoomObject& object : objects) {
        out.put(recordOf(object, version));
    }
    return out.take();
}

}  // namespace disc
