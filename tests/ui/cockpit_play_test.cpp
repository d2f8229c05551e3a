// The cockpit inside the running game, fed by the real controller, prompts, enemies and game flow.

#include "core/objects/object_list.h"
#include "core/package.h"
#include "enemy/bystander/ema2.h"
#include "game/now_loading.h"
#include "minigame/casino_work.h"
#include "platform/host/settings.h"
#include "render/camera/camera.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/room_table.h"
#include "scenario/scenario.h"
#include "support/disc_test.h"
#include "support/picture.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"
#include "ui/layout/id_manager.h"

namespace {

constexpr RoomId kExtraGameRoom = 0x44;  // the street's
constexpr RoomId kSpecialBattleRoom = 0x4f;
constexpr RoomId kStreet = 0x102;
constexpr cVec kStreetStart{0, 0, -18};

void startInStreet(WholeGame& game, bool draw = true) {
    disc::FileSet files = sampleFiles();
    std::erase_if(files, [](const auto& file) { return file.first.starts_with("movie/"); });
    for (const RoomId room : {kExtraGameRoom, kSpecialBattleRoom, kCasinoRoom}) {
        addBareRoom(files, room);
    }
    game.boot(files, draw);
    game.enterRoom(kStreet, kStreetStart);
}

struct Edition {
    const char* name = "";
    Language language{};
    bool pal = false;
    bool crossDecides = false;
    bool drawn = false;  // rasterising is slow under the sanitizer
};

class CockpitEditions : public testing::TestWithParam<Edition> {};

TEST_P(CockpitEditions, TheRouletteAnswersAndGameOverLeadsBackIntoPlay) {
    playWholeGame([](WholeGame& game) {
        const Edition& edition = GetParam();
        const auto expectShown = [&](const std::string& what) {
            if (edition.drawn) {
                savePicture(shownPicture(), "ui_in_" + what);
                EXPECT_GT(countOtherThan(shownPicture(), 0), 1000) << what;
            }
        };
        platform::settings().language = base::toNumber(edition.language);
        platform::settings().pal = edition.pal;
        startInStreet(game, edition.drawn);
        const s32 resident = IDSys->workNum;
        // Without reel items R1 only rolls this list; it does not open the hero's own reel.
        CoreSave.clearKyrItem();

        const COMMAND_LIST commands[] = {
            {PackageEntry(Sys.langBin, 0), 10}, {PackageEntry(Sys.langBin, 2), 11}, {PackageEntry(Sys.langBin, 3), 12}};
        const cMatrix placement{};
        const cActionButtonUnit& list = *g_ActBtn.setCommandList(13, placement, commands, std::size(commands));
        game.run(15);
        game.tap(Button::R1);
        game.run(15);
        expectShown("roulette");
        game.tap(Button::Cross);
        EXPECT_EQ(list.resultReady, edition.crossDecides);
        if (!list.resultReady) {
            game.tap(Button::Circle);
        }
        EXPECT_EQ(list.result, 11);

        Sys.gameFlags.set(GameFlag::GameOver);
        ASSERT_TRUE(game.runUntil([] { return Cockpit->gameOver.state == cCockGameOver::State::Choosing; }, 60));
        game.run(20);
        expectShown("game_over");
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil([] { return NowLoading->running; }, 60));
        game.run(5);
        expectShown("loading");

        ASSERT_TRUE(game.runUntilPlaying(kStreet));
        game.run(2);
        EXPECT_FALSE(Sys.gameFlags.has(GameFlag::GameOver));
        EXPECT_GT(Cockpit->plBar.element(PlayerBarId::HealthFill).scaleX, 0);
        EXPECT_EQ(IDSys->workNum, resident);
    });
}

INSTANTIATE_TEST_SUITE_P(
    , CockpitEditions,
    testing::Values(
        Edition{.name = "Japanese", .language = Language::Japanese},
        Edition{.name = "Korean", .language = Language::Korean},
        Edition{.name = "GermanPal", .language = Language::German, .pal = true, .crossDecides = true, .drawn = true}),
    [](const auto& each) { return each.param.name; });

TEST(CockpitInPlay, AnEnemyShowsOnTheRadarAndCarriesItsGauge) {
    playWholeGame([](WholeGame& game) {
        startInStreet(game);
        game.run(2);
        const std::size_t blips = Cockpit->rader.plotted().size();
        cEmBase* enemy = nullptr;
        for (cObj* object : objbaseArray) {
            enemy = enemy ? enemy : dynamic_cast<cEma2*>(object);
        }
        ASSERT_TRUE(enemy);
        enemy->setPos(kStreetStart + cVec{-1, 0, 2.5f});
        game.run(30);
        EXPECT_EQ(Cockpit->rader.plotted().size(), blips + 1);

        enemy->noLifeGauge = true;
        const auto goldPixels = [&] {
            game.run(3);
            const cVec overhead = pCamWork->getScreenPos(*enemy->pos + cVec{0, 1.9f, 0});
            const Picture picture = shownPicture();
            int count = 0;
            for (int y = -12; y < 12; ++y) {
                for (int x = -24; x < 24; ++x) {
                    const u32 pixel = picture.at(base::toInt(overhead.x) + x, base::toInt(overhead.y) + y);
                    count += testing::Value(pixel, IsColor(230, 190, 60, 30));
                }
            }
            return count;
        };
        const auto without = goldPixels();
        enemy->noLifeGauge = false;
        enemy->vital = enemy->vitalMax = 100;
        const auto full = goldPixels() - without;
        enemy->vital = 50;
        const auto half = goldPixels() - without;
        savePicture(shownPicture(), "ui_in_gauge");
        EXPECT_GT(full, 40);
        EXPECT_NEAR(half, full / 2, full / 4);
    });
}

TEST(CockpitInPlay, LosingASideGameEndsItWithoutAChoice) {
    playWholeGame([](WholeGame& game) {
        startInStreet(game, false);
        const auto lose = [&](RoomId room, RoomId returnRoom) {
            ASSERT_TRUE(game.runUntilPlaying(room));
            game.run(30);
            Sys.gameFlags.set(GameFlag::GameOver);
            EXPECT_TRUE(game.runUntil([] { return !Sys.gameFlags.has(GameFlag::GameOver); }, 35));
            EXPECT_TRUE(game.runUntilPlaying(returnRoom));
            game.run(30);
            EXPECT_FALSE(Sys.objFlags.has(StopFlag::Hero));
        };
        g_Sce->beginExtraGame(kExtraGameRoom, {}, 0);
        lose(kExtraGameRoom, kStreet);
        EXPECT_FALSE(g_Sce->extraGame);

        g_Sce->beginKurohukuBattle();
        lose(kSpecialBattleRoom, kCasinoRoom);
        EXPECT_FALSE(g_CasinoWork.flags.has(CasinoFlag::SpecialBattle));
    });
}

}  // namespace
