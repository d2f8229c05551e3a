/*
 * Writes the exits of a room and the table of entry positions for all rooms. Exits are stored as
 * rounded whole numbers, while the table keeps floats and lets each room point to its run in one
 * shared list of positions.
 */
#include "disc/formats/jump_writer.h"

#include <stdexcept>

#include "scenario/door/jump_format.h"

namespace disc {

namespace {

JumpRecord::Place placeOf(const cVec& pos, f32 heading) {
    const auto rounded = [](f32 value) { return base::toInt<s16>(std::round(value)); };
    // Hundredths of a unit and whole degrees: 1.234 is stored as 123. In 16 bits a coordinate
    // reaches only to about 327 units either way.
    return {rounded(pos.x * 100), rounded(pos.y * 100), rounded(pos.z * 100),
            rounded(Adjust_theta(heading) / base::radians(1))};
}

}  // namespace

Blob writeJumps(const std::vector<RoomExit>& exits) {
    ByteWriter out;
    out.put(static_cast<u32>(exits.size()));
    for (const RoomExit& exit : exits) {
        // `at` faces the door, so the trigger gets the opposite heading, half a turn on.
        out.put(JumpRecord{.target = placeOf(exit.arrival.pos, exit.arrival.heading),
                           .room = exit.room,
                           .entry = exit.entry,
                           .trigger = placeOf(exit.at.pos, exit.at.heading + kPi)});
    }
    return out.take();
}

Blob writeRoomJumpTable(const std::map<u16, std::vector<Stance>>& rooms) {
    const auto roomCount = static_cast<u32>(rooms.size());
    ByteWriter out;
    out.put(
        RoomJumpHeader{.roomCount = roomCount,
                       .positionOffset = static_cast<u32>(sizeof(RoomJumpHeader) + roomCount * sizeof(RoomJumpRoom))});
    // Gathered apart, because all room records must come before the first position.
    std::vector<RoomJumpPosition> positions;
    for (const auto& [room, entries] : rooms) {
        // Tested before the casts below, since a room's count and first index are single bytes.
        if (positions.size() + entries.size() > 255) {
            throw std::invalid_argument("too many entries for the room jump table");
        }
        // The first index is the number of positions before this room: rooms with 3 and 2 entries
        // start at 0 and 3.
        out.put(RoomJumpRoom{room, static_cast<u8>(entries.size()), static_cast<u8>(positions.size())});
        for (const Stance& entry : entries) {
            positions.push_back({entry.pos.x, entry.pos.y, entry.pos.z, Adjust_theta(entry.heading)});
        }
    }
    out.putAll(positions);
    return out.take();
}

}  // namespace disc
