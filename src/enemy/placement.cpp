/*
 * Turns a room's placement chunk into save entries and spawns enemies from them. readEmData checks
 * and copies the chunk once; after that the recorded flag makes it skip the chunk. setEmAll loads
 * the data of the living entries, then creates those not held back. The update methods write into
 * the same entries, so a change shows at the next spawn. Apart from these, carry holds up to two
 * demons that storeCarry notes down and entryCarry brings back, and the kind brought back steers
 * loadDemonData.
 */
#include "enemy/placement.h"

#include "core/random.h"
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "enemy/enemy_ids.h"
#include "platform/kernel/log.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "scenario/scenario.h"

cEmSetParam g_EmSet;

namespace {

constexpr u8 kCarriedPattern = 30;
constexpr RoomId kRoomWithoutDemons = 0x506;

struct RoomDemon {
    RoomId room;
    eObjId kind;
};

constexpr RoomDemon kRoomDemons[] = {
    {0x600, EmId::HeavyDemon}, {0x604, EmId::HeavyDemon}, {0x702, EmId::HeavyDemon},
    {0x801, EmId::EliteDemon}, {0x409, EmId::GiantDemon}, {0x802, EmId::GiantDemon},
};

// Steps of 0.05: 1.23 is stored as 24 and read back as 1.2. An s16 reaches about 1638 units either
// way.
void savePosition(EM_SET_SAVE& entry, const cVec& position) {
    entry.x = base::toInt<s16>(position.x * 20);
    entry.y = base::toInt<s16>(position.y * 20);
    entry.z = base::toInt<s16>(position.z * 20);
}

// Radians in, whole degrees out: 1.0 becomes 57, which entrySetData turns back into about 0.995.
void saveAngle(EM_SET_SAVE& entry, f32 angle) {
    entry.angle = base::toInt<s16>(angle * 57.2958f);
}

cVec positionOf(const EM_SET_SAVE& entry) {
    return {entry.x * 0.05f, entry.y * 0.05f, entry.z * 0.05f};
}

eObjId enemyId(u8 lowByte) {
    return EmId::First + lowByte;
}

bool roomIsRecorded() {
    return g_RoomSave.record().flags.has(RoomRecord::Flag::EnemiesRecorded);
}

// Changes the entry with that set number, if there is one.
template <typename Change>
void update(u32 setNo, Change change) {
    // kNoSetNo is turned away before the search, since several enemies may share it.
    if (EM_SET_SAVE* entry = setNo < kNoSetNo ? g_RoomSave.searchEmSetData(static_cast<s32>(setNo)) : nullptr) {
        change(*entry);
    }
}

template <typename Visit>
void forEachLiving(Visit visit) {
    for (u32 index = 0; index < g_RoomSave.getEmSetNum(); ++index) {
        if (const EM_SET_SAVE* entry = g_RoomSave.getEmSetData(index); entry && !entry->dead) {
            visit(*entry);
        }
    }
}

}  // namespace

EM_SET_SAVE ToSavedPlacement(const EMS_RECORD& record) {
    EM_SET_SAVE entry{.flags = record.flags,
                      .param = record.param,
                      .pattern = record.pattern,
                      .variant = record.variant,
                      .kind = record.kind,
                      .setNo = record.setNo};
    // dead and vital keep their defaults of 0, so a fresh entry is alive and has no recorded
    // vital.
    savePosition(entry, {record.x, record.y, record.z});
    saveAngle(entry, record.angle);
    return entry;
}

void cEmSetParam::roomInit() {
    clearCarry();
}

void cEmSetParam::setEmData(Bytes chunk) {
    if (readEmData(chunk)) {
        setEmAll();
    }
}

void cEmSetParam::rewriteDataSet(Bytes chunk) {
    // With the flag still set, readEmData would return early and keep the old entries. If the new
    // chunk is absent or malformed, the flag stays clear and setEm brings nobody in.
    g_RoomSave.record().flags.clear(RoomRecord::Flag::EnemiesRecorded);
    readEmData(chunk);
}

// True when the room's record has entries to spawn from.
bool cEmSetParam::readEmData(Bytes chunk) {
    if (roomIsRecorded() || !chunk) {
        // Covers two cases: a recorded room answers true without a look at the chunk, an
        // unrecorded one without a chunk answers false.
        return roomIsRecorded();
    }
    const auto header = chunk.tryRead<EMS_HEADER>();
    const u32 count = header ? std::min(header->count, kMaxPlacements) : 0;
    // The count is capped before the size check, so a header that says 100 is checked and read as
    // 64, the size of the array below.
    if (!header || header->magic != kEmsMagic || !chunk.hasArray(sizeof(EMS_HEADER), count, sizeof(EMS_RECORD))) {
        platform::logBadData(chunk, "enemy placements");
        return false;
    }
    // Set only after the checks, so a malformed chunk does not mark the room. A valid chunk with
    // no entries does.
    g_RoomSave.record().flags.set(RoomRecord::Flag::EnemiesRecorded);
    if (count == 0) {
        g_RoomSave.setEmSetNum(0);
        return false;
    }
    std::array<EMS_RECORD, kMaxPlacements> records;
    for (u32 index = 0; index < count; ++index) {
        records[index] = chunk.read<EMS_RECORD>(sizeof(EMS_HEADER) + index * sizeof(EMS_RECORD));
    }
    g_RoomSave.setEmSetData(count, records.data());
    clearCarry();
    return true;
}

void cEmSetParam::setEmAll() {
    // The exchange uses up the request: this call spawns nothing, the next one works as usual.
    if (std::exchange(stopOnce, false)) {
        return;
    }
    // Everything is loaded now, so that an enemy who appears later does not stall the game.
    bool anyFighter = false;
    // Held-back entries are loaded too, since setEm may bring them in during play.
    forEachLiving([&](const EM_SET_SAVE& entry) {
        const eObjId kind = enemyId(entry.kind);
        LoadEnemyData(kind, enemyId(entry.variant), entry.param);
        anyFighter |= kind < EmId::FirstCivilian && kind != EmId::Indestructible;
    });
    // entryCarry must stand first: behind anyFighter, the short circuit would leave carried demons
    // unspawned. It also sets carriedKind, which loadDemonData reads.
    if (entryCarry() || anyFighter) {
        loadDemonData();
    }
    forEachLiving([&](const EM_SET_SAVE& entry) {
        if (!entry.flags.has(EmSetFlag::HeldBack)) {
            spawnWounded(entry);
        }
    });
}

cEmBase* cEmSetParam::setEm(u8 setNo) {
    cEmBase* enemy = nullptr;
    update(setNo, [&](EM_SET_SAVE& entry) {
        if (roomIsRecorded() && !entry.dead && !g_EmManage.GetEm(setNo)) {
            // Cleared in the saved entry before the spawn, so the order carries the new flags and
            // a later setEmAll includes this enemy.
            entry.flags.clear(EmSetFlag::HeldBack);
            enemy = entrySetData(entry);
        }
    });
    return enemy;
}

cEmBase* cEmSetParam::entrySetData(const EM_SET_SAVE& entry) {
    const SET_EM_DATA order{
        .kind = enemyId(entry.kind),
        .pos = positionOf(entry),
        .angle = entry.angle * 0.0174533f,
        .flags = entry.flags,
        .variant = enemyId(entry.variant),
        .param = entry.param,
        .pattern = entry.pattern,
        .setNo = entry.setNo,
    };
    return g_EmManage.EntryEm(&order);
}

bool cEmSetParam::spawnWounded(const EM_SET_SAVE& entry) {
    cEmBase* enemy = entrySetData(entry);
    // A vital of 0 means none was recorded, and the enemy keeps the one it was created with. A
    // recorded 300 is cut to 250 if that is the maximum.
    if (enemy && entry.vital > 0) {
        enemy->vital = std::min(entry.vital, enemy->vitalMax);
    }
    return enemy != nullptr;
}

void cEmSetParam::updateSetDataPos(u32 setNo, const cVec& position) {
    update(setNo, [&](EM_SET_SAVE& entry) { savePosition(entry, position); });
}

void cEmSetParam::updateSetDataRot(u32 setNo, f32 angle) {
    update(setNo, [&](EM_SET_SAVE& entry) { saveAngle(entry, angle); });
}

void cEmSetParam::updateSetDataAppPattern(u32 setNo, u8 pattern) {
    update(setNo, [&](EM_SET_SAVE& entry) { entry.pattern = pattern; });
}

void cEmSetParam::updateSetDataFlag(u32 setNo, Flags<EmSetFlag> flags) {
    update(setNo, [&](EM_SET_SAVE& entry) { entry.flags = flags; });
}

void cEmSetParam::updateSetDataVital(u32 setNo, s32 vital) {
    // Clamped to what the entry's s16 can hold: 40000 is stored as 32767.
    update(setNo, [&](EM_SET_SAVE& entry) { entry.vital = static_cast<s16>(std::clamp(vital, 0, INT16_MAX)); });
}

cVec cEmSetParam::getSetDataPos(u32 setNo) const {
    cVec position;
    update(setNo, [&](EM_SET_SAVE& entry) { position = positionOf(entry); });
    return position;
}

void cEmSetParam::saveVital(const cEmBase& enemy) {
    if (enemy.setNo < kMaxPlacements) {
        // An enemy at 0 is stored as 1, because a stored 0 would read as not recorded. Death is
        // kept in the entry's dead field instead.
        updateSetDataVital(enemy.setNo, std::max<s32>(enemy.vital, 1));
    }
}

// The names cross: the record's kind is the enemy's objId, and its variant is the enemy's kind.
// kNoSetNo doubles as the nonzero mark of a slot in use.
void cEmSetParam::storeCarry(const cEmBase& enemy) {
    const bool isCarried = enemy.objId == EmId::EliteDemon || enemy.objId == EmId::GiantDemon;
    // A slot with set number 0 is free. With both taken, find gives the end and the demon is not
    // stored.
    const auto record = std::ranges::find(carry, 0, &EM_SET_SAVE::setNo);
    if (g_Sce->extraGame || !isCarried || enemy.vital < 1 || record == carry.end()) {
        return;
    }
    *record = {.flags = enemy.setData.flags,
               .param = enemy.setData.param,
               .pattern = kCarriedPattern,
               .variant = static_cast<u8>(enemy.kind),
               .kind = static_cast<u8>(enemy.objId),
               .setNo = kNoSetNo,
               .vital = enemy.vital};
    savePosition(*record, *enemy.pos);
    saveAngle(*record, enemy.rot.y);
}

bool cEmSetParam::entryCarry() {
    bool spawned = false;
    for (EM_SET_SAVE& record : carry) {
        if (record.setNo != 0 && !g_Sce->extraGame) {
            spawned |= spawnWounded(record);
            // Outlives the slot, which is freed on the next line, because loadDemonData needs it
            // afterwards. With two records the later one decides.
            carriedKind = enemyId(record.kind);
            record.setNo = 0;
        }
    }
    return spawned;
}

// The records last through an extra game's own room and the way back, and no longer.
void cEmSetParam::clearCarry() {
    if (!Sys.gameFlags.has(GameFlag::BackFromExtraGame) && !g_Sce->extraGame) {
        carry = {};
        carriedKind = kNoObjId;
    }
}

// One kind of demon may appear in a room.
void cEmSetParam::loadDemonData() {
    if (Sys.currentRoom == kRoomWithoutDemons) {
        return;
    }
    // The order of choice is the carried kind, the room's fixed kind, a one in four chance of the
    // giant from stage 5 and level 3 on, and otherwise the elite. Room 0x604 thus gets the heavy
    // demon unless another kind was carried in.
    eObjId kind = EmId::EliteDemon;
    const RoomDemon* fixed = std::ranges::find(kRoomDemons, Sys.currentRoom, &RoomDemon::room);
    if (carriedKind == EmId::EliteDemon || carriedKind == EmId::HeavyDemon || carriedKind == EmId::GiantDemon) {
        kind = carriedKind;
    } else if (fixed != std::end(kRoomDemons)) {
        kind = fixed->kind;
    } else if (StageOf(Sys.currentRoom) >= 5 && irand() % 4 == 0 && CoreSave.getGameLevel() >= 3) {
        kind = EmId::GiantDemon;
    }
    LoadEnemyData(kind, kind, 0);
}
