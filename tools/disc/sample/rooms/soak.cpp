// Room 0xf0c, for tests and `--room f0c`: a wide walled square in which the hero stands among as many main enemies as
// the enemy manager holds, 64, in five rings, for soaks of the enemies' logic.
#include "disc/formats/area_camera_writer.h"
#include "disc/sample/rooms/crowds.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"

namespace disc {

namespace {

using enum Material;

constexpr RoomId kSoakRoom = 0xf0c;
constexpr f32 kHalfWidth = 22;

// Five rings; 64 in all, the manager's limit.
constexpr FighterRing kRings[] = {{.radius = 4, .fighters = 8},
                                  {.radius = 7, .fighters = 10},
                                  {.radius = 10, .fighters = 12},
                                  {.radius = 14, .fighters = 16},
                                  {.radius = 18, .fighters = 18}};

}  // namespace

void addSoakRoom(SampleDisc& disc) {
    SampleRoom& room = disc.room(kSoakRoom);
    room.entries = {{{0, 0, 0}, 0}};
    room.enemies = ringsOfFighters(kRings, kGangOfEight, false);
    // Room for 64 bodies of about 36 parts each, and their objects.
    room.heaps.objectCount = 256;
    room.heaps.objectHeapSize = 0xc0000;
    room.heaps.partsCount = 4096;
    room.heaps.meshCount = 2048;
    StageSet set(kAfternoon);
    set.ground(Flagstones, {-kHalfWidth - 4, 0, -kHalfWidth - 4}, {kHalfWidth + 4, 0, kHalfWidth + 4});
    // Each side in four lengths, which keeps the walls' texture within its repeats.
    constexpr f32 kLength = kHalfWidth / 2;
    for (const f32 along : {-1.5f * kLength, -0.5f * kLength, 0.5f * kLength, 1.5f * kLength}) {
        addYardWall(set, {{along, 0, -kHalfWidth}}, kLength);
        addYardWall(set, {{along, 0, kHalfWidth}, kPi}, kLength);
        addYardWall(set, {{-kHalfWidth, 0, along}, kHalfPi}, kLength);
        addYardWall(set, {{kHalfWidth, 0, along}, -kHalfPi}, kLength);
    }
    set.addTo(room);
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    addRoomSound(disc, kSoakRoom, {});
}

}  // namespace disc
