// What each room of the sample disc places is there when the room starts, however many kinds it holds.
#include <set>

#include "core/objects/object_list.h"
#include "core/package.h"
#include "object/obj.h"
#include "roomobj/om_format.h"
#include "scenario/door/room_jump.h"
#include "support/program.h"
#include "support/whole_game.h"

namespace {

// Reads the current room's placements straight from the "OMS" chunk of its package. The result is
// a multiset because a kind placed twice must count twice. A chunk too short for a header gives an
// empty set, and a record that does not fit is skipped.
std::multiset<eObjId> placedObjects() {
    std::multiset<eObjId> placed;
    const Bytes chunk = SearchData(Sys.roomPackage, "OMS");
    const auto header = chunk.tryRead<OMS_HEADER>(0);
    if (!header) {
        return placed;
    }
    // The header's version decides where the records begin, so it has to be read before any of
    // them.
    const u32 first = header->version >= kOmsVersionWithKeys ? kOmsRecordsAtV2 : kOmsRecordsAtV0;
    for (u32 i = 0; i < header->count; ++i) {
        if (const auto record = chunk.tryRead<OMS_RECORD>(first + i * sizeof(OMS_RECORD))) {
            // The stage flag picks the range that the number is put into: number 0x12 gives 0x412
            // with the flag and 0x312 without it.
            placed.insert(static_cast<eObjId>((record->kindFlags & kOmsStageObject ? 0x400 : 0x300) | record->number));
        }
    }
    return placed;
}

TEST(Placements, EveryPlacedObjectLivesWhenItsRoomStarts) {
    constexpr RoomId kRooms[] = {0x100, 0x102, 0x105, 0x101, 0x200, 0x202, 0x608, 0xf06, 0xf07, 0xf08, 0xf09};
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        for (const RoomId room : kRooms) {
            SCOPED_TRACE(testing::Message() << "room 0x" << std::hex << room);
            cVec entry;
            // Fills `entry` with the arrival place, its `w` being the heading, so this has to come
            // before `enterRoom`.
            cRoomJump().setNextPos(room, 0, &entry);
            game.enterRoom(room, {entry.x, entry.y, entry.z}, entry.w);
            std::multiset<eObjId> living;
            for (const cObj* object : objArray) {
                living.insert(object->objId);
            }
            const std::multiset<eObjId> placed = placedObjects();
            // The set visits each kind once. A room may hold more of a kind than it places, but
            // not fewer: two placed need at least two living.
            for (const eObjId id : std::set<eObjId>(placed.begin(), placed.end())) {
                EXPECT_GE(living.count(id), placed.count(id)) << std::hex << "object 0x" << id;
            }
        }
    });
}

}  // namespace
