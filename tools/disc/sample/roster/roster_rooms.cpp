// Where the small enemies live: two creatures in the yard, a flock of pigeons in the street.
#include "disc/formats/trigger_writer.h"
#include "disc/sample/sample_disc.h"
#include "enemy/creature/em30.h"
#include "enemy/creature/em32.h"
#include "rooms/r102.h"
#include "rooms/roster_cues.h"
#include "scenario/room_table.h"

namespace disc {

namespace {

constexpr eObjId kSpottedKind = 0x233;  // a creature that can be hit
constexpr eObjId kWildPigeon = 0x231;

}  // namespace

void addYardCreatures(SampleDisc& disc) {
    using namespace roster;
    SampleRoom& yard = disc.room(kFirstRoom);
    yard.enemies.push_back(
        {.objId = 0x230, .kind = cEm30::kPlainKind, .position = kCreatureHome, .angle = -2.2f, .setNo = kCreature});
    yard.enemies.push_back({.objId = 0x230,
                            .kind = kSpottedKind,
                            .position = kSpottedCreatureHome,
                            .angle = 0.8f,
                            .setNo = kSpottedCreature});
    yard.triggers.push_back(
        scriptTrigger(kCreatureLeaves, roundArea(kTerraceSteps, 1.5f), eAreaTrgType::Enter | eAreaTrgType::Once));
    // The weapons that they go for are the yard's own, which lie near them (the carrying places put them there).
}

void addStreetFlock(SampleDisc& disc) {
    using namespace roster;
    constexpr cVec kSpots[kPigeonCount] = {
        {0, 0, 0}, {0.6f, 0, 0.3f}, {-0.5f, 0, 0.5f}, {0.2f, 0, -0.6f}, {-0.3f, 0, -0.2f}};
    SampleRoom& street = disc.room(street::kRoom);
    for (u8 number = 0; number < kPigeonCount; ++number) {
        street.enemies.push_back({.objId = cEm32::kTameKind,
                                  .kind = kWildPigeon,
                                  .position = kFlock + kSpots[number],
                                  .angle = 1.3f * number,
                                  .setNo = static_cast<u8>(kFirstPigeon + number)});
    }
}

}  // namespace disc
