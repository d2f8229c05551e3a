/*
 * Feeds made-up controller states through Pad_read and checks the buttons, keys, sticks and motor
 * levels that come out. The fixture first gets the pad past its setup, during which input is
 * ignored, so that each test begins with a live controller. One call of read stands for one frame,
 * and several results lag a frame behind their input. Sys, g_ps2 and PadVib are shared by the
 * whole program, so a test sets what it needs there before it reads.
 */
#include <gmock/gmock.h>

#include "core/input/pad_vib.h"
#include "core/system/console.h"
#include "disc/formats/package_writer.h"
#include "disc/formats/vibration_writer.h"
#include "game/main_loop.h"
#include "support/game_test.h"

namespace {

using platform::Button;
using testing::ElementsAre;

class PadTest : public GameTest {
protected:
    PadTest() {
        g_ps2.Pad_init();
        finishSetup();
    }
    // The platform keeps the last input beyond the fixture, so it is set back to neutral.
    ~PadTest() override { platform::setControllerInput({}); }

    static void read(const platform::ControllerInput& input) {
        platform::setControllerInput(input);
        g_ps2.Pad_read();
    }

    static void finishSetup() {
        // Cross is held but must not show in any of these ten reads; the next read after them is
        // the first to count.
        for (int step = 0; step < 10; ++step) {
            read({.buttons = Button::Cross});
            EXPECT_TRUE(Sys.pad.port[0].buttons.none());
        }
    }

    // What the motor does in each of the next frames.
    static std::vector<int> record(u8 platform::ControllerMotors::*motor, int frames) {
        std::vector<int> levels;
        while (frames-- > 0) {
            // The sequence player moves first, so that the read after it can pass its requests on
            // to the motors.
            PadVib.move();
            read({});
            levels.push_back(platform::controllerMotors().*motor);
        }
        return levels;
    }

    const PAD_PORT& port = Sys.pad.port[0];
    const PAD_KEY& key = Sys.pad.key;
};

TEST_F(PadTest, APulledControllerIsSetUpAgain) {
    platform::setControllerConnected(false);
    read({.buttons = Button::Cross});
    EXPECT_FALSE(port.ready);
    platform::setControllerConnected(true);
    // After reconnection the pad has to go through the same silent reads as at the start.
    finishSetup();
    read({.buttons = Button::Cross});
    EXPECT_TRUE(port.ready && port.pressed == PadButton::Cross);
    EXPECT_EQ(port.pressures[5], 0xff);
    EXPECT_TRUE(Sys.pad.port[1].buttons.none());
}

TEST_F(PadTest, SticksHaveADeadZoneThatAFarAxisLifts) {
    const struct {
        s8 x, y, expectedX, expectedY;
        Flags<PadButton> directions;
    } cases[] = {
        {63, -63, 0, 0, {}},
        {64, 20, 64, 0, {}},
        {72, -13, 72, -13, {}},
        {-10, 81, -10, 81, PadButton::LeftStickUp},
        {-127, -127, -127, -127, PadButton::LeftStickLeft | PadButton::LeftStickDown},
    };
    for (const auto& row : cases) {
        // At 64 an axis passes while 20 on the other is still dropped; at 72 even -13 on the other
        // comes through. A direction needs more: 72 gives none, 81 does.
        read({.leftX = row.x, .leftY = row.y});
        EXPECT_EQ(std::pair(key.leftX, key.leftY), std::pair(row.expectedX, row.expectedY));
        EXPECT_EQ(port.buttons.word(), row.directions.word());
    }
    read({.leftX = 127, .leftY = 127});
    EXPECT_NEAR(key.stickAngle, -kPi / 4, 1e-5f);
    EXPECT_EQ(key.turnScore, 8u);

    // Turned on only after the stick was read, so the centred read that follows reports the
    // deflection before it.
    Sys.pad.port[0].stickAsPad = true;
    read({});
    EXPECT_TRUE(port.pressed == (PadButton::Up | PadButton::Right)) << "from the last frame's stick";
}

TEST_F(PadTest, AHeldButtonRepeats) {
    Sys.ticksPerFrame = 1;
    std::vector<int> slow, fast;
    for (int frame = 0; frame < 28; ++frame) {
        read({.buttons = Button::Down});
        if (key.keysRepeatA.has(Key::Down)) {
            slow.push_back(frame);
        }
        if (key.keysRepeatB.has(Key::Down)) {
            fast.push_back(frame);
        }
    }
    // The first repeat comes after 21 frames and then one every 5; the next, in frame 31, is past
    // the loop.
    EXPECT_THAT(slow, ElementsAre(0, 21, 26));
    // Here the first wait is 13 frames, again with steps of 5; the next would be frame 28, one
    // past the last.
    EXPECT_THAT(fast, ElementsAre(0, 13, 18, 23));
}

TEST_F(PadTest, KeysFollowTheRegionAndAStopKeepsOnlyMenuKeys) {
    read({.buttons = Button::Cross});
    EXPECT_EQ(key.keys.word(), u64{1} << 28 | u64{1} << 33);
    Sys.language = Language::Japanese;
    read({.buttons = Button::Cross});
    // Cross moves from bit 28 to bit 29 with the language, while bit 33 stays the same in both.
    EXPECT_EQ(key.keys.word(), u64{1} << 29 | u64{1} << 33);

    KeyStop();
    // A stick at 70 is outside the dead zone, so the zero below comes from the stop.
    read({.buttons = Button::Start | Button::Triangle, .leftX = 70});
    EXPECT_EQ(key.keysPressed.word(), u64{7} << 21 | u64{1} << 30 | u64{1} << 39);
    EXPECT_TRUE(key.keysNow.has(Key::Triangle));
    EXPECT_EQ(key.leftX, 0);
}

TEST_F(PadTest, TheResetChordActsOnceOnItsFifteenthFrame) {
    // Read once only: the chord stays held in the pad state while SoftResetCheck is called again
    // and again.
    read({.buttons = Button::L1 | Button::L2 | Button::R1 | Button::R2 | Button::Select | Button::Start});
    const auto requestsAfter = [](int frames) {
        while (frames-- > 0) {
            SoftResetCheck();
        }
        return Sys.gameFlags.take(GameFlag::ResetRequested);
    };
    EXPECT_FALSE(requestsAfter(20)) << "the switch is off";
    Sys.debug.boot.set(BootFlag::ResetChord);
    // The 20 calls with the switch off must not have counted, or the request would come before the
    // fifteenth.
    EXPECT_FALSE(requestsAfter(14));
    EXPECT_TRUE(requestsAfter(1));
    EXPECT_FALSE(requestsAfter(50));
}

TEST_F(PadTest, RequestsRampAndTheStrongestWins) {
    g_ps2.Pad_act_set(0x0600c800, 0x000a0000);
    g_ps2.Pad_act_set(PadActRequest(PadActType::LargeMotor, 170), PadActTiming(2, 1));
    // The first level is still 0, as a request reaches the motor a frame later. The first request
    // alone falls by 20 a frame, 200, 180, 160; in the third of these the second still gives 170
    // and wins, and then it is over.
    EXPECT_THAT(record(&platform::ControllerMotors::large, 12),
                ElementsAre(0, 200, 180, 170, 140, 120, 100, 80, 60, 40, 20, 0));

    g_ps2.Pad_act_set(PadActRequest(PadActType::LargeMotor, 170), PadActTiming(5));
    // A request is still pending here, so the zeros come from the switch and not from an idle
    // motor.
    g_ps2.vibrationEnabled = false;
    EXPECT_THAT(record(&platform::ControllerMotors::large, 3), testing::Each(0));
    g_ps2.vibrationEnabled = true;
}

TEST_F(PadTest, SequencesInterpolateLoopAndPulseTheSmallMotor) {
    const disc::Blob sequences{2,   0, 0, 0, 2,   0, 0, 0, 0, 2, 2, 0,  // the table
                               0,   0, 0, 0, 200, 0, 4, 0,              // a rise over four units
                               128, 0, 0, 0, 128, 0, 9, 0};
    // The handwritten bytes and the writer have to agree, which ties the writer to the real
    // layout.
    EXPECT_EQ(sequences,
              disc::writeVibration({{.large = {{0, 0, 0}, {200, 0, 4}}}, {.small = {{128, 0, 0}, {128, 0, 9}}}}));
    Sys.coreBin = loadBlob(disc::PackageWriter().add("VIB", sequences).build());
    PadVib.init();

    PadVib.setSeq(0, 0, 1);
    // A rise to 200 over four units gives steps of 50. The sequence ends on reaching its last
    // point, so 200 itself is not output.
    EXPECT_THAT(record(&platform::ControllerMotors::large, 7), ElementsAre(0, 0, 50, 100, 150, 0, 0));
    PadVib.setSeq(0, cPadVib::kLoop, 1);
    // The loop goes back to the start after 100, so the 150 of the single run does not appear.
    EXPECT_THAT(record(&platform::ControllerMotors::large, 7), ElementsAre(0, 0, 50, 100, 0, 50, 100));
    PadVib.setSeq(1, 0, 1);
    // The small motor is only on or off, and a level of 128 becomes a pulse in every second frame.
    EXPECT_THAT(record(&platform::ControllerMotors::small, 6), ElementsAre(0, 0, 1, 0, 1, 0));
    // Without this stop the sequence before could keep isPlaying true and hide the answer for
    // number 2, which does not exist.
    PadVib.stopSeq();
    PadVib.setSeq(2, 0, 1);
    EXPECT_FALSE(PadVib.isPlaying());
}

}  // namespace
