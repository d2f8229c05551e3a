/*
 * Plays sounds, sequences and streams through the sound driver and checks what the mixer puts out,
 * what the driver reports and which voice commands it wrote. The fixture builds a bank with a
 * looping tone and three sequences and boots from it; a test then makes a request, lets run()
 * advance some frames and looks at the result, because a request does not take effect inside the
 * call. Driver state is global, so a voice must be stopped and given frames to end before a later
 * step can count on getting it again. The heap test at the end needs no boot.
 */
#include "sound/driver/sde_work.h"
#include "sound/effect/spu_heap.h"
#include "support/audio_test.h"

namespace {

constexpr f32 kHz = 400;
// Pitch counts 128 steps to the semitone, so twelve semitones double the frequency.
constexpr s16 kOctave = 12 * 128;

// The values are also the positions of the sequence data in the bank, so the order here must match
// the order of the addSequenceData calls.
enum Sequence : s16 { Phrase, Spin, Runaway };

class SoundDriverTest : public AudioTest {
protected:
    SoundDriverTest() {
        using enum SeqCommand;
        disc::BankWriter bank;
        loop = disc::soundEntry(bank.addSample(tone(kHz, 0.1f, true)));
        // The first curve is volume by distance, the second pitch by distance. They end at
        // different distances, 110 and 100, so clamping one can be told from clamping the other.
        loop.curveRow = bank.addCurveRow({{10, 127}, {110, 0}}, {{0, 0}, {100, 200}});
        bank.setSound(0, loop);
        const SeqEvent note{.command = NoteOn, .volume = 128, .pan = 64};
        // One round takes 18 frames: six at the base pitch, six an octave up, six after the note
        // is off. ASequenceLoopsChangesAndFades steps through it in exactly these portions.
        bank.addSequenceData({{.command = LoopMark},
                              note,
                              {.wait = 6, .command = NoteChange, .volume = 128, .pan = 64, .pitch = kOctave},
                              {.wait = 6, .command = NoteOff},
                              {.wait = 6, .command = Jump}});
        bank.addSequenceData({{.command = LoopMark}, note, {.command = Jump}});
        // Addresses track 9 and has neither a jump nor an end of its own. The driver has to drop
        // it with one logged line instead of reading on.
        bank.addSequenceData({{.command = Nothing}, {.track = 9, .command = NoteOn}});
        for (const s16 number : {Phrase, Spin, Runaway}) {
            bank.setSequence(number, {.sequence = number, .level = kSdeFullLevel, .steVol = 128, .stePan = 64});
        }
        boot({{"se/core.ses", bank.build()}});
    }

    static SDE_SSQ sequence(s16 number) {
        SDE_SSQ entry;
        SdeSsqTblGet(0, number, entry);
        return entry;
    }

    // Tests change this entry freely, since the test framework builds a new fixture for each test.
    SDE_ISS loop;
};

TEST_F(SoundDriverTest, ReadsABankWrittenByHand) {
    // One entry, one sample of two frames at 48 kHz that loops.
    const std::array<u32, 44> words{0x00534553, 0x3f8ccccd, 7,          0,          52,         0,      0,  0,
                                    132,        32,         164,        4,          0,          1,      32, 0,
                                    0,          0,          0,          0,          0,           // table header
                                    0,          0,          0x00000040, 0x00010000, 0x00800080,  // entry
                                    0x005a0000, 0,          0x00ff0000, 0,          0,          0xffff, 0,  1,
                                    0,          0,          0,          0,          2,          48000,  0,  // directory
                                    0x40004000};
    disc::ByteWriter file;
    file.putAll(words);
    enterRoom(0x100);
    const eSeBlk block = Snd.SeDataSet(loadBlob(file.take()));
    run(10);
    EXPECT_EQ(Snd.GetSeData(block)->bankId(), 7);
    Snd.SeCall(block, 0);
    const Heard heard = run(1);
    // Samples are interleaved, so the last two are the left and right of the final frame. By then
    // the voice has started, and the constant sample gives 0x4000 * 90 / 127 = 11610 on the left
    // alone.
    EXPECT_NEAR(heard.samples.end()[-2], 0x4000 * 90 / 127, 20);
    EXPECT_EQ(heard.samples.end()[-1], 0);
}

TEST_F(SoundDriverTest, CurvesInterpolateAndClampAtBothEnds) {
    // At 60 the volume is halfway between 10 and 110, 63.5 of 127, which becomes 64 of 128; the
    // pitch is 60 / 100 * 200 = 120. At 110 the pitch curve has already ended and holds 200.
    const std::array<s32, 3> cases[] = {{0, 128, 0}, {60, 64, 120}, {110, 0, 200}, {32000, 0, 200}};
    for (const auto& [distance, volume, pitch] : cases) {
        // SdeIssDistance writes its result into the entry, so each case starts from a copy.
        SDE_ISS entry = loop;
        EXPECT_EQ(SdeIssDistance(entry, distance), kSdeOk);
        EXPECT_EQ(std::pair(s32{entry.steVol}, s32{entry.pitchOfs}), std::pair(volume, pitch)) << distance;
    }
    EXPECT_EQ(SdeIssDistance(loop, -1), kSdeError);
}

TEST_F(SoundDriverTest, LevelsFollowTheOutputMode) {
    struct Case {
        SdeOutMode mode;
        s16 angle, left, right;
    };
    constexpr s16 kFull = 11610;
    // The full level divided by the square root of two: 11610 / 1.4142 = 8209.
    constexpr s16 kDiagonal = 8209;
    // A level negated in 15 bits, which turns the phase of that side around.
    constexpr s16 kInverted = 0x8000 - kDiagonal;
    // In surround, 270 and -90 are the same direction but invert opposite sides, so angles must
    // reach the driver as given and not be wrapped first.
    for (const Case& c : {Case{SdeOutMode::Mono, 0, kFull, kFull},
                          {SdeOutMode::Stereo, 0, kFull, 0},
                          {SdeOutMode::Stereo, 270, kFull, kFull},
                          {SdeOutMode::Stereo, 180, 0, kFull},
                          {SdeOutMode::Surround, 270, kInverted, kDiagonal},
                          {SdeOutMode::Surround, -90, kDiagonal, kInverted}}) {
        SdeSystemOutModeSet(c.mode);
        SdeIssDirection(loop, c.angle);
        SdeIssPlay(loop, 0);
        run(1);
        const auto& record = SdeGetLink().commands.voices[0];
        EXPECT_EQ(std::pair(record.left, record.right), std::pair(c.left, c.right)) << c.angle;
        // The next case reads voice 0 again, so this one has to be gone by then.
        SdeIssStop(0, kSdeStopNow);
        run(2);
    }
}

TEST_F(SoundDriverTest, SlotsGoByPriorityAndAge) {
    // One more note beside the first, which makes two slots to fight over.
    loop.poly = 1;
    const auto start = [&](s8 priority, Flags<SdeEntryFlag> flags) {
        loop.priority = priority;
        loop.flags = flags;
        const u32 id = SdeIssPlay(loop, 0);
        run(1);
        return id;
    };
    const auto plays = [](u32 id) { return SdeIssStatus(id) == SdeStatus::Sounding; };
    const u32 older = start(10, {});
    const u32 younger = start(10, {});
    // At equal priority a newcomer is refused unless it has LastWins. With the flag it takes the
    // slot of the older note, but a lower priority loses even so.
    EXPECT_FALSE(plays(start(10, {})));
    EXPECT_FALSE(plays(start(9, SdeEntryFlag::LastWins)));
    EXPECT_TRUE(plays(start(10, SdeEntryFlag::LastWins)));
    EXPECT_FALSE(plays(older));
    EXPECT_TRUE(plays(younger));

    // Priority 127 rules out a refusal for priority, so it is the slot number that is turned down.
    for (const s8 slot : {-1, 48, 51}) {
        loop.firstSlot = slot;
        EXPECT_FALSE(plays(start(127, {}))) << int{slot};
    }
    EXPECT_EQ(Sde_sys.count.iss, 2);
}

TEST_F(SoundDriverTest, AFadeOutlastsItsFramesAndAStopInTheSameFrameIsNeverHeard) {
    SdeIssStop(SdeIssPlay(loop, 0), 10);
    EXPECT_EQ(run(2).peak(), 0);

    const u32 id = SdeIssPlay(loop, 0);
    run(1);
    SdeIssStop(id, 10);
    // A ten frame fade still counts as sounding after eleven frames and is over two frames later.
    // The small largest step shows that it falls gradually, without a click.
    EXPECT_LT(run(11).largestStep(), 0.02f);
    EXPECT_EQ(SdeIssStatus(id), SdeStatus::Sounding);
    run(2);
    EXPECT_FALSE(SdeIssBusy());
}

TEST_F(SoundDriverTest, ASequenceLoopsChangesAndFades) {
    const u32 id = SdeSsqPlay(sequence(Phrase));
    EXPECT_EQ(SdeSsqStatus(id), SdeStatus::Queued);
    for (int round = 0; round < 2; ++round) {
        EXPECT_NEAR(run(6).level(kHz), 0.5f, 0.01f);
        EXPECT_NEAR(run(6).level(2 * kHz), 0.5f, 0.01f);
        // The released note gets two frames to die away before silence is demanded.
        run(2);
        EXPECT_EQ(run(4).peak(), 0);
    }

    const u32 refused = SdeSsqPlay(sequence(Spin));
    // Fades to 64 of 128, so the level settles at half of 0.5. The frames run here add up to 1 +
    // 17 = 18, a whole round, which puts the next six on the first note again.
    SdeSsqStop(id, 64, 10);
    run(1);
    EXPECT_EQ(SdeSsqStatus(refused), SdeStatus::Gone);
    EXPECT_EQ(SdeSsqStatus(id), SdeStatus::Fading);
    run(17);
    EXPECT_NEAR(run(6).level(kHz), 0.25f, 0.01f);
    SdeSsqStop(0, 0, 3);
    run(8);
    EXPECT_EQ(SdeSsqStatus(id), SdeStatus::Gone);
    EXPECT_EQ(Sde_sys.count.total, 0);
}

TEST_F(SoundDriverTest, ABadSequenceEndsAndABusyOneGoesWithItsBank) {
    testing::internal::CaptureStderr();
    const u32 runaway = SdeSsqPlay(sequence(Runaway));
    run(2);
    EXPECT_EQ(SdeSsqStatus(runaway), SdeStatus::Gone);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "velnori: se/core.ses: bad sound sequence\n");

    const u32 spin = SdeSsqPlay(sequence(Spin));
    EXPECT_GT(run(3).peak(), 0);
    // Takes the bank away under a playing sequence, which must end with it and not go on reading
    // its data.
    Snd.GetSeData(eSeBlk::Core)->Free();
    run(2);
    EXPECT_EQ(SdeSsqStatus(spin), SdeStatus::Gone);
    EXPECT_EQ(run(1).peak(), 0);
}

TEST_F(SoundDriverTest, ADriverStreamStandsByPlaysAndStopsAtSilence) {
    SDE_STR_ENTRY entry{.firstSlot = 4, .steVol = 128, .panR = 127, .format = {.channelCount = 2}};
    entry.tracks.fill({.level = kSdeFullLevel, .fadeFrames = 4});
    // Both tracks are given the full level, but the mask picks the first, so the second stays at
    // 0.
    entry.trackMask = 1;
    const auto request = [&](Flags<VoiceType> type, SdeControl control) {
        *SdeStrRequest() = {.pending = true, .id = 99, .type = type, .control = control, .stream = 1, .entry = entry};
    };
    const SDE_STR& stream = Sde_str[1];

    request(VoiceType::Effect, SdeControl::Start);
    EXPECT_TRUE(SdeStrFind(1));
    run(5);
    EXPECT_EQ(stream.phase, SDE_STR::Phase::StandBy);
    EXPECT_EQ(stream.tracks[1].level, 0);
    EXPECT_EQ(Sde_sys.count.stream, 2);
    EXPECT_EQ(SdeGetLink().commands.voices[1].left, 0);

    request(VoiceType::Control, SdeControl::Play);
    run(1);
    EXPECT_EQ(stream.phase, SDE_STR::Phase::Playing);
    request(VoiceType::Control, SdeControl::Stop);
    run(2);
    // Two of the four fade frames have passed, so half of the full 0x3fff is left. The second
    // channel goes to the right side alone.
    EXPECT_EQ(SdeGetLink().commands.voices[1].right, 0x3fff / 2);
    run(5);
    EXPECT_TRUE(stream.state.none());
    EXPECT_EQ(Sde_sys.count.total, 0);
}

TEST_F(SoundDriverTest, RefusesEffectsOutOfRange) {
    const SDE_EFX good{.type = platform::audio::EffectType::Hall, .endAddress = 0x1dffff};
    EXPECT_EQ(SdeEffectSet(1, good), kSdeOk);
    EXPECT_EQ(SdeEffectSet(1, {.endAddress = 0x1dfffe}), kSdeError);
    EXPECT_EQ(SdeEffectSet(1, {.depthLeft = 129, .endAddress = 0x1dffff}), kSdeError);
    EXPECT_EQ(SdeEffectSet(0, {.flags = 1, .endAddress = 0x1fffff}), kSdeError);
    SDE_EFX kept;
    SdeEffectGet(1, kept);
    // The refused calls in between have not replaced the accepted setting.
    EXPECT_EQ(kept.workSize, 0xade0u);
}

TEST(SpuHeapTest, FillsGapsRunsOutOfRecordsAndCarvesOnlyWhatItHas) {
    cSpuHeap heap;
    heap.Init(0x1000, 0x1000);
    // Each request of one byte takes 16. The 32nd fails with plenty of memory left, because the
    // heap has run out of records.
    for (u32 block = 0; block < 31; ++block) {
        EXPECT_EQ(heap.Alloc(1), 0x1000 + 16 * block);
    }
    EXPECT_EQ(heap.Alloc(1), 0u);
    heap.Free(0x1010);
    heap.Free(0x1020);
    // This address lies inside a block and starts none, so it frees nothing. The two blocks freed
    // before it join into the 32 byte gap used next.
    heap.Free(0x1028);
    EXPECT_EQ(heap.Alloc(32), 0x1010u);

    cSpuHeap tooLarge;
    // The 31 blocks leave 0x1000 - 0x1f0 = 0xe10 bytes, less than the 0xf00 asked for, so the new
    // heap stays empty.
    tooLarge.Init(heap, 0xf00);
    EXPECT_EQ(tooLarge.Alloc(16), 0u);
    EXPECT_EQ(tooLarge.Alloc(16), 0u);
}

}  // namespace
