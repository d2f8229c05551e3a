/*
 * Plays the game from boot on a reduced disc and checks what spans several systems: room changes,
 * soft resets, frame timing, pauses, demo limits and the language screen. Tests boot with a file
 * set, enter rooms or set flags in the global state, run a number of frames and then look at the
 * result. A probe module stands behind one room and logs its calls in probeCalls, which shows
 * whether the room's code ran. Timings are given in frames, so the order and number of run calls
 * matter.
 */
#include <gmock/gmock.h>

#include "core/disc/data_manager.h"
#include "core/flow/resident_data.h"
#include "core/flow/world_time.h"
#include "core/memory/heap.h"
#include "core/modules/probe.h"
#include "core/system/pacing.h"
#include "disc/formats/host_files.h"
#include "game/demo_limit.h"
#include "game/game.h"
#include "platform/disc/drive.h"
#include "platform/host/settings.h"
#include "platform/kernel/clock.h"
#include "platform/loader/module_loader.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "support/level.h"
#include "support/whole_game.h"

namespace {

constexpr RoomId kProbed = 0x100;
constexpr RoomId kPlain = 0x46;  // has no module

// The sample's core files and title, with two bare rooms and no movie.
disc::FileSet bareGame() {
    disc::FileSet files = sampleFiles();
    std::erase_if(files, [](const auto& file) { return file.first.starts_with("movie/"); });
    addBareHero(files);
    addBareRoom(files, kProbed);
    addBareRoom(files, kPlain);
    // Takes the place of the room's own module, so entering kProbed links the probe.
    files["dll/Release/r100.rel"] = disc::readHostFile(buildFolder() / "test-modules/probe.rel");
    // The package of object 0x361, whose first byte is 1 on the disc; the heap test changes that
    // byte in memory.
    files["om/om61.dat"] = disc::Blob(64, 1);
    return files;
}

std::array<u32, 7> heapLevels() {
    return {SystemHeap.usedBytes(), SoundHeap.usedBytes(), SubScrHeap.usedBytes(), RoomHeap.usedBytes(),
            EffectHeap.usedBytes(), ObjHeap.usedBytes(),   ScrHeap.usedBytes()};
}

bool returnsToTitle(WholeGame& game, int maxFrames) {
    // The flag must first appear within maxFrames and then go away again. If it does not appear
    // the function stops there, so a false result has used up maxFrames frames and the caller can
    // go on counting from them.
    return game.runUntil([] { return Sys.gameFlags2.has(GameFlag2::AfterSoftReset); }, maxFrames) &&
           game.runUntil([] { return !Sys.gameFlags2.has(GameFlag2::AfterSoftReset); }) &&
           Sys.currentRoom == kStartRoom;
}

// The clock's time for each of the next frames, in 60ths of a second.
double ticksPerFrame(WholeGame& game) {
    // Two frames let a new setting take effect before the ten that are averaged. A caller that
    // counts time has to reckon with all twelve.
    game.run(2);
    const platform::Nanoseconds before = platform::clockTime();
    game.run(10);
    return (platform::clockTime() - before) / 10.0 / platform::kNtscBlankPeriod;
}

TEST(GameFlow, ARoomRunsItsModuleInOrderAndPutsTheHeroOnTheFloor) {
    playWholeGame([](WholeGame& game) {
        game.boot(bareGame());
        game.enterRoom(kProbed, {1, 3, 2}, 4.71f);
        EXPECT_EQ(probeCalls, "PI");
        EXPECT_THAT(*Sys.player->pos, IsAt({1, 0, 2}));
        EXPECT_EQ(Sys.player->rot.y, 4.71f);
        game.run(2);
        EXPECT_EQ(probeCalls, "PIMM");

        game.enterRoom(kPlain, {0, 6, 0});
        EXPECT_FLOAT_EQ(Sys.player->pos->y, 6.2f) << "the floor is out of reach";
        // The plain room has no module, so the probe must be unmapped by now.
        EXPECT_EQ(platform::mappedModuleCount(), 0u);
        EXPECT_EQ(Sys.prevRoom, kProbed);
    });
}

TEST(GameFlow, RoomChangesAndASoftResetLeaveTheHeapsLevel) {
    playWholeGame([](WholeGame& game) {
        game.boot(bareGame());
        game.enterRoom(kProbed);
        // Released packages are freed a few frames late, so the levels are taken after they have
        // settled.
        game.run(30);
        const auto levels = heapLevels();
        const Bytes resident = g_DataManager.seeDataAddress(0x361);
        // Changed in memory alone. If the package were loaded again the byte would be 1, so 99 at
        // the end shows that it stayed through the soft reset.
        ASSERT_TRUE(resident.write<u8>(0, 99));

        // A leak too small to notice in one change adds up over two hundred.
        for (int change = 0; change < 100; ++change) {
            game.enterRoom(kPlain);
            game.enterRoom(kProbed);
        }
        game.run(30);
        EXPECT_EQ(heapLevels(), levels);

        game.enterRoom(kStartRoom);
        EXPECT_EQ(Sys.prevRoom, 0) << "a jump to the title is a soft reset";
        game.enterRoom(kProbed);
        game.run(30);
        EXPECT_EQ(heapLevels(), levels);
        EXPECT_EQ(g_DataManager.seeDataAddress(0x361).read<u8>(), 99) << "it was read again";
        EXPECT_THAT(probeCalls, testing::Not(testing::HasSubstr("stale")));
    });
}

TEST(GameFlow, ASoftResetMayComeInAnyFrameOfARoomChange) {
    playWholeGame([](WholeGame& game) {
        game.boot(bareGame());
        // Moves the reset one frame later each round, so it falls into each of the first 24 frames
        // of a change.
        for (int frames = 0; frames < 24; ++frames) {
            game.enterRoom(kProbed);
            Sys.nextRoom = kProbed;
            Game.setState(cGame::State::RoomRelease);
            game.run(frames);
            Sys.gameFlags.set(GameFlag::ResetRequested);
            // The reset must be taken up in the very next frame, whatever step of the change is
            // under way.
            ASSERT_TRUE(returnsToTitle(game, 1)) << frames;
            ASSERT_TRUE(RoomHeap.isConsistent() && SystemHeap.isConsistent());
        }
    });
}

TEST(GameFlow, ACostumeChangeRefillsTheHerosFiles) {
    playWholeGame([](WholeGame& game) {
        disc::FileSet files = bareGame();
        files["pl/pl05.dat"] = files["pl/pl00.dat"];
        // A size of its own for this file, so that motionPack shows which costume was read.
        files["pl/pl05.dat"].resize(0x10000);
        files["pl/pl06.dat"] = disc::Blob(0x19800 + 16);
        game.boot(files);
        game.enterRoom(kPlain);
        // Takes effect on the next room entry, where the hero's files are read.
        CoreSave.setCostumeNo(2);
        game.enterRoom(kPlain);
        EXPECT_EQ(Sys.player->motionPack.size(), 0x10000u);
        EXPECT_FALSE(Sys.jacket) << "his second file does not fit its buffer";
    });
}

TEST(GameFlow, FramesKeepTheirLengthInBothVideoModes) {
    for (const bool pal : {false, true}) {
        playWholeGame([pal](WholeGame& game) {
            // Has to be set before boot, which picks the video mode.
            platform::settings().pal = pal;
            game.boot(bareGame());
            // Two ticks of a 60th are 30 frames a second, in PAL as well.
            EXPECT_EQ(ticksPerFrame(game), 2);
            SetEventFrame(5);
            EXPECT_EQ(ticksPerFrame(game), 2) << "outside a scene";
            Sys.eventFlags.set(EventFlag::Scene);
            // Set again inside the scene, where the requested length of five ticks now counts.
            SetEventFrame(5);
            EXPECT_EQ(ticksPerFrame(game), 5);
            Sys.eventFlags.clear(EventFlag::Scene);

            Sys.ticksPerFrame = 1;
            const u32 playTime = WorldTime.globalCount;
            EXPECT_EQ(ticksPerFrame(game), 1);
            // The play time counts 30ths of a second: twelve frames of one tick last 0.2 seconds,
            // which is 6 counts.
            EXPECT_EQ(WorldTime.globalCount - playTime, 6u) << "twelve frames at 60 a second";
        });
    }
}

TEST(GameFlow, AnOpenTrayOrAMissingControllerHoldsTheGame) {
    playWholeGame([](WholeGame& game) {
        game.boot(bareGame());
        game.enterRoom(kProbed);
        const auto movesIn = [&](int frames) {
            probeCalls.clear();
            game.run(frames);
            return probeCalls.size();
        };
        platform::setTrayOpen(true);
        EXPECT_EQ(movesIn(5), 0u);
        platform::setTrayOpen(false);
        // The drive watch holds for 90 passes after the tray closes, so 10 of the 100 frames reach
        // the room.
        EXPECT_EQ(movesIn(100), 10u);

        platform::setControllerConnected(false);
        EXPECT_EQ(movesIn(5), 0u);
        platform::setControllerConnected(true);
        // Plugging the controller in is not enough; the game stays held until a button is pressed.
        EXPECT_EQ(movesIn(20), 0u);
        game.tap(Button::Cross);
        EXPECT_EQ(movesIn(5), 5u);
        EXPECT_TRUE(Sys.objFlags2.none());
    });
}

TEST(DemoLimits, EndThePlayWithAFadeAndASoftReset) {
    playWholeGame([](WholeGame& game) {
        auto& debugBits = platform::settings().debugBits;
        debugBits[4] = base::toNumber(BootFlag::DebugStart);
        game.boot(bareGame());
        // Puts the play time at the limit, so the fade can begin as soon as a room is played.
        WorldTime.setGlobalTime(20 * cWorldTime::kCountsPerMinute);
        EXPECT_FALSE(returnsToTitle(game, 100)) << "the title has no limit";
        game.enterRoom(kPlain);
        EXPECT_FALSE(returnsToTitle(game, 60)) << "the fade takes 60 frames";
        EXPECT_TRUE(returnsToTitle(game, 10));

        debugBits = {0, 0, base::toNumber(TestFlag::ShowDemo)};
        game.enterRoom(kPlain);
        // The clock gains one count a frame here. The limit is reached after 100 frames and the
        // fade takes 60, so the title is due just after frame 160.
        WorldTime.setGlobalTime(15 * cWorldTime::kCountsPerMinute - 100);
        EXPECT_FALSE(returnsToTitle(game, 160));
        EXPECT_TRUE(returnsToTitle(game, 10));

        g_E3.timeLimit = 0;
        game.enterRoom(kPlain);
        Sys.gameFlags.set(GameFlag::GameOver);
        // 70 frames cover the 60 of the fade and a small margin.
        EXPECT_TRUE(returnsToTitle(game, 70));
    });
}

TEST(DemoLimits, TheMenusEditTheirSettingsWithinBounds) {
    Sys.clear();
    cShow show;
    cE3 e3;
    const auto hold = [&](PadButton direction) {
        Sys.pad.port[1].repeatB = direction;
        // 200 repeats are enough to run a setting into its bound, so the returned values are the
        // limits themselves.
        for (int frame = 0; frame < 200; ++frame) {
            show.menu();
            e3.menu();
        }
        return std::array<int, 3>{show.timeLimit, show.bossVital, e3.timeLimit};
    };
    Sys.debug.boot = BootFlag::TestStart;
    EXPECT_THAT(hold(PadButton::Right), testing::ElementsAre(20, 1000, 15)) << "no second controller";
    Sys.pad.port[1].ready = true;
    // With TestStart the boss value alone can be edited, from 100 to 1500.
    EXPECT_THAT(hold(PadButton::Right), testing::ElementsAre(20, 1500, 15));
    EXPECT_THAT(hold(PadButton::Left), testing::ElementsAre(20, 100, 15));
    Sys.debug.boot.set(BootFlag::DebugStart);
    Sys.debug.test = TestFlag::ShowDemo;
    // With DebugStart and ShowDemo the two time limits move between 0 and 120, and the boss value
    // keeps the 100 it was left at.
    EXPECT_THAT(hold(PadButton::Right), testing::ElementsAre(120, 100, 120));
    EXPECT_THAT(hold(PadButton::Left), testing::ElementsAre(0, 100, 0));
    Sys.clear();
}

TEST(LanguageScreen, SetsTheLanguageTheVideoModeAndThePositionAndThenBoots) {
    playWholeGame([](WholeGame& game) {
        platform::settings().selectLanguage = true;
        game.powerOn(bareGame());
        ASSERT_TRUE(game.runUntil([] { return Sys.language == Language::English; }));
        game.run(10);
        const auto tapAll = [&](std::initializer_list<Button> buttons) {
            for (const Button button : buttons) {
                game.tap(button);
            }
        };
        using enum Button;
        tapAll({Up, Up});
        EXPECT_EQ(Sys.language, Language::Italian);

        tapAll({Cross, Down, Cross, Cross});
        game.run(500);
        EXPECT_EQ(Sys.videoMode, VideoMode::Ntsc) << "the trial is refused at 60 Hz";
        tapAll({Down, Cross});
        game.run(10);
        EXPECT_EQ(Sys.videoMode, VideoMode::Pal);

        tapAll({Up, Cross});
        // The trial still runs after 440 frames and is over 30 frames later. Without a
        // confirmation the screen goes back to PAL.
        game.run(440);
        EXPECT_EQ(Sys.videoMode, VideoMode::Ntsc);
        game.run(30);
        EXPECT_EQ(Sys.videoMode, VideoMode::Pal) << "the trial falls back";

        tapAll({Up, Cross});
        game.hold({.buttons = Left | Down});
        // Held long enough to reach the limits of the picture's position, -160 across and 32 down.
        game.run(150);
        EXPECT_EQ(std::pair(Sys.dispOffsetX, Sys.dispOffsetY), std::pair(-160, 32));
        // One tap of Right gives 5, so the offsets had gone back to zero before it.
        tapAll({Triangle, Cross, Right, Cross});
        EXPECT_EQ(std::pair(Sys.dispOffsetX, Sys.dispOffsetY), std::pair(5, 0));

        tapAll({Triangle, Up, Cross});
        EXPECT_TRUE(game.runUntilPlaying(kStartRoom));
        EXPECT_EQ(Sys.language, Language::Italian);
        EXPECT_EQ(Sys.videoMode, VideoMode::Pal);
    });
}

TEST(PlayTime, SplitsIntoHoursMinutesAndSeconds) {
    // At 30 counts a second 3599999 counts are 119999 seconds, or 33:19:59, and 1799 counts are 59
    // whole seconds. Parts of a second are dropped.
    const cWorldTime time{.globalCount = 3599999, .stageCount = 1799};
    u32 hours = 0, minutes = 0, seconds = 0;
    time.getGlobalHMS(&hours, &minutes, &seconds);
    EXPECT_EQ(std::tuple(hours, minutes, seconds), std::tuple(33u, 19u, 59u));
    EXPECT_EQ(time.getStageHMS(nullptr, nullptr, &seconds), 0u);
    EXPECT_EQ(seconds, 59u);
}

}  // namespace
