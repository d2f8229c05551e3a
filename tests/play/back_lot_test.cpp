// The back lot's fight and its end, in the whole program on the sample disc.
#include <algorithm>
#include <functional>
#include <vector>

#include "core/objects/player_place.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/em_wrap.h"
#include "newcomer_fighter.h"
#include "player/pl00.h"
#include "rooms/r104.h"
#include "scenario/progress/core_save.h"
#include "support/program.h"
#include "support/whole_game.h"
#include "ui/subscreen/sub_scr.h"

namespace {

// A blow that takes the rest of his life, as the hero's last blow does.
void beat(cEmBase& enemy) {
    auto* fighter = dynamic_cast<cEm00*>(&enemy);
    if (!fighter || !fighter->dmgTake) {
        return;
    }
    fighter->swayType = fighter->dodgeType = fighter->blockType = fighter->counterType = fighter->airRecoverType = 0;
    fighter->mutekiTimer = 0;
    fighter->dmgTake->result.set(DamageResult::Hit);
    fighter->dmgTake->attackKind = 7;
    fighter->dmgTake->damage = fighter->vital;
    fighter->dmgTake->partner = nullptr;
    fighter->ckDamage();
}

// Beats whoever stands in the room, the helpers that the fallen call with them, until `done`.
bool beatEveryoneUntil(WholeGame& game, const std::function<bool()>& done, int maxFrames) {
    return game.runUntil(
        [&] {
            if (done()) {
                return true;
            }
            for (cEmBase& enemy : g_EmManage.enemies()) {
                if (enemy.vital > 0 && enemy.mode == EmMode::Normal) {
                    beat(enemy);
                }
            }
            return false;
        },
        maxFrames);
}

// The gang comes in bands: only the first stands there when the hero comes in, each of the others comes once the one
// before it is beaten, and the boss last. Once he is down the stage is cleared and the map shows the way on.
TEST(BackLot, TheGangComesBandByBandAndBeatingItClearsTheFirstStage) {
    using namespace backLot;
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kRoom, {0, 0, -8});
        game.run(30);
        std::vector<u8> beaten;
        for (std::size_t next = 0; next < std::size(kBands); ++next) {
            SCOPED_TRACE(next);
            ASSERT_TRUE(beatEveryoneUntil(
                game, [&] { return g_EmManage.GetEm(kBands[next].front()) != nullptr; }, 900));
            for (u8 member = 0; member < kMemberCount; ++member) {
                const cEmBase* enemy = g_EmManage.GetEm(member);
                const bool inTheBand = std::ranges::count(kBands[next], member) != 0;
                if (inTheBand) {
                    EXPECT_TRUE(enemy && enemy->vital > 0) << static_cast<int>(member);
                } else if (std::ranges::count(beaten, member) == 0) {
                    EXPECT_EQ(enemy, nullptr) << static_cast<int>(member) << " before his band";
                }
            }
            EXPECT_FALSE(CoreSave.ckClearStage(1));
            beaten.insert(beaten.end(), kBands[next].begin(), kBands[next].end());
        }
        const auto mapShows = [] {
            return SubScr->state == cSubScr::State::Run && SubScr->curId == RequestOf(eSubScrId::Map);
        };
        ASSERT_TRUE(beatEveryoneUntil(game, mapShows, 900));
        const cEmBase* boss = g_EmManage.GetEm(kBoss);
        EXPECT_TRUE(!boss || boss->vital <= 0) << "the boss is beaten";
        EXPECT_TRUE(CoreSave.ckClearStage(1));
        EXPECT_EQ(SubScr->map.param, 1);
        game.run(150);
        game.tap(Button::Down);
        game.tap(Button::Cross);
        EXPECT_TRUE(game.runUntil([] { return !Sys.eventFlags.has(EventFlag::SubScreenOpen); }, 200));
        EXPECT_EQ(Sys.currentRoom, kRoom) << "the map after a stage only shows the way";
    });
}

// A newcomer who has been to the casino's arena desk first, which marks the first stage cleared to open its first
// battles, still meets the whole gang: the second band comes once the first is beaten.
TEST(BackLot, TheGangComesAfterTheArenaDeskHasOpenedTheFirstBattles) {
    using namespace backLot;
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        CoreSave.setClearStage(1);
        game.enterRoom(kRoom, {0, 0, -8});
        game.run(30);
        EXPECT_TRUE(beatEveryoneUntil(
            game, [] { return g_EmManage.GetEm(kBands[1].front()) != nullptr; }, 900));
    });
}

// A newcomer at level 1 who fights the back lot's gang with combos, dodges a third of a second after a man beside him
// starts a blow and wiggles the stick when he is grabbed, beats the whole gang one after another, its boss last, and
// breaks every grab with his life as it was. His grabs come as he strikes, while his blow's hit window is still open.
TEST(BackLot, ANewcomerWhoCombosDodgesAndStrugglesBeatsTheGang) {
    using namespace backLot;
    for (const int wait : {98, 118}) {  // two fights whose grabs come as he strikes
        SCOPED_TRACE(wait);
        NewcomerFighter newcomer({.reactFrames = 10});
        playWholeGame([&](WholeGame& game) {
            game.boot(sampleFiles());
            ASSERT_EQ(CoreSave.getGameLevel(), 1);
            game.enterRoom(kRoom, {0, 0, -10}, 0);
            game.run(wait);
            const pl00& hero = *Getplayer();
            const auto held = [&] { return hero.mode == PlMode::Damage && hero.action >= PlDamageAction::FirstCaught; };
            const auto bossDown = [] {
                const cEmBase* boss = g_EmManage.GetEm(kBoss);
                return boss && boss->vital <= 0;
            };
            int grabs = 0;
            s16 lifeWhenGrabbed = 0;
            int frame = 0;
            for (; frame < 9000 && hero.vital > 0 && !bossDown(); ++frame) {
                WholeGame::hold(newcomer.next(hero, mainEnemiesUp(), frame));
                const bool wasHeld = held();
                game.run(1);
                if (held() && !wasHeld) {
                    ++grabs;
                    lifeWhenGrabbed = hero.vital;
                }
                if (wasHeld && !held()) {
                    EXPECT_EQ(hero.vital, lifeWhenGrabbed) << "grab " << grabs << " at frame " << frame;
                }
            }
            WholeGame::hold({});
            EXPECT_TRUE(bossDown()) << "after " << frame << " frames, life " << hero.vital;
            EXPECT_GT(hero.vital, hero.vitalMax / 5);
            EXPECT_GT(grabs, 0);
        });
    }
}

// Where a newcomer heads for on the way to `foe`: round the nearer end of the lot's middle wall when it stands between
// them, as one who sees it does, rather than into it.
cVec roundTheMiddleWall(const cVec& hero, const cVec& foe) {
    constexpr f32 kWestEnd = -6.7f;  // its ends, and a body's width beyond them
    constexpr f32 kEastEnd = -1.3f;
    constexpr f32 kLine = 2.3f;
    if ((hero.z < kLine) == (foe.z < kLine)) {
        return foe;
    }
    const f32 along = (kLine - hero.z) / (foe.z - hero.z);
    const f32 x = hero.x + along * (foe.x - hero.x);
    if (x < kWestEnd || x > kEastEnd) {
        return foe;
    }
    return {x - kWestEnd < kEastEnd - x ? kWestEnd : kEastEnd, 0, kLine};
}

// The lot's first man is a newcomer's first fight. He waits in the middle of the lot while the hero stands at the
// street's door, and one who strikes in bursts of four presses with a second's pause after each, as one at the keys
// does, and dodges a third of a second late, beats him with most of his life left.
TEST(BackLot, ANewcomerWhoPausesASecondAfterEachBurstBeatsTheFirstMan) {
    using namespace backLot;
    constexpr int kOnlyLightBlows = 1000;
    for (const int wait : {31, 64, 108}) {
        SCOPED_TRACE(wait);
        NewcomerFighter newcomer({.heavyEvery = kOnlyLightBlows,
                                  .reactFrames = 10,
                                  .burstPresses = 4,
                                  .idleFrames = 30,
                                  .goal = roundTheMiddleWall});
        playWholeGame([&](WholeGame& game) {
            game.boot(sampleFiles());
            game.enterRoom(kRoom, {0, 0, -10}, 0);
            game.run(wait);
            const pl00& hero = *Getplayer();
            EXPECT_EQ(hero.vital, hero.vitalMax) << "struck while he stood at the door";
            const auto firstDown = [] { return cEmWrap(kLookout).isDead(); };
            int frame = 0;
            for (; frame < 1800 && hero.vital > 0 && !firstDown(); ++frame) {
                WholeGame::hold(newcomer.next(hero, mainEnemiesUp(), frame));
                game.run(1);
            }
            WholeGame::hold({});
            EXPECT_TRUE(firstDown()) << "after " << frame << " frames, life " << hero.vital;
            EXPECT_GE(hero.vital, hero.vitalMax * 3 / 5);
        });
    }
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
