// The hero's weapons and heavy objects in the yard, and the second body and the errand in room 0x608, in the whole
// program on the sample disc.
#include "enemy/em_manage.h"
#include "game/game.h"
#include "object/math/line.h"
#include "player/pl00.h"
#include "player/pl03.h"
#include "roomobj/om_throw.h"
#include "roomobj/om_weapon.h"
#include "rooms/carry_cues.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/scenario.h"
#include "support/program.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"

namespace {

constexpr RoomId kYard = 0x100;

bool standing() {
    return Sys.player->isIn(PlAction::Stand);
}

// The middle of the screen, where he stands, against the same place a moment before.
int changedPixels(const Picture& before, const Picture& after) {
    int changed = 0;
    for (int y = after.height / 4; y < after.height * 3 / 4; y += 2) {
        for (int x = after.width / 4; x < after.width * 3 / 4; x += 2) {
            changed += (before.at(x, y) & 0xffffff) != (after.at(x, y) & 0xffffff);
        }
    }
    return changed;
}

// How far a point lies from the long axis of a weapon's shaft, between its ends, as the weapon is placed now.
f32 fromShaft(const cOmWeapon& weapon, const cVec& point) {
    const cBoundingBox& box = weapon.box;
    const cMatrix& placed = weapon.partOrSelf(cOmWeapon::kRootPart).worldMatrix;
    const cVec butt = cVec{box.centre.x, box.centre.y, box.centre.z - box.halfSize.z} * placed;
    const cVec tip = cVec{box.centre.x, box.centre.y, box.centre.z + box.halfSize.z} * placed;
    return GetDistCalcPointSegment(butt, tip, point);
}

// From where a new game starts in the yard: the club, then the jar.
void carryInTheYard(WholeGame& game) {
    const Picture empty = game.photograph();

    // The club lies just ahead of where a new game starts.
    game.tap(Button::Circle);
    ASSERT_TRUE(game.runUntil([] { return Sys.player->heldWeapon; }, 90));
    const cOmWeapon* club = Sys.player->heldWeapon;
    EXPECT_EQ(club->objId, 0x361);
    ASSERT_TRUE(game.runUntil(standing, 120));
    const Picture armed = game.photograph();
    EXPECT_GT(changedPixels(empty, armed), 100);
    EXPECT_LT(fromShaft(*club, *Sys.player->getPart(PlPart::RightHand)->pos), 0.15f) << "the club is in his fist";

    for (const Button button : {Button::Square, Button::Triangle}) {
        game.tap(button);
        ASSERT_TRUE(game.runUntil([] { return Sys.player->isIn(PlAction::WeaponAttack); }, 10));
        ASSERT_TRUE(game.runUntil(standing, 120));
    }
    EXPECT_EQ(Sys.player->heldWeapon.get(), club);

    game.tap(Button::Cross);
    ASSERT_TRUE(game.runUntil([] { return !Sys.player->heldWeapon; }, 90));
    EXPECT_TRUE(club->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::HeroThrow));
    ASSERT_TRUE(game.runUntil(standing, 120));

    // The jar, away from the yard's creatures, with him before it.
    cScenario::moveObjPos(Sys.player, -4.5f, 0, -8, 0);
    game.run(10);
    game.tap(Button::Circle);
    ASSERT_TRUE(game.runUntil([] { return Sys.player->heldObject; }, 90));
    const cOmThrow* jar = Sys.player->heldObject;
    EXPECT_EQ(jar->objId, 0x301);
    ASSERT_TRUE(game.runUntil(standing, 120));
    const Picture lifted = game.photograph();
    EXPECT_GT(changedPixels(armed, lifted), 100);
    // It rides on his raised hands, not at his feet.
    EXPECT_GT(jar->partOrSelf(0).localPos->y, 1.5f);

    game.tap(Button::Cross);
    ASSERT_TRUE(game.runUntil([] { return !Sys.player->heldObject; }, 90));
    EXPECT_EQ(jar->action, cOmThrow::Action::Thrown);
    EXPECT_TRUE(game.runUntil(standing, 120));
    EXPECT_GT(Sys.player->vital, 0);
}

TEST(CarryingInTheYard, HeTakesSwingsAndThrowsAWeaponAndLiftsAndThrowsTheJar) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kYard, {0, 0, -6});
        game.run(30);
        carryInTheYard(game);
    });
}

// One run from power-on, as a player goes: a new game from the title, the club and the jar, then a move of the reel.
TEST(CarryingInTheYard, FromPowerOnANewGameCarriesThrowsAndPlaysAReelMove) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        // The title's start key begins a new game in the yard.
        for (int frame = 0; frame < 600 && Sys.currentRoom == kStartRoom && Game.state == cGame::State::GameLoop;
             frame += 2) {
            game.tap(Button::Start);
        }
        ASSERT_TRUE(game.runUntilPlaying(kYard));
        game.run(60);
        ASSERT_NO_FATAL_FAILURE(carryInTheYard(game));

        pl00& hero = *Sys.player;
        const s32 items = CoreSave.getKyrItemNum();
        ASSERT_GT(items, 0) << "a new game owns reel items";
        const Picture before = game.photograph();
        game.tap(Button::R1);
        ASSERT_TRUE(game.runUntil(
            [&] { return hero.actBtnUnit && hero.actBtnUnit->listState == cActionButtonUnit::kListOpened; }, 120));
        game.run(10);
        EXPECT_GT(changedPixels(before, game.photograph()), 100) << "the roulette shows";
        rollIntoReelMove(game, hero);
        ASSERT_TRUE(inReelMove(hero));
        ASSERT_TRUE(game.runUntil([&] { return hero.isIn(PlAction::Stand); }, 600));
        EXPECT_LT(CoreSave.getKyrItemNum(), items);
        EXPECT_GT(hero.vital, 0);
    });
}

}  // namespace

namespace {

TEST(SecondBodyInTheCourt, TakesOverOnItsSpotAndHandsBackWhereItStood) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(carry::kSpotRoom, {0, 0, -6});
        const cVec spot = carry::kHandOverPlace;
        cScenario::moveObjPos(Sys.player, spot.x, spot.y, spot.z, 0);
        game.run(40);
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil([] { return g_EmManage.secondPlayer && g_EmManage.secondPlayer->inControl(); }, 300));
        const pl03* second = g_EmManage.secondPlayer;
        EXPECT_FALSE(second->objFlag.has(ObjFlag::Hidden));
        EXPECT_TRUE(Sys.player->objFlag.has(ObjFlag::Hidden));
        game.run(40);
        const Picture inPlay = game.photograph();
        savePicture(inPlay, "second_body");
        game.hold({.leftY = 127});
        game.run(60);
        game.hold({});
        const cVec left = *second->pos;
        EXPECT_GT(kelVu0MagnitudeXZ(left, spot), 0.5f);
        ASSERT_TRUE(game.runUntil([&] { return !second->inControl(); }, pl03::kControlFrames));
        EXPECT_TRUE(game.runUntil([] { return Sys.player->isIn(PlAction::Stand); }, 200));
        EXPECT_FALSE(Sys.player->objFlag.has(ObjFlag::Hidden));
        EXPECT_LT(kelVu0MagnitudeXZ(*Sys.player->pos, *second->pos), 0.5f);
        EXPECT_GT(Sys.player->vital, 0);
    });
}

}  // namespace

namespace {

// The spot offers "Examine" only while the man waits there to be sent: once he is on his way, it would do nothing.
TEST(ErrandInTheCourt, TheBystanderPressesTheSwitchAndComesBackToCatchTheHero) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(carry::kSpotRoom, {0, 0, -6});
        // Walked up to the man, facing him.
        const cVec spot = carry::kErrandPlace;
        cScenario::moveObjPos(Sys.player, spot.x, spot.y, spot.z, VecHeading(spot, carry::kErrandRunnerHome));
        game.run(40);
        EXPECT_TRUE(Cockpit->actButton.shown) << "before he is sent";
        game.tap(Button::Circle);
        const cEmBase* runner = g_EmManage.GetEm(carry::kErrandRunner);
        ASSERT_NE(runner, nullptr);
        game.run(30);
        EXPECT_FALSE(Cockpit->actButton.shown) << "while he is on his way";
        EXPECT_TRUE(game.runUntil([&] { return kelVu0MagnitudeXZ(*runner->pos, carry::kSwitchPlace) < 1.5f; }, 900));
        EXPECT_TRUE(game.runUntil([&] { return Sys.player->catchPartner.get() == runner; }, 900));
    });
}

}  // namespace
