// The end of the back lot's fight, in the whole program on the sample disc.
#include "enemy/em_manage.h"
#include "rooms/r104.h"
#include "scenario/progress/core_save.h"
#include "support/program.h"
#include "support/whole_game.h"
#include "ui/subscreen/sub_scr.h"

namespace {

// The gang leaves the room as the fallen do; the stage is then cleared and the map shows the way on.
TEST(BackLot, BeatingTheGangClearsTheFirstStageAndOpensTheMap) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(backLot::kRoom, {0, 0, -8});
        game.run(30);
        ASSERT_NE(g_EmManage.GetEm(backLot::kBoss), nullptr);
        EXPECT_FALSE(CoreSave.ckClearStage(1));
        for (u8 member = 0; member < backLot::kMemberCount; ++member) {
            if (cEmBase* enemy = g_EmManage.GetEm(member)) {
                g_EmManage.ReleaseEm(enemy);
            }
        }
        ASSERT_TRUE(game.runUntil(
            [] { return SubScr->state == cSubScr::State::Run && SubScr->curId == RequestOf(eSubScrId::Map); }, 200));
        EXPECT_TRUE(CoreSave.ckClearStage(1));
        EXPECT_EQ(SubScr->map.param, 1);
        game.run(150);
        game.tap(Button::Down);
        game.tap(Button::Cross);
        EXPECT_TRUE(game.runUntil([] { return !Sys.eventFlags.has(EventFlag::SubScreenOpen); }, 200));
        EXPECT_EQ(Sys.currentRoom, backLot::kRoom) << "the map after a stage only shows the way";
    });
}

}  // namespace
