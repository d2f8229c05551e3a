// The main enemy's brain: for fixed draws each kind takes the move of its row, drawing exactly as often as it says.
#include "core/random.h"
#include "enemy/em00/em00.h"
#include "enemy/rider/em63.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"

namespace {

using A = Em00Action;

class EnemyBrain : public FightTest {
protected:
    // A plain enemy at `dist2` (squared) straight ahead of the hero, facing him, free to attack, acting as `kind`.
    cEm00* ready(eObjId kind, f32 dist2) {
        g_EmManage.ReleaseEmAll();
        const cVec at{0, 0, std::sqrt(dist2)};
        auto* enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = at, .angle = kPi, .variant = 0x200}));
        if (!enemy) {
            return nullptr;
        }
        enemy->kind = kind;
        enemy->plDist2 = dist2;
        enemy->plTargetPos = *hero->pos;
        enemy->plAngleAbs = enemy->plViewAngleAbs = 0;
        enemy->emState.set(Em00State::MayAttack);
        enemy->atkWait = enemy->specialWait = 0;
        enemy->specialTimer = 0;
        enemy->gotoTimer = 0;
        enemy->mutekiTimer = 0;
        enemy->setAction(A::Stand);
        g_EmManage.slotWait = 0;
        g_EmManage.groupWait = 0;
        return enemy;
    }
};

TEST_F(EnemyBrain, EachKindTakesItsMoveForFixedDraws) {
    ASSERT_LE(CoreSave.getGameLevel(), 1) << "the ranges below are those of the first levels";
    struct Case {
        const char* what;
        eObjId kind;
        f32 dist2;
        std::vector<u32> draws;
        A action;
        u8 subStep = 0;
        bool waits = false;  // started with the attack waits
        bool started = true;
    };
    const Case cases[] = {
        {"a plain one grabs on 1 in 8", 0x200, 3, {0}, A::CatchLunge, 0, true},
        {"else strikes", 0x200, 3, {1}, A::AttackSingle, 0, true},
        {"the spinner may just go on", 0x210, 9, {1}, A::Stand, 0, false},
        {"or strike", 0x210, 9, {0}, A::AttackSingle},
        {"a boss's 1 in 5 is the value 3 of five", 0x260, 16, {3}, A::AttackCombo, 0, true},
        {"his second draw, the heavy blow", 0x260, 16, {0, 8}, A::HeavyBlow, 0, true},
        {"else he strikes", 0x260, 16, {0, 0}, A::AttackSingle, 0, true},
        {"the giant grabs on 1 in 3 without waits", 0x223, 2, {0}, A::CatchLunge},
        {"then 1 in 3 with them", 0x223, 2, {1, 3}, A::CatchLunge, 0, true},
        {"then a combo on 1 in 2", 0x223, 2, {1, 1, 1}, A::AttackCombo, 0, true},
        {"the pair from afar: a hop kick when primed", 0x245, 50, {0}, A::HopKick},
        {"not primed: he waits", 0x245, 50, {1}, A::Stand, 0, false, false},
        {"the lance rider charges on 1 in 5, then 1 in 2", 0x265, 30, {3, 1}, A::RiderCharge},
        {"or makes a heavy attack", 0x265, 30, {8, 0}, A::AttackHeavy},
        {"the ring's master sweeps at range while hale", 0x26a, 200, {1, 1}, A::RingSweep},
        {"or sends a volley", 0x26a, 200, {1, 0}, A::RingVolley},
        {"close to the ring, 0 or 1 of five beams", 0x26a, 20, {1, 6}, A::RingBeam},
        {"3 or 4 of five spits", 0x26a, 20, {1, 4}, A::RingSpit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cEm00* enemy = ready(c.kind, c.dist2);
        ASSERT_NE(enemy, nullptr);
        if (c.kind == EmId::FinalBoss) {
            enemy->specialTimer = 5400;  // no summons
            enemy->specialWait = 1;      // no warp
        }
        ScriptRandomDraws(c.draws);
        EXPECT_EQ(enemy->think(), c.started);
        EXPECT_TRUE(enemy->isIn(c.action)) << "action " << int{enemy->action.number()};
        EXPECT_EQ(enemy->subStep.number(), c.subStep);
        EXPECT_EQ(enemy->atkWait > 0, c.waits);
        EXPECT_EQ(ScriptedDrawsLeft(), 0u) << "each draw of the row, and no other";
        ScriptRandomDraws({});
    }
}

// The gunner's bearer with the hero behind him: three in four he turns with a blow; on the fourth he strikes only
// while his gunner is not ready.
TEST_F(EnemyBrain, TheBearerTurnsOnTheHeroBehindHimByHisGunner) {
    struct Case {
        std::vector<u32> draws;
        bool gunnerReady;
        A action;
    };
    const Case cases[] = {
        {{1}, false, A::TurnBackAttack},
        {{0}, false, A::StrikeA},
        {{0}, true, A::TurnBackAttack},
    };
    for (const Case& c : cases) {
        g_EmManage.ReleaseEmAll();
        auto* enemy =
            dynamic_cast<cEm00*>(spawn({.kind = EmId::BossB, .pos = {0, 0, 4}, .angle = 0, .variant = EmId::BossB}));
        ASSERT_NE(enemy, nullptr);
        cEm63* gunner = enemy->rider63;
        ASSERT_NE(gunner, nullptr);
        gunner->actFlag.set(RiderFlag::Bit0, c.gunnerReady);
        enemy->plDist2 = 16;
        enemy->plTargetPos = *hero->pos;
        enemy->emState.set(Em00State::MayAttack);
        enemy->atkWait = enemy->specialWait = 0;
        enemy->specialTimer = enemy->gotoTimer = 0;
        g_EmManage.slotWait = g_EmManage.groupWait = 0;
        enemy->setAction(A::Stand);
        ScriptRandomDraws(c.draws);
        EXPECT_TRUE(enemy->think());
        EXPECT_TRUE(enemy->isIn(c.action)) << "action " << int{enemy->action.number()};
        EXPECT_EQ(ScriptedDrawsLeft(), 0u);
        ScriptRandomDraws({});
    }
}

// A move from afar that waits to be primed spends the priming when it is taken, by the draw or by the priming.
TEST_F(EnemyBrain, AMoveFromAfarSpendsItsPriming) {
    for (const u32 draw : {0u, 1u}) {
        cEm00* enemy = ready(0x245, 50);
        ASSERT_NE(enemy, nullptr);
        enemy->emState2.set(Em00State2::LongRangePrimed);
        const std::vector<u32> draws{draw};
        ScriptRandomDraws(draws);
        EXPECT_TRUE(enemy->think());
        EXPECT_TRUE(enemy->isIn(A::HopKick));
        EXPECT_FALSE(enemy->emState2.has(Em00State2::LongRangePrimed)) << "draw " << draw;
        ScriptRandomDraws({});
    }
}

// After an action: a blow that landed ends in a pose or, by kind group and draw, a sway or a side step; one that did
// not turns him to his path or stands him; the final boss and an order to walk keep to their own.
TEST_F(EnemyBrain, AfterAnActionEachGroupFollowsItsRowForFixedDraws) {
    struct Case {
        const char* what;
        eObjId kind;
        f32 dist2;
        bool hit;
        std::vector<u32> draws;
        A action;
        u8 subStep = 0;
    };
    const Case cases[] = {
        {"no hit: he stands", 0x200, 4, false, {}, A::Stand},
        {"a hit: he strikes a pose", 0x200, 4, true, {}, A::EndPose},
        {"the sway group close by sways on heads", 0x205, 4, true, {0}, A::Sway, 1},
        {"or poses on tails", 0x205, 4, true, {1}, A::EndPose},
        {"and from afar poses without a draw", 0x205, 16, true, {}, A::EndPose},
        {"the heavy close by side-steps on heads", 0x279, 4, true, {0}, A::SideStep, 2},
        {"or poses", 0x279, 4, true, {1}, A::EndPose},
        {"the raging pair poses while the hero stands", 0x256, 4, true, {}, A::EndPose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cEm00* enemy = ready(c.kind, c.dist2);
        ASSERT_NE(enemy, nullptr);
        enemy->pathPos = *hero->pos;
        enemy->atkHitFlag = c.hit;
        ScriptRandomDraws(c.draws);
        enemy->think2();
        EXPECT_TRUE(enemy->isIn(c.action)) << "action " << int{enemy->action.number()};
        EXPECT_EQ(enemy->subStep.number(), c.subStep);
        EXPECT_FALSE(enemy->atkHitFlag);
        EXPECT_EQ(ScriptedDrawsLeft(), 0u) << "each draw of the row, and no other";
        ScriptRandomDraws({});
    }

    cEm00* enemy = ready(0x200, 4);
    ASSERT_NE(enemy, nullptr);
    enemy->pathPos = *enemy->pos + cVec{-3, 0, 4};  // behind him, off to a side: he faces the hero
    enemy->think2();
    EXPECT_TRUE(enemy->isIn(A::TurnAround));
    enemy->gotoTimer = 100;
    enemy->think2();
    EXPECT_TRUE(enemy->isIn(A::GotoPoint)) << "an order to walk goes on";
    enemy->gotoTimer = 0;
    enemy->kind = EmId::FinalBoss;
    enemy->think2();
    EXPECT_TRUE(enemy->isIn(A::RingIdle));
    enemy->emState.set(Em00State::Exposed);
    enemy->think2();
    EXPECT_TRUE(enemy->isIn(A::ExposedRest));
}

}  // namespace
