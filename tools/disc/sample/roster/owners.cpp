// Room 0x201, beyond the works yard: the room of the riders' owners. The gunner's bearer, the passenger's
// bearer and the falconer with his tame bird wait at its south end, by the door; the rest of the room is the arena of
// the final boss, who floats with his shooting rider and twins on a ring of radius 26 round the origin.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/stage_set.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "enemy/creature/em32.h"
#include "rooms/r200.h"
#include "rooms/roster_cues.h"

namespace disc {

namespace {

using namespace roster;

// The ring and the final boss's body round it fit between the side walls and the north wall; the bearers' end lies
// south of it.
constexpr f32 kHalfWidth = 34;
constexpr f32 kNorthWall = 34;
constexpr f32 kSouthWall = -44;
constexpr f32 kWallHeight = 5;
// The final boss stands some seven units tall, far taller than the walls, and the bearers carry their riders on their
// shoulders: the camera stands farther back than elsewhere, looks at a point a little higher on the hero and tilts
// up a little, so that a figure taller than he keeps his head in the picture. Tilted farther, the eye would sink to the
// floor, and a higher point would push the hero down the picture.
constexpr f32 kUpwardPitch = -0.07f;
constexpr f32 kWideDistance = 8;
constexpr f32 kHighLook = 1.5f;

// The room's door, in its south wall, and where one arrives through it.
constexpr Stance kOwnersDoor{{0, 0, kSouthWall + 1}, kPi};
constexpr Stance kOwnersFromYard{kOwnersArrival, 0};

struct Owner {
    eObjId kind;
    cVec at;
};
// The bearers far enough apart that the hero meets them one at a time, and outside the ring; the final boss at his
// ring point. All face south, the boss toward his ring's centre. The falconer's bird is placed after him; the boss's
// set number is the one that the room's module watches.
constexpr Owner kOwners[] = {
    {0x264, {-6, 0, -37}},
    {0x265, {6, 0, -34}},
    {0x26a, {0, 0, 26}},
    {0x275, {-12, 0, -33}},
};
static_assert(kOwners[kFinalBoss].kind == 0x26a);

// A gruff voice for each number of a bank.
std::vector<EnemySound> voices(std::initializer_list<s16> numbers, f32 pitch) {
    std::vector<EnemySound> sounds;
    for (const s16 number : numbers) {
        const f32 hz = pitch * (1 + 0.06f * static_cast<f32>(number % 7));
        sounds.push_back({.numbers = {number},
                          .layers = {{Timbre::VowelO, hz, hz * 0.8f, 0.3f, 1, 0, 0.01f},
                                     {Timbre::Noise, hz * 2, hz * 1.5f, 0.15f, 0.3f, 0, 0.005f}},
                          .volume = 60});
    }
    return sounds;
}

void addBanks(SampleDisc& disc) {
    const auto add = [&](s32 kind, const std::vector<EnemySound>& sounds) {
        char path[32];
        std::snprintf(path, sizeof path, "se/em%02x.ses", static_cast<unsigned>(kind & 0xff));
        if (!disc.hasFile(path)) {
            addEnemyBank(disc, kind, sounds);
        }
    };
    for (const Owner& owner : kOwners) {
        add(owner.kind, {});
    }
    // The passengers and riders speak through their bearers; only the gunner has a bank of his own.
    add(0x263, voices({0, 10, 11, 12, 13, 14, 15, 16}, 140));
    add(cEm32::kTameKind, voices({0, 1, 2, 3, 4, 5}, 700));
}

}  // namespace

void addOwnersRoom(SampleDisc& disc) {
    SampleRoom& room = disc.room(kOwnersRoom);
    room.entries = {kOwnersFromYard};
    StageSet set(kAfternoon);
    set.ground(Material::Flagstones, {-kHalfWidth, 0, kSouthWall}, {kHalfWidth, 0, kNorthWall});
    // The walls go up in short lengths, so that their tiles' coordinates stay in range.
    constexpr f32 kWallLength = 12;
    const auto wall = [&](const cVec& low, const cVec& high) {
        set.piece().block(Material::Plaster, low, high).solid(low, high);
    };
    for (const f32 side : {-1.0f, 1.0f}) {
        const f32 x = side * kHalfWidth;
        for (f32 z = kSouthWall; z < kNorthWall; z += kWallLength) {
            wall({x - 0.2f, 0, z}, {x + 0.2f, kWallHeight, std::min(z + kWallLength, kNorthWall)});
        }
    }
    for (const f32 z : {kSouthWall, kNorthWall}) {
        for (f32 x = -kHalfWidth; x < kHalfWidth; x += kWallLength) {
            wall({x, 0, z - 0.2f}, {std::min(x + kWallLength, kHalfWidth), kWallHeight, z + 0.2f});
        }
    }
    set.addTo(room);
    // So that the final boss is seen whole from across the room and the riders' heads from beside their bearers.
    room.package.add("ACD", writeAreaCameras({.distance = kWideDistance,
                                              .pitch = kUpwardPitch,
                                              .easeRate = kUsualFraming.easeRate,
                                              .lookHeight = kHighLook}));
    for (u8 number = 0; number < std::size(kOwners); ++number) {
        const Owner& owner = kOwners[number];
        room.enemies.push_back(
            {.objId = owner.kind, .kind = owner.kind, .position = owner.at, .angle = kPi, .setNo = number});
    }
    const Owner& falconer = kOwners[std::size(kOwners) - 1];
    room.enemies.push_back({.objId = cEm32::kTameKind,
                            .kind = cEm32::kTameKind,
                            .position = falconer.at + cVec{0.5f, 1.5f, 0},
                            .angle = kPi,
                            .setNo = static_cast<u8>(std::size(kOwners))});
    addBanks(disc);
    addRoomSound(disc, kOwnersRoom, {.reverb = RoomReverb::Hall});

    // Back to the works yard, whose east door leads here (the works link the two).
    room.exits = {{.at = kOwnersDoor, .room = works::kYard, .arrival = kWorksYardFromOwners, .entry = 0}};
}

}  // namespace disc
