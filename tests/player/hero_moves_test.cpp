/*
 * Tests what scenery, scripts and prompts do with the hero: being pulled in, a scripted jump, and
 * the conditions for a finishing blow and a pick-up. The pull tests share catchInPull, which sets
 * the point and the escape distance before it starts the action; from then on only presses of
 * Circle work against the pull. The prompt tests play no struggle but place hero and enemy by hand
 * and ask the deciding function directly.
 */
#include "core/sys.h"
#include "player/context_actions.h"
#include "support/fight_test.h"

namespace {

class HeroMoves : public FightTest {
protected:
    // He is caught 2.0 from the point of a pull with an escape distance of 4.0.
    void catchInPull() {
        hero->actAimPoint = {0, 0, 2};
        hero->escapeDistance = 4;
        hero->start(PlAction::PullStruggle);
        play(1);
    }
};

TEST_F(HeroMoves, APullSwallowsAHeroWhoNeverPressesAndLetsGoOfOneWhoPressesFast) {
    catchInPull();
    EXPECT_TRUE(playUntil([&] { return hero->vital == 0; }, 900));
    EXPECT_LT(kelVu0MagnitudeXZ(*hero->pos, hero->actAimPoint), 0.5f);
    EXPECT_TRUE(Sys.gameFlags.has(GameFlag::GameOver));

    // The first half left him dead with the game over, so all of that is undone before he is
    // caught again.
    Sys.gameFlags.clear(GameFlag::GameOver);
    hero->vital = hero->vitalMax;
    hero->reset();
    hero->setPos({});
    catchInPull();
    bool escaped = false;
    // A pass counts as two frames, one with the button and one without, since holding it down
    // would give no further presses. The limit is the time the pull was given above.
    for (int frame = 0; frame < 900 && !escaped; frame += 2) {
        press(PadButton::Circle);
        play(1);
        escaped = hero->isIn(PlAction::Stand);
    }
    EXPECT_TRUE(escaped);
    EXPECT_GT(hero->vital, 0);
    EXPECT_GT(kelVu0MagnitudeXZ(*hero->pos, hero->actAimPoint), 4.0f);
}

TEST_F(HeroMoves, TheStrugglePlaysItsMotionFasterTheFasterHePresses) {
    catchInPull();
    ASSERT_TRUE(playUntil([&] { return hero->step == PullStep::Struggle; }, 300));
    // The largest step of the motion in a frame: its rate, whatever frame wraps round to the loop's start.
    const auto stepIn = [&](int frames, bool mash) {
        f32 largest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const f32 before = hero->motionFrame;
            play(1, {mash && frame % 2 == 0 ? PadButton::Circle : Flags<PadButton>()});
            // When the motion wraps, the difference is negative and max ignores it.
            largest = std::max(largest, hero->motionFrame - before);
        }
        return largest;
    };
    const f32 idle = stepIn(4, false);
    EXPECT_GT(idle, 0) << "the struggle's motion plays";
    // The result is dropped: these twelve frames, with six presses, only bring the rate up before
    // it is measured.
    stepIn(12, true);
    EXPECT_GT(stepIn(4, true), idle * 1.5f);
    EXPECT_EQ(hero->step, PullStep::Struggle);
}

TEST_F(HeroMoves, AScriptedJumpThatFindsTheGroundFirstIsSurvived) {
    hero->setJump(kHalfPi);
    EXPECT_TRUE(playUntil([&] { return hero->isIn(PlAction::Stand); }));
    EXPECT_GT(hero->vital, 0);
    EXPECT_FLOAT_EQ(hero->rot.y, kHalfPi);
    EXPECT_FALSE(Sys.gameFlags.has(GameFlag::GameOver));
}

TEST_F(HeroMoves, TheFinishingPromptNeedsAFreeHeroFacingTheEnemyWithinReach) {
    cEmBase* enemy = spawn({.kind = 0x201, .pos = {0, 0, 1.8f}, .angle = kPi, .variant = 0x200});
    ASSERT_NE(enemy, nullptr);
    play(2);
    const auto offered = [&](const std::function<void()>& setUp) {
        // Each condition is put back to its passing value before setUp spoils one, so a refusal
        // can only come from that one. promptNear is cleared too, or an earlier offer would count
        // as a new one.
        hero->setPos({});
        hero->rot = {};
        hero->vital = hero->vitalMax;
        hero->plFlag.clear(PlFlag::Busy);
        g_EmManage.slotWait = 0;
        g_EmManage.plCatched = 0;
        enemy->setPos({0, 0, 1.8f});
        enemy->promptNear = false;
        setUp();
        SetActionFinish(enemy);
        return enemy->promptNear;
    };
    EXPECT_TRUE(offered([] {}));
    EXPECT_FALSE(offered([&] { hero->vital = 0; })) << "dead";
    EXPECT_FALSE(offered([&] { hero->plFlag.set(PlFlag::Busy); })) << "busy";
    EXPECT_FALSE(offered([&] { g_EmManage.slotWait = 2; })) << "in hit stop";
    EXPECT_FALSE(offered([&] { g_EmManage.SetPlCatched(); })) << "held";
    EXPECT_FALSE(offered([&] { hero->rot.y = kHalfPi; })) << "facing away";
    EXPECT_FALSE(offered([&] { enemy->setPos({0, 0, 2.5f}); })) << "out of reach";
    EXPECT_FALSE(offered([&] { enemy->setPos({0, 0.8f, 1.8f}); })) << "above him";
}

TEST_F(HeroMoves, APickUpRightInFrontOfHimCountsAsInFront) {
    hero->setPos({});
    hero->rot = {};
    EXPECT_TRUE(CkActionFront({0, 0, 1.3f}));
    EXPECT_TRUE(CkActionFront({0.6f, 0, -0.2f})) << "closer than the root of 0.5";
    // Squared distances show which rule decides. The point before gives 0.36 + 0.04 = 0.4, under
    // 0.5, so its angle does not matter. This one gives 1.64 and lies about 39 degrees aside; at
    // 1.28 away it is nearer than the 1.3 accepted above, so the angle alone rejects it.
    EXPECT_FALSE(CkActionFront({0.8f, 0, 1})) << "more than 15 degrees aside";
    EXPECT_FALSE(CkActionFront({0, 0, 1.5f})) << "too far";
}

}  // namespace
