// Room 0xf0e, for tests and `--room f0e`: a small walled yard in which the hero stands five paces from one of the
// carriers who light their own fuse once they are badly hurt and run at him, kind 0x249.
#include "disc/formats/area_camera_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"

namespace disc {

namespace {

using enum Material;

constexpr RoomId kFuseYard = 0xf0e;
constexpr f32 kHalfWidth = 8;

}  // namespace

void addFuseYard(SampleDisc& disc) {
    SampleRoom& room = disc.room(kFuseYard);
    room.entries = {{{0, 0, 0}, 0}};
    room.enemies = {{.objId = 0x20a, .kind = 0x249, .position = {0, 0, 5}, .angle = kPi, .setNo = 0}};
    StageSet set(kAfternoon);
    set.ground(Flagstones, {-kHalfWidth - 4, 0, -kHalfWidth - 4}, {kHalfWidth + 4, 0, kHalfWidth + 4});
    // Each side in two lengths, which keeps the walls' texture within its repeats.
    for (const f32 along : {-kHalfWidth / 2, kHalfWidth / 2}) {
        addYardWall(set, {{along, 0, -kHalfWidth}}, kHalfWidth);
        addYardWall(set, {{along, 0, kHalfWidth}, kPi}, kHalfWidth);
        addYardWall(set, {{-kHalfWidth, 0, along}, kHalfPi}, kHalfWidth);
        addYardWall(set, {{kHalfWidth, 0, along}, -kHalfPi}, kHalfWidth);
    }
    set.addTo(room);
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    addRoomSound(disc, kFuseYard, {});
}

}  // namespace disc
