// How the main enemy's reactions and deaths run their course: the stun's phases, the flinches' recovery and armour,
// the knock-downs and blow-aways of the giants with their riders, and the blasts of the deaths by fuse.
#include <set>

#include "collision/damage/damage_unit.h"
#include "core/random.h"
#include "enemy/em00/em00.h"
#include "enemy/rider/em63.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"

namespace {

using DA = Em00DamageAction;
using DD = Em00DeathAction;

class Reactions : public FightTest {
protected:
    // Under its own object id where it has one, else under 0x201 as the kind.
    cEm00* place(eObjId kind, const cVec& position = {0, 0, 3}) {
        g_EmManage.ReleaseEmAll();
        auto* enemy = dynamic_cast<cEm00*>(spawn({.kind = kind, .pos = position, .angle = kPi, .variant = kind}));
        if (!enemy) {
            enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = position, .angle = kPi, .variant = 0x200}));
            if (enemy) {
                enemy->kind = kind;
            }
        }
        return enemy;
    }
};

// The generic kinds stand dizzy and recover; the big ones stagger, stand dizzy, get up under armour and recover,
// each phase once, and none of them leaves the stun before the stun time is over.
TEST_F(Reactions, TheStunRunsItsPhasesOnceAndEndsWithTheStunTime) {
    struct Case {
        eObjId kind;
        u8 firstStep;
        std::set<u8> steps;  // the playing steps that it passes
    };
    const Case cases[] = {
        {0x200, 0, {1, 9}},       {0x223, 0, {3, 5, 7, 9}}, {0x241, 0, {3, 5, 7, 9}},
        {0x260, 0, {3, 5, 7, 9}}, {0x264, 0, {3, 5, 7, 9}}, {0x26a, 0, {3, 5, 7}},
        {0x275, 0, {3, 5, 7, 9}}, {0x276, 0, {3, 5, 7, 9}}, {0x26a, 4, {5, 7}},  // out of the stun hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " from step " << int{c.firstStep});
        const ObjRef<cEm00> enemy = place(c.kind);
        ASSERT_TRUE(enemy);
        enemy->stunTimer = 60;
        enemy->setAction(DA::Stun, c.firstStep);
        std::set<u8> steps;
        bool armoured = false;
        bool leftEarly = false;
        const bool ended = playUntil(
            [&] {
                if (!enemy->isIn(DA::Stun)) {
                    return true;
                }
                if (enemy->step.number() % 2 == 1) {
                    steps.insert(enemy->step.number());
                }
                armoured |= enemy->step == 7 && enemy->emState.has(Em00State::HitThrough);
                leftEarly |= enemy->isStun() && enemy->step.number() > 5;
                return false;
            },
            900);
        EXPECT_TRUE(ended);
        EXPECT_EQ(steps, c.steps);
        EXPECT_FALSE(leftEarly);
        EXPECT_EQ(armoured, c.steps.contains(7));
        EXPECT_TRUE(enemy->mode == EmMode::Normal || enemy->mode == EmMode::Idle);
    }
}

// Kind 0x265's armoured form sheds its armour under hit-through armour, then stands dizzy as the others.
TEST_F(Reactions, TheArmouredFormShedsItsArmourBeforeTheDizzy) {
    const ObjRef<cEm00> enemy = place(EmId::BossC);
    ASSERT_TRUE(enemy);
    enemy->emState2.set(Em00State2::ArmouredForm);
    enemy->stunTimer = 60;
    enemy->setAction(DA::Stun);
    bool shedArmoured = true;
    ASSERT_TRUE(playUntil(
        [&] {
            if (enemy->step == 11 || enemy->step == 13) {
                shedArmoured &= enemy->emState.has(Em00State::HitThrough);
            }
            return enemy->step == 1;
        },
        300));
    EXPECT_TRUE(shedArmoured);
    EXPECT_FALSE(enemy->emState2.has(Em00State2::ArmouredForm));
}

// The giant's rider follows the stun's phases.
TEST_F(Reactions, TheGunnerFollowsTheStun) {
    const ObjRef<cEm00> enemy = place(EmId::BossB);
    ASSERT_TRUE(enemy);
    ASSERT_TRUE(enemy->rider63);
    enemy->stunTimer = 30;
    enemy->setAction(DA::Stun);
    std::set<u8> riderSteps;
    ASSERT_TRUE(playUntil(
        [&] {
            if (enemy->rider63 && enemy->rider63->action == 7) {
                riderSteps.insert(enemy->rider63->step.number() / 2);
            }
            return !enemy->isIn(DA::Stun);
        },
        900));
    EXPECT_TRUE(riderSteps.contains(0) && riderSteps.contains(2));
}

}  // namespace
