// The end of the back lot's fight, in the whole program on the sample disc.
#include <algorithm>
#include <span>

#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "rooms/r104.h"
#include "scenario/progress/core_save.h"
#include "support/program.h"
#include "support/whole_game.h"
#include "ui/subscreen/sub_scr.h"

namespace {

// The fallen leave the room.
void release(std::span<const u8> members) {
    for (const u8 member : members) {
        if (cEmBase* enemy = g_EmManage.GetEm(member)) {
            g_EmManage.ReleaseEm(enemy);
        }
    }
}

// The gang comes in bands: only the first stands there when the hero comes in, each of the others comes once the one
// before it has left the room, and the boss last. Once the fallen have left the room the stage is cleared and the map
// shows the way on.
TEST(BackLot, TheGangComesBandByBandAndBeatingItClearsTheFirstStage) {
    using namespace backLot;
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kRoom, {0, 0, -8});
        game.run(30);
        for (std::size_t next = 0; next < std::size(kBands); ++next) {
            SCOPED_TRACE(next);
            ASSERT_TRUE(game.runUntil([&] { return g_EmManage.GetEm(kBands[next].front()) != nullptr; }, 300));
            for (u8 member = 0; member < kMemberCount; ++member) {
                const bool inTheBand = std::ranges::count(kBands[next], member) != 0;
                EXPECT_EQ(g_EmManage.GetEm(member) != nullptr, inTheBand) << static_cast<int>(member);
            }
            EXPECT_FALSE(CoreSave.ckClearStage(1));
            release(kBands[next]);
        }
        ASSERT_TRUE(game.runUntil(
            [] { return SubScr->state == cSubScr::State::Run && SubScr->curId == RequestOf(eSubScrId::Map); }, 200));
        EXPECT_TRUE(CoreSave.ckClearStage(1));
        EXPECT_EQ(SubScr->map.param, 1);
        game.run(150);
        game.tap(Button::Down);
        game.tap(Button::Cross);
        EXPECT_TRUE(game.runUntil([] { return !Sys.eventFlags.has(EventFlag::SubScreenOpen); }, 200));
        EXPECT_EQ(Sys.currentRoom, kRoom) << "the map after a stage only shows the way";
    });
}

// Whoever goes over the east edge lands in a walled pit: he can walk neither under the lot's ground, which has no
// floor beneath it, nor off the pit's far side, and the pit's door takes him back up.
TEST(BackLot, ThePitBelowTheEastEdgeHoldsWhoeverFallsAndLeadsBackUp) {
    constexpr f32 kPitFloor = -60;
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        struct Walk {
            cVec from;
            f32 yaw;
        };
        constexpr Walk kWalks[] = {{{12, kPitFloor, 0}, -kHalfPi},
                                   {{20, kPitFloor, 16}, 0},
                                   {{20, kPitFloor, -16}, kPi},
                                   {{27, kPitFloor, 8}, kHalfPi}};
        for (const Walk& walk : kWalks) {
            SCOPED_TRACE(walk.yaw);
            game.enterRoom(backLot::kRoom, walk.from + cVec{0, 0.5f, 0}, walk.yaw);
            WholeGame::hold({.leftY = platform::kFullTilt});
            game.run(240);
            WholeGame::hold({});
            ASSERT_TRUE(Sys.player);
            const cVec at = *Sys.player->pos;
            EXPECT_NEAR(at.y, kPitFloor, 0.01f);
            EXPECT_TRUE(at.x > 10 && at.x < 30 && std::abs(at.z) < 18) << at.x << ", " << at.z;
        }
        game.enterRoom(backLot::kRoom, {27, kPitFloor + 0.5f, 0}, kHalfPi);
        EXPECT_TRUE(game.runUntil(
            [&] {
                game.tap(Button::Circle);
                return Sys.player && Sys.player->pos->y > -1 && Sys.currentRoom == backLot::kRoom;
            },
            600));
    });
}

}  // namespace
