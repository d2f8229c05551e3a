#include "sound/music/room_music_table.h"
#include "support/audio_test.h"
#include "support/program.h"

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

}  // namespace
