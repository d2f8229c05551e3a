// The slot machines and the dog race in the whole game: a prompt opens each, its own camera frames it, and leaving
// gives the room back with the gold as it should be.
#include "core/memory/heap.h"
#include "core/objects/object_list.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "minigame/dog_race/dog_race_screens.h"
#include "object/model/model_format.h"
#include "object/placed/obj_scroll.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "render/scroll_array.h"
#include "rooms/r000.h"
#include "rooms/r005.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "support/whole_game.h"
#include "ui/layout/id_manager.h"

namespace {

constexpr f32 kFacingNorth = 3.1415927f;

// Tells a machine visit by the frame rate: one tick per frame while it lasts, against the two that
// the slot test expects once the room is back.
bool visiting() {
    return Sys.ticksPerFrame == 1;
}

// Compares addresses, so it tells which camera is at work and nothing of where that camera looks.
bool playerCamera() {
    return pCamWork == &CamManager.plCamera;
}

// What differs between the two machines: where the hero stands for the prompt, the name of the
// saved pictures, the button that leaves, and the scenery part that stands for the reels.
struct Machine {
    cVec prompt;
    const char* name;
    Button leave;
    const char* drum;
};

// Shown: no lamp that goes off may take the machine's front with it.
bool drumShown(const char* name) {
    // A part that isn't found counts as not shown, so the check after leaving passes whether the
    // drum is hidden or gone from the array.
    const objScroll* drum = scrArray.SearchScroll(PackName(name));
    return drum && !drum->objFlag.has(ObjFlag::Hidden);
}

TEST(SlotRoom, EachMachineTakesCoinsSpinsAndGivesTheRoomBack) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(slot_room::kRoom, {-2.5f, 0, -4.1f}, kFacingNorth);
        game.run(30);
        const Machine machines[] = {
            {{-2.5f, 0, -4.1f}, "slot_first", Button::Cross, slot_room::kFirstParts.reels[0]},
            {{2.5f, 0, -4.1f}, "slot_second", Button::Triangle, slot_room::kSecondParts.reels[0]},
        };
        // Both machines run in one boot, so the second starts from whatever the first left behind;
        // the gold is set anew because a win may have changed it.
        for (const Machine& machine : machines) {
            SCOPED_TRACE(machine.name);
            CoreSave.setGold(1000);
            cScenario::moveObjPos(Getplayer(), machine.prompt.x, 0, machine.prompt.z, kFacingNorth);
            game.run(5);
            game.tap(Button::Circle);
            ASSERT_TRUE(game.runUntil(visiting, 60));
            game.run(40);
            EXPECT_FALSE(playerCamera());
            EXPECT_TRUE(IDSys->getLayoutAddr(eIdData::SlotMachine, 1).size() > 0);
            savePicture(game.photograph(), machine.name);
            EXPECT_TRUE(drumShown(machine.drum));
            for (int coin = 0; coin < 3; ++coin) {
                game.tap(Button::Square);
            }
            // Three coins at 10 gold apiece: 1000 - 3 * 10 = 970.
            EXPECT_EQ(CoreSave.getGold(), 970);
            game.tap(Button::Down);
            game.run(90);
            // The first machine's reels wait for their buttons; the second's stop by themselves.
            for (const Button stop : {Button::Square, Button::Triangle, Button::Circle}) {
                game.tap(stop);
                game.run(4);
            }
            game.run(240);
            savePicture(game.photograph(), std::string(machine.name) + "_stopped");
            EXPECT_TRUE(drumShown(machine.drum));
            // Whatever a win pays is counted up by now, or ended at once by the face buttons that follow.
            for (int tap = 0; tap < 8 && visiting(); ++tap) {
                game.tap(machine.leave);
                game.run(60);
            }
            ASSERT_TRUE(game.runUntil([] { return !visiting(); }, 200));
            game.run(40);
            EXPECT_TRUE(playerCamera());
            EXPECT_EQ(Sys.ticksPerFrame, 2);
            // The draw isn't fixed, so the test can't know the winnings; it asks that nothing
            // beyond the three coins was taken.
            EXPECT_GE(CoreSave.getGold(), 970);
            EXPECT_FALSE(Sys.objFlags.has(StopFlag::Pad));
            EXPECT_EQ(g_Sce->softEventNest, 0);
            EXPECT_FALSE(drumShown(machine.drum));
        }
    });
}

// The size of the race's layout tells whether its screens are up; the tests wait on this because
// the race, unlike the machines, isn't told here by the frame rate.
bool raceScreensOpen() {
    return IDSys->getLayoutAddr(dog_race::kLayoutSlot, 1).size() > 0;
}

TEST(DogTrack, ABetOfAThousandIsRunAndSettled) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(casino_hall::kRoom, {-10.1f, 0, -1}, -1.5707964f);
        // Set after the entry, since the hall gives a newcomer a stake of its own and the sums
        // below count from exactly 1000.
        CoreSave.setGold(1000);
        game.run(20);
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil(raceScreensOpen, 60));
        game.run(30);
        savePicture(game.photograph(), "dog_race_choice");

        // Cancelling the choice touches no gold; the next visit bets it all in two steps, and a third does nothing.
        game.tap(Button::Down);
        game.tap(Button::Circle);
        game.run(5);
        for (int press = 0; press < 3; ++press) {
            game.tap(Button::Up);
            game.run(3);
        }
        EXPECT_EQ(CoreSave.getGold(), 0);
        savePicture(game.photograph(), "dog_race_bet");
        // Triangle takes the bet back before it is decided, and the whole 1000 returns at once.
        game.tap(Button::Triangle);
        game.run(3);
        EXPECT_EQ(CoreSave.getGold(), 1000);
        game.tap(Button::Circle);
        game.run(3);
        game.tap(Button::Up);
        game.run(3);
        game.tap(Button::Up);
        game.run(3);
        EXPECT_EQ(CoreSave.getGold(), 0);
        // Deciding with the purse at 0 starts the race, so whatever gold is there at the end was
        // paid out by it.
        game.tap(Button::Circle);
        game.run(400);
        savePicture(game.photograph(), "dog_race_run");
        // Through the finish and the result, then out.
        bool resultSeen = false;
        // At most 60 rounds of 60 frames and a tap. The nest is tested before the tap, because
        // Circle at the same spot, once the event is over, would open the race again.
        for (int tap = 0; tap < 60; ++tap) {
            game.run(60);
            if (g_Sce->softEventNest == 0) {
                break;
            }
            // Hidden scenery is the sign of the result screen; the flag keeps the picture to the
            // first round that meets it.
            if (!resultSeen && Sys.objFlags2.has(HideFlag::Scenery)) {
                resultSeen = true;
                savePicture(game.photograph(), "dog_race_result");
            }
            game.tap(Button::Circle);
        }
        EXPECT_TRUE(resultSeen);
        game.run(40);
        EXPECT_TRUE(playerCamera());
        // The winner varies, so the payout is held to multiples of 10 and not to one sum.
        EXPECT_EQ(CoreSave.getGold() % 10, 0);
        EXPECT_EQ(g_Sce->softEventNest, 0);
    });
}

TEST(CasinoGames, TenVisitsOfTheMachinesAndTheRaceLeaveNothingBehind) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        // Layout works, layout blocks, room heap bytes and objects are compared as one tuple, so a
        // single leftover in one of them fails the test.
        const auto measure = [] {
            return std::tuple(IDSys->workNum, IDSys->blockNum, RoomHeap.usedBytes(), objArray.size());
        };
        game.enterRoom(slot_room::kRoom, {-2.5f, 0, -4.1f}, kFacingNorth);
        game.run(30);
        // Taken once the room has run for 30 frames, so that what it sets up on entry belongs to
        // the baseline and isn't mistaken for a leftover.
        const auto inSlotRoom = measure();
        for (int visit = 0; visit < 10; ++visit) {
            // Even visits go to the first machine and odd ones to the second, five apiece, and no
            // coin is put in.
            const bool second = visit % 2 == 1;
            cScenario::moveObjPos(Getplayer(), second ? 2.5f : -2.5f, 0, -4.1f, kFacingNorth);
            game.run(5);
            game.tap(Button::Circle);
            ASSERT_TRUE(game.runUntil(visiting, 60));
            game.run(40);
            game.tap(second ? Button::Triangle : Button::Cross);
            ASSERT_TRUE(game.runUntil([] { return !visiting(); }, 200));
            game.run(40);
        }
        EXPECT_EQ(measure(), inSlotRoom);

        game.enterRoom(casino_hall::kRoom, {-10.1f, 0, -1}, -1.5707964f);
        game.run(30);
        const auto inHall = measure();
        for (int visit = 0; visit < 10; ++visit) {
            // The hero isn't moved between these visits, so leaving the race must also keep him
            // where its prompt answers; otherwise the next wait for the screens runs out.
            game.tap(Button::Circle);
            ASSERT_TRUE(game.runUntil(raceScreensOpen, 60));
            game.run(30);
            game.tap(Button::Triangle);
            // Waits for the event itself to end and not just for the screens to close, since the
            // next Circle must find the room in play.
            ASSERT_TRUE(game.runUntil([] { return g_Sce->softEventNest == 0; }, 200));
            game.run(30);
        }
        EXPECT_EQ(measure(), inHall);
    });
}

}  // namespace
