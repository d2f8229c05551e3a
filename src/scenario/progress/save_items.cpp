// The items that the player has left lying in the stage's rooms.
#include "core/objects/object_manager.h"
#include "core/sys.h"
#include "roomobj/om_item.h"
#include "scenario/progress/core_save.h"

namespace {

// With this step an s8 holds -256 to 254 degrees; 90 degrees is stored as 45.
constexpr f32 kYawStep = base::radians(2);

cVec positionOf(const SaveItem& item) {
    return {item.x * 0.1f, item.y * 0.1f, item.z * 0.1f};
}

// Tenths in an s16 reach about 3276 units either way, and finer detail is lost: 12.34 becomes 123
// and comes back as 12.3.
void setPosition(SaveItem& item, const cVec& pos) {
    item.x = base::toInt<s16>(pos.x * 10);
    item.y = base::toInt<s16>(pos.y * 10);
    item.z = base::toInt<s16>(pos.z * 10);
}

void describe(SaveItem& item, const cVec& pos, const cVec& rot, s32 param, u8 byteParam) {
    setPosition(item, pos);
    item.yaw = base::toInt<s8>(rot.y / kYawStep);
    item.param = static_cast<u16>(param);
    item.byteParam = byteParam;
}

// A free entry, or else the oldest.
SaveItem& takeEntry(ProgressRecord& record) {
    auto& items = record.saveItem;
    if (const auto free = std::ranges::find(items, SaveItem::kFree, &SaveItem::room); free != items.end()) {
        return *free;
    }
    SaveItem& oldest = *std::ranges::min_element(items, {}, &SaveItem::serial);
    // Normally every serial is below the next one to be given. Once the u16 counter has wrapped,
    // the lowest serial may not be, and no longer tells the oldest, so entry 0 is given up
    // instead.
    return oldest.serial < record.saveItemSerial ? oldest : items[0];
}

// Takes a copy, so changes to the table while the object is being set up cannot alter the values
// still to be applied.
void recreate(const SaveItem saved) {
    cObj* const object = KindOf(saved.id) == ObjKind::RoomObject ? CreateObj(saved.id) : nullptr;
    auto* const item = dynamic_cast<cOmItem*>(object);
    // Also reached with a null object, when the id is of another kind or nothing was created.
    if (!item) {
        ReleaseObj(object);
        return;
    }
    // Set before Initialize, so that the serial is already there when it runs; the saved state
    // follows it and overrides what it set.
    item->saveSlot = saved.serial;
    if (!item->Initialize()) {
        ReleaseObj(item);
        return;
    }
    item->dropItem = saved.param;
    item->setPos(positionOf(saved));
    item->rot.y = saved.yaw * kYawStep;
    item->itemFlags = Flags<ItemFlag>::fromWord(saved.byteParam);
}

}  // namespace

// Empty in the rooms that keep none.
std::span<SaveItem> cCoreSave::saveItems() const {
    // The span refers to the record's own entries, so the loops below change them in place.
    // Without a record it is empty and they do nothing.
    return record && StageOf(Sys.currentRoom) != 0 ? record->saveItem : std::span<SaveItem>();
}

// The pointers must be valid whenever the current room keeps items; in stage 0 they are not looked
// at.
u16 cCoreSave::entrySaveItem(eObjId id, const cVec* pos, const cVec* rot, s32 param, const u8* byteParam) {
    if (saveItems().empty()) {
        return 0;
    }
    SaveItem& item = takeEntry(*record);
    // Rewrites the whole entry, so nothing of a displaced item remains, and moves the counter on.
    item = {.room = Sys.currentRoom, .id = id, .serial = record->saveItemSerial++};
    describe(item, *pos, *rot, param, *byteParam);
    return item.serial;
}

void cCoreSave::updateSaveItem(u16 serial, const cVec* pos, const cVec* rot, s32 param, const u8* byteParam) {
    for (SaveItem& item : saveItems()) {
        // A freed entry keeps its serial, and serials restart with each stage, so the room has to
        // be checked too.
        if (item.room != SaveItem::kFree && item.serial == serial) {
            describe(item, *pos, *rot, param, *byteParam);
        }
    }
}

void cCoreSave::deleteSaveItem(u16 serial) {
    for (SaveItem& item : saveItems()) {
        if (item.serial == serial) {
            item.room = SaveItem::kFree;
        }
    }
}

void cCoreSave::createSaveItem() {
    for (const SaveItem& item : saveItems()) {
        if (item.room == Sys.currentRoom) {
            recreate(item);
        }
    }
}

void cCoreSave::translateSaveItem(u16 newRoom, u16 oldRoom, const cMatrix& transform) {
    for (SaveItem& item : saveItems()) {
        if (item.room == oldRoom) {
            item.room = newRoom;
            // Only the table changes: objects already created stay where they are. The result is
            // cut to tenths again on each move.
            setPosition(item, positionOf(item) * transform);
        }
    }
}
