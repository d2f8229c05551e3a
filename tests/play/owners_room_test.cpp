// The riders' owners on the sample disc: each rider hangs on its owner's part, the effects that the riders start are in
// the blocks that their owners register, and the falconer falls however his last blow is timed.
#include "effect/effect.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "object/parts.h"
#include "rooms/r103.h"
#include "rooms/roster_cues.h"
#include "support/program.h"
#include "support/whole_game.h"

namespace {

cEm00* ownerOfKind(s32 kind) {
    for (cEmBase& enemy : g_EmManage.enemies()) {
        if (auto* owner = dynamic_cast<cEm00*>(&enemy); owner && owner->kind == kind) {
            return owner;
        }
    }
    return nullptr;
}

// A blow that takes the rest of his life, as the hero's last blow does.
void beat(cEm00& enemy) {
    ASSERT_NE(enemy.dmgTake, nullptr);
    enemy.swayType = enemy.dodgeType = enemy.blockType = enemy.counterType = enemy.airRecoverType = 0;
    enemy.mutekiTimer = 0;
    enemy.dmgTake->result.set(DamageResult::Hit);
    enemy.dmgTake->attackKind = 7;
    enemy.dmgTake->damage = enemy.vital;
    enemy.dmgTake->partner = nullptr;
    enemy.ckDamage();
}

TEST(OwnersRoom, EachRiderHangsOnItsOwnersPartAndFindsItsEffects) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(roster::kOwnersRoom, roster::kOwnersArrival);
        game.run(5);
        cEm00* gunnerBearer = ownerOfKind(0x264);
        cEm00* passengerBearer = ownerOfKind(0x265);
        cEm00* finalBoss = ownerOfKind(0x26a);
        ASSERT_TRUE(gunnerBearer && passengerBearer && finalBoss);

        struct Ride {
            cEm00* owner;
            cEmRider* rider;
            s32 part;
        };
        const Ride rides[] = {{gunnerBearer, gunnerBearer->rider63.get(), 38},
                              {passengerBearer, passengerBearer->rider66.get(), 32},
                              {finalBoss, finalBoss->rider6b.get(), 16},
                              {finalBoss, finalBoss->rider6c[0].get(), 9},
                              {finalBoss, finalBoss->rider6c[1].get(), 14}};
        for (const Ride& ride : rides) {
            SCOPED_TRACE(ride.part);
            ASSERT_TRUE(ride.rider);
            EXPECT_EQ(ride.rider->parent.get(), ride.owner);
            const cParts* seat = ride.owner->getPart(ride.part);
            ASSERT_TRUE(seat);
            EXPECT_NEAR(ride.rider->pos->x, seat->pos->x, 0.01f);
            EXPECT_NEAR(ride.rider->pos->y, seat->pos->y, 0.01f);
            EXPECT_NEAR(ride.rider->pos->z, seat->pos->z, 0.01f);
            EXPECT_GT(seat->pos->y, ride.owner->pos->y + 0.5f) << "up on him, not at his feet";
        }

        EXPECT_EQ(gunnerBearer->effectIds[0], 188);
        EXPECT_EQ(finalBoss->effectIds[0], 194);
        struct Effect {
            s32 type;
            eEffId id;
            bool exists;
        };
        // The riders' effects beside the final boss's own ring aura, in one block.
        constexpr Effect kEffects[] = {{188, 28, true}, {188, 30, true}, {188, 31, true}, {188, 29, false},
                                       {194, 1, true},  {194, 12, true}, {194, 2, false}};
        for (const Effect& effect : kEffects) {
            EXPECT_EQ(SetEffect(eEffDataType{effect.type}, effect.id, gunnerBearer), effect.exists)
                << effect.type << " " << effect.id;
        }
    });
}

// The falconer's heavy stagger ends at a drawn time: one whose last blow lands when it would end before its motion does
// still falls, rather than fighting on at no hit points.
TEST(OwnersRoom, TheFalconerFallsWheneverHisLastBlowLands) {
    using namespace sparringHall;
    for (const int frames : {0, 90, 180, 315}) {
        SCOPED_TRACE(frames);
        playWholeGame([&](WholeGame& game) {
            game.boot(sampleFiles());
            game.enterRoom(kRoom, kStations[kRearmStation]);
            ASSERT_TRUE(game.runUntil([] { return ownerOfKind(0x275) != nullptr; }, 600));
            game.run(frames);
            cEm00* falconer = ownerOfKind(0x275);
            beat(*falconer);
            EXPECT_TRUE(game.runUntil([&] { return falconer->mode == EmMode::Death; }, 300));
        });
    }
}

}  // namespace
