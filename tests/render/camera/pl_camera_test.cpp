/*
 * Checks where the hero camera stands, how it eases and what changes its framing. The fixture
 * places the hero at the origin, and run() advances the camera through CamManager a frame at a
 * time, while settle() runs until easing has ended. Tests change the hero, his lock target, the
 * pad or the level between runs and then read the camera. The first-person view uses the same
 * camera in its Eye mode.
 */
#include "render/camera/hero_camera_fixture.h"

namespace {

using HeroCamera = HeroCameraTest;

// The eye sits 4 units from a point 1.06 above the ground and 0.2 to the side, raised by an angle
// of 0.07. That makes about (-0.2, 1.34, -3.99).
const cVec kRestEye{-0.2f, 1.06f + 4 * std::sin(0.07f), -4 * std::cos(0.07f)};

TEST_F(HeroCamera, SnapsBehindTheHeroThenFollowsWithInertia) {
    EXPECT_THAT(camera.position, IsAt(kRestEye));
    hero.pos->z = 1;
    run(1);
    // The hero has moved one unit and the target follows by 0.12 of it in the first frame.
    EXPECT_THAT(camera.target, IsAt({-0.2f, 1.06f, 0.12f}));

    hero.rot.y = kHalfPi;
    settle();
    // After the quarter turn the distance behind him lies along x, and the sideways 0.2 is added
    // to his z of 1.
    EXPECT_THAT(camera.position, IsAt({kRestEye.z, kRestEye.y, 1.2f}));
    EXPECT_THAT(camera.rotation, IsAt({-0.07f, -kHalfPi, 0}));

    hero.pos->z = 9;
    Sys.objFlags.set(StopFlag::Hero);
    run(1);
    Sys.objFlags.reset();
    hero.markReleased();
    run(1);
    camera.setCamUpdate(false);
    EXPECT_NEAR(camera.position.z, 1.2f, 1e-3f) << "it waits while the hero is stopped or gone";
}

TEST_F(HeroCamera, TheOpponentAndTheHerosStateChooseThePreset) {
    // A throw or a low pose replaces the opponent's preset: 0x260 alone gives 5.31, with either
    // state 4. A camera cue brings the camera closer still.
    const struct {
        eObjId opponent;
        Flags<PlFlag> state;
        f32 distance;
    } cases[] = {
        {0x200, {}, 3.08f},
        {0x228, {}, 4.38f},
        {0x223, {}, 4.5f},
        {0x260, {}, 5.31f},
        {0x264, {}, 4.5f},
        {0x265, {}, 5},
        {0x26a, {}, 6},
        {0x310, {}, 4.38f},
        {0x260, PlFlag::Throwing, 4},
        {0x260, PlFlag::LowPose, 4},
        {0x260, PlFlag::Throwing | PlFlag::CameraCue, 3},
        {0x260, PlFlag::CameraCue | PlFlag::HandOverPose, 3.2f},
    };
    Dummy opponent({0, 0, 2});
    hero.lockTarget = &opponent;
    for (const auto& row : cases) {
        opponent.objId = row.opponent;
        hero.plFlag = row.state;
        // The rows share one camera, so each starts from the distance of the row before and needs
        // time to ease to its own.
        settle();
        EXPECT_NEAR(camera.currentFraming.distance, row.distance, 1e-3f) << std::hex << row.opponent;
    }
}

TEST_F(HeroCamera, APresetOutlastsTheLockOnUnlessTheHeroIsHit) {
    Dummy opponent({0, 0, 2});
    opponent.objId = 0x265;
    hero.lockTarget = &opponent;
    settle();
    opponent.markReleased();
    // The preset holds for 14 frames after the opponent has gone. On the 15th the distance starts
    // back toward 4 and covers a tenth of the difference, from 5 to 4.9.
    run(14);
    EXPECT_NEAR(camera.currentFraming.distance, 5, 1e-3f);
    run(1);
    EXPECT_NEAR(camera.currentFraming.distance, 4.9f, 1e-3f);

    Dummy inSight;
    hero.idleVariant = &inSight;
    // A hit skips the easing. The values are compared exactly after a single frame.
    hero.mode = PlMode::Damage;
    run(1);
    EXPECT_EQ(camera.currentFraming.distance, 4);
    EXPECT_EQ(camera.currentFraming.angleOffset.y, 0.21f);
}

TEST_F(HeroCamera, LooksUpAtAHighOpponentAndDipsBeforeRisingGround) {
    Dummy opponent({0, 4, 2});
    hero.lockTarget = &opponent;
    settle();
    EXPECT_NEAR(camera.target.y, 1.06f + 2, 1e-3f);
    EXPECT_NEAR(camera.fov, 45, 1e-3f);

    hero.lockTarget = nullptr;
    disc::LevelCollision level;
    level.addFloor({-1, 0.4f, 0.5f}, {1, 0.4f, 2});
    // The wall stands where the raised floor begins. While it is disabled the camera sinks by 0.6
    // for the rise ahead, and once it is enabled the rise no longer counts. It must stay the last
    // polygon added, because it is reached through back() below.
    level.addWall({1, 0, 0.5f}, {-1, 0, 0.5f}, 3, {.group = "wall", .disabled = true});
    loadLevel(level);
    settle();
    EXPECT_THAT(camera.position, IsAt(kRestEye - V0101 * 0.6f));
    level.polygons.back().surface.disabled = false;
    loadLevel(level);
    settle();
    EXPECT_THAT(camera.position, IsAt(kRestEye));
}

TEST_F(HeroCamera, InTheTurnStyleButtonsAndTheLockOnSteer) {
    // Each call advances the camera by one frame, so the expected angles build on each other.
    const auto viewYaw = [&] {
        run(1);
        return VecHeading(camera.position, camera.target);
    };
    hero.steerMode = pl00::kSteerToStick;
    hero.stickTurnRate = 0;
    hero.rot.y = 2;
    PAD_PORT& pad = Sys.pad.port[0];
    pad.buttons = PadButton::L1;
    EXPECT_NEAR(viewYaw(), base::radians(-5), 1e-3f);

    Dummy opponent;
    hero.lockTarget = &opponent;
    // L1 is still held, but the lock-on steers instead. The view turns back by pi / 64, about 2.8
    // degrees, and the button adds no further 5.
    EXPECT_NEAR(viewYaw(), base::radians(-5) + kPi / 64, 1e-3f);
    hero.lockTarget = nullptr;
    pad.pressed = PadButton::R3;
    // R3 takes the view straight to the hero's own heading, without steps.
    EXPECT_NEAR(viewYaw(), 2, 1e-3f);
}

TEST_F(HeroCamera, TheEyeApproachesThenLooksAroundWithinLimits) {
    camera.cameraMode = PlCameraMode::Eye;
    camera.eye = {.object = &hero, .offset = {0, 1.6f, 0.2f}, .approachFrames = 2};
    run(3);
    // The approach is still under way after three frames, with the camera behind the hero. It
    // reaches the eye on the next one.
    EXPECT_LT(camera.position.z, -1);
    Sys.pad.port[0].rightX = 60;
    run(1);
    EXPECT_THAT(camera.position, IsAt({0, 1.6f, 0.2f}));
    // The target is straight ahead, so a stick deflection of 60 does not turn the view.
    EXPECT_THAT(camera.target, IsAt({0, 1.6f, 1.2f}));

    Sys.pad.port[0].rightX = 127;
    Sys.pad.port[0].rightY = -128;
    run(1);
    // Full deflection turns the view by 2.5 degrees a frame until it meets the limits of 40 and 50
    // degrees checked below.
    EXPECT_NEAR(camera.eye.lookAngles.x, base::radians(2.5f), 1e-5f);
    settle();
    EXPECT_THAT(camera.eye.lookAngles, IsAt({base::radians(40), base::radians(-50), 0}));

    hero.action = PlAction::Walk;
    run(5);
    // Walking moves the eye up and down. By the fifth frame it is 0.05 above its offset of 1.6.
    EXPECT_NEAR(camera.position.y, 1.65f, 1e-3f);
}

}  // namespace
