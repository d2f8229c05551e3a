// The kinds that take blows their own way: the launchers 0x275 and 0x276, the giant 0x223 and the final boss.
#include <cmath>

#include "collision/damage/damage_unit.h"
#include "core/random.h"
#include "enemy/em00/em00.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"

namespace {

using DA = Em00DamageAction;

class OwnIntake : public FightTest {
protected:
    // Spawns an ordinary 0x201 and overwrites its kind only afterwards, so the body stays the one
    // the spawn set up and just the code that looks at the kind from then on treats it as the
    // requested one. Gives null when the spawn fails or yields something other than a cEm00. Each
    // call releases the enemies placed before it, so a pointer from an earlier call must not be
    // kept.
    cEm00* place(eObjId kind) {
        g_EmManage.ReleaseEmAll();
        auto* enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = {0, 0, 3}, .angle = kPi, .variant = 0x200}));
        if (enemy) {
            enemy->kind = kind;
        }
        return enemy;
    }
};

TEST_F(OwnIntake, EachKindAnswersABlowByItsOwnTable) {
    struct Case {
        eObjId kind;
        s16 attack;
        bool exposed;
        // What hit() must return. It is separate from the action: attack 37 on 0x275 must return
        // false and still leave him in Em75Hit.
        bool reacts;
        DA action;
        u8 subStep;
    };
    const Case cases[] = {
        {0x275, 13, false, true, DA::Em75Hit, 0},     {0x275, 7, false, true, DA::FlinchLight, 0},
        {0x276, 1, false, true, DA::FlinchHeavy, 0},  {0x275, 37, false, false, DA::Em75Hit, 0},
        {0x275, 35, false, true, DA::FlinchLight, 0}, {0x276, 29, false, true, DA::Em75Hit, 0},
        {0x223, 30, false, true, DA::BlowAway, 0},    {0x223, 29, false, true, DA::KnockFlat, 0},
        {0x223, 20, false, true, DA::GroundHit, 0},   {0x223, 32, false, true, DA::SpinLift, 1},
        {0x223, 9, false, true, DA::Launch, 2},       {0x223, 7, false, true, DA::FlinchLight, 0},
        {0x26a, 7, true, true, DA::Em6aHitAlone, 0},  {0x26a, 1, true, true, DA::Em6aHitAlone, 1},
        {0x26a, 13, true, true, DA::Em6aHitAlone, 2}, {0x26a, 30, false, true, DA::Em6aHit, 0},
    };
    for (const Case& c : cases) {
        // The hex setting stays on the stream, so without std::dec attack 13 would be printed as
        // d.
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " attack " << c.attack);
        cEm00* enemy = place(c.kind);
        ASSERT_NE(enemy, nullptr);
        // Exposure picks the final boss's answer: exposed, attacks 7, 1 and 13 give Em6aHitAlone
        // with sub-steps 0, 1 and 2, while attack 30 on the unexposed boss gives Em6aHit.
        if (c.exposed) {
            enemy->emState.set(Em00State::Exposed);
        }
        EXPECT_EQ(hit(*enemy, c.attack), c.reacts);
        EXPECT_TRUE(enemy->isIn(c.action)) << "action " << int{enemy->action.number()};
        EXPECT_EQ(enemy->subStep.number(), c.subStep);
    }
}

// The grip that only shakes him lands on these kinds whatever their posture.
TEST_F(OwnIntake, TheShakeOffLandsLyingOrGuarding) {
    for (const eObjId kind : {0x223, 0x275, 0x276}) {
        for (const bool lying : {true, false}) {
            SCOPED_TRACE(testing::Message() << std::hex << kind << (lying ? " lying" : " guarding"));
            cEm00* enemy = place(kind);
            ASSERT_NE(enemy, nullptr);
            lying ? enemy->motSeqFlag.set(Em00Window::Lying) : enemy->emState.set(Em00State::Guarding);
            EXPECT_TRUE(hit(*enemy, 44));
            // Either flinch will do; sub-step 1 and the timer of 3 are what must hold for each
            // kind and posture.
            EXPECT_TRUE(enemy->isIn(DA::FlinchHeavy) || enemy->isIn(DA::FlinchLight));
            EXPECT_EQ(enemy->subStep.number(), 1);
            EXPECT_EQ(enemy->mutekiTimer, 3);
        }
    }
}

TEST_F(OwnIntake, TheFinalBossUnexposedLeavesTheBlowsToHisPartner) {
    cEm00* enemy = place(0x26a);
    ASSERT_NE(enemy, nullptr);
    // A known action to start from, so that the refused blow can be seen to leave it unchanged.
    enemy->setAction(Em00Action::RingIdle);
    EXPECT_FALSE(hit(*enemy, 1));
    EXPECT_TRUE(enemy->isIn(Em00Action::RingIdle));
    // With no life left the same attack 1 that was just refused must be taken.
    enemy->vital = 0;
    EXPECT_TRUE(hit(*enemy, 1));
    EXPECT_TRUE(enemy->isIn(DA::Em6aHit));
}

TEST_F(OwnIntake, TheGiantCrushedLiesFlat) {
    cEm00* enemy = place(0x223);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(hit(*enemy, 84));
    EXPECT_TRUE(enemy->isIn(DA::GroundHit));
    EXPECT_EQ(enemy->vital, 0);
    EXPECT_FLOAT_EQ(enemy->scale.y, 0.3f);
}

TEST_F(OwnIntake, OwnReactionsAndTheArmedGetUpReachTheirEnds) {
    struct Case {
        const char* what;
        eObjId kind;
        DA action;
        u8 subStep;
    };
    const Case cases[] = {
        {"the stagger", 0x275, DA::Em75Hit, 0},
        {"the shielded flinch", 0x26a, DA::Em6aHit, 0},
        {"the exposed turn", 0x26a, DA::Em6aHitAlone, 2},
        {"the armed get-up", 0x213, DA::RiseEscape, 0},
    };
    ASSERT_TRUE(CoreSave.setGameDifficulty(eDifficulty::Normal));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Held by ObjRef because he may vanish during the many frames played below.
        const ObjRef<cEm00> enemy = place(c.kind);
        ASSERT_TRUE(enemy);
        enemy->exposeTimer = 600;
        if (c.action == DA::RiseEscape) {
            // A coin of 1 takes the armed track from the fourth level on.
            CoreSave.addGameLevelPoint(1000000);
            ScriptRandomDraws(std::array<u32, 2>{1, 1});
        }
        enemy->setAction(c.action, 0, c.subStep);
        // The highest step is kept while playing, since by the end the step belongs to whatever
        // action followed.
        u8 furthestStep = 0;
        const bool ended = playUntil(
            [&] {
                // Being gone counts as an end, and must be tested before anything is read from
                // him.
                if (!enemy) {
                    return true;
                }
                furthestStep = std::max(furthestStep, enemy->step.number());
                // The mode is compared as well because action numbers of different modes come from
                // separate enums and may coincide.
                return enemy->mode != EmMode::Damage || enemy->action.number() != base::toNumber(c.action);
            },
            1200);
        // Drops the scripted draws so that none carry over into the next case.
        ScriptRandomDraws({});
        EXPECT_TRUE(ended);
        if (c.action == DA::RiseEscape) {
            EXPECT_GE(furthestStep, 14) << "through the armed track";
            EXPECT_TRUE(enemy && enemy->isIn(Em00Action::GunAttack));
        }
        if (enemy) {
            EXPECT_TRUE(VecIsFinite(*enemy->pos));
        }
    }
}

}  // namespace
