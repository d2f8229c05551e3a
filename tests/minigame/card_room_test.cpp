// The card room in the running game: a sit-down at each table, a hand played, and the way back out to the hall.
#include "render/camera/cam_manager.h"
#include "rooms/r006.h"
#include "scenario/progress/core_save.h"
#include "support/whole_game.h"

namespace {

constexpr cVec kBeforeBlackJack{-2.5f, 0, 9.1f};
constexpr cVec kBeforePoker{2.5f, 0, 9.1f};

bool atTable() {
    return CamManager.camClass == CamClass::SubScreen;
}

void sitDown(WholeGame& game, const cVec& place) {
    game.enterRoom(card_room::kRoom, place, kPi);
    CoreSave.setGold(1000);
    game.run(20);
    game.tap(Button::Circle);
    ASSERT_TRUE(game.runUntil(atTable, 200));
    game.run(10);
}

void leave(WholeGame& game) {
    ASSERT_TRUE(game.runUntil([] { return Sys.currentRoom == 0x000; }, 600));
    EXPECT_EQ(CamManager.camClass, CamClass::Player);
}

TEST(CardRoom, AHandOfBlackJackPaysAndTheQuitButtonLeadsBackToTheHall) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        sitDown(game, kBeforeBlackJack);
        game.tap(Button::Circle);  // bet 100
        EXPECT_EQ(CoreSave.getGold(), 900);
        game.tap(Button::Left);  // to deal
        game.run(2);
        game.tap(Button::Circle);
        game.run(220);
        savePicture(game.photograph(), "card_room_blackjack");
        game.tap(Button::Right);  // to stand, unless the hand was a natural
        game.run(2);
        game.tap(Button::Circle);
        game.run(900);
        const s32 gold = CoreSave.getGold();
        EXPECT_TRUE(gold == 900 || gold == 1000 || gold == 1100 || gold == 1300) << gold;
        game.tap(Button::Down);  // to quit
        game.run(2);
        game.tap(Button::Circle);
        leave(game);
        EXPECT_EQ(CoreSave.getGold(), gold);
    });
}

// The brightest of the words "BET" and "GOLD" on their plates at the top of the blackjack screen.
int plateWordsLight(const Picture& picture) {
    int light = 0;
    for (const int left : {40, 360}) {
        for (int y = 48; y < 62; ++y) {
            for (int x = left; x < left + 30; ++x) {
                const u32 pixel = picture.at(x, y);
                light = std::max({light, static_cast<int>(pixel & 0xff), static_cast<int>(pixel >> 8 & 0xff)});
            }
        }
    }
    return light;
}

// While a won hand is paid, the plates and their numbers are drawn in front of the payout's glow, and the plates'
// words stay lit on them.
TEST(CardRoom, ThePlatesWordsStayLitWhileAHandIsPaid) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles(), true);
        game.framesPerPicture = 0;
        sitDown(game, kBeforeBlackJack);
        const int lit = plateWordsLight(game.photograph());
        game.tap(Button::Circle);  // bet 100
        game.tap(Button::Left);    // to deal
        game.run(2);
        game.tap(Button::Circle);
        game.run(220);
        game.tap(Button::Right);  // to stand
        game.run(2);
        game.tap(Button::Circle);
        int darkest = lit;
        for (int shot = 0; shot < 30 && CoreSave.getGold() <= 1000; ++shot) {
            game.run(30);
            darkest = std::min(darkest, plateWordsLight(game.photograph()));
        }
        ASSERT_GT(CoreSave.getGold(), 1000) << "the hand was won and paid";
        EXPECT_GT(darkest, lit * 3 / 4) << "lit at " << lit;
    });
}

TEST(CardRoom, AHandOfPokerIsDealtAndHeld) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        sitDown(game, kBeforePoker);
        game.tap(Button::Circle);  // bet 100
        EXPECT_EQ(CoreSave.getGold(), 900);
        game.tap(Button::Left);  // to deal
        game.run(2);
        game.tap(Button::Circle);
        game.run(160);
        savePicture(game.photograph(), "card_room_poker");
        game.tap(Button::Down);  // to draw, holding nothing
        game.run(2);
        game.tap(Button::Circle);
        game.run(600);
        // A win asks about the double-up: no, and the count-out. A loss is back at betting, where cancel goes to quit.
        // In US English triangle cancels.
        game.tap(Button::Triangle);
        game.run(2);
        game.tap(Button::Circle);
        game.run(400);
        EXPECT_GE(CoreSave.getGold(), 900);
        EXPECT_EQ(CoreSave.getGold() % 100, 0);
        game.tap(Button::Right);
        game.run(2);
        game.tap(Button::Circle);
        leave(game);
    });
}

}  // namespace

namespace {

TEST(CardRoom, ATableWithoutAllItsCardsSendsThePlayerBackWithHisGold) {
    playWholeGame([](WholeGame& game) {
        disc::FileSet files = sampleFiles();
        files.erase("om/ome7.dat");
        game.boot(files);
        game.enterRoom(card_room::kRoom, kBeforeBlackJack, kPi);
        CoreSave.setGold(1000);
        game.run(20);
        game.tap(Button::Circle);
        leave(game);
        EXPECT_EQ(CoreSave.getGold(), 1000);
    });
}

}  // namespace
