// The command reel in the street, in the whole program on the sample disc.
#include "player/pl00.h"
#include "rooms/r102.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "support/whole_game.h"

namespace {

TEST(CommandReel, OpensOnR1AndTheRouletteChoiceStartsItsMove) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(street::kRoom, {0, 0, -19});
        game.run(30);
        pl00& hero = *Sys.player;
        // The count is taken before the roll because the last checks compare against it; with
        // nothing in stock it could not fall, so a zero ends the test here.
        const s32 items = CoreSave.getKyrItemNum();
        ASSERT_GT(items, 0);

        game.tap(Button::R1);
        // The pointer is tested first because there is no unit to ask while the reel is away, and
        // it must be null again at the end.
        ASSERT_TRUE(game.runUntil(
            [&] { return hero.actBtnUnit && hero.actBtnUnit->listState == cActionButtonUnit::kListOpened; }, 120));
        EXPECT_TRUE(hero.isIn(PlAction::Reel));
        game.run(10);
        EXPECT_EQ(hero.actBtnUnit->listNum, 6) << "the six slotted commands";

        rollIntoReelMove(game, hero);
        ASSERT_TRUE(inReelMove(hero));
        EXPECT_GE(hero.mutekiTimer, 25);
        // The spent item and the vanished unit are checked only once he stands again, when the
        // move is over.
        ASSERT_TRUE(game.runUntil([&] { return hero.isIn(PlAction::Stand); }, 600));
        EXPECT_LT(CoreSave.getKyrItemNum(), items);
        EXPECT_EQ(hero.actBtnUnit, nullptr);
    });
}

}  // namespace
