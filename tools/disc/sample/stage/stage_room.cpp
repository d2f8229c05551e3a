// Room 0xf07, for tests and `--room f07`: a walled yard with one of each of the 47 stage objects, in rows. Its module
// works their controls in turn.
#include "disc/sample/rooms/stage_set.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/stage/stage_packs.h"

namespace disc {

namespace {

constexpr RoomId kStageRoom = 0xf07;
constexpr f32 kHalf = 26;
constexpr f32 kSpacing = 6.5f;
constexpr int kPerRow = 8;

bool isPane(eObjId id) {
    return id == 0x406 || id == 0x407 || id == 0x408 || id == 0x409 || id == 0x431;
}

}  // namespace

void addStageRoom(SampleDisc& disc) {
    SampleRoom& room = disc.room(kStageRoom);
    room.entries = {{{0, 0, -kHalf + 3}, 0}};
    StageSet set = testSquare(kHalf);
    set.addTo(room);
    room.package.add("EFF", stageRoomEffects());
    int placed = 0;
    for (eObjId id = 0x400; id <= 0x440; ++id) {
        if (stageObjectPack(id).empty()) {
            continue;
        }
        const f32 x = (static_cast<f32>(placed % kPerRow) - (kPerRow - 1) / 2.0f) * kSpacing;
        const f32 z = -kHalf + 9 + static_cast<f32>(placed / kPerRow) * kSpacing;
        room.objects.push_back(
            {.objId = id, .position = {x, isPane(id) ? 2.0f : 0.0f, z}, .breakKey = "ST" + std::to_string(placed)});
        ++placed;
    }
    // Nobody fights here, so the room's bank, which carries the sounds of all 47 objects, has the enemies' share too.
    addRoomSound(disc, kStageRoom, {.enemyHeapSize = 0x20000});
}

}  // namespace disc
