/*
 * Checks the slot reels and the lever on their own, without a machine around them. Most tests set
 * the drum's angle, give a reel its aims and compare the position that ChooseStop picks, counted
 * from 0 to 20 along the strip. One test spins a reel until it rests; there the test itself adds
 * the reel's speed to the drum after each Update. The rest cover the visible rows, refused
 * bindings and the timing of the lever.
 */
#include "minigame/slot/slot_reel.h"

#include "object/math/scalar.h"
#include "support/game_test.h"

namespace {

using P = SlotReelBase::ePattId;
using enum SlotReelBase::ePattId;

// Every symbol, each big one once.
constexpr std::array<P, 21> kStrip{Seven,   Vardu,      Grusk,      LittleZako, Tolmera, Bar,     Vardu,
                                   Grusk,   Tolmera,    LittleZako, BonusStart, Vardu,   Grusk,   TreasureBox,
                                   Tolmera, LittleZako, Vardu,      BonusEnd,   Grusk,   Tolmera, LittleZako};

class SlotReelTest : public GameTest {
protected:
    SlotReelTest() { drum = RoomHeap.create<objScroll>(); }

    // The drum resting on `position`, `past` degrees beyond it.
    void restOn(s32 position, f32 past = 0) {
        // Positions and past are in degrees but rot.x is in radians. Position 4 with 5 past is
        // about 73.6 degrees.
        drum->rot.x = Adjust_theta((static_cast<f32>(position) * SlotReelBase::kPositionDegrees + past) /
                                   SlotReelBase::kDegreesPerRadian);
    }

    // Spins up, asks for the stop and turns the drum as the room would, until the reel reports it stopped.
    template <typename Reel>
    int spinAndStop(Reel& reel, auto aim) {
        reel.state = SlotReelBase::Reset;
        reel.Update();
        reel.state = SlotReelBase::SpinUp;
        for (int frame = 0; frame < 40 && !reel.has(SlotReelBase::Stoppable); ++frame) {
            reel.Update();
            drum->rot.x = Adjust_theta(drum->rot.x + reel.speed);
        }
        // The aims have to be in place before Stop, as they decide where the reel comes to rest.
        aim(reel);
        reel.state = SlotReelBase::Stop;
        int frames = 0;
        // The limit ends the loop for a reel that never halts, and the caller's check of the state
        // then fails.
        for (; frames < 200 && !reel.has(SlotReelBase::Halted); ++frames) {
            reel.Update();
            drum->rot.x = Adjust_theta(drum->rot.x + reel.speed);
        }
        return frames;
    }

    // Stands in for the drum of each reel, and for the lever in the last test.
    objScroll* drum = nullptr;
};

TEST_F(SlotReelTest, FirstReelStopsOnTargetsWithinTheSlideLimitOrAvoidsWhatIsForbidden) {
    struct Case {
        const char* name;
        s32 restingOn;
        f32 past;
        u16 slideLimit;
        std::array<P, 3> target;  // upper, centre, lower
        std::array<P, 3> centreForbidden;
        s32 stop;
    };
    // The upper row shows the position after the centre and the lower the one before, so Bar at 5
    // means stop 4 or 6 there. The limit counts from the natural stop: from 2, Bar needs a slide
    // of 3 and is given up. With all rows aimed, the centre is searched to its end first, so 0
    // wins although 4 is nearer. Forbidden symbols are passed even with a limit of 0.
    const Case cases[] = {
        {"the natural stop", 4, 5, 2, {None, None, None}, {None, None, None}, 5},
        {"on a position, the bias counts it as that one", 4, 0, 2, {None, None, None}, {None, None, None}, 5},
        {"just below the next position", 4, 17.1f, 2, {None, None, None}, {None, None, None}, 5},
        {"BAR two beyond", 3, 1, 2, {None, Bar, None}, {None, None, None}, 5},
        {"BAR three beyond is out of reach", 1, 1, 2, {None, Bar, None}, {None, None, None}, 2},
        {"with a limit of 21 anything is reached", 6, 1, 21, {None, Seven, None}, {None, None, None}, 0},
        {"the lower row", 4, 1, 2, {None, None, Bar}, {None, None, None}, 6},
        {"the upper row", 2, 1, 2, {Bar, None, None}, {None, None, None}, 4},
        {"the centre target first", 3, 1, 21, {Bar, Seven, Bar}, {None, None, None}, 0},
        {"forbidden centre symbols are passed", 0, 1, 0, {None, None, None}, {Vardu, Grusk, LittleZako}, 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SlotReel1 reel;
        ASSERT_TRUE(reel.Initialize(drum, kStrip.data(), 21));
        reel.clearAims();
        restOn(each.restingOn, each.past);
        reel.slideLimit = each.slideLimit;
        reel.target = each.target;
        reel.forbidden[SlotReelBase::Centre] = each.centreForbidden;
        EXPECT_EQ(reel.ChooseStop(), each.stop);
    }
}

TEST_F(SlotReelTest, SecondReelFindsItsTargetOnItsRowAndEndsASearchWithoutAMatch) {
    struct Case {
        P target;
        u8 row;
        std::array<P, 3> forbidden;
        s32 stop;
    };
    // Rows 0, 1 and 2 are upper, centre and lower. This reel has no slide limit: TreasureBox at 13
    // is reached from the natural stop 1. Row 7 does not exist, so nothing matches and 1 stays. In
    // the last case stop 3 is refused for the Grusk on its lower row, which leaves 4.
    const Case cases[] = {
        {Bar, 1, {None, None, None}, 5},          {Bar, 0, {None, None, None}, 4}, {Bar, 2, {None, None, None}, 6},
        {TreasureBox, 1, {None, None, None}, 13}, {Bar, 7, {None, None, None}, 1}, {None, 0, {Vardu, Grusk, None}, 4},
    };
    for (const Case& each : cases) {
        SlotReel2 reel;
        ASSERT_TRUE(reel.Initialize(drum, kStrip.data(), 21));
        restOn(0, 1);
        reel.target = each.target;
        reel.targetRow = each.row;
        reel.forbidden = each.forbidden;
        EXPECT_EQ(reel.ChooseStop(), each.stop) << each.target << " on row " << int{each.row};
    }

    // A strip of one symbol, all of it forbidden: the search gives up at the natural stop.
    std::array<P, 21> plain{};
    plain.fill(Vardu);
    SlotReel2 reel;
    ASSERT_TRUE(reel.Initialize(drum, plain.data(), 21));
    restOn(7, 3);
    reel.forbidden = {Vardu, None, None};
    EXPECT_EQ(reel.ChooseStop(), 8);
    // Now the search looks for a symbol that the strip does not hold, and it must also end after
    // one turn.
    reel.target = Seven;
    EXPECT_EQ(reel.ChooseStop(), 8);
    SlotReel1 first;
    ASSERT_TRUE(first.Initialize(drum, plain.data(), 21));
    first.clearAims();
    first.forbidden[SlotReelBase::Upper] = {Vardu, None, None};
    EXPECT_EQ(first.ChooseStop(), 8);
}

TEST_F(SlotReelTest, AStoppedReelRestsOnItsPlannedRows) {
    SlotReel1 reel;
    ASSERT_TRUE(reel.Initialize(drum, kStrip.data(), 21));
    restOn(0);
    spinAndStop(reel, [](SlotReel1& aimed) {
        // A limit of 21 puts the whole strip within reach, so the result does not depend on where
        // the spin left the drum.
        aimed.slideLimit = 21;
        aimed.target[SlotReelBase::Centre] = TreasureBox;
    });
    EXPECT_EQ(reel.state, SlotReelBase::Stopped);
    // Positions 14, 13 and 12, from upper to lower.
    EXPECT_EQ(reel.rows, (std::array<P, 3>{Tolmera, TreasureBox, Grusk}));
    EXPECT_EQ(reel.rows, reel.planned);
    EXPECT_FLOAT_EQ(reel.stopAngle, 13 * SlotReelBase::kPositionDegrees);
    EXPECT_EQ(drum->rotSpeed.x, 0.0f);
    EXPECT_FALSE(drum->hasBit(objScroll::ScrollFlags::Spinning));
}

TEST_F(SlotReelTest, TheVisibleRowsNeverReachPastTheStrip) {
    SlotReel2 reel;
    ASSERT_TRUE(reel.Initialize(drum, kStrip.data(), 21));
    // This is the same as 359.98 degrees, within position 20. The upper row would then be index
    // 21, past the end, and has to be read from 0.
    drum->rot.x = -0.02f / SlotReelBase::kDegreesPerRadian;  // the last position, whose upper row wraps
    reel.UpdateRows();
    EXPECT_EQ(reel.rows[SlotReelBase::Centre], LittleZako);
    EXPECT_EQ(reel.rows[SlotReelBase::Upper], Seven);
}

TEST_F(SlotReelTest, StripsOfNoLengthOrTooLongAreRefusedAndAnUnboundReelDoesNothing) {
    SlotReel1 reel;
    EXPECT_FALSE(reel.Initialize(drum, kStrip.data(), 0));
    EXPECT_FALSE(reel.Initialize(drum, kStrip.data(), 22));
    EXPECT_FALSE(reel.Initialize(nullptr, kStrip.data(), 21));
    // The state is forced to show that Update leaves an unbound reel alone: it neither changes the
    // state nor gains speed.
    reel.state = SlotReelBase::SpinUp;
    reel.Update();
    EXPECT_EQ(reel.state, SlotReelBase::SpinUp);
    EXPECT_EQ(reel.speed, 0.0f);
}

TEST_F(SlotReelTest, TheLeverIsPulledAfterTwentyFramesAndReadyAfterForty) {
    SlotLever lever;
    lever.Initialize(drum);
    lever.Update();
    ASSERT_EQ(lever.state, SlotLever::Idle);
    lever.state = SlotLever::Pull;
    // Frames are counted from 1, so 0 can mean that the moment has not come yet.
    int pulledAt = 0;
    int readyAt = 0;
    for (int frame = 1; frame <= 60 && readyAt == 0; ++frame) {
        lever.Update();
        if (pulledAt == 0 && (lever.flag & SlotLever::kPulled)) {
            pulledAt = frame;
            // 1.7453293 radians is 100 degrees, the lever's angle when it reports the pull.
            EXPECT_FLOAT_EQ(drum->rot.x, 1.7453293f);
        }
        // Reset counts only after the pull has been seen, so that it marks the end of the way
        // back.
        if (pulledAt != 0 && lever.state == SlotLever::Reset) {
            readyAt = frame;
        }
    }
    // The pull is reported on the frame after twenty, and the way back takes another 21, which
    // gives 42 with the lever at angle 0 again.
    EXPECT_EQ(pulledAt, 21);
    EXPECT_EQ(readyAt, 42);
    EXPECT_EQ(drum->rot.x, 0.0f);
}

}  // namespace
