// Room 0x201, beyond the hall of posed figures: the room of the riders' owners. The gunner's bearer, the passenger's
// bearer, the final boss with his shooting rider and twins, and the falconer with his tame bird stand along it.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/stage_set.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "enemy/creature/em32.h"
#include "rooms/roster_cues.h"

namespace disc {

namespace {

using namespace roster;

constexpr f32 kHalfWidth = 8;
constexpr f32 kHalfLength = 12;

// The hall's second door, in its north wall, and where one arrives through it on either side.
constexpr Stance kHallNorthDoor{{0, 0, 11}, 0};
constexpr Stance kHallFromOwners{{0, 0, 9.5f}, kPi};
constexpr Stance kOwnersDoor{{0, 0, -kHalfLength + 1}, kPi};
constexpr Stance kOwnersFromHall{{0, 0, -kHalfLength + 2.5f}, 0};

struct Owner {
    eObjId kind;
    cVec at;
};
// Far enough apart that the hero meets them one at a time; the falconer's bird is placed after him.
constexpr Owner kOwners[] = {
    {0x264, {-4, 0, -4}},
    {0x265, {4, 0, 0}},
    {0x26a, {0, 0, 8}},
    {0x275, {-4.5f, 0, 4}},
};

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
    room.entries = {kOwnersFromHall};
    StageSet set(kAfternoon);
    set.ground(Material::Flagstones, {-kHalfWidth, 0, -kHalfLength}, {kHalfWidth, 0, kHalfLength});
    for (const f32 side : {-1.0f, 1.0f}) {
        set.piece()
            .block(Material::Plaster, {side * kHalfWidth - 0.2f, 0, -kHalfLength},
                   {side * kHalfWidth + 0.2f, 5, kHalfLength})
            .solid({side * kHalfWidth - 0.2f, 0, -kHalfLength}, {side * kHalfWidth + 0.2f, 5, kHalfLength});
        set.piece()
            .block(Material::Plaster, {-kHalfWidth, 0, side * kHalfLength - 0.2f},
                   {kHalfWidth, 5, side * kHalfLength + 0.2f})
            .solid({-kHalfWidth, 0, side * kHalfLength - 0.2f}, {kHalfWidth, 5, side * kHalfLength + 0.2f});
    }
    set.addTo(room);
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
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

    // The hall's north door leads here.
    SampleRoom& hall = disc.room(kHallRoom);
    const auto arrival = static_cast<u8>(hall.entries.size());
    hall.entries.push_back(kHallFromOwners);
    hall.exits.push_back({.at = kHallNorthDoor, .room = kOwnersRoom, .arrival = kOwnersFromHall, .entry = 0});
    room.exits = {{.at = kOwnersDoor, .room = kHallRoom, .arrival = kHallFromOwners, .entry = arrival}};
}

}  // namespace disc
