#include "disc/formats/host_files.h"
#include "enemy/em_manage.h"
#include "sound/music/room_music_table.h"
#include "support/audio_test.h"
#include "support/program.h"
#include "support/whole_game.h"

namespace {

class SampleSoundTest : public AudioTest {
protected:
    SampleSoundTest() {
        disc::FileSet files = sampleFiles();
        std::erase_if(
            files, [](const auto& file) { return !file.first.starts_with("se/") && !file.first.starts_with("bgm/"); });
        boot(files);
        enterRoom(kStartRoom);
    }
};

TEST_F(SampleSoundTest, EveryBankLoadsAndOnlyLoopsGoOn) {
    const eSeBlk crowd[] = {Snd.EmSeLoad(0x2a2), Snd.EmSeLoad(0x2a7)};
    run(20);
    const std::pair<eSeBlk, s16> sounds[] = {
        {eSeBlk::Core, CoreSe::Decide},    {eSeBlk::Core, CoreSe::Step},           {eSeBlk::Core, CoreSe::HeavyHit},
        {eSeBlk::Core, CoreSe::HeroDeath}, {eSeBlk::Core, CoreSe::CostumeLanding}, {eSeBlk::Room, RoomSe::CryForHelp},
        {crowd[0], BystanderSe::Scream},   {crowd[1], BystanderSe::Death},
    };
    for (const auto& [block, number] : sounds) {
        const eSndId id = Snd.SeCall(block, number);
        EXPECT_GT(run(45).peak(), 0.1f) << number;
        EXPECT_TRUE(Snd.SeEndCk(id)) << number;
    }
    Snd.SeCall(eSeBlk::Core, CoreSe::ChargeLoop);
    run(60);
    EXPECT_GT(run(1).peak(), 0.05f);
}

TEST_F(SampleSoundTest, EveryMusicNumberPlaysAndOnlyJinglesEnd) {
    for (eBgmReqNo number = 0; number < kBgmCount; ++number) {
        const bool isJingle = number >= Bgm::Fanfare && number <= Bgm::Found;
        Snd.BgmEventStart(number);
        const f32 peak = run(isJingle ? 200 : 8).peak();
        EXPECT_TRUE(peak > 0.02f && peak < 0.5f) << number << ": " << peak;
        EXPECT_NE(Snd.IsBgmReqPlay(number), isJingle) << number;
        Snd.BgmFadeOutAll(1, eBgmPt::Music, kNoBgm);
        run(2);
    }
}

TEST(SampleSoundGame, ABossBringsItsMusicAndTheRoomsComesBackAfterIt) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(0x102, {0, 0, -19});
        cEmBase& enemy = *g_EmManage.enemies().begin();
        const auto ownKind = enemy.kind;
        for (const auto& [kind, music] : {std::pair{0x209, Bgm::BossB}, {0x221, Bgm::BossA}, {0x223, Bgm::BossC}}) {
            enemy.kind = kind;
            game.run(10);
            EXPECT_TRUE(Snd.IsBgmReqPlay(music)) << kind;
            enemy.kind = ownKind;
            game.run(60);
            EXPECT_FALSE(Snd.IsBgmReqPlay(music)) << kind;
            EXPECT_TRUE(Snd.activeChannels.find([](const cBgm& channel) {
                return channel.playsMusic(Bgm::FirstStage) && !channel.IsPaused() && !channel.IsSilenced();
            })) << kind;
        }
    });
}

TEST(SampleSoundProgram, ARoomsMusicIsRecordedTheSameEveryTimeUntilASoftReset) {
    disc::FileSet files = sampleFiles();
    addBareHero(files);
    addBareRoom(files, 0x46);
    const TempDir folder;
    const auto record = [&](u32 frames) {
        const ProgramRun run =
            runProgram({.frames = frames,
                        .input = "500 l1+l2+r1+r2+select+start\n",
                        .options = {"--room", "46", "--debug-bits", "4:100000", "--wav", folder / "a.wav"},
                        .files = &files});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        disc::Blob wav = disc::readHostFile(folder / "a.wav");
        const auto samples = Bytes(wav).array<s16>(44, (wav.size() - 44) / 2);
        return std::vector(samples.begin(), samples.end());
    };
    const auto endOf = [](const std::vector<s16>& samples) { return Heard{{samples.end() - 9600, samples.end()}}; };

    const std::vector<s16> playing = record(500);
    const std::vector<s16> reset = record(525);
    EXPECT_GT(endOf(playing).peak(), 0.05f);
    EXPECT_TRUE(std::ranges::equal(playing, std::span(reset).first(playing.size())));
    EXPECT_EQ(endOf(reset).peak(), 0);
}

}  // namespace
