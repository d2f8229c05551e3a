// The street's gate to the extra game, in the whole program on the sample disc.
#include "enemy/em_manage.h"
#include "enemy/figure/emad.h"
#include "game/game.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "rooms/r102.h"
#include "rooms/roster_cues.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_types.h"
#include "scenario/scenario.h"
#include "support/program.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"

namespace {

using namespace roster;

cEmad* gate() {
    return dynamic_cast<cEmad*>(g_EmManage.GetEm(kGate));
}

bool promptShown() {
    const cCockActButton& button = Cockpit->actButton;
    return button.shown && button.label == 0x3011 + base::toNumber(eActType::ExtraGame);
}

// Stands the hero at `offset` from the gate, facing it unless `away`.
void standBeforeGate(WholeGame& game, const cVec& offset, bool away = false) {
    const cVec at = kGatePlace + offset;
    const f32 heading = VecHeading(at, kGatePlace) + (away ? kPi : 0);
    cScenario::moveObjPos(Sys.player, at.x, at.y, at.z, heading);
    game.run(4);
}

// Takes the gate's question with yes, and runs until the extra game plays.
void stepThroughGate(WholeGame& game) {
    standBeforeGate(game, {0, 0, 2});
    game.tap(Button::Circle);
    game.run(40);
    for (int press = 0; press < 6 && Sys.currentRoom == street::kRoom && g_Sce->softEventNest > 0; ++press) {
        game.tap(Button::Cross);
        game.run(10);
    }
    ASSERT_TRUE(game.runUntilPlaying(kExtraGameRoom));
}

void goBackByTheStone(WholeGame& game) {
    cScenario::moveObjPos(Sys.player, kWayBackPlace.x, kWayBackPlace.y, kWayBackPlace.z, 0);
    game.run(4);
    game.tap(Button::Circle);
    ASSERT_TRUE(game.runUntilPlaying(street::kRoom));
}

TEST(ExtraGate, OffersItselfOnlyUpCloseAndOpensTheExtraGameOnce) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(street::kRoom, {0, 0, -19});
        ASSERT_NE(gate(), nullptr);
        const cVec from = *gate()->pos;
        game.run(30);
        EXPECT_GT(gate()->loopSe, 0) << "it hums";

        const std::pair<cVec, bool> refused[] = {{{0, 0, 3.1f}, false}, {{0, 0, 2}, true}, {{0, 2.6f, 1}, false}};
        for (const auto& [offset, away] : refused) {
            standBeforeGate(game, offset, away);
            EXPECT_FALSE(promptShown()) << offset.x << ' ' << offset.z;
        }
        standBeforeGate(game, {0, 0, 2});
        EXPECT_TRUE(promptShown());
        game.run(30);
        EXPECT_NEAR(Diff_theta(gate()->rot.y, VecHeading(from, *Sys.player->pos)), 0, 0.3f) << "it turns to him";

        // Declining the question returns to play.
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil([] { return g_Sce->softEventNest > 0; }, 30));
        game.run(40);
        game.tap(Button::Down);
        for (int press = 0; press < 6 && g_Sce->softEventNest > 0; ++press) {
            game.tap(Button::Cross);
            game.run(10);
        }
        EXPECT_TRUE(game.runUntil([] { return g_Sce->softEventNest == 0; }, 200));
        EXPECT_EQ(Sys.currentRoom, street::kRoom);

        // Accepting it goes to the extra game, whose shrine leads back.
        ASSERT_NO_FATAL_FAILURE(stepThroughGate(game));
        EXPECT_TRUE(CoreSave.ckGameFlag(static_cast<ProgressFlag>(cEmad::roomBit(street::kRoom))));
        ASSERT_NO_FATAL_FAILURE(goBackByTheStone(game));
        game.run(10);
        EXPECT_EQ(gate(), nullptr) << "the gate is gone for good";
    });
}

}  // namespace

namespace {

constexpr f32 kLawnHalf = 20;

// The extra game is a hunt for five purses on the lawn. Found, each adds to the gold; all five win a prize, and the
// gold stays when the hero goes back. A hunt given up gives back what it found.
TEST(ExtraGame, AllFivePursesWinThePrizeAndKeepTheFindsAndAHuntGivenUpKeepsNothing) {
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "all found" : "one found");
        playWholeGame([&](WholeGame& game) {
            game.boot(sampleFiles());
            game.enterRoom(street::kRoom, {0, 0, -19});
            game.run(30);
            const s32 before = CoreSave.getGold();
            ASSERT_NO_FATAL_FAILURE(stepThroughGate(game));
            game.run(30);
            s32 gold = CoreSave.getGold();
            for (const cVec& purse : kPurses) {
                cScenario::moveObjPos(Sys.player, purse.x, purse.y, purse.z, 0);
                ASSERT_TRUE(game.runUntil([&] { return CoreSave.getGold() > gold; }, 120))
                    << purse.x << ", " << purse.z;
                gold = CoreSave.getGold();
                if (!whole) {
                    break;
                }
            }
            game.run(200);
            constexpr s32 kPurseGold = 200;
            const s32 finds = whole ? static_cast<s32>(std::size(kPurses)) * kPurseGold + kHuntPrize : kPurseGold;
            EXPECT_EQ(CoreSave.getGold(), before + finds);
            const s32 won = CoreSave.getGold();
            ASSERT_NO_FATAL_FAILURE(goBackByTheStone(game));
            EXPECT_EQ(CoreSave.getGold(), whole ? won : before);
        });
    }
}

// The lawn's steps lead back up to the terrace, where the stone stands.
TEST(ExtraGame, TheStepsLeadFromTheLawnUpToTheTerrace) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        for (const auto& [from, yaw] : {std::pair{cVec{1, 0, 13}, kPi}, std::pair{cVec{1, 0, -13}, 0.0f}}) {
            game.enterRoom(kExtraGameRoom, from, yaw);
            WholeGame::hold({.leftY = platform::kFullTilt});
            ASSERT_TRUE(game.runUntil([] { return Sys.player->pos->y > kTerraceHeight - 0.05f; }, 300)) << from.z;
            WholeGame::hold({});
        }
    });
}

// The extra game's lawn ends in a hedge on every side, and whoever runs at it stays on the grass.
TEST(ExtraGame, TheLawnsHedgeHoldsTheHeroOnEverySide) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        for (const f32 yaw : {0.0f, kHalfPi, kPi, -kHalfPi, kPi / 4}) {
            SCOPED_TRACE(yaw);
            game.enterRoom(kExtraGameRoom, {-12, 0.5f, 12}, yaw);
            WholeGame::hold({.leftY = platform::kFullTilt});
            game.run(400);
            WholeGame::hold({});
            ASSERT_TRUE(Sys.player);
            const cVec at = *Sys.player->pos;
            EXPECT_NEAR(at.y, 0, 0.01f);
            EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), kLawnHalf) << at.x << ", " << at.z;
        }
    });
}

}  // namespace
