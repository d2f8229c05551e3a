/*
 * Looks up jump targets in loaded game data. A table lookup goes from the room number to its row
 * and from the row to a position, and setNextPos writes the result to Sys. The chunk lookups read
 * Sys.roomPackage anew on each call.
 */
#include "scenario/door/room_jump.h"

#include "core/package.h"
#include "core/sys.h"
#include "platform/kernel/log.h"

namespace {

// The records of the room's "JMP" chunk, exactly.
Bytes jumpRecords() {
    const Bytes chunk = SearchData(Sys.roomPackage, "JMP");
    const Bytes records = chunk.sub(sizeof(u32), chunk.read<u32>() * sizeof(JumpRecord));
    if (chunk && !records) {
        platform::logBadData(chunk, "jump chunk");
    }
    return records;
}

}  // namespace

cRoomJump::cRoomJump() : table_(Sys.roomJmpTbl) {}

std::optional<RoomJumpRoom> cRoomJump::findRoom(u16 room) const {
    const auto rooms = table_.array<RoomJumpRoom>(sizeof(RoomJumpHeader), table_.read<RoomJumpHeader>().roomCount);
    const auto found = std::ranges::find(rooms, room, &RoomJumpRoom::room);
    return found != rooms.end() ? std::optional(*found) : std::nullopt;
}

// A room's entries lie together from firstPosition on: with firstPosition 5, entry 2 is position
// 7, 336 bytes past positionOffset. A stored yaw of 90 exceeds pi, so it counts as degrees and
// comes out as about 1.571.
std::optional<RoomJumpPosition> cRoomJump::getEntry(u16 room, u8 entry) const {
    const auto found = findRoom(room);
    if (!found || entry >= found->entryCount) {
        return std::nullopt;
    }
    const Bytes positions = table_.from(table_.read<RoomJumpHeader>().positionOffset);
    auto position = positions.tryRead<RoomJumpPosition>((found->firstPosition + entry) * sizeof(RoomJumpPosition));
    if (!position) {
        platform::logBadData(table_, "room jump position");
        return std::nullopt;
    }
    for (f32* value : {&position->x, &position->y, &position->z, &position->yaw}) {
        *value = base::saturate(*value);
    }
    if (std::fabs(position->yaw) > kPi) {
        position->yaw = base::radians(position->yaw);
    }
    return position;
}

void cRoomJump::setNextPos(u16 room, u8 entry, cVec* out) const {
    // A missing entry still sets nextRoom to the requested room.
    const RoomJumpPosition position = getEntry(room, entry).value_or(RoomJumpPosition{});
    Sys.nextPos = {position.x, position.y, position.z};
    Sys.nextAngle = position.yaw;
    Sys.nextRoom = room;
    Sys.nextDoor = 0;
    if (out) {
        *out = {position.x, position.y, position.z, position.yaw};
    }
}

u32 JumpRecordCount() {
    return static_cast<u32>(jumpRecords().size() / sizeof(JumpRecord));
}

// The view ends with the last record, so with 3 records index 3 would start at byte 60 and yields
// no value.
std::optional<JumpRecord> FindJumpRecord(u32 index) {
    return jumpRecords().tryRead<JumpRecord>(index * sizeof(JumpRecord));
}
