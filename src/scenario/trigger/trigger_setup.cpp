// Where a room's triggers come from: four chunks of its package, and the doors of its "JMP" chunk.
#include <cstdio>

#include "core/memory/heap.h"
#include "core/package.h"
#include "core/sys.h"
#include "platform/kernel/log.h"
#include "scenario/door/room_jump.h"
#include "scenario/trigger/trigger_manager.h"

namespace {

struct ChunkRow {
    std::string_view tag;
    u16 firstNumber;
    bool lastRecordFirst;  // in the order of the walk
};

// The order counts: `loadChunk` takes row 0 for the "SCA" chunk, and as a trigger goes in front of
// its list, at equal priority those of a later row are visited first.
constexpr ChunkRow kChunks[] = {
    {.tag = "SCA", .firstNumber = 0, .lastRecordFirst = false},
    {.tag = "MEH", .firstNumber = 0x80, .lastRecordFirst = true},
    {.tag = "SCI", .firstNumber = 0x100, .lastRecordFirst = false},
    {.tag = "SCL", .firstNumber = 0x180, .lastRecordFirst = false},
};

constexpr u8 kDoorPriority = 4;
constexpr u8 kMessagePriority = 1;
constexpr u8 kCheckPriority = 4;
constexpr f32 kDoorSize = 3;
// In steps of 2 degrees: 80 degrees to either side.
constexpr s8 kDoorFacingRange = 40;

void saturate(cArea& area) {
    for (f32* value : {&area.bottom, &area.height, &area.radius}) {
        *value = base::saturate(*value);
    }
    for (cArea::Corner& corner : area.corners) {
        corner = {base::saturate(corner.x), base::saturate(corner.z)};
    }
}

void buildDoor(cSceAtUnit& unit, const JumpRecord::Place& place, u8 jumpIndex) {
    unit.AtInit(eSceAt_id::Jump, eAreaHitType::Front | eAreaHitType::Facing, eAreaTrgType::Pressed, eActType::None);
    // The hero has to face against the place's own yaw. 90 gives 270, which wraps to -90 and is
    // stored as -45, in steps of 2 degrees; unwrapped, 135 would not fit in the signed byte.
    const s32 towards = place.yaw + 180;
    unit.yaw = static_cast<s8>((towards > 180 ? towards - 360 : towards) / 2);
    unit.facingRange = kDoorFacingRange;
    unit.AreaSet(PositionOf(place), kDoorSize, kDoorSize, eAreaType::Quad);
    // Only a door that a room places itself, in "SCA", may stop at the map.
    unit.setData(JumpTriggerData{.doorKind = kDoorKindDirect, .jumpIndex = jumpIndex});
}

// A trigger that is a prompt already keeps its own.
void makePrompt(cSceAtUnit& unit, eActType type, u8 priority) {
    if (!unit.trgType.has(eAreaTrgType::Prompt)) {
        // Of the record's own conditions just Once survives: Pressed | Once becomes Prompt | Once.
        unit.trgType = (unit.trgType & eAreaTrgType::Once) | eAreaTrgType::Prompt;
        unit.actType = type;
        // This ranks the prompt; the unit stays in the list that it was put in.
        unit.priority = priority;
    }
}

void setUpJump(cSceAtUnit& unit) {
    // With no condition left, `dispatch` never fires it, but it stays linked, so its hit bits
    // still follow the hero.
    if (unit.dataAs<JumpTriggerData>().locked == 1) {
        unit.trgType.reset();
        unit.actType = eActType::None;
        unit.priority = 0;
    } else {
        makePrompt(unit, eActType::Door, kDoorPriority);
    }
}

void setUpMessage(cSceAtUnit& unit) {
    makePrompt(unit, eActType::Check, kMessagePriority);
    if (const u16 camera = unit.dataAs<MessageTriggerData>().camera; camera != 0) {
        char name[16];
        // Camera 1 is "A00" and 13 is "A12".
        std::snprintf(name, sizeof name, "A%02d", camera - 1);
        unit.camera = SearchCameraData(name);
    }
}

void setUpByKind(cSceAtUnit& unit) {
    using enum eAreaTrgType;
    switch (unit.kind) {
        case eSceAt_id::Jump: setUpJump(unit); break;
        case eSceAt_id::Message: setUpMessage(unit); break;
        // `evaluate` empties what was published, so a marker or a block has to fire in each frame
        // that he is inside.
        case eSceAt_id::Marker: unit.trgType = Inside; break;
        case eSceAt_id::Block: unit.trgType = Inside | Enter | Leave; break;
        case eSceAt_id::Check: makePrompt(unit, eActType::Check, kCheckPriority); break;
        default: break;
    }
}

}  // namespace

// Forgets the old units without freeing them, so `roomRelease` has to come first. Doors are built
// after the chunks, to leave out those that a loaded trigger serves, and before the set-up by
// kind, which turns them into prompts. Triggers that a room module adds later don't pass through
// that set-up.
void cSceAtManager::setRoomData() {
    *this = {};
    for (u32 index = 0; index < kChunkCount; ++index) {
        loadChunk(index);
    }
    buildJumpTriggers();
    forEach(setUpByKind);
}

void cSceAtManager::roomRelease() {
    for (const std::span<cSceAtUnit> units : chunkUnits_) {
        cHeap::free(units.data());
    }
    std::ranges::for_each(jumpUnits_, cHeap::free);
    *this = {};
}

void cSceAtManager::loadChunk(u32 index) {
    const ChunkRow& row = kChunks[index];
    const Bytes chunk = SearchData(Sys.roomPackage, row.tag);
    if (!chunk) {
        return;
    }
    const auto header = chunk.read<TriggerChunkHeader>();
    if (header.version != TriggerChunkHeader::kVersion ||
        !chunk.hasArray(sizeof header, header.count, sizeof(TriggerRecord))) {
        platform::logBadData(chunk, "trigger chunk");
        return;
    }
    // The chunk counts as present even if none of its records can be used.
    hasScaChunk_ |= index == 0;

    const auto units = chunkUnits_[index] = MemDefalutHeapPtr->createArray<cSceAtUnit>(header.count);
    for (std::size_t pushed = 0; pushed < units.size(); ++pushed) {
        // `push` puts the newest first, so three records pushed as 2, 1, 0 are visited as 0, 1, 2;
        // "MEH" is pushed forwards and visited backwards.
        const std::size_t position = row.lastRecordFirst ? pushed : units.size() - 1 - pushed;
        const auto record = chunk.read<TriggerRecord>(sizeof header + position * sizeof(TriggerRecord));
        // `push` indexes the lists with the priority unchecked. A refused record leaves a default
        // unit in its place, unlinked.
        if (record.priority >= kScePriorityCount || base::toNumber(record.kind) >= kTriggerKindCount) {
            platform::logBadData(chunk, "trigger");
            continue;
        }
        cSceAtUnit& unit = units[position] = cSceAtUnit(record);
        // Number 5 of "SCI" becomes 0x105.
        unit.number += row.firstNumber;
        saturate(unit.area);
        push(unit, unit.priority);
    }
}

void cSceAtManager::buildJumpTriggers() {
    const u32 count = std::min(JumpRecordCount(), 256u);  // a trigger's index is one byte
    auto built = jumpUnits_.begin();
    // Records that are passed over don't use up one of the eight places.
    for (u32 index = 0; index < count && built != jumpUnits_.end(); ++index) {
        const JumpRecord jump = *FindJumpRecord(index);
        const bool isOnlyAnArrival = jump.room == Sys.currentRoom && jump.entry == index;
        if (isOnlyAnArrival || getJumpPointAt(index)) {
            continue;
        }
        cSceAtUnit* const unit = *built++ = MemDefalutHeapPtr->create<cSceAtUnit>();
        if (!unit) {
            return;
        }
        buildDoor(*unit, jump.trigger, static_cast<u8>(index));
        push(*unit, kDoorPriority);
    }
}
