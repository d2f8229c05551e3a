// Writes a room's "JMP" chunk and the room jump table.
#pragma once

#include <map>

#include "disc/formats/byte_writer.h"
#include "object/math/vec.h"

namespace disc {

// Where the hero stands, and his heading in radians.
struct Stance {
    cVec pos{};
    f32 heading = 0;
};

// The game puts a door prompt at each of the first eight, unless its room is its own and its entry is its index.
struct RoomExit {
    Stance at;  // on the floor, facing the door
    u16 room = 0;
    Stance arrival;
    u8 entry = 0;
};

Blob writeJumps(const std::vector<RoomExit>& exits);

// The entries of each room, by their number.
Blob writeRoomJumpTable(const std::map<u16, std::vector<Stance>>& rooms);

}  // namespace disc
