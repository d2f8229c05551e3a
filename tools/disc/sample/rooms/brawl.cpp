// Room 0xf03, which the title offers and `--room f03` reaches: a walled square in which the hero stands in a ring of
// thirty main enemies of eight kinds from three gang packages, all out to fight him.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/sample/rooms/crowds.h"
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

// Three rings round the hero; the inner ones reach him first.
constexpr FighterRing kRings[] = {
    {.radius = 4, .fighters = 8}, {.radius = 7, .fighters = 10}, {.radius = 9.5f, .fighters = 12}};
static_assert(kRings[0].fighters + kRings[1].fighters + kRings[2].fighters == kFighterCount);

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

}  // namespace

void addBrawl(SampleDisc& disc) {
    SampleRoom& room = disc.room(title::kBrawlRoom);
    room.entries = {{{0, 0, 0}, 0}};
    room.enemies = ringsOfFighters(kRings, kGangOfEight, true);
    squareSet().addTo(room);
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    addRoomSound(disc, title::kBrawlRoom, {});
}

}  // namespace disc
