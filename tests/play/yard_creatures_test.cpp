// The yard's creatures on the sample disc go for the weapons that lie within their reach and eat them.
#include "core/objects/object_list.h"
#include "enemy/em_manage.h"
#include "object/math/vec.h"
#include "roomobj/om_weapon.h"
#include "rooms/roster_cues.h"
#include "scenario/room_table.h"
#include "support/program.h"
#include "support/whole_game.h"

namespace {

constexpr f32 kReach = 10;

// The weapons lying within a creature's reach of where it starts.
int weaponsNearTheCreatures() {
    int count = 0;
    for (const cObj* object : objArray) {
        const auto* weapon = dynamic_cast<const cOmWeapon*>(object);
        if (weapon && !weapon->isReleased() &&
            (kelVu0MagnitudeXZ(*weapon->pos, roster::kCreatureHome) < kReach ||
             kelVu0MagnitudeXZ(*weapon->pos, roster::kSpottedCreatureHome) < kReach)) {
            ++count;
        }
    }
    return count;
}

TEST(YardCreatures, GoForTheWeaponsLyingWithinTheirReachAndEatThem) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kFirstRoom, {0, 0, 9});
        const int lying = weaponsNearTheCreatures();
        ASSERT_GT(lying, 0) << "weapons lie in the yard for them to find";
        ASSERT_TRUE(g_EmManage.GetEm(roster::kCreature) && g_EmManage.GetEm(roster::kSpottedCreature));
        EXPECT_TRUE(game.runUntil([&] { return weaponsNearTheCreatures() < lying; }, 1200)) << "none was eaten";
    });
}

}  // namespace
