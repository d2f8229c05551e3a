// Room 0xf08, for tests and `--room f08`: two hundred plain props standing still in rows, to see what still objects
// cost a frame.
#include "disc/sample/rooms/stage_set.h"
#include "disc/sample/sample_disc.h"

namespace disc {

namespace {

constexpr RoomId kStillRoom = 0xf08;
constexpr eObjId kPlainProp = 0x315;
constexpr int kRows = 10;
constexpr int kPerRow = 20;
constexpr f32 kSpacing = 2.2f;
constexpr f32 kHalf = 26;

}  // namespace

void addStillPropsRoom(SampleDisc& disc) {
    SampleRoom& room = disc.room(kStillRoom);
    room.entries = {{{0, 0, -kHalf + 3}, 0}};
    room.heaps.objectCount = 256;
    room.heaps.objectHeapSize *= 2;
    StageSet set = testSquare(kHalf);
    set.addTo(room);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kPerRow; ++column) {
            const f32 x = (static_cast<f32>(column) - (kPerRow - 1) / 2.0f) * kSpacing;
            const f32 z = -kHalf + 8 + static_cast<f32>(row) * kSpacing;
            room.objects.push_back({.objId = kPlainProp, .position = {x, 0, z}});
        }
    }
}

}  // namespace disc
