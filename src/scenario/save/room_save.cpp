/*
 * Holds what rooms remember and selects the record that the current room works on. setRoom comes
 * first: it looks up the room's save slot, and the calls for enemies, broken objects and free
 * words then go through record(). Pointers handed out lead into the record itself, so writing
 * through them changes what is remembered.
 */
#include "scenario/save/room_save.h"

#include "core/sys.h"
#include "enemy/placement.h"
#include "scenario/room_table.h"

cRoomSave g_RoomSave;

namespace {

constexpr u16 kSharedSlot = 0;

// The shared record only outlasts its room for a continue.
bool isRemembered(u16 saveSlot) {
    return saveSlot != SceRoomEntry::kNoSaveSlot &&
           (saveSlot != kSharedSlot || Sys.gameFlags.has(GameFlag::Continuing));
}

bool isBrokenIn(const RoomRecord& record, u64 key) {
    const auto found = std::ranges::find(record.brokenObjects, key, &BrokenObject::key);
    // Key 0 marks a free entry, so the search can match one, and this test refuses it.
    return key != 0 && found != record.brokenObjects.end() && found->broken == 1;
}

}  // namespace

void cRoomSave::systemInit() {
    records = {};
    scratch_ = {};
    saveSlot_ = SceRoomEntry::kNoSaveSlot;
}

void cRoomSave::setRoom(u16 room) {
    saveSlot_ = FindRoomEntry(room).saveSlot;
    // Room 0x102 has slot 1 and keeps its record; 0x103 uses slot 0 and starts empty unless a
    // continue is under way.
    if (!isRemembered(saveSlot_)) {
        record() = {};
    }
}

void cRoomSave::setOmBreak(u64 key) {
    auto& entries = record().brokenObjects;
    // Once all 256 entries are taken, a further break goes unrecorded.
    const auto free = std::ranges::find(entries, u64{0}, &BrokenObject::key);
    if (key != 0 && free != entries.end()) {
        *free = {.key = key, .broken = 1};
    }
}

bool cRoomSave::isOmBreak(u64 key) {
    return isBrokenIn(record(), key);
}

bool cRoomSave::isOmBreakRoom(u16 room, u64 key) const {
    const u16 slot = FindRoomEntry(room).saveSlot;
    // Stages reuse slot numbers, as 0x102 and 0x204 do with slot 1, hence the stage test.
    // isRemembered must precede the indexing, because kNoSaveSlot lies beyond the array.
    return StageOf(room) == StageOf(Sys.currentRoom) && isRemembered(slot) && isBrokenIn(records[slot], key);
}

void cRoomSave::setEmSetNum(s32 count) {
    record().enemyCount = static_cast<u8>(count);
}

u32 cRoomSave::getEmSetNum() {
    return std::min<u32>(record().enemyCount, kMaxPlacements);
}

void cRoomSave::setEmSetData(u32 count, const EMS_RECORD* spawns) {
    const std::span taken(spawns, std::min(count, kMaxPlacements));
    // Clears the entries past the end of a shorter new list too.
    record().enemies = {};
    record().enemyCount = static_cast<u8>(taken.size());
    std::ranges::transform(taken, record().enemies.begin(), ToSavedPlacement);
}

EM_SET_SAVE* cRoomSave::getEmSetData(u32 index) {
    return index < getEmSetNum() ? &record().enemies[index] : nullptr;
}

EM_SET_SAVE* cRoomSave::searchEmSetData(s32 setNo) {
    for (EM_SET_SAVE& enemy : std::span(record().enemies).first(getEmSetNum())) {
        if (enemy.setNo == setNo && setNo != kNoSetNo) {
            return &enemy;
        }
    }
    return nullptr;
}

bool cRoomSave::markDead(u32 setNo, bool dead) {
    EM_SET_SAVE* const enemy = searchEmSetData(static_cast<s32>(setNo));
    if (enemy) {
        enemy->dead = dead;
    }
    return enemy != nullptr;
}

u32* cRoomSave::getFree(u32 index) {
    return index < record().freeWords.size() ? &record().freeWords[index] : nullptr;
}
