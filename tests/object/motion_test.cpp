/*
 * Checks motions from their stored keys up to a walking figure that is seen and heard. Key tests
 * evaluate tracks directly; the others start a motion on a figure and call move once per update,
 * which poses the parts, carries the root's travel into the position and reports the sequence's
 * windows, sounds and effects. The first move after a start shows the start frame, so travel lags
 * the number of moves by one. Damaged data must be refused or played without spoiling the
 * position.
 */
#include "core/package.h"
#include "scenario/progress/core_save.h"
#include "support/audio_test.h"
#include "support/level.h"
#include "support/render_test.h"
#include "support/test_figure.h"

namespace {

using namespace disc;
using enum TestFigure::Part;
using Clip = TestFigure::Clip;

// The kinds whose curves must pass through the keys they were written from. Other kinds are
// checked for agreement between the two evaluators alone.
constexpr MotKeyKind kKeyedKinds[] = {MotKeyKind::Hermite8, MotKeyKind::Hermite16, MotKeyKind::Sampled,
                                      MotKeyKind::HermiteFloat};

TEST(MotionKeys, DecodeFromBytesWrittenByHand) {
    // The layout is a sign, six exponent bits and nine mantissa bits, with exponent 47 standing
    // for 1. In 0x5f00 the exponent is 47 and the mantissa 256 of 512, hence 1.5. The largest is
    // 65536 * (1 + 511/512) = 130944.
    EXPECT_EQ(MotF16toF32(0x5f00), 1.5f);
    EXPECT_EQ(MotF16toF32(0xde00), -1);
    EXPECT_EQ(MotF16toF32(0x7fff), 130944);
    // clang-format off
    Blob motion = {
        'm', 't', 'b', '3', 5, 0, 2, 1,
        0xff, 0x12, 2, 0, 0, 0, 0, 0, 44, 0, 0, 0,  // the root's z, in 8-bit keys
        3, 0x44, 0, 0, 0, 0, 0, 0, 64, 0, 0, 0,     // part 3's y rotation, sampled
        0x7f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0x5e, 0, 0x60, 0, 0, 0, 0x5e, 0, 0, 0, 0x5e,  // values are 1 + 2q, tangents q
        0, 0, 0, 8,  4, 3, 0, 0,
        0, 0, 0x40, 0xc0, 0, 0, 0x80, 0x3f,  6, 0, 0, 0, 3, 0, 3, 0, 4, 0,  // -3 + q
    };
    // clang-format on
    ASSERT_TRUE(MotionCheck(motion));
    // The keys are 1 at frame 0 with an outgoing tangent of 8, and 1 + 2 * 3 = 7 at frame 4 with
    // an incoming tangent of 0. Halfway, the Hermite weights give (1 + 7) / 2 + 8 / 8 = 5. The
    // tangent applies to the whole stretch and is not multiplied by its four frames.
    EXPECT_FLOAT_EQ(MotionGetParam(motion, kRootPart, MotChannel::PosZ, 2), 5);
    // Frames past the last key hold its value.
    EXPECT_FLOAT_EQ(MotionGetParam(motion, kRootPart, MotChannel::PosZ, 99), 7);
    // The samples are 3, -3, 0, 0 and 1, one per frame. A plain average of the first two would be
    // 0, but angles are joined across pi. The sign there is arbitrary, hence the absolute value.
    EXPECT_NEAR(std::fabs(MotionGetParam(motion, 3, MotChannel::RotY, 0.5f)), kPi, 1e-5f)
        << "from 3 to -3 the short way";
    EXPECT_FLOAT_EQ(MotionGetParam(motion, 3, MotChannel::RotY, 4), 1);
    // A channel without a track yields its neutral value, which is 1 for a scale.
    EXPECT_EQ(MotionGetParam(motion, 3, MotChannel::ScaleX, 0), 1);
    EXPECT_TRUE(MotionIsHaveParam(motion, 3));
    EXPECT_FALSE(MotionIsHaveParam(motion, 3, MotChannel::RotX));
}

TEST(MotionKeys, CursorAndDirectEvaluationAgreeInBothDirections) {
    const std::vector<CurveKey> keys{{0, 0.5f}, {3, -1}, {4, 2}, {15, 0.25f}, {20, 1}};
    for (u8 kind = 0; kind < kMotKeyKindCount; ++kind) {
        SCOPED_TRACE(int{kind});
        Blob motion = MotionWriter(21).storeAs(MotKeyKind{kind}).track(0, MotChannel::RotX, keys).build();
        ASSERT_TRUE(MotionCheck(motion));
        const MTB3_TRACK& track = MotionTracks(motion)[0];
        // Kept across the three steps, so each pass begins with the cursor where the last one left
        // it. The passes go forward slowly, then backward, then forward so fast that keys are
        // skipped, and they overrun both ends of the motion.
        MOT_KEY_WORK cursor;
        for (const f32 step : {0.25f, -0.75f, 7.0f}) {
            for (f32 frame = step > 0 ? -2 : 23; frame >= -2 && frame <= 23; frame += step) {
                ASSERT_EQ(getMotionKeyCursorValue(cursor, motion, track, frame), MotionEvalTrack(motion, track, frame))
                    << frame;
            }
        }
        for (const CurveKey& key : std::ranges::count(kKeyedKinds, track.kind()) ? keys : std::vector<CurveKey>()) {
            EXPECT_NEAR(MotionEvalTrack(motion, track, key.frame), key.value, 0.01f);
        }
    }
}

class Motions : public RenderTest {
protected:
    // Goes through the written byte form, so the reader is tested together with the player.
    void play(const MotionWriter& motion, const Sequence& events, const MotionOptions& options = {}) {
        figure.setMotion(loadBlob(motion.build()), loadBlob(writeSequence(events)), options.blend, options.startFrame,
                         options.flags);
    }

    void run(int updates) {
        while (updates-- > 0) {
            figure.move();
        }
    }

    TestFigure& figure = TestFigure::create(loadBlob(TestFigure::package()));
};

TEST_F(Motions, AFigureWalksUpAStepWithItsFeetOnTheFloor) {
    constexpr f32 kStepAt = 2;
    constexpr f32 kStepHeight = 0.2f;
    LevelCollision level;
    level.addFloor({-5, 0, -5}, {kStepAt, 0, 5});
    level.addFloor({kStepAt, kStepHeight, -5}, {9, kStepHeight, 5});
    loadLevel(level);
    const auto floorUnder = [&](const cVec& point) { return point.x < kStepAt ? 0 : kStepHeight; };

    // Turns the figure to face +x, toward the step.
    figure.rot.y = kHalfPi;
    figure.playMotion(Clip::Walk);
    std::vector<int> sounds, windows, effects;
    for (int update = 0; update < 71; ++update) {
        figure.move();
        // Done after move, so the feet of the next update are set against the new height.
        figure.pos->y = floorUnder(*figure.pos);
        const auto note = [&](std::vector<int>& list, bool happened) { happened ? list.push_back(update) : void(); };
        note(sounds, figure.sequence.lastSound.number != 0);
        note(windows, figure.inWindow(TestFigure::Window::Step));
        note(effects, figure.sequence.effectCount != 0);

        const cVec &hip = figure.partPos(LeftThigh), &knee = figure.partPos(LeftKnee),
                   &ankle = figure.partPos(LeftAnkle);
        ASSERT_NEAR(kelVu0LengthAB(knee, ankle), 0.45f, 1e-3f);
        // The figure walks along +x, so a knee in front of the midpoint between hip and ankle
        // bends forward. Its left side lies toward -z, which is why the knee stays near z = -0.12.
        ASSERT_GE(knee.x, (hip.x + ankle.x) / 2 - 1e-3f) << "the knee bends forward";
        ASSERT_NEAR(knee.z, -0.12f, 0.03f) << "and not to the side";
    }
    // The 71 moves cover 70 frames at 0.05 each, which makes 3.5. Events recur every 30 updates,
    // the length of one walk cycle.
    EXPECT_THAT(*figure.pos, IsAt({3.5f, kStepHeight, 0}, 0.01f));
    EXPECT_THAT(sounds, testing::ElementsAre(7, 37, 67));
    EXPECT_THAT(windows, testing::ElementsAre(10, 11, 12, 40, 41, 42, 70));
    EXPECT_THAT(effects, testing::ElementsAre(20, 50));

    // It stands with one foot on the step; mirrored, it is the other foot, and the other arm waves.
    for (const bool mirrored : {false, true}) {
        // Stands just short of the edge at 2, so that one foot reaches over the step and the other
        // stays on the lower floor.
        figure.setPos({kStepAt - 0.1f, 0, 0});
        figure.calcPose();
        figure.playMotion(Clip::Wave, {.blend = 10, .flags = mirrored ? MotionFlag::Mirror : MotionFlag{}});
        run(5);
        const cParts& arm = *figure.getPart(mirrored ? RightArm : LeftArm);
        cVec shown;
        MtxGetRotVec(shown, arm.localMatrix);
        // The part's rot holds the new motion's own angle, while the local matrix holds the
        // blended pose. After 5 of 10 blend updates the matrix shows half of it.
        EXPECT_NEAR(shown.z, arm.rot.z / 2, 0.02f) << "halfway through the blend";
        run(25);
        EXPECT_FLOAT_EQ(arm.rot.z, mirrored ? -2.5f : 2.5f);
        EXPECT_NEAR(figure.partPos(mirrored ? RightToe : LeftToe).y, kStepHeight, 0.005f);
        EXPECT_NEAR(figure.partPos(mirrored ? LeftToe : RightToe).y, 0, 0.005f);
    }
}

TEST_F(Motions, FramesWrapStopAndRunBackwards) {
    using enum MotionFlag;
    const struct {
        MotionWriter::Repeat repeat;
        Flags<MotionFlag> flags;
        f32 speed;
        u8 ticks;
        int updates;
        f32 frame;
        u8 ends;
    } cases[] = {
        {MotionWriter::Loop, {}, 1.5f, 2, 7, 0.5f, 1},     {MotionWriter::Loop, NoLoop, 1, 2, 12, 10, 2},
        {MotionWriter::Once, {}, 1, 2, 400, 10, 255},      {MotionWriter::Once, {}, 1, 1, 9, 4.5f, 0},
        {MotionWriter::Once, Reverse, 1, 2, 3, 7, 0},      {MotionWriter::Loop, Reverse, 1, 2, 10, 9, 1},
        {MotionWriter::Once, ManualFrame, 1, 2, 20, 0, 0},
    };
    // Two ticks are a full step and one is half, so 9 updates at one tick give 4.5. The motion
    // runs from frame 0 to 10: 7 updates at speed 1.5 reach 10.5 and wrap to 0.5. A motion held at
    // its end keeps counting, 2 after 12 updates, and the counter stops at 255.
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Sys.ticksPerFrame = each.ticks;
        figure.playSpeed = each.speed;
        play(MotionWriter(11, each.repeat), {}, {.blend = 2, .flags = each.flags});
        run(each.updates);
        EXPECT_EQ(figure.motionFrame, each.frame);
        EXPECT_EQ(figure.motion.endCount, each.ends);
        // All the cases run for at least three updates, longer than the blend of 2.
        EXPECT_EQ(figure.blendWeight, 0);
    }
}

TEST_F(Motions, RootMotionCanBeSeededOrLeftInTheFirstPart) {
    figure.playMotion(Clip::Walk, {.startFrame = 10});
    figure.advanceMotionInPlace();
    // Starting at frame 10 without a seed, the first step includes all the travel since frame 0,
    // 10 * 0.05 = 0.5. With the seed below it is a single frame's 0.05.
    EXPECT_NEAR(figure.nullSpeed.z, 0.5f, 1e-3f);
    figure.playMotion(Clip::Walk, {.startFrame = 10, .flags = MotionFlag::SeedRoot});
    figure.advanceMotionInPlace();
    EXPECT_NEAR(figure.nullSpeed.z, 0.05f, 1e-3f);
    figure.playMotion(Clip::Walk, {.startFrame = 10, .flags = MotionFlag::RootInFirstPart});
    run(1);
    // The root's travel goes into the hips, so the object stays where it was and the body moves
    // away from it.
    EXPECT_THAT(*figure.pos, IsAt({}));
    EXPECT_NEAR(figure.partPos(Hips).z, 0.5f, 1e-3f);
}

TEST_F(Motions, ScriptedActionsPlayTheRequestedMotion) {
    figure.reqMotion = {.motion = PackageWord(figure.motionPack, base::toNumber(Clip::Walk)), .sequence{}};
    figure.turnTarget = {100, 0, 0};
    figure.turnStep = kHalfPi;
    figure.setAction({}, ScriptedAction::TurnAndMove);
    // The last pass is the one that ends the action, as the step is tested before each call.
    for (int update = 0; update <= TestFigure::kWalkFrames; ++update) {
        EXPECT_NE(figure.step, ScriptedStep::Ended);
        figure.R0_scenario();
    }
    EXPECT_EQ(figure.step, ScriptedStep::Ended);
    // The turn step of a quarter circle faces the target at once, so all the walk's travel goes
    // along x.
    EXPECT_THAT(*figure.pos, IsAt({1.5f, 0, 0}));
}

TEST_F(Motions, SequencesChangeTheRateAndCatchWindowsThatAStepJumps) {
    play(MotionWriter(40), {.speeds = {{2, 6, 2}}, .windows = {{5, 5, 0x4}}, .effects = {{.frame = 6}}});
    run(4);
    // From frame 2 the rate is 2, so four updates reach 1, 2, 4 and 6. The window covers frame 5,
    // which is never landed on.
    EXPECT_EQ(figure.motionFrame, 6);
    EXPECT_EQ(figure.motSeqFlag.word(), 0);
    run(1);
    EXPECT_EQ(figure.motionFrame, 7);
    // An update reports the events up to the frame it shows, and that is 6 here, before it steps
    // to 7. The jumped window and the effect at 6 therefore both appear now.
    EXPECT_EQ(figure.motSeqFlag.word(), 0x4);
    EXPECT_EQ(figure.sequence.effectCount, 1);

    figure.playMotion({base::toNumber(Clip::Wave), 0});
    run(1);
    EXPECT_EQ(figure.sequence.effectCount, 0) << "a motion without a sequence does not repeat the effect";
    EXPECT_EQ(figure.motSeqFlag.word(), 0x4) << "but it keeps the windows";
}

TEST_F(Motions, SequenceSoundsFollowGroundAndWeapon) {
    struct Armed : Dummy {
        const cObj* weaponInHand() const override { return &weapon; }
        Dummy weapon;
    } fighter;
    // Clears the saved progress, so that nothing left by another test can influence the choice.
    CoreSave = {};
    const struct {
        eObjId id;
        u16 ground;
        eObjId weapon;
        u16 asked;
        s16 number;
        eSeBlk block = eSeBlk::Core;
    } cases[] = {
        {0x100, 3, 0, 0x1e, 0x55},
        {0x100, 5, 0, 0x4a, 0x4a},
        {0x100, 0, 0x3af, 0x114, 0xd5, eSeBlk::Room},
        {0x100, 0, 0x361, 0x114, 0x113},
        {0x200, 6, 0, 0xae, 0xb2},
        {0x200, 0, 0x380, 0x112, 0xea},
        {0x20a, 2, 0, 0xaa, 0x51, eSeBlk::None},  // its own bank is not loaded
        {0x300, 3, 0, 0x1e, 0x1e},
    };
    SetSeqSEBase(&fighter, 0x40);
    for (const auto& each : cases) {
        fighter.kind = fighter.objId = each.id;
        fighter.groundMaterial = each.ground;
        fighter.weapon.objId = each.weapon;
        // The same request can end differently: 0x1e on ground 3 becomes 0x55 for id 0x100 but
        // stays 0x1e for id 0x300. The weapon matters likewise, since 0x114 yields another number
        // and another block with 0x3af than with 0x361.
        const SeqSoundChoice choice = ChooseSeqSound(fighter, {.number = each.asked});
        EXPECT_EQ(choice.number, each.number) << &each - cases;
        EXPECT_EQ(choice.block, each.block) << &each - cases;
    }
}

using MotionSounds = AudioTest;

TEST_F(MotionSounds, TheWalkIsHeardFromTheFrameOfItsStep) {
    constexpr f32 kHz = 600;
    BankWriter bank;
    bank.setSound(TestFigure::kStepSound, soundEntry(bank.addSample(tone(kHz, 0.2f))));
    boot({{"se/core.ses", bank.build()}});
    TestFigure& figure = TestFigure::create(loadBlob(TestFigure::package()));
    figure.playMotion(Clip::Walk);
    for (int frame = 0; frame <= TestFigure::kSoundFrame; ++frame) {
        // Listens before moving, so the pass for the sound's own frame is still silent and its
        // move is what starts the tone.
        EXPECT_EQ(run(1).peak(), 0) << frame;
        figure.move();
    }
    EXPECT_GT(run(4).level(kHz), 0.05f);
}

TEST_F(Motions, CorruptDataCountsAsAbsent) {
    const Blob walk = TestFigure::walk();
    const Blob events = writeSequence({.speeds = {{0, 9, 2}}, .windows = {{0, 5, 1}}, .effects = {{.frame = 1}}});
    const auto cut = [](const Blob& blob, std::size_t size) { return loadBlob({blob.begin(), blob.begin() + size}); };
    // Both pieces are cut short. The motion is refused, no sequence is kept, and moveMotion
    // reports the end at once, so callers that wait for it do not hang.
    EXPECT_FALSE(setMotionInfo(&figure, cut(walk, walk.size() - 4), cut(events, events.size() - 1), 0, 1, 0,
                               MotionFlag::Reverse));
    EXPECT_FALSE(figure.motion.sequence);
    EXPECT_TRUE(moveMotion(&figure));

    std::mt19937 random(1);
    const Bytes motion = loadBlob(walk), sequence = loadBlob(events);
    for (int round = 0; round < 300; ++round) {
        std::ranges::copy(walk, motion.data());
        std::ranges::copy(events, sequence.data());
        for (int change = 0; change < 4; ++change) {
            // Odd rounds damage bytes anywhere in the motion and even ones the first 300, always
            // in a fresh copy.
            motion.data()[random() % (round % 2 ? walk.size() : 300)] = random();
        }
        sequence.data()[random() % events.size()] = random();
        // Returns the figure to the origin, so a position that is not finite belongs to the
        // current round.
        figure.setPos({});
        figure.setMotion(motion, sequence, round % 3);
        run(8);
        ASSERT_TRUE(VecIsFinite(*figure.pos)) << round;
    }
}

}  // namespace
