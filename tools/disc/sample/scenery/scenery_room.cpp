// Room 0xf06, for tests and `--room f06`: a walled yard with one of each piece of numbered scenery, in rows.
#include "disc/sample/rooms/stage_set.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "roomobj/scenery/breakables.h"
#include "roomobj/scenery/structures.h"
#include "roomobj/scenery/thin_members.h"

namespace disc {

namespace {

constexpr RoomId kSceneryRoom = 0xf06;
constexpr f32 kHalf = 30;
constexpr f32 kSpacing = 6;
constexpr int kPerRow = 10;

std::vector<eObjId> everyPiece() {
    std::vector<eObjId> ids;
    for (const ThinRow& row : kThinRows) {
        ids.push_back(row.id);
    }
    for (const BreakableRow& row : kBreakableRows) {
        ids.push_back(row.id);
    }
    for (const StructureRow& row : kStructureRows) {
        ids.push_back(row.id);
    }
    ids.push_back(0x32d);
    ids.push_back(0x31f);
    std::ranges::sort(ids);
    return ids;
}

}  // namespace

void addSceneryRoom(SampleDisc& disc) {
    SampleRoom& room = disc.room(kSceneryRoom);
    room.entries = {{{0, 0, -kHalf + 3}, 0}};
    StageSet set = testSquare(kHalf);
    set.addTo(room);
    // Its pieces' sounds make a bank of its own, which needs the room's share of sound memory that this sets.
    addRoomSound(disc, kSceneryRoom, {});
    const std::vector<eObjId> ids = everyPiece();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const f32 x = (static_cast<f32>(i % kPerRow) - (kPerRow - 1) / 2.0f) * kSpacing;
        const f32 z = -kHalf + 8 + static_cast<f32>(i / kPerRow) * kSpacing;
        // Panes hang from their top.
        const bool hangs = thinRow(ids[i]).id == ids[i] && thinRow(ids[i]).base == SceneryBase::Glass;
        room.objects.push_back(
            {.objId = ids[i], .position = {x, hangs ? 2.0f : 0.0f, z}, .breakKey = "SC" + std::to_string(i)});
    }
}

}  // namespace disc
