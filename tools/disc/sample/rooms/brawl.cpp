// Room 0xf03, which the title offers and `--room f03` reaches: a walled square in which the hero stands in a ring of
// thirty main enemies of eight kinds from three gang packages, all out to fight him.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "rooms/r020.h"
#include "rooms/rf03.h"

namespace disc {

namespace {

using namespace brawl;
using enum Material;

constexpr f32 kHalfWidth = 12;
constexpr f32 kMargin = 6;

struct Ring {
    f32 radius;
    u8 fighters;
};
// Three rings round the hero; the inner ones reach him first.
constexpr Ring kRings[] = {
    {.radius = 4, .fighters = 8}, {.radius = 7, .fighters = 10}, {.radius = 9.5f, .fighters = 12}};
static_assert(kRings[0].fighters + kRings[1].fighters + kRings[2].fighters == kFighterCount);

struct Fighter {
    eObjId objId;
    eObjId kind;
};
// Taken in turn round the rings, so that neighbours differ.
constexpr Fighter kFighters[] = {{0x201, 0x200}, {0x20b, 0x205}, {0x201, 0x201}, {0x204, 0x214},
                                 {0x201, 0x20c}, {0x20b, 0x21e}, {0x201, 0x21a}, {0x201, 0x202}};

StageSet squareSet() {
    StageSet set(kAfternoon);
    set.ground(Flagstones, {-kHalfWidth - kMargin, 0, -kHalfWidth - kMargin},
               {kHalfWidth + kMargin, 0, kHalfWidth + kMargin});
    addYardWall(set, {{0, 0, -kHalfWidth}}, 2 * kHalfWidth);
    addYardWall(set, {{0, 0, kHalfWidth}, kPi}, 2 * kHalfWidth);
    addYardWall(set, {{-kHalfWidth, 0, 0}, kHalfPi}, 2 * kHalfWidth);
    addYardWall(set, {{kHalfWidth, 0, 0}, -kHalfPi}, 2 * kHalfWidth);
    addBarrel(set, {-kHalfWidth + 1, 0, -kHalfWidth + 1});
    addBarrel(set, {kHalfWidth - 1, 0, kHalfWidth - 1});
    return set;
}

// Each faces the middle.
std::vector<Placement> gang() {
    std::vector<Placement> placements;
    for (const Ring& ring : kRings) {
        for (u8 i = 0; i < ring.fighters; ++i) {
            const f32 heading = Adjust_theta(kTwoPi * (static_cast<f32>(i) + 0.5f * (ring.radius > 5)) / ring.fighters);
            const Fighter& fighter = kFighters[placements.size() % std::size(kFighters)];
            placements.push_back({.objId = fighter.objId,
                                  .kind = fighter.kind,
                                  .position = {ring.radius * std::sin(heading), 0, ring.radius * std::cos(heading)},
                                  .angle = Adjust_theta(heading + kPi),
                                  .setNo = static_cast<u8>(placements.size())});
        }
    }
    return placements;
}

}  // namespace

void addBrawl(SampleDisc& disc) {
    SampleRoom& room = disc.room(title::kBrawlRoom);
    room.entries = {{{0, 0, 0}, 0}};
    room.enemies = gang();
    squareSet().addTo(room);
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    addRoomSound(disc, title::kBrawlRoom, {});
}

}  // namespace disc
