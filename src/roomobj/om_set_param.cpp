/*
 * Turns a room's placement chunk into live objects. `openOmData` checks the header and leaves
 * `header` and `records` describing only what the chunk really holds; `place` then relies on both
 * for each record. The header's version decides where the records start and which of their fields
 * are used.
 */
#include "roomobj/om_set_param.h"

#include <cmath>

#include "collision/level/collision_scroll.h"
#include "core/disc/data_manager.h"
#include "core/objects/object_manager.h"
#include "enemy/em_manage.h"
#include "platform/kernel/log.h"
#include "roomobj/om_item.h"
#include "scenario/save/room_save.h"

namespace {

constexpr f32 kMinDrawDistance = 0.001f;

cVec vecOf(const std::array<f32, 4>& values) {
    return {values[0], values[1], values[2]};
}

// The data of the enemy that may come out of such an object, so that it is there when it does.
void preloadVariant() {
    SET_EM_DATA order;
    // No enemy is due, so there is nothing to load.
    if (cEmManage::GetEmVariantId(&order) == kNoObjId) {
        return;
    }
    if (!g_EmdManager.isLoadEnd(order.kind)) {
        g_EmdManager.loadWait(order.kind, RoomHeap, true);
    }
    g_EmdManager.loadSubWait(order.kind, order.variant, 0);
}

}  // namespace

bool cOmSetParam::openOmData(Bytes chunk) {
    if (!chunk) {
        return false;
    }
    const auto head = chunk.tryRead<OMS_HEADER>();
    if (!head || head->magic != OMS_HEADER{}.magic) {
        platform::logBadData(chunk, "room object placements");
        return false;
    }
    header = *head;
    // An empty list is not bad data, so it fails without a log entry.
    if (header.count == 0) {
        return false;
    }
    const u32 first = header.version < kOmsVersionWithKeys ? kOmsRecordsAtV0 : kOmsRecordsAtV2;
    // Only the records that the chunk holds; a count beyond them is cut back.
    const std::size_t fits = chunk.size() > first ? (chunk.size() - first) / sizeof(OMS_RECORD) : 0;
    // The size test above keeps the unsigned subtraction from wrapping. With a count of 10 and
    // room for 7, 7 are placed; with room for none, the call fails.
    if (fits < header.count) {
        platform::logBadData(chunk, "room object placements");
        header.count = static_cast<u32>(fits);
    }
    records = chunk.sub(first, header.count * sizeof(OMS_RECORD));
    return header.count != 0;
}

bool cOmSetParam::setOmData(Bytes chunk) {
    if (!openOmData(chunk)) {
        return false;
    }
    for (u32 index = 0; index < header.count; ++index) {
        place(records.read<OMS_RECORD>(index * sizeof(OMS_RECORD)));
    }
    return true;
}

void cOmSetParam::place(const OMS_RECORD& record) {
    const bool keyed = header.version >= kOmsVersionWithKeys;
    // An object already broken is not created again, and its collision in the level is switched
    // off so that nothing invisible blocks the way.
    if (keyed && g_RoomSave.isOmBreak(record.breakKey)) {
        if (record.collName != 0) {
            g_CollScr.SetCollEnableId(record.collName, false);
        }
        return;
    }
    // The number fills the low bits: 0x05 becomes 0x405 for a stage object and 0x305 otherwise.
    const eObjId base = keyed && (record.kindFlags & kOmsStageObject) ? 0x400 : 0x300;
    cObj* const created = CreateObj(static_cast<eObjId>(base | record.number));
    // An object of another class cannot take the placement, so it is given back at once.
    auto* const object = dynamic_cast<cOmBase*>(created);
    if (!object) {
        ReleaseObj(created);
        return;
    }
    const cVec position = vecOf(record.pos);
    if (object->isItemId()) {
        object->omStatus.set(OmStatus::OM_ST_SET_ITEM);
    }
    // Other classes have ids in the item band too.
    if (auto* item = dynamic_cast<cOmItem*>(object)) {
        // Marks the item as fixed before `setOmParam` and the common `setPos` run.
        item->setFixPos(position);
    }
    object->setOmParam(&record);
    object->setPos(position);
    object->setRot(vecOf(record.rot));
    if (record.dropValue == kOmsDropNothing) {
        preloadVariant();
    }
    if (header.version != 0 && record.drawDistance > kMinDrawDistance) {
        // Clamped before the cast, since the field is 16 bits wide: 40000 becomes 32767. Distances
        // up to the minimum leave the object's own value alone.
        object->drawDistance = static_cast<s16>(std::clamp(record.drawDistance, 0.0f, 32767.0f));
    }
    if (keyed) {
        // The same key that `isOmBreak` is asked about above, so the object can be matched with
        // its record in the save.
        object->placementKey = record.breakKey;
        object->collGroupName = record.collName;
        object->displayGroup = record.scrollId;
    }
}
