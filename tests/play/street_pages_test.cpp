// The ways into the sub-screens from the street and the title, in the whole program on the sample disc: the skill
// shop's counter, the side gate that stops at the map, and the title's pages; and the way up the street from the yard.
#include "core/memory/heap.h"
#include "core/objects/player_place.h"
#include "play/random_player.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "rooms/r020.h"
#include "rooms/r102.h"
#include "scenario/door/room_jump.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "support/program.h"
#include "support/whole_game.h"
#include "ui/subscreen/sub_scr.h"
#include "ui/text/message.h"

namespace {

constexpr cVec kSideGate{10.1f, 0, 15};  // the street's side gate

bool showing(eSubScrId id) {
    return SubScr->state == cSubScr::State::Run && SubScr->curId == RequestOf(id);
}

void standAt(const cVec& at, f32 heading) {
    cScenario::moveObjPos(Sys.player, at.x, at.y, at.z, heading);
}

// One who comes through the yard's gate and runs straight on glances off the champion, who stands in the street to
// be fought, rather than pushing him up the street before him.
TEST(StreetPages, RunningUpTheStreetFromTheGateNobodyHoldsHimUp) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(street::kRoom, {0, 0, -19});
        game.run(30);
        WholeGame::hold({.leftY = 127});
        game.run(90);
        WholeGame::hold({});
        EXPECT_GT(Getplayer()->pos->z, -7) << "a free run covers 13 units in those frames";
    });
}

TEST(StreetPages, TheGreenStallOpensTheSkillShopsEntrance) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(street::kRoom, {0, 0, -19});
        game.run(30);
        standAt(street::kSkillShopCounter, -kHalfPi);
        game.run(4);
        game.tap(Button::Circle);
        // The first visit tells of the keeper's purse before the shop's page opens with it.
        const u16 purse = Message.getRoomMessNo(street::kAboutPurse);
        ASSERT_TRUE(game.runUntil([&] { return Message.ckMessage(purse); }, 120));
        EXPECT_FALSE(showing(eSubScrId::ShopEntrance));
        EXPECT_GT(CoreSave.getGold(), 0) << "the keeper's welcome";
        game.run(60);
        savePicture(game.photograph(), "street_shop_purse");
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil([] { return showing(eSubScrId::ShopEntrance); }, 120));
        game.run(20);
        savePicture(game.photograph(), "street_shop_entrance");
        game.tap(Button::Cross);
        ASSERT_TRUE(game.runUntil([] { return showing(eSubScrId::ShopMain); }, 120));
        game.tap(Button::Cross);
        game.run(40);
        EXPECT_EQ(SubScr->shopMain.mode(), cSubScrShopMain::Mode::Skills);
        savePicture(game.photograph(), "street_shop_skills");
        game.tap(Button::Start);
        ASSERT_TRUE(game.runUntil([] { return showing(eSubScrId::ShopEntrance); }, 120));
        game.tap(Button::Start);
        EXPECT_TRUE(game.runUntil([] { return !Sys.eventFlags.has(EventFlag::SubScreenOpen); }, 120));
        EXPECT_EQ(Sys.currentRoom, street::kRoom);
    });
}

// Random play at the counter goes in and out of the shop, buys what it buys, and always comes back to the street.
TEST(StreetPages, RandomPlayAtTheCounterAlwaysComesBackFromTheShop) {
    static constexpr int kFrames = 8000;
    static constexpr int kLongestVisit = 3000;
    static constexpr int kPatience = 1000;  // as in the random-input spells
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(street::kRoom, {0, 0, -19});
        game.run(30);
        const u32 pagesHeap = SubScrHeap.usedBytes();
        RandomPlayer player(7);
        int framesInShop = 0;
        int waited = 0;
        for (int frame = 0; frame < kFrames && !testing::Test::HasFailure(); ++frame) {
            const bool open = Sys.eventFlags.has(EventFlag::SubScreenOpen);
            if (!open && Sys.currentRoom == street::kRoom && frame % 200 == 0) {
                standAt(street::kSkillShopCounter, -kHalfPi);
            }
            player.leavingMenus = open && waited > kPatience;
            WholeGame::hold(player.nextInput());
            game.run(1);
            framesInShop += showing(eSubScrId::ShopMain);
            waited = Sys.eventFlags.has(EventFlag::SubScreenOpen) ? waited + 1 : 0;
            ASSERT_LT(waited, kLongestVisit) << "frame " << frame << ", page " << SubScr->curId;
            ASSERT_GE(CoreSave.getGold(), 0);
        }
        // Play may stop on a page that waits for a choice: the player leaves it, as he leaves any.
        player.leavingMenus = true;
        EXPECT_TRUE(game.runUntil(
            [&] {
                WholeGame::hold(player.nextInput());
                return !Sys.eventFlags.has(EventFlag::SubScreenOpen);
            },
            kLongestVisit));
        WholeGame::hold({});
        EXPECT_GT(framesInShop, 0);
        EXPECT_EQ(SubScrHeap.usedBytes(), pagesHeap);
    });
}

// The map's second choice keeps the door's own way; the third sends the hero to the casino's return point.
TEST(StreetPages, TheSideGateStopsAtTheMapAndGoesWhereItSays) {
    struct Case {
        s32 downs;
        RoomId arrival;
    };
    for (const Case& c : {Case{.downs = 1, .arrival = kFirstRoom}, Case{.downs = 2, .arrival = 0x000}}) {
        playWholeGame([&](WholeGame& game) {
            game.boot(sampleFiles());
            game.enterRoom(street::kRoom, {0, 0, -19});
            game.run(30);
            standAt(kSideGate, kHalfPi);
            game.run(4);
            game.tap(Button::Circle);
            ASSERT_TRUE(game.runUntil([] { return showing(eSubScrId::Map); }, 200));
            EXPECT_EQ(SubScr->map.param, 2);
            game.run(30);
            while (SubScr->map.item != c.downs) {
                game.tap(Button::Down);
            }
            game.tap(Button::Cross);
            EXPECT_TRUE(game.runUntilPlaying(c.arrival)) << c.downs;
        });
    }
}

// The title's option page and its extras, each back on the title's menu when left.
TEST(StreetPages, TheTitleOffersItsOptionsAndTheExtras) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.run(60);
        savePicture(game.photograph(), "title_menu_before");
        for (int row = 0; row < title::kOptions; ++row) {
            game.tap(Button::Down);
        }
        game.tap(Button::Start);
        ASSERT_TRUE(game.runUntil([] { return showing(eSubScrId::OptionT); }, 120));
        game.tap(Button::Triangle);
        ASSERT_TRUE(game.runUntil([] { return !Sys.eventFlags.has(EventFlag::SubScreenOpen); }, 120));

        game.tap(Button::Down);
        game.tap(Button::Start);
        ASSERT_TRUE(game.runUntil([] { return showing(eSubScrId::Bonus); }, 120));
        game.tap(Button::Cross);
        ASSERT_TRUE(game.runUntil([] { return SubScr->state == cSubScr::State::Movie; }, 120)) << "the second movie";
        EXPECT_TRUE(game.runUntil([] { return showing(eSubScrId::Bonus); }, 400)) << "and the page again";
        game.tap(Button::Triangle);
        EXPECT_TRUE(game.runUntil([] { return !Sys.eventFlags.has(EventFlag::SubScreenOpen); }, 120));
        EXPECT_EQ(Sys.currentRoom, kStartRoom);
        game.run(30);
        savePicture(game.photograph(), "title_menu");
    });
}

}  // namespace

namespace {

// The technique list's preview shows the hero where he stands, turned to its camera, and gives him back his heading
// when the list closes. In the building's back room the origin has no floor under it.
TEST(StreetPages, ThePreviewHoldsTheHeroWhereHeStands) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        constexpr RoomId kBackRoom = 0x101;
        cVec entry;
        cRoomJump().setNextPos(kBackRoom, 0, &entry);
        const cVec place{entry.x, entry.y, entry.z};
        game.enterRoom(kBackRoom, place, entry.w);
        game.run(30);
        SubScr->SubScrOn(eSubScrId::Waza, 0, 0x11);
        ASSERT_TRUE(game.runUntil([] { return Sys.player->mode == PlMode::SubScreen; }, 200));
        game.run(120);
        const auto expectAt = [](const cVec& at, f32 yaw) {
            EXPECT_NEAR(Sys.player->pos->x, at.x, 0.01f);
            EXPECT_NEAR(Sys.player->pos->y, at.y, 0.01f);
            EXPECT_NEAR(Sys.player->pos->z, at.z, 0.01f);
            EXPECT_NEAR(Sys.player->rot.y, yaw, 0.01f);
        };
        expectAt(place, 0);
        EXPECT_NEAR(CamManager.subScrCamera.target.z, place.z, 3) << "the camera looks at him";
        ASSERT_TRUE(game.runUntil(
            [&] {
                game.tap(Button::Triangle);
                return !Sys.eventFlags.has(EventFlag::SubScreenOpen);
            },
            300));
        expectAt(place, entry.w);
    });
}

}  // namespace
