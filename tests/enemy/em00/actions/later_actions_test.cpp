// The main enemy's pair, rush, weapon and ring actions, its holds, follow-ups, jumps and room states, against a
// stand-in hero.
#include <set>

#include "core/random.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/actions/normal_actions_fixture.h"
#include "enemy/em00/em00.h"
#include "player/caught_steps.h"
#include "scenario/progress/core_save.h"

namespace {

std::set<u32> firstMotions;

void noteFirst(const cEm00&, const MotionWords& words) {
    firstMotions.insert(words.motion);
}

class LaterActions : public NormalActions {
protected:
    void TearDown() override {
        em00WordObserver = nullptr;
        ScriptRandomDraws({});
        NormalActions::TearDown();
    }

    // The first motion that `action` starts for `kind`, with the draws scripted.
    u32 firstMotion(Em00Action action, s32 kind, f32 distance, std::initializer_list<u32> draws) {
        em00WordObserver = &noteFirst;
        firstMotions.clear();
        cEm00& enemy = enemyAt(kind, {0, 0, distance});
        enemy.setAction(action);
        const std::vector<u32> script(draws);
        ScriptRandomDraws(script);
        frame(enemy);
        ScriptRandomDraws({});
        cHeap::destroy(&enemy);
        em00WordObserver = nullptr;
        return firstMotions.empty() ? 0 : *firstMotions.begin();
    }
};

TEST_F(LaterActions, MovesFollowTheirDrawsAndDistances) {
    struct Case {
        Em00Action action;
        s32 kind;
        f32 distance;
        std::initializer_list<u32> draws;
        u32 motion;
    };
    const Case cases[] = {
        // The special weapon's swing: one draw chooses the sweep or the thrust, a second one far off the lunge.
        {Em00Action::SpecialWeaponAttack, 0x21c, 1, {0}, 1130},
        {Em00Action::SpecialWeaponAttack, 0x21c, 1, {1}, 1122},
        {Em00Action::SpecialWeaponAttack, 0x21c, 4, {1, 1}, 1125},
        {Em00Action::SpecialWeaponAttack, 0x21c, 4, {0, 0}, 1130},
        {Em00Action::SpecialWeaponAttack, 0x21a, 1, {1}, 1122},
        // The gunmen's catch lunge: a short one close by, a long one further off.
        {Em00Action::CatchLunge, 0x275, 1.5f, {}, 2304},
        {Em00Action::CatchLunge, 0x276, 3, {}, 2309},
        {Em00Action::CatchLunge, 0x278, 4, {}, 2115},
        {Em00Action::CatchLunge, 0x278, 1, {1}, 2099},
        {Em00Action::CatchLunge, 0x278, 1, {0}, 2108},
    };
    CoreSave.setGameLevel(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind 0x" << std::hex << c.kind << std::dec << " at " << c.distance);
        EXPECT_EQ(firstMotion(c.action, c.kind, c.distance, c.draws), c.motion);
    }
}

TEST_F(LaterActions, TheGunmensLungeTurnsForItsOwnFrames) {
    CoreSave.setGameLevel(5);
    cEm00& enemy = enemyAt(0x275, {0, 0, 1.5f});
    enemy.motionPack = package({2304}, 60);
    enemy.setAction(Em00Action::CatchLunge);
    frame(enemy);
    EXPECT_EQ(enemy.actWork0, 14);  // 15 frames, one of them turned
    EXPECT_EQ(enemy.actWork1, 0);   // no armour
}

TEST_F(LaterActions, TheStanceSwingOf21fComesAfterItsCountdownWithTheArmourLeft) {
    CoreSave.setGameLevel(3);
    cEm00& enemy = enemyAt(0x21f, {0, 0, 1.5f});
    enemy.motionPack = package({3386, 3432}, 80);
    enemy.setAction(Em00Action::TurnBackAttack);
    playFrames(enemy, 15);
    EXPECT_EQ(enemy.step, 1) << "the first swing lasts 16 frames";
    frame(enemy);
    EXPECT_EQ(enemy.step, 2);
    const f32 armourLeft = enemy.actWorkF1;
    EXPECT_GT(armourLeft, 0);
    frame(enemy);
    EXPECT_EQ(enemy.step, 3);
    EXPECT_EQ(enemy.actWorkF1, armourLeft - 1);  // counted on, not cleared
}

TEST_F(LaterActions, TheArmouredFormsHoldOpensItsPromptEveryTime) {
    CoreSave.setGameLevel(1);  // resistance 15
    const disc::Sequence decision{.windows = {{20, 22, base::toNumber(Em00Window::Cancel)}}};
    cEm00& enemy = enemyAt(0x265, {0, 0, 1});
    enemy.motionPack = package({3703, 3705}, 60, decision);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        hero->setCatchAct(&enemy, 23);
        enemy.motSeqFlag = {};  // as the lunge leaves it
        enemy.setAction(Em00Action::Hold94);
        for (int i = 0; i < 22; ++i) {
            press(PadButton::Square);
            frame(enemy);
        }
        press({});
        EXPECT_GE(enemy.step, CaughtStep::Second);  // broke free at the decision
        EXPECT_EQ(enemy.actWorkS1, 999);
    }
}

TEST_F(LaterActions, TheSlowHoldClosesItsPromptAtTheDecision) {
    CoreSave.setGameLevel(1);  // resistance 15, prompt after 90 frames
    const disc::Sequence decision{.windows = {{100, 101, base::toNumber(Em00Window::Cancel)}}};
    cEm00& enemy = enemyAt(0x278, {0, 0, 1});
    enemy.motionPack = package({2102}, 160, decision);
    hero->setCatchAct(&enemy, 12);
    enemy.setAction(Em00Action::Hold84);
    playFrames(enemy, 102);  // no presses: the decision passes unbroken
    EXPECT_EQ(enemy.actWorkS1, 999);
    EXPECT_EQ(enemy.step, CaughtStep::Hold);
}

}  // namespace
