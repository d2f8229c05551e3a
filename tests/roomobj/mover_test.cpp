#include <gmock/gmock.h>

#include "enemy/em_manage.h"
#include "object/math/matrix.h"
#include "roomobj/om_base.h"
#include "roomobj/om_sub.h"
#include "support/game_test.h"

namespace {

// A room object without a model, standing at the origin.
struct Prop : cOmBase {
    Prop() { setId(0x315); }
};

class Mover : public GameTest {
protected:
    Mover() { g_EmManage.speedRate = 1; }
    ~Mover() override { g_EmManage.speedRate = 1; }

    // Moves until the mover stops; the frames for which it answered true, and the heights it passed.
    int run(std::vector<f32>* heights = nullptr, int limit = 1000) {
        int frames = 0;
        while (frames < limit && mover.move()) {
            ++frames;
            if (heights) {
                heights->push_back(prop.pos->y);
            }
        }
        return frames;
    }

    Prop prop;
    cOmSub mover;
};

TEST_F(Mover, AnEasedRiseSpeedsUpCruisesAndSlowsDown) {
    mover.initMove1_pos(&prop, -1, 30, {0, 4, 0}, 0.2f, 0.2f);
    std::vector<f32> heights;
    EXPECT_EQ(run(&heights), 30);
    EXPECT_FLOAT_EQ(prop.pos->y, 4);
    std::vector<f32> speeds{heights[0]};
    for (std::size_t i = 1; i < heights.size(); ++i) {
        speeds.push_back(heights[i] - heights[i - 1]);
    }
    const f32 peak = 4.0f / 24;  // 6 frames up to it, 18 at it, 6 down
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_LT(speeds[frame], speeds[frame + 1]);
    }
    for (int frame = 6; frame < 24; ++frame) {
        EXPECT_NEAR(speeds[frame], peak, 1e-4f) << frame;
    }
    for (int frame = 24; frame < 29; ++frame) {
        EXPECT_GT(speeds[frame], speeds[frame + 1]);
    }
    EXPECT_FALSE(mover.move());
}

TEST_F(Mover, SharesOverOneAreScaledBackAndZeroSharesCruise) {
    struct Case {
        f32 accel, decel, wantAccel, wantDecel;
    };
    for (const Case& c : {Case{0.8f, 0.6f, 0.8f / 1.4f, 0.6f / 1.4f}, Case{0, 0, 0, 0}}) {
        prop.pos->setXYZ({});
        mover.initMove1_pos(&prop, -1, 20, {2, 0, 0}, c.accel, c.decel);
        EXPECT_EQ(run(), 20);
        EXPECT_NEAR(mover.accelShare, c.wantAccel, 1e-5f);
        EXPECT_NEAR(mover.decelShare, c.wantDecel, 1e-5f);
        EXPECT_FLOAT_EQ(prop.pos->x, 2);
    }
}

TEST_F(Mover, HalfRateTakesTwiceAsLong) {
    mover.initMove1_pos(&prop, -1, 30, {0, 4, 0}, 0.2f, 0.2f);
    int frames = 0;
    for (; frames < 200; ++frames) {
        g_EmManage.speedRate = 0.5f;
        if (!mover.move()) {
            break;
        }
    }
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_FLOAT_EQ(prop.pos->y, 4);
}

TEST_F(Mover, AReversedRunStartsAtTheEndWithTheSharesExchanged) {
    mover.initMove1_pos(&prop, -1, 30, {0, 4, 0}, 0.1f, 0.3f);
    run();
    mover.setReverse(true);
    EXPECT_FLOAT_EQ(prop.pos->y, 4);
    EXPECT_FLOAT_EQ(mover.accelShare, 0.3f);
    EXPECT_FLOAT_EQ(mover.decelShare, 0.1f);
    EXPECT_EQ(run(), 30);
    EXPECT_NEAR(prop.pos->y, 0, 1e-5f);
}

TEST_F(Mover, AGravityDropBouncesAndEndsOnItsMark) {
    prop.pos->setXYZ({0, 4, 0});
    mover.initMove3_y(&prop, -1, {}, -0.02f, -4, 0.2f);
    std::vector<f32> heights;
    run(&heights);
    EXPECT_FLOAT_EQ(prop.pos->y, 0);
    int bounces = 0;
    for (std::size_t i = 1; i + 1 < heights.size(); ++i) {
        bounces += heights[i] == 0 && heights[i + 1] > 0;
    }
    EXPECT_GE(bounces, 1);

    // A reversed run rises back under the opposite pull, and a forward run after it falls again.
    mover.setReverse(true);
    EXPECT_FLOAT_EQ(prop.pos->y, 0);
    mover.velocity.y = 0;
    EXPECT_LT(run(), 1000);
    EXPECT_FLOAT_EQ(prop.pos->y, 4);
    mover.setReverse(false);
    mover.velocity.y = 0;
    EXPECT_LT(run(), 1000);
    EXPECT_FLOAT_EQ(prop.pos->y, 0);
}

TEST_F(Mover, RidersMoveWithTheTargetAndKeepTheirOwnCopy) {
    Prop rider;
    rider.setPos({1, 0.5f, 0});
    mover.initMove1_pos(&prop, -1, 10, {0, 2, 0}, 0, 0);
    mover.addRider(&rider);
    run();
    EXPECT_FLOAT_EQ(rider.pos->y, 2.5f);
    EXPECT_FLOAT_EQ(rider.prevPos.y, 2.5f);
    EXPECT_FLOAT_EQ(rider.pos->x, 1);
}

// A turning target swings its riders about itself, whichever axis it turns about, and turns them with it.
TEST_F(Mover, RidersSwingWithATurnAboutAnyAxis) {
    constexpr cVec kTurns[] = {{0, kHalfPi, 0}, {0, 0, kHalfPi}, {-kHalfPi / 2, 0, 0}, {0.3f, -0.4f, 0.5f}};
    for (const cVec& turn : kTurns) {
        Prop plate;
        Prop rider;
        plate.setPos({2, 1, 0});
        const cVec offset{1, 0.5f, -0.25f, 0};
        rider.setPos(*plate.pos + offset);
        cOmSub turner;
        turner.initMove1_ang(&plate, -1, 12, turn, 0.25f, 0.25f);
        turner.addRider(&rider);
        while (turner.move()) {
        }
        cMatrix end;
        MtxInitRotVec(end, plate.rot);
        const cVec expected = *plate.pos + offset * end;
        EXPECT_NEAR(rider.pos->x, expected.x, 1e-4f) << turn.x << " " << turn.y << " " << turn.z;
        EXPECT_NEAR(rider.pos->y, expected.y, 1e-4f) << turn.x << " " << turn.y << " " << turn.z;
        EXPECT_NEAR(rider.pos->z, expected.z, 1e-4f) << turn.x << " " << turn.y << " " << turn.z;
        EXPECT_NEAR(rider.rot.y, turn.y, 1e-4f);
    }
}

TEST_F(Mover, WithoutTargetNothingMoves) {
    mover.initMove1_pos(&prop, 3, 10, {0, 2, 0}, 0, 0);
    EXPECT_FALSE(mover.move());
    mover.initMove1_pos(nullptr, -1, 10, {0, 2, 0}, 0, 0);
    EXPECT_FALSE(mover.move());
    EXPECT_FLOAT_EQ(prop.pos->y, 0);
}

TEST_F(Mover, ShakingAZeroOffsetStaysFinite) {
    mover.initMove1_ang(&prop, -1, 10, {}, 0.2f, 0.2f);
    mover.setVibration(2, 2, 1, 2, 1);
    run();
    EXPECT_TRUE(VecIsFinite(prop.rot));
    EXPECT_FLOAT_EQ(prop.rot.y, 0);
}

}  // namespace
