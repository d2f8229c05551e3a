/*
 * Drives the hand-over of control from the hero to a second body and back, and the blows that body
 * takes meanwhile. The two share one set of hit points, kept in the hero, and the second body
 * reads its input from the hero's buffered buttons and sticks. Whichever is out of play is hidden
 * and follows the other's position. The fixture creates the second body first; a test that needs
 * it in control calls handOver before it moves or strikes it.
 */
#include "core/objects/object_manager.h"
#include "core/sys.h"
#include "player/pl03.h"
#include "support/fight_test.h"

namespace {

class SecondBody : public FightTest {
protected:
    SecondBody() {
        // ASSERT_TRUE returns from the enclosing function, which a constructor does not allow,
        // hence its place in the lambda. GoogleTest skips the test body after a fatal failure
        // during construction, so tests can use `second` unchecked.
        runInTask([&] {
            second = dynamic_cast<pl03*>(CreateObj(pl03::kObjId));
            ASSERT_TRUE(second && second->Initialize());
        });
    }

    // Control passes some way into the hero's action, so this waits for it and then plays 30 more
    // frames before the test acts.
    void handOver() {
        hero->start(PlAction::HandOver);
        ASSERT_TRUE(playUntil([&] { return second->inControl(); }, 200));
        play(30);
    }

    pl03* second = nullptr;
};

TEST_F(SecondBody, ItWaitsOutOfPlayTakesOverWalksAndGivesControlBackWhereItStood) {
    EXPECT_EQ(g_EmManage.secondPlayer.get(), second);
    EXPECT_TRUE(second->objFlag.has(ObjFlag::Hidden));
    play(10);
    EXPECT_FALSE(second->inControl());
    hero->setPos({1, 0, 1});
    play(2);
    EXPECT_FLOAT_EQ(second->pos->x, 1);  // out of play it only follows him

    handOver();
    EXPECT_FALSE(second->objFlag.has(ObjFlag::Hidden));
    EXPECT_TRUE(hero->objFlag.has(ObjFlag::Hidden));
    const cVec start = *second->pos;
    play(40, {.leftY = 127});
    EXPECT_GT(second->pos->z - start.z, 0.3f);
    // The roles are now reversed: the hidden hero is carried along, which is what later lets him
    // reappear in the right place.
    EXPECT_FLOAT_EQ(hero->pos->z, second->pos->z);

    // Sideways it turns on the spot.
    const cVec before = *second->pos;
    const f32 heading = second->rot.y;
    play(30, {.leftX = 127});
    EXPECT_NE(second->rot.y, heading);
    // Some drift is allowed, but less than the distance the forward walk had to exceed.
    EXPECT_LT(kelVu0MagnitudeXZ(*second->pos, before), 0.3f);

    // The count began during handOver, so one full span of control is enough as a limit.
    EXPECT_TRUE(playUntil([&] { return !second->inControl(); }, pl03::kControlFrames));
    EXPECT_TRUE(playUntil([&] { return hero->isIn(PlAction::Stand); }));
    EXPECT_FALSE(hero->objFlag.has(ObjFlag::Hidden));
    EXPECT_TRUE(second->objFlag.has(ObjFlag::Hidden));
    EXPECT_NEAR(kelVu0MagnitudeXZ(*hero->pos, before), 0, 0.5f);
}

TEST_F(SecondBody, ItsHitsCostTheHerosHitPointsAndADeathEndsTheGame) {
    handOver();
    const s16 vital = hero->vital;
    // Cleared right before each strike, so that time left on it cannot decide whether the blow
    // lands.
    second->mutekiTimer = 0;
    strike(*second->pos, 30, 1);
    play(2);
    EXPECT_LT(hero->vital, vital);
    EXPECT_EQ(second->mode, Pl03Mode::Damage);
    // The loss is the hero's but the reaction is not: his own state must stay untouched while the
    // second body plays the damage.
    EXPECT_EQ(hero->mode, PlMode::Normal);

    play(40);
    // Few enough that the same strike, survived above, now kills.
    hero->vital = 5;
    second->mutekiTimer = 0;
    strike(*second->pos, 30, 1);
    play(2);
    EXPECT_EQ(second->mode, Pl03Mode::Death);
    EXPECT_EQ(hero->mode, PlMode::Normal);  // his body stays out of play
    EXPECT_TRUE(playUntil([&] { return Sys.gameFlags.has(GameFlag::GameOver); }, 200));
}

TEST_F(SecondBody, TheNoDamageSwitchSparesItsBlows) {
    handOver();
    Sys.debug.debug.set(DebugFlag::NoDamage);
    // The same 5 points and the same strike that bring death in the test above, so only the switch
    // can make the difference.
    hero->vital = 5;
    second->mutekiTimer = 0;
    strike(*second->pos, 30, 1);
    play(2);
    // Sys is global, so the switch goes off again before the results are checked.
    Sys.debug.debug.clear(DebugFlag::NoDamage);
    EXPECT_EQ(hero->vital, 5);
    EXPECT_EQ(second->mode, Pl03Mode::Normal);
}

// Calls selectAct directly with the hero's input fields filled in by hand. No frame is played
// between, so the pad cannot overwrite them.
TEST_F(SecondBody, ItsInputChoiceGoesButtonsFirstThenTheRightStickThenTheLeft) {
    struct Case {
        const char* what;
        std::function<void(pl00&)> input;
        Pl03Action action;
        u8 variant;
    };
    const Case cases[] = {
        {"square over the rest",
         [](pl00& h) {
             // All three buttons and the right stick compete here, and square must win with
             // variant 0.
             h.bufSquare = h.bufTriangle = h.bufCross = 1;
             h.rstickOn = true;
         },
         Pl03Action::ButtonMove, 0},
        {"triangle over cross", [](pl00& h) { h.bufTriangle = h.bufCross = 1; }, Pl03Action::ButtonMove, 1},
        {"cross", [](pl00& h) { h.bufCross = 1; }, Pl03Action::ButtonMove, 2},
        {"right stick up", [](pl00& h) { h.rstickOn = true; }, Pl03Action::StickMove, 0},
        {"right stick down",
         [](pl00& h) {
             h.rstickOn = true;
             h.rstickAngleAbs = 3;
         },
         Pl03Action::StickMove, 1},
        {"right stick aside",
         [](pl00& h) {
             h.rstickOn = true;
             h.rstickAngleAbs = h.rstickAngle = 1.5f;
         },
         Pl03Action::StickMove, 2},
        {"left stick up", [](pl00& h) { h.stickHold = true; }, Pl03Action::Walk, 0},
        {"left stick down",
         [](pl00& h) {
             h.stickHold = true;
             h.stickAngleAbs = 2.5f;
         },
         Pl03Action::BackWalk, 0},
        {"left stick aside",
         [](pl00& h) {
             h.stickHold = true;
             // About a quarter turn selects neither walk nor back walk, so the body stays in
             // Stand; 2.5 already counts as backwards.
             h.stickAngleAbs = 1.6f;
         },
         Pl03Action::Stand, 0},
    };
    for (const Case& c : cases) {
        hero->bufSquare = hero->bufTriangle = hero->bufCross = 0;
        hero->rstickOn = hero->stickHold = false;
        hero->rstickAngle = hero->rstickAngleAbs = hero->stickAngle = hero->stickAngleAbs = 0;
        // No row expects L1Move, so a choice that left the action unchanged would show up, even in
        // the Stand row.
        second->setAction(Pl03Mode::Normal, Pl03Action::L1Move);
        c.input(*hero);
        second->selectAct();
        EXPECT_EQ(second->action, c.action) << c.what;
        EXPECT_EQ(second->subStep, c.variant) << c.what;
    }
}

}  // namespace
