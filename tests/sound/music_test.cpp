/*
 * Plays room, event and area music from a small disc built in memory and tells by pitch which
 * piece sounds. The fixture writes a table with an entry for every music number, backed by two
 * looping tones, a jingle and a stream that cannot be read. A test then changes the room, state,
 * flags or hero's place, lets Snd work for some frames and measures the mixer's output at the
 * three pitches. The frame counts matter, since fades and delays are checked both before and after
 * they end.
 */
#include <bit>

#include "disc/formats/sound_area_writer.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "sound/music/room_music_table.h"
#include "support/audio_test.h"

namespace {

// Each piece is a tone of its own.
constexpr f32 kStageHz = 200;
constexpr f32 kOtherHz = 500;
constexpr f32 kJingleHz = 900;
constexpr f32 kFull = 0.25f;  // of a mono stream in the middle, at the system's music volume

constexpr eBgmReqNo kSlowMusic = 4;  // of stage 3
constexpr eBgmReqNo kAreaMusic = 40;
constexpr eBgmReqNo kBrokenMusic = 5;  // of stage 4

class MusicTest : public AudioTest {
protected:
    MusicTest() {
        // Music numbers start out on stream 1, the 500 Hz tone. The two of stream 0 share the
        // stage's tone, and the jingle and the broken music have streams of their own. A loop of
        // 0.2 s holds 40 whole waves of 200 Hz or 100 of 500 Hz, so its end meets its start
        // without a step.
        const disc::Pcm stage = tone(kStageHz, 0.2f, true);
        std::vector<SDE_PART> parts(kBgmCount, disc::streamPart(1, stage));
        parts[Bgm::FirstStage].file = parts[kSlowMusic].file = 0;
        parts[kSlowMusic].slowChange = 1;
        parts[Bgm::Fanfare].file = 2;
        parts[kBrokenMusic].file = 3;
        const disc::Blob archive = disc::writeArchive({disc::writeStream(stage),
                                                       disc::writeStream(tone(kOtherHz, 0.2f, true)),
                                                       disc::writeStream(tone(kJingleHz, 1)),
                                                       {1, 2, 3}});
        // The event's table counts its parts in its own order: part 0 is the jingle, and part 1 is
        // the area music, which waits for cut 1. Its archive is the same as the main one, so the
        // stream numbers in the parts still fit.
        std::vector<SDE_PART> cuts{parts[Bgm::Fanfare], parts[kAreaMusic]};
        cuts[1].startCut = 1;
        boot({{"bgm/bgm00.afd", disc::writeStreamTable(parts)},
              {"bgm/bgm00.afs", archive},
              {"se/ev/ev07.afd", disc::writeStreamTable(cuts)},
              {"se/ev/ev07.afs", archive}});
    }

    // Heat mode lives outside Snd, so resetting Snd for the next test would leave it on.
    ~MusicTest() override { g_HeatSys.heatMode = false; }

    void enterAndSettle(RoomId room, const std::vector<BgmAreaRecord>& areas = {}) {
        enterRoom(room, disc::PackageWriter().add("BMH", disc::writeBgmAreas(areas)));
        run(20);
    }

    // After `frames` have passed, that tone and no other is heard.
    void expectOnly(f32 hz, int frames, f32 expected = kFull) {
        // A pitch of 0 equals none of the three tones, so expectOnly(0, n) asks for silence at all
        // of them.
        run(frames);
        const Heard heard = run(3);
        for (const f32 other : {kStageHz, kOtherHz, kJingleHz}) {
            EXPECT_NEAR(heard.level(other), other == hz ? expected : 0, 0.015f) << other << " Hz, wanting " << hz;
        }
    }

    static int channelsInUse() {
        int count = 0;
        for ([[maybe_unused]] const cBgm& channel : Snd.activeChannels) {
            ++count;
        }
        return count;
    }

    void loadEventParts() {
        Snd.BgmEvDataInit(7);
        EXPECT_FALSE(Snd.BgmEvDataCheck());
        run(8);
        // A failed ASSERT only leaves this helper; the calling test still goes on.
        ASSERT_TRUE(Snd.GetBgmData(eBgmPt::Event)->IsReady());
    }
};

TEST_F(MusicTest, RoomMusicFadesInLoopsAndCarriesOverIntoTheNextRoom) {
    enterRoom(0x100);
    const Heard start = run(6);
    EXPECT_GT(start.peak(), 0);
    EXPECT_LT(start.peak(), kFull / 2);
    // At level 0.25 a 200 Hz wave moves by at most 0.25 * 2 * pi * 200 / 48000, about 0.0065, from
    // one sample to the next. The limit of 0.009 lets the wave pass, but not a click where the
    // loop joins.
    EXPECT_LT(run(60).largestStep(), 0.009f);
    expectOnly(kStageHz, 0);

    // Remembered by address, since the next room has to take up this very channel and not start
    // the piece anew.
    const cBgm* channel = &*Snd.activeChannels.begin();
    leaveRoom();
    run(21);
    EXPECT_TRUE(channel->IsPaused());
    enterRoom(0x102);
    expectOnly(kStageHz, 20);
    EXPECT_TRUE(channel->flags.has(BgmFlag::ResumedFromHeld));

    leaveRoom();
    // This room has other music, so the held channel must be given up and not linger beside the
    // new one.
    enterRoom(0x200);
    expectOnly(kOtherHz, 20);
    EXPECT_EQ(channelsInUse(), 1);
}

TEST_F(MusicTest, TheTableChoosesByRoomAndState) {
    const std::tuple<RoomId, s32, eBgmReqNo> cases[] = {
        {0x301, 2, 33}, {0x301, 1, 16}, {0x301, 9, 4}, {0x505, 3, 6}, {0x806, 2, 44}, {0x002, 1, 2}, {0xf00, 0, 2},
    };
    for (const auto& [room, state, music] : cases) {
        Snd.SetBgmState(eBgmState{state});
        EXPECT_EQ(Snd.RoomBgmReq(room), music) << room;
    }
    SetBgmTbl(0x505, 1, eBgmState::Battle);
    EXPECT_EQ(Snd.bgmState, eBgmState::Normal);
    SetBgmTbl(0x301, 17, eBgmState::Battle);
    EXPECT_EQ(Snd.RoomBgmReq(0x301), 17);
    // Puts back 16, the number that the slow music test expects for battle in this room.
    SetBgmTbl(0x301, 16, eBgmState::Battle);
}

TEST_F(MusicTest, AJingleMutesTheMusicEndsAndGivesItBack) {
    enterAndSettle(0x100);
    Snd.BgmEventStart(Bgm::Fanfare);
    expectOnly(kJingleHz, 12);
    // This listens 55 frames after the jingle began: 12 and 3 for the check above, then 40 more.
    // By then its one second is over.
    expectOnly(kStageHz, 40);
    EXPECT_FALSE(Snd.flags.has(SndFlag::EventMusic));

    // Music that is replaced meanwhile stays away.
    Snd.BgmEventStart(Bgm::Fanfare);
    run(12);
    // The room number alone changes, without a RoomEnd or RoomInit, and Snd has to notice it while
    // the jingle still sounds.
    Sys.currentRoom = 0x200;
    expectOnly(kOtherHz, 50);
    EXPECT_EQ(channelsInUse(), 1);
}

TEST_F(MusicTest, HeatModeHoldsTheMusicForLaterAndSlowMotionDucksIt) {
    enterAndSettle(0x100);
    g_HeatSys.heatMode = true;
    expectOnly(kOtherHz, 35);
    // The stage's music is held and not ended, so its channel counts beside that of the heat
    // music.
    EXPECT_EQ(channelsInUse(), 2);
    g_HeatSys.heatMode = false;
    expectOnly(kStageHz, 42);
    EXPECT_EQ(channelsInUse(), 1);

    Snd.setFlag(SndFlag::SlowMotionDuck);
    // A fifth of 0.25 is 0.05, which the tolerance of 0.015 still tells from both silence and full
    // level.
    expectOnly(kStageHz, 12, kFull * 0.2f);
    Snd.setFlag(SndFlag::SlowMotionDuck, false);
    expectOnly(kStageHz, 12);
}

TEST_F(MusicTest, SlowMusicDelaysTheChangeAndTheRoomWaitsForItsEnd) {
    enterAndSettle(0x301);
    Snd.SetBgmState(eBgmState::Battle);
    // The music being left has slowChange set, so its successor starts on the 50th frame and no
    // earlier.
    run(49);
    EXPECT_FALSE(Snd.IsBgmReqPlay(16));
    run(1);
    EXPECT_TRUE(Snd.IsBgmReqPlay(16));

    Snd.RoomEnd();
    // RoomEnd only begins the end. The room counts as ended once its music is out, more than 10
    // and at most 21 frames later.
    run(10);
    EXPECT_FALSE(Snd.IsRoomEnd());
    run(11);
    EXPECT_TRUE(Snd.IsRoomEnd());
}

TEST_F(MusicTest, ComesBackOnceAfterASceneASuspensionOrAPauseButNotAfterDeath) {
    enterAndSettle(0x100);
    Sys.eventFlags.set(EventFlag::Scene);
    run(5);
    Sys.eventFlags.clear(EventFlag::Scene);
    expectOnly(kStageHz, 20);

    Snd.BgmEvAllSuspend(5);
    expectOnly(0, 10);
    Snd.BgmEvAllSignal(5);
    expectOnly(kStageHz, 7);

    Snd.BattleBgmAllPause(5);
    expectOnly(0, 10);
    Snd.BattleBgmAllResume(5);
    expectOnly(kStageHz, 7);

    Snd.DieDemoStart();
    expectOnly(0, 185);
    EXPECT_EQ(channelsInUse(), 0);
}

TEST_F(MusicTest, AnExclusiveAreaTakesOverByDistance) {
    enterAndSettle(0x100, {{.area = disc::cylinderSoundArea({20, -1, 0}, 10, 5),
                            .b = kAreaMusic,
                            .c = std::bit_cast<s32>(5.0f),
                            .muteOthers = 1,
                            .listener = BgmAreaListener::Hero,
                            .type = BgmAreaType::Exclusive}});
    // Five units from the centre at x = 20 the area's music has half its level, 0.125, and the
    // room's is already mute.
    hero->setPos({15, 0, 0});
    expectOnly(kOtherHz, 10, kFull / 2);
    hero->setPos({20, 0, 0});
    expectOnly(kOtherHz, 10);
    hero->setPos({0, 0, 0});
    expectOnly(kStageHz, 10);
    EXPECT_EQ(channelsInUse(), 1);
}

TEST_F(MusicTest, AreasSetFlagsMasksAndLevelsAndSwitchEachOther) {
    const SoundArea here = disc::boxSoundArea({-1, -1, -1}, {1, 1, 1});
    SoundArea switched = disc::sphereSoundArea({0, 0, 0}, 2, 7);
    // Starts disabled. The Switch record's 7 is also this area's value, so the level of 0.5 below
    // can only come from the switch having turned it on.
    switched.flags &= ~SoundArea::kEnabled;
    SoundArea anticlockwise = here;
    anticlockwise.outline = {-1, -1, 1, -1, 1, 1, -1, 1};
    const auto asInt = [](f32 value) { return std::bit_cast<s32>(value); };
    enterAndSettle(0x100, {{.area = here, .a = 9, .b = 1, .type = BgmAreaType::Flag},
                           {.area = here, .a = 3, .b = 0, .type = BgmAreaType::BaseMask},
                           {.area = here, .a = 0, .b = 1, .type = BgmAreaType::Mask},
                           {.area = anticlockwise, .a = 1, .b = 1, .type = BgmAreaType::Mask},
                           {.area = here, .a = 7, .b = 1, .type = BgmAreaType::Switch},
                           {.area = switched, .a = asInt(0.5f), .b = asInt(0.1f), .type = BgmAreaType::Level}});
    EXPECT_TRUE(Snd.flags.has(SndFlag::SlowMotionDuck));
    // 9 is bits 0 and 3. Bit 1 is missing although the hero stands within the square of the
    // anticlockwise outline: wound that way, it does not count as being inside.
    EXPECT_EQ(Snd.bgmMask, 0x9u);
    EXPECT_EQ(Snd.level(SndLevel::Area), 0.5f);

    hero->setPos({5, 0, 0});
    run(1);
    EXPECT_FALSE(Snd.flags.has(SndFlag::SlowMotionDuck));
    // Bit 0 held only while the hero was in its area; bit 3, which the BaseMask record names,
    // stays.
    EXPECT_EQ(Snd.bgmMask, 0x8u);

    Snd.SetBgmDefAttr(0, 5);
    expectOnly(0, 8);
}

TEST_F(MusicTest, EventPartsStartAtTheirCutsAndOutliveTheirTable) {
    loadEventParts();
    // No part starts at cut -1, so nothing may sound yet.
    Snd.BgmEvCutSet(-1);
    expectOnly(0, 3);
    Snd.BgmEvCutSet(0);
    EXPECT_TRUE(Snd.BgmEvCutCheck(0));
    expectOnly(kJingleHz, 1);
    Snd.BgmEvFadeOut(eBgmPt::Event, 0);
    Snd.BgmEvCutSet(1);
    expectOnly(kOtherHz, 16);

    Snd.BgmEvDataEnd();
    // The end of the data fades the part out and does not cut it off, so it is still loud here and
    // gone some frames later.
    EXPECT_GT(run(3).level(kOtherHz), kFull / 2);
    expectOnly(0, 10);
    EXPECT_EQ(channelsInUse(), 0);
    EXPECT_FALSE(Snd.BgmEvStart(eBgmPt::Event, 0, 0));
}

TEST_F(MusicTest, ADelayedPartSoundsAfterItsDelayUnlessItIsPaused) {
    loadEventParts();
    // The table holds parts 0 and 1, so 2 is one past its end.
    EXPECT_FALSE(Snd.BgmEvStart(eBgmPt::Event, 2, 0));
    EXPECT_FALSE(Snd.BgmEvStart(eBgmPt{2}, 0, 0));
    EXPECT_TRUE(Snd.BgmEvStart(eBgmPt::Event, 1, 10));
    EXPECT_EQ(run(10).peak(), 0);
    expectOnly(kOtherHz, 1);

    Snd.BgmEvReStart(eBgmPt::Event, 1, 5);
    run(2);
    Snd.BgmEvPause(eBgmPt::Event, kAnyBgm);
    // The 5 frames of delay run out during this wait, and the paused part must still not sound.
    expectOnly(0, 10);
    Snd.BgmEvReStart(eBgmPt::Event, 1, 2);
    expectOnly(kOtherHz, 3);
}

TEST_F(MusicTest, ABadStreamOrAMissingArchiveIsSilenceWithOneLine) {
    testing::internal::CaptureStderr();
    enterAndSettle(0x400);
    EXPECT_EQ(run(3).peak(), 0);
    leaveRoom();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "velnori: bgm/bgm00.afs, stream 3: bad stream\n");

    testing::internal::CaptureStderr();
    // boot adds its own archive only if no bgm00.afd is given, so this table comes without one.
    boot({{"bgm/bgm00.afd", disc::writeStreamTable({SDE_PART{}})}});
    enterAndSettle(0x100);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "velnori: bgm/bgm00.afs: missing stream archive\n");
}

}  // namespace
