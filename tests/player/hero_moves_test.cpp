#include "core/sys.h"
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

    Sys.gameFlags.clear(GameFlag::GameOver);
    hero->vital = hero->vitalMax;
    hero->reset();
    hero->setPos({});
    catchInPull();
    bool escaped = false;
    for (int frame = 0; frame < 900 && !escaped; frame += 2) {
        press(PadButton::Circle);
        play(1);
        escaped = hero->isIn(PlAction::Stand);
    }
    EXPECT_TRUE(escaped);
    EXPECT_GT(hero->vital, 0);
    EXPECT_GT(kelVu0MagnitudeXZ(*hero->pos, hero->actAimPoint), 4.0f);
}

TEST_F(HeroMoves, AScriptedJumpThatFindsTheGroundFirstIsSurvived) {
    hero->setJump(kHalfPi);
    EXPECT_TRUE(playUntil([&] { return hero->isIn(PlAction::Stand); }));
    EXPECT_GT(hero->vital, 0);
    EXPECT_FLOAT_EQ(hero->rot.y, kHalfPi);
    EXPECT_FALSE(Sys.gameFlags.has(GameFlag::GameOver));
}

}  // namespace
