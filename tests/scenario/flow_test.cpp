// The scenario within the whole game: with the real controller, hero, cockpit and room changes.
#include <gmock/gmock.h>

#include "core/disc/file_names.h"
#include "disc/formats/event_writer.h"
#include "disc/formats/host_files.h"
#include "game/game.h"
#include "minigame/casino_work.h"
#include "platform/host/settings.h"
#include "player/pl00.h"
#include "render/screen/fade.h"
#include "room_script.h"
#include "scenario/door/door.h"
#include "scenario/event/event_config.h"
#include "scenario/prompt/action_button.h"
#include "scenario/save/save_manager.h"
#include "support/level.h"
#include "support/whole_game.h"

namespace {

// None of these has a module on the sample disc.
constexpr RoomId kPlainRoom = 0x101;
constexpr RoomId kRoomWithExtraGame = 0x105;
constexpr RoomId kExtraGameRoom = 0x42;
constexpr RoomId kBattleRoom = 0x4f;

// Away from the origin in x and z, so a hero left at zero is not mistaken for one put back at his
// start.
constexpr cVec kStart{3, 0, -4};

// Takes the file set by value because it changes it: entries under movie/ go and the bare rooms
// come in. All of this has to be done before boot, which receives the finished set. Callers may
// pass a set with scenes of their own already added.
void startIn(WholeGame& game, RoomId first, disc::FileSet files = sampleFiles()) {
    std::erase_if(files, [](const auto& file) { return file.first.starts_with("movie/"); });
    for (const RoomId room : {kPlainRoom, kRoomWithExtraGame, kExtraGameRoom, kBattleRoom, kCasinoRoom}) {
        addBareRoom(files, room);
    }
    game.boot(files);
    game.enterRoom(first, kStart);
    game.run(20);
}

// Empties the vital and starts the death action directly, so the defeat needs no enemy and no
// blow.
void knockOutHero() {
    Getplayer()->vital = 0;
    Getplayer()->start(PlDeathAction::Collapse);
}

// Takes the first choice of whatever is asked.
bool confirmUntil(WholeGame& game, const std::function<bool()>& condition) {
    // The condition is tested before each press, so one that already holds costs no press, and up
    // to four frames pass between presses for it to come true. After 200 presses the result is
    // simply whether it holds.
    for (int press = 0; press < 200 && !condition(); ++press) {
        game.tap(Button::Circle);
        game.runUntil(condition, 4);
    }
    return condition();
}

// A snapshot of three flag words in one array, so that two moments can be compared as a whole.
auto flagWords() {
    return std::array{Sys.objFlags.word(), Sys.objFlags2.word(), Sys.eventFlags.word()};
}

// The scene's body would wait for 5000, far beyond the 40 frames run after the tap, so room bit 1
// can only come from the skip running the closing function. The skip must also give back the flags
// as they were and leave no fade on the screen.
TEST(ScenarioFlow, StartSkipsACutsceneInsteadOfPausing) {
    playWholeGame([](WholeGame& game) {
        startIn(game, kPlainRoom);
        const auto before = flagWords();
        script::start([] { script::cutscene([] { script::wait(5000); }, [] { Sys.roomBits.set(1); }); });
        game.run(10);
        // Shows that the scene has taken hold of the flags; otherwise finding them unchanged at
        // the end would prove nothing.
        EXPECT_NE(flagWords(), before);
        game.tap(Button::Start);
        game.run(40);
        EXPECT_TRUE(Sys.roomBits.has(1));
        EXPECT_EQ(flagWords(), before);
        EXPECT_TRUE(Fade.status().none());
    });
}

TEST(ScenarioFlow, AScenesHookHidesTheCaptivesWhoHaveDied) {
    playWholeGame([](WholeGame& game) {
        // Each row is a role and whether it should be out of sight. Only the second captive is
        // reported dead below, which must hide 0x2a3 and instance 1 of 0x3da, while instances 2
        // and 200 of that same id stay visible: the id alone does not decide.
        const struct {
            eObjId id;
            u8 instance;
            bool hidden;
        } cast[] = {{0x2a2, 0, false}, {0x2a3, 0, true}, {0x3da, 1, true}, {0x3da, 2, false}, {0x3da, 200, false}};
        disc::FileSet files = sampleFiles();
        const disc::Blob figure = files.at(FileNameFromObjId(0x2a3).c_str());
        disc::EventWriter scene;
        scene.cut({.frames = 20});
        for (const auto& role : cast) {
            // One figure's data serves every role, since only the hidden flag matters here.
            files[FileNameFromObjId(role.id).c_str()] = figure;
            scene.play({.actor = scene.actor({.id = role.id, .instance = role.instance})});
        }
        // Written under the file name of scene 97 before the boot, so that playing 97 finds this
        // scene.
        files[EventFileName(97).c_str()] = scene.build();
        startIn(game, kPlainRoom, files);

        // Set before the scene starts, so that the answer is there when its hook runs.
        SetEv61HumanAlive(true, false, true);
        script::start([] { script::playScene(97); });
        // Past the first frame the roles exist and the hook has had its turn; before that there
        // may be no object to ask.
        ASSERT_TRUE(game.runUntil([] { return Event.getCutFrame() > 1; }));
        EXPECT_EQ(Event.bgmCode, 0x1002);
        for (const auto& role : cast) {
            EXPECT_EQ(Event.getObjPtr(role.id, role.instance)->objFlag.has(ObjFlag::Hidden), role.hidden) << role.id;
        }
        EXPECT_TRUE(game.runUntil([] { return !Sys.eventFlags.has(EventFlag::Running); }));
    });
}

TEST(ScenarioFlow, AContinueStartsTheRoomOverWithFullVitalAndTheMoney) {
    playWholeGame([](WholeGame& game) {
        startIn(game, kPlainRoom);
        CoreSave.addGold(300);
        CoreSave.addKeyNum(1);
        // Moves him off the starting place, so that finding him there again shows that he was put
        // back.
        cScenario::moveObjPos(Getplayer(), 9, 0, 9, 0);
        knockOutHero();
        ASSERT_TRUE(confirmUntil(game, [] { return Game.state != cGame::State::GameLoop; }));
        ASSERT_TRUE(game.runUntilPlaying(kPlainRoom));
        EXPECT_THAT(*Getplayer()->pos, IsAt(kStart));
        EXPECT_EQ(Getplayer()->vital, 100);
        // The money gained since entering is kept, the key gained in the same stretch is not, and
        // the continue is counted.
        EXPECT_EQ(std::tuple(CoreSave.getGold(), CoreSave.getKeyNum(), CoreSave.getContinueNum()),
                  std::tuple(300, 0, 1));
    });
}

// One lambda plays both endings in a row, the loss first. A loss has to undo what happened inside,
// giving back 0 gold and a vital of 80, and the win then starts from those very values. Swapping
// the order would change the expected numbers.
TEST(ScenarioFlow, AnExtraGameReturnsToWhereItBeganWhetherWonOrLost) {
    playWholeGame([](WholeGame& game) {
        startIn(game, kRoomWithExtraGame);
        Getplayer()->vital = 80;
        for (const bool won : {false, true}) {
            SCOPED_TRACE(won ? "won" : "lost");
            g_Sce->beginExtraGame(0, {}, 0);
            ASSERT_TRUE(game.runUntilPlaying(kExtraGameRoom));
            game.run(20);
            CoreSave.addGold(500);
            // Set before either ending, since it decides whether the 500 gold and the vital
            // survive the return.
            g_Sce->keepExtraResult = won;
            if (won) {
                Getplayer()->vital = 20;
                g_Sce->endExtraGame();
            } else {
                knockOutHero();
            }
            ASSERT_TRUE(game.runUntilPlaying(kRoomWithExtraGame));
            game.run(20);
            EXPECT_THAT(*Getplayer()->pos, IsAt(kStart));
            EXPECT_EQ(std::pair(CoreSave.getGold(), +Getplayer()->vital), won ? std::pair(500, 20) : std::pair(0, 80));
            EXPECT_FALSE(Sys.gameFlags.has(GameFlag::ExtraGame | GameFlag::GameOver));
        }
    });
}

// Defeat here is no game over: after the knockout the test confirms nothing and still expects the
// casino, with the hero's vital raised from 0 to 1 and the battle flag cleared.
TEST(ScenarioFlow, LosingTheSpecialBattleLeadsToTheCasinoWithOnePointOfVital) {
    playWholeGame([](WholeGame& game) {
        startIn(game, kCasinoRoom);
        g_Sce->beginKurohukuBattle();
        ASSERT_TRUE(game.runUntilPlaying(kBattleRoom));
        game.run(20);
        knockOutHero();
        ASSERT_TRUE(game.runUntilPlaying(kCasinoRoom));
        EXPECT_EQ(Getplayer()->vital, 1);
        EXPECT_FALSE(g_CasinoWork.flags.has(CasinoFlag::SpecialBattle));
    });
}

TEST(ScenarioFlow, ASaveAtTheMapBelongsToWhereTheDoorLeads) {
    playWholeGame([](WholeGame& game) {
        // Saves through the real menu into the first slot, then reads the file back and returns
        // the room and x position it holds.
        const auto saveAtMap = [&] {
            SaveLoad->openSave(eSavePoint::Menu);
            EXPECT_TRUE(confirmUntil(game, [] { return !Sys.saveFlags.has(SaveFlag::MenuOpen); }));
            const auto file = platform::settings().saveDir + "/slot1.sav";
            disc::Blob save = disc::readHostFile(file);
            // Deleted at once, so that the second call cannot read the file of the first.
            std::filesystem::remove(file);
            const auto image = Bytes(save).read<CheckPointImage>();
            return std::pair(image.progress.checkPointRoom, image.player.position[0]);
        };
        startIn(game, kPlainRoom);
        // Keeps the door at the map, which does not open.
        Sys.eventFlags.set(EventFlag::SubScreenOpen | EventFlag::SubScreenBlocked);
        cScenario::beginRoomJump(kRoomWithExtraGame, {7, 0, 0}, 0, 0, {}, false);
        game.run(5);
        // The hero still stands in the plain room at x = 3; the save has to name the room and the
        // x = 7 of the jump under way.
        EXPECT_EQ(saveAtMap(), std::pair(kRoomWithExtraGame, 7.0f));

        // As after loading a game that was saved in the middle of a room.
        Sys.gameFlags.set(GameFlag::SaveLoaded);
        // With the return jump emptied, the destination must still come out the same.
        Door.setReturnJump({});
        EXPECT_EQ(saveAtMap(), std::pair(kRoomWithExtraGame, 7.0f));
    });
}

// A player who counts his presses from the top of the list meets the slot that he meant, whichever he used before.
TEST(ScenarioFlow, TheSaveListOpensAtTheTop) {
    playWholeGame([](WholeGame& game) {
        startIn(game, kPlainRoom);
        const auto menuClosed = [] { return !Sys.saveFlags.has(SaveFlag::MenuOpen); };
        const auto saved = [](int slot) {
            return std::filesystem::exists(platform::settings().saveDir + "/slot" + std::to_string(slot) + ".sav");
        };
        SaveLoad->openSave(eSavePoint::Menu);
        // Gives the list time to open, so that the press of Down is not lost.
        game.run(40);
        game.tap(Button::Down);
        ASSERT_TRUE(confirmUntil(game, menuClosed));
        ASSERT_TRUE(saved(2));
        // Slot 1 must still be empty here, or the last check would pass on an old file.
        ASSERT_FALSE(saved(1));

        SaveLoad->openSave(eSavePoint::Menu);
        // No Down this time: confirming alone must reach slot 1, although slot 2 was used last.
        EXPECT_TRUE(confirmUntil(game, menuClosed));
        EXPECT_TRUE(saved(1));
    });
}

TEST(ScenarioFlow, ACommandListHandsBackTheChosenCommand) {
    playWholeGame([](WholeGame& game) {
        startIn(game, kPlainRoom);
        // All three entries carry the same command, so the result is 7 whichever of them is
        // chosen.
        const COMMAND_LIST commands[] = {{.command = 7}, {.command = 7}, {.command = 7}};
        cActionButtonUnit* const unit = g_ActBtn.setCommandList(10, Getplayer()->worldMatrix, commands, 3);
        ASSERT_NE(unit, nullptr);
        game.run(30);
        // Thirty frames without a choice must not produce a result.
        EXPECT_FALSE(unit->resultReady);
        unit->setOk();
        ASSERT_TRUE(game.runUntil([&] { return unit->resultReady; }, 60));
        EXPECT_EQ(unit->result, 7);
        // The unit gives itself back soon after the result is ready, so a caller has to read the
        // result before this.
        game.run(2);
        EXPECT_EQ(unit->actType, eActType::None) << "released";
    });
}

}  // namespace
