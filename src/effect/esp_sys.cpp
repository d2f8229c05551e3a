/*
 * Keeps the effect data blocks that are loaded, with a use count for each type, and answers
 * look-ups of their effect tables, textures and models. A block's tables go into a slot, its
 * models into the number table beside it, and both are dropped together on release. Room set-up
 * rebuilds all of this. Each updateSst then works out which areas the hero counts as inside, and
 * starts or kills the room's area-driven effects where the wanted state differs from
 * sstActiveMask.
 */
#include "effect/esp_sys.h"

#include "core/objects/player_place.h"
#include "core/package.h"
#include "effect/core/esp_pool.h"
#include "effect/emitter/emitter_pool.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "ui/layout/id_manager.h"

espSys EspSys;
espResTable EspResTable;

namespace {

constexpr s32 kFirstSstKey = 0x2200;
constexpr cVec kAreaProbe{0, 0.5f, 0};

// No bit for a number above 31.
constexpr u32 bit(u32 number) {
    // A shift by 32 or more would be undefined. The zero mask also means that an area-driven
    // effect numbered 32 or higher is never wanted.
    return number < 32 ? 1u << number : 0;
}

// Null when no slot has the type.
auto* findSlot(auto& slots, eEffDataType type) {
    const auto found = std::ranges::find(slots, type, &EFF_DATA_SLOT::type);
    return found != slots.end() ? &*found : nullptr;
}

}  // namespace

// ---- Resources

bool espResTable::regist(eEffDataType type, const ResourceList& list) {
    const auto number = static_cast<u32>(type);
    if (number >= kTypeCount || byType[number] != 0) {
        return false;
    }
    for (u32 i = 0; i < list.size(); ++i) {
        if (const std::optional<EffectResource> resource = list[i]) {
            byIndex[i] = {*resource, type};
            byType[number] |= u64{1} << i;
        }
    }
    return true;
}

void espResTable::release(eEffDataType type) {
    const auto number = static_cast<u32>(type);
    // Taking the mask out and leaving 0 lets the type be registered again. The step clears the
    // lowest set bit: 0b10100 empties entry 2, then entry 4, and ends.
    for (u64 left = number < kTypeCount ? std::exchange(byType[number], 0) : 0; left != 0; left &= left - 1) {
        byIndex[std::countr_zero(left)] = {};
    }
}

const espResTable::Entry& espResTable::entry(s32 index) const {
    // The cast turns a negative index into a huge one, so a single test covers both ends: -1
    // becomes 4294967295 and gives the empty entry.
    static const Entry kNone;
    return static_cast<u32>(index) < byIndex.size() ? byIndex[index] : kNone;
}

eEffDataType espResTable::typeOf(s32 index) const {
    return entry(index).type;
}

bool espResTable::getResource(s32 index, Bytes* model, Bytes* texture) const {
    *model = entry(index).resource.model;
    *texture = entry(index).resource.textures;
    return typeOf(index) != eEffDataType::Invalid;
}

bool espResTable::getResourceSub(s32 index, s32 sub, Bytes* item) const {
    *item = entry(index).resource.subList[sub];
    return static_cast<bool>(*item);
}

// ---- Blocks

void espSys::init() {
    allKill();
    *this = {};
    // The table's regist refuses a type that still has resources, so it is emptied before the
    // blocks go in again.
    EspResTable = {};

    const Bytes core = SearchData(Sys.coreDat, "EFF", 0);
    effDataRegist(eEffDataType::Core, core);
    effDataRegist(eEffDataType::Enemy, SearchData(Sys.coreDat, "EFF", 1));
    effDataRegist(eEffDataType::Debug, core);
    if (const Bytes room = SearchData(Sys.roomPackage, "EFF")) {
        effDataRegist(eEffDataType::Room, room);
    }
    ssdData = SstList::bind(SearchData(Sys.roomPackage, "SSD"));
    earData = BindEffectAreas(SearchData(Sys.roomPackage, "EAR"));
}

void espSys::allKill() {
    EmitterAllKill();
    EspAllKill();
    // They lie in the room package, and a card screen may still run the effects after that has gone.
    ssdData = {};
    earData = {};
}

bool espSys::effDataRegist(eEffDataType type, Bytes block) {
    // Free slots carry Invalid, so letting it through would match one of them below and count a
    // use on it.
    if (type == eEffDataType::Invalid) {
        return false;
    }
    if (EFF_DATA_SLOT* known = findSlot(dataSlot, type)) {
        ++known->useCount;
        return true;
    }
    EFF_DATA_SLOT* slot = findSlot(dataSlot, eEffDataType::Invalid);
    if (!slot) {
        return false;
    }
    const EffectBlock data = EffectBlock::bind(block);
    *slot = {.type = type, .estTable = data.estTable, .t32Table = data.t32Table, .useCount = 1};
    EspResTable.regist(type, data.resources);
    return true;
}

bool espSys::effDataRelease(eEffDataType type, ReleaseMode mode) {
    EFF_DATA_SLOT* slot = type != eEffDataType::Invalid ? findSlot(dataSlot, type) : nullptr;
    // The use is taken off in either mode. With two uses, LastUse leaves one and keeps the slot,
    // while Always goes on and frees it.
    if (!slot || (--slot->useCount > 0 && mode == ReleaseMode::LastUse)) {
        return false;
    }
    EspResTable.release(type);
    KillEffectType(type, eEspEraseMode::Both);
    EspForgetBlock(type);
    *slot = {};
    return true;
}

EstData espSys::getEstData(eEffDataType type, eEffId id) const {
    if (type == eEffDataType::AreaDriven) {
        return ssdData.find(id);
    }
    const EFF_DATA_SLOT* slot = findSlot(dataSlot, type);
    // Effect ids count from 1: id 1 reads table entry 0.
    return slot ? slot->estTable[static_cast<u32>(id) - 1] : Bytes();
}

Bytes espSys::getEffT32Addr(eEffDataType type, s32 index) const {
    if (type == eEffDataType::Layout) {
        return IDSys->getTexAddr(eIdData::System, index);
    }
    const EFF_DATA_SLOT* slot = findSlot(dataSlot, type);
    return slot ? slot->t32Table[index] : Bytes();
}

// ---- Area-driven effects

void espSys::sstClearSetFlag() {
    KillEffectGroup(EffectFlag::AreaDriven, eEspEraseMode::Both);
    // Without this, switchSst would take the killed effects for running ones and leave them off.
    sstActiveMask = 0;
}

void espSys::updateSst() {
    inFlaggedArea = false;
    if (!earData.empty()) {
        testAreas();
    }
    for (u32 i = 0; i < ssdData.size(); ++i) {
        const SSD_ENTRY entry = ssdData.entry(i);
        switchSst(entry.number, isSstWanted(entry));
    }
}

void espSys::testAreas() {
    // Cleared before the hero is looked up, so without one no area counts, not even an inverted
    // one.
    areaInsideMask = 0;
    pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    const cVec probe = *hero->getPos() + kAreaProbe;
    for (const EAR_AREA& record : earData) {
        const bool inverted = record.flags.has(EffectAreaFlag::Inverted);
        if (record.area.HitCheck(probe) != inverted) {
            areaInsideMask |= bit(record.areaBit);
            inFlaggedArea |= !inverted && record.flags.has(EffectAreaFlag::Flagged);
        }
    }
}

bool espSys::isSstWanted(const SSD_ENTRY& entry) const {
    const SstFlag notHere = g_EmManage.DarkWorldCk() ? SstFlag::NotInDarkWorld : SstFlag::NotInNormalWorld;
    if (entry.flags.has(notHere) || (sstSetMask & bit(entry.number)) == 0) {
        return false;
    }
    return entry.areaBit == SSD_ENTRY::kAnywhere || (areaEnableMask & areaInsideMask & bit(entry.areaBit)) != 0;
}

void espSys::switchSst(u16 number, bool on) {
    // Acts on a change alone, so the flip below sets or clears as asked. Number 5 turns bit 0x20
    // on and starts under key 0x2205, which the kill later uses to find it.
    if (on == ((sstActiveMask & bit(number)) != 0)) {
        return;
    }
    sstActiveMask ^= bit(number);
    if (on) {
        tagEFF_PARAM param;
        param.flags = EffectFlag::AreaDriven;
        SetEffect(eEffDataType::AreaDriven, number, nullptr, &param, kFirstSstKey + number);
    } else {
        KillEffect(nullptr, kFirstSstKey + number);
    }
}
