#include "support/whole_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include "core/disc/file_names.h"
#include "core/flow/resident_data.h"
#include "disc/formats/collision_writer.h"
#include "disc/formats/host_files.h"
#include "disc/formats/image_writer.h"
#include "disc/formats/model_writer.h"
#include "disc/sample/sample_disc.h"
#include "game/game.h"
#include "game/main_loop.h"
#include "platform/disc/drive.h"
#include "platform/gfx/device.h"
#include "platform/host/host.h"
#include "platform/host/settings.h"
#include "player/pl00.h"
#include "scenario/door/door.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "sound/effect/se_misses.h"

namespace {

const testing::TestResult& currentResult() {
    return *testing::UnitTest::GetInstance()->current_test_info()->result();
}

// Writes what failed from that part on, where the parent shows it, and ends the process without unwinding: the
// game's tasks are still asleep on their stacks.
[[noreturn]] void exitWithResults(int firstPart) {
    const testing::TestResult& result = currentResult();
    bool failed = false;
    for (int index = firstPart; index < result.total_part_count(); ++index) {
        const testing::TestPartResult& part = result.GetTestPartResult(index);
        std::cerr << part;
        failed |= part.failed();
    }
    std::cerr.flush();
    std::_Exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

[[noreturn]] void playAndExit(const std::function<void(WholeGame&)>& body) {
    {
        WholeGame game;
        body(game);
    }
    exitWithResults(0);
}

}  // namespace

void playWholeGame(const std::function<void(WholeGame&)>& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(playAndExit(body), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

void playApart(const std::function<void()>& body) {
    const int firstPart = currentResult().total_part_count();
    std::fflush(nullptr);
    const pid_t copy = fork();
    ASSERT_GE(copy, 0) << "no copy of the process";
    if (copy == 0) {
        body();
        exitWithResults(firstPart);
    }
    int status = 0;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the copy failed, with status " << status;
}

void WholeGame::powerOn(const disc::FileSet& files, bool draw) {
    powerOnWithArchive(disc::writeDiscArchive(files), draw);
}

void WholeGame::powerOnWithArchive(const disc::Blob& archive, bool draw) {
    disc::writeHostFile(folder_ / "disc" / kArchiveName, archive);
    platform::insertDisc(folder_ / "disc");
    if (platform::settings().saveDir.empty()) {
        platform::settings().saveDir = folder_ / "saves";
    }
    platform::gfx::resetDevice({.threads = 1, .draw = draw});
    drawn_ = draw;
    platform::startMixingClock();
    PowerOn();
}

void WholeGame::boot(const disc::FileSet& files, bool draw) {
    powerOn(files, draw);
    EXPECT_TRUE(runUntilPlaying(kStartRoom)) << "the title room did not start";
}

void WholeGame::enterRoom(RoomId room, const cVec& position, f32 yaw) {
    // The title's check point leaves the hero with one hit point, which only the start of a new game makes good.
    if (Sys.eventFlags.take(EventFlag::Title)) {
        CoreSave.setVital(CoreSave.getVitalMax());
    }
    cScenario::beginRoomJumpForce(room, position, yaw, kDoorKindDirect, {}, true);
    EXPECT_TRUE(runUntil([] { return Game.state != cGame::State::GameLoop; }) && runUntilPlaying(room))
        << "room " << std::hex << room << " did not start";
}

void WholeGame::runFrame() {
    const u32 every = framesPerPicture.value_or(drawn_ ? 1 : 0);
    const bool pictured = every != 0 && Sys.frameCount % every == 0;
    // The permanent textures come in the frames' chains.
    const bool loadsPermanentTextures =
        Game.state == cGame::State::SystemData || Game.state == cGame::State::StageClear;
    platform::gfx::skipChains(!pictured && !loadsPermanentTextures);
    platform::gfx::setDrawing(drawn_ && pictured);
    RunFrame();
}

void WholeGame::run(int frames) {
    while (frames-- > 0) {
        runFrame();
    }
}

bool WholeGame::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (; !condition(); runFrame()) {
        if (maxFrames-- == 0) {
            return false;
        }
    }
    return true;
}

bool WholeGame::runUntilPlaying(RoomId room) {
    return runUntil([room] { return Sys.currentRoom == room && Game.state == cGame::State::GameLoop; });
}

Picture WholeGame::photograph() {
    const std::optional<u32> usual = std::exchange(framesPerPicture, 1);
    const bool drawn = std::exchange(drawn_, true);
    run(3);
    drawn_ = drawn;
    framesPerPicture = usual;
    return shownPicture();
}

void WholeGame::tap(Flags<Button> buttons) {
    hold({.buttons = buttons});
    run(1);
    hold({});
    run(1);
}

void addBareRoom(disc::FileSet& files, RoomId room) {
    disc::LevelCollision level;
    level.addFloor({-20, 0, -20}, {20, 0, 20});
    disc::ByteWriter heaps;
    heaps.put(disc::SampleRoom().heaps);
    files[RoomFileName(room, Language::UsEnglish).c_str()] =
        disc::PackageWriter().add("RHT", heaps.take()).add("AKT", disc::writeLevelCollision(level)).build();
}

void addBareHero(disc::FileSet& files) {
    disc::Surface body;
    body.box({-0.3f, 0, -0.2f}, {0.3f, 1.8f, 0.2f});
    const disc::Blob figure = disc::PackageWriter()
                                  .add("MD", disc::writeModel({{.name = "body", .surfaces = {body}}}))
                                  .add("TM3", disc::writeTm3({{.image = disc::Image(16, 16, disc::kWhite)}}))
                                  .build();
    files[FileNameFromObjId(kHeroId).c_str()] = figure;
    files[FileNameFromObjId(kJacketId).c_str()] = figure;
}

bool inReelMove(const pl00& hero) {
    return hero.mode == PlMode::Normal && hero.action >= PlAction::FirstReelMove && hero.action < PlAction::Reel;
}

void rollIntoReelMove(WholeGame& game, const pl00& hero) {
    for (int roll = 0; roll < 6 && !inReelMove(hero); ++roll) {
        game.tap(Button::Circle);
        game.run(12);
        if (!inReelMove(hero)) {
            game.tap(Button::R1);
            game.run(8);
        }
    }
}

std::string takeMissedSounds() {
    std::ostringstream missed;
    for (const cSeMisses::Miss& miss : std::span(SeMisses.first).first(SeMisses.kinds)) {
        missed << "block " << base::toNumber(miss.block) << " number " << miss.number << " for object " << std::hex
               << miss.owner << std::dec << (miss.bankLoaded ? "" : ", no bank there")
               << (miss.ownBank ? "" : ", in another kind's bank") << '\n';
    }
    if (SeMisses.count > SeMisses.kinds && !missed.str().empty()) {
        missed << SeMisses.count << " requests in all\n";
    }
    for (const cBgmMiss& miss : std::span(BgmMisses.first).first(BgmMisses.kinds)) {
        missed << "music partition " << miss.partition << " part " << miss.number
               << (miss.tableLoaded ? "" : ", no table loaded") << '\n';
    }
    SeMisses.reset();
    BgmMisses.reset();
    return missed.str();
}
