// Readers for the two sources of jump targets: the room jump table, and the current room's "JMP" chunk.
#pragma once

#include "base/bytes.h"
#include "object/math/vec.h"
#include "scenario/door/jump_format.h"

class cRoomJump {
public:
    cRoomJump();  // views the table that the game has loaded
    explicit cRoomJump(Bytes table) : table_(table) {}

    void setTblAddr(Bytes table) { table_ = table; }

    std::optional<RoomJumpRoom> findRoom(u16 room) const;
    // With the yaw in radians.
    std::optional<RoomJumpPosition> getEntry(u16 room, u8 entry) const;

    // Makes the entry the place of the next room set-up; all zero when the table lacks it. `out` gets the yaw in w.
    void setNextPos(u16 room, u8 entry, cVec* out = nullptr) const;

private:
    Bytes table_;
};

u32 JumpRecordCount();
std::optional<JumpRecord> FindJumpRecord(u32 index);

constexpr cVec PositionOf(const JumpRecord::Place& place) {
    return {place.x * 0.01f, place.y * 0.01f, place.z * 0.01f};
}
