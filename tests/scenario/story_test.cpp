// The whole program plays short stories in rooms made for them, with the real event and memory-card modules.
#include <gmock/gmock.h>

#include <fstream>
#include <random>

#include "core/disc/file_names.h"
#include "disc/formats/collision_writer.h"
#include "disc/formats/event_writer.h"
#include "disc/formats/host_files.h"
#include "disc/formats/jump_writer.h"
#include "disc/sample/ui/room_text.h"
#include "player/pl_motions.h"
#include "render/filter/filter_format.h"
#include "scenario/event/event_module.h"
#include "scenario/save/save_manager.h"
#include "story_rooms.h"
#include "support/program.h"

namespace {

using namespace disc;
using namespace story;
using testing::HasSubstr;

Blob writeRoom(RoomId id, std::string_view storyName) {
    SampleRoom room;
    LevelCollision level;
    level.addFloor({-20, 0, -20}, {20, 0, 20});
    ByteWriter heaps;
    heaps.put(room.heaps);
    ByteWriter name;
    name.putText(storyName, 16);
    addRoomMessages(room, {"Hello.{button}"});
    // The id ^ 2 pairs the two story rooms: 0x100 ^ 2 is 0x102 and 0x102 ^ 2 is 0x100, so each
    // door leads to the other room.
    return room.package.add("RHT", heaps.take())
        .add("AKT", writeLevelCollision(level))
        .add("JMP", writeJumps({{.at = {kDoor}, .room = RoomId(id ^ 2), .arrival = {kArrival}}}))
        .add(kStoryTag, name.take())
        .build();
}

// Two cuts, with a cue of every kind.
Blob writeScene() {
    EventWriter scene;
    const u8 actor = scene.actor({.id = kActorId});
    const CameraPose near{.eye = {3, 1.5f, 5}, .target = {2, 1, 0}};
    // The camera holds still at x 3, and in the second cut it stays at x -7 while z moves, so the
    // module prints the same eye whichever frame it looks at.
    scene.cut({.waitsForMessage = 1, .frames = 40, .message = 0}, writeCameraShot(40, near, near));
    scene.play({.actor = actor, .flags = ActorCutFlag::Loop, .motionWord = PlMotion::Stand.motion, .pos = {2, 0, 0}});
    scene.cue(0, ScrLightCue{.lightSet = 1});
    scene.cue(0, AdditionalLightCue{.pos = {2, 2, 2}, .color = {1, 1, 1}, .reach = 3});
    scene.cue(0, FilterCue{.effects = base::toNumber(FilterEffect::Sepia)});
    scene.cue(1, FadeCue{.from = 0xff000000, .frames = 5});
    scene.cue(1, BgmCue{.request = 41});
    scene.cue(2, SeCue{.actor = actor, .number = 10});
    scene.cue(2, EffectCue{.id = 1, .actor = actor});
    scene.cue(3, ObjLightCue{.actor = actor});
    scene.cue(3, VertexCue{.actor = actor, .mesh = {'x'}});
    scene.cue(4, ScrLayerCue{.group = 1});
    scene.cue(4, VibCue{});
    scene.cue(4, WaitCue{.frames = 5});
    scene.cut({.frames = 20}, writeCameraShot(20, {.eye = {-7, 2, 0}}, {.eye = {-7, 2, 4}}));
    scene.play({.actor = actor, .pos = {5, 0, 0}});
    return scene.build();
}

class StoryTest : public testing::Test {
protected:
    StoryTest() {
        std::erase_if(files, [](const auto& file) { return file.first.starts_with("movie/"); });
        files[EventFileName(kScene).c_str()] = files[EventFileName(kLeadingScene).c_str()] = writeScene();
    }

    // `keys` take turns, one press every eight frames. Answers what the story has printed.
    std::string play(std::string_view storyName, u32 frames, const std::vector<std::string>& keys = {"circle"}) {
        for (const RoomId room : {0x020, 0x100, 0x102}) {
            files[RoomFileName(room, Language::UsEnglish).c_str()] = writeRoom(room, storyName);
            files[RoomModuleFileName(room).c_str()] = readHostFile(STORY_MODULE);
        }
        // Each press is a line with its frame and key, then a line one frame later that lets go.
        // For 16 frames of circle: "0 circle", "1 -", "8 circle", "9 -". With circle and start in
        // turn, start falls on frames 8, 24 and so on.
        std::string input;
        for (u32 press = 0; press * 8 < frames; ++press) {
            input += std::to_string(press * 8) + " " + keys[press % keys.size()] + "\n";
            input += std::to_string(press * 8 + 1) + " -\n";
        }
        last = runProgram({.frames = frames, .input = input, .files = &files, .saveDir = saveDir});
        EXPECT_EQ(last.exitCode, 0) << last.errors;
        constexpr std::string_view kBootEnd = "GAME START\n";
        const std::size_t bootEnd = last.output.find(kBootEnd);
        // Without the mark the whole output is returned, so a failed comparison shows how far the
        // start got.
        return bootEnd != std::string::npos ? last.output.substr(bootEnd + kBootEnd.size()) : last.output;
    }

    FileSet files = sampleFiles();
    // Each of these paths is built from the one before, so the order of the members matters. The
    // folder belongs to one test, whose plays share their saves.
    TempDir folder;
    std::filesystem::path saveDir = folder / "saves";
    std::filesystem::path slot1 = saveDir / "slot1.sav";
    ProgramRun last;
};

TEST_F(StoryTest, DoorsLeadThereAndBackAndRoomsRememberByTheirSlotOrForAContinue) {
    // Room 102 is known on its second visit, while 100 is new again on visits 3 and 5 and known
    // only after the continue.
    EXPECT_EQ(play("doors", 1200),
              "100 new at 1 -2\n102 new at 1 -2\n100 new at 1 -2\n102 known at 1 -2\n100 new at 1 -2\n"
              "100 known at 4 4\n");
}

constexpr char kWholeScene[] =
    "cut 0: actor at 2, eye at 3, text\ncut 1: actor at 5, eye at -7, no text\nover, room as before\n";

TEST_F(StoryTest, ASceneLeavesTheRoomAsItWasWhetherSkippedOrNot) {
    EXPECT_EQ(play("scene", 600), kWholeScene);
    EXPECT_THAT(play("scene", 600, {"circle", "start"}), testing::EndsWith("text\nskipped, room as before\n"));
}

TEST_F(StoryTest, ARoomOrTheGameCanEndInTheMiddleOfAScene) {
    // The visit that is cut short prints nothing, so the whole output is that of the second visit.
    EXPECT_EQ(play("leave", 800), kWholeScene);
    EXPECT_THAT(play("reset", 800), testing::EndsWith(kWholeScene));
}

TEST_F(StoryTest, ASceneThatCannotBeLoadedGivesTheGameBack) {
    const FileSet whole = files;
    // Looked up anew on each call, because `files = whole` can replace the entry that a kept
    // reference would point to.
    const auto eventFile = [&]() -> Blob& { return files[EventFileName(kScene).c_str()]; };
    const std::function<void()> damages[] = {
        [&] { files.erase(kEventModulePath); },
        [&] { files[kEventModulePath].resize(100); },
        [&] { eventFile().resize(40); },
        [&] { Bytes(eventFile()).write(Bytes(eventFile()).read<EventHeader>().actors, u16{0x6ee}); },
    };
    for (const auto& damage : damages) {
        files = whole;
        damage();
        EXPECT_EQ(play("scene", 500), "over, room as before\n");
    }
    // The last damage was to the file of kScene; kLeadingScene has its own entry in the set and is
    // still whole.
    files.erase(kEventModulePath);
    EXPECT_EQ(play("leading", 400), "over\n");
}

TEST_F(StoryTest, ASavedGameComesBackInTheNextRun) {
    EXPECT_EQ(play("load", 300), "nothing loaded\n");
    EXPECT_EQ(play("save", 400), "menu closed, room as before\n");
    // The save has a fixed size, so a change to the layout of the saved image can show here.
    EXPECT_EQ(readHostFile(slot1).size(), 45296u);
    EXPECT_EQ(play("load", 400), "102 known at 3 -4\ngold 1234, skill 2, vibration 0, vital 60, hours 3\n");
}

TEST_F(StoryTest, ASlotIsOverwrittenOnlyAfterAYes) {
    writeHostFile(slot1, {1, 2, 3});
    play("save", 400);
    // Circle alone leaves the three bytes in place; it takes a press of left to move to the other
    // answer.
    EXPECT_EQ(readHostFile(slot1).size(), 3u);
    play("save", 400, {"circle", "left"});
    EXPECT_EQ(readHostFile(slot1).size(), 45296u);
}

TEST_F(StoryTest, AFailedSaveKeepsTheMenuOpen) {
    // A file now stands where the save folder belongs, so no slot can be written below it. The
    // save story prints only after offerSave returns, so an empty output means that the menu is
    // still open.
    writeHostFile(saveDir, {});
    EXPECT_EQ(play("save", 500), "");
    EXPECT_THAT(last.errors, HasSubstr("cannot write"));
}

TEST_F(StoryTest, DamagedSavesAreRefusedOrHarmless) {
    std::mt19937 random(7);
    const auto randomSave = [&](RoomId room, std::size_t size = sizeof(CheckPointImage)) {
        Blob save(size);
        // std::ref lets the one generator move on; a copy would fill every save with the same
        // bytes. The fixed seed makes each run of the test repeat the same saves.
        std::ranges::generate(save, std::ref(random));
        // Only the room and the player block get chosen values; everything else stays random.
        Bytes(save).write(offsetof(ProgressRecord, checkPointRoom), room);
        Bytes(save).write(offsetof(CheckPointImage, player), PLAYER_CHECK_POINT{});
        writeHostFile(slot1, save);
    };
    randomSave(0x102, sizeof(CheckPointImage) + 1);
    EXPECT_EQ(play("load", 300), "nothing loaded\n");
    // The size is right this time, but play makes no package for room 0x703.
    randomSave(0x703);
    EXPECT_EQ(play("load", 300), "nothing loaded\n");
    for (int round = 0; round < 4; ++round) {
        // What follows the room number depends on the random bytes, so only the room and, inside
        // play, the exit code are checked.
        randomSave(0x102);
        EXPECT_THAT(play("load", 400), testing::StartsWith("102 "));
    }
}

}  // namespace
