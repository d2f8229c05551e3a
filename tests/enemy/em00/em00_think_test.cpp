// The main enemy's brain: for fixed draws each kind takes the move of its row, drawing exactly as often as it says.
#include "core/random.h"
#include "enemy/em00/em00.h"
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

}  // namespace
