/*
 * Checks projection, shake, switching between cameras, motion playback and the camera that rides
 * on model parts. The projection and shake tests work on a local cCamera. The others go through
 * CamManager, where pCamWork points to the active camera and move() advances it. A motion is
 * started with setMotion() and then stepped by preMove() and move(), in that order, once a frame.
 */
#include "core/system/screen.h"
#include "disc/formats/motion_writer.h"
#include "render/camera/cam_manager.h"
#include "support/game_test.h"
#include "support/level.h"

namespace {

using Camera = GameTest;

// At the origin, looking along +z with a right angle between top and bottom.
cCamera wideCamera() {
    cCamera camera;
    camera.position = {};
    camera.target = V0011;
    camera.fov = 90;
    camera.update();
    return camera;
}

TEST_F(Camera, ProjectsOntoTheDisplayAndTheGuardBand) {
    const cCamera camera = wideCamera();
    const f32 width = DISPLAY_W, height = DISPLAY_H;
    EXPECT_THAT(camera.getScreenPos({0, 0, 5}), IsAt({width / 2, height / 2, 5}));
    // With 90 degrees between top and bottom the picture reaches 3 units up at depth 3 and, at a
    // ratio of 4 to 3, 4 units sideways. The point therefore lands on the corner (0, 0).
    EXPECT_THAT(camera.getScreenPos({4, 3, 3}), IsAt({0, 0, 3}, 0.01f)) << "+x is to the left";
    // At depth 0 the perspective division has no usable divisor, yet the result must stay finite.
    EXPECT_TRUE(VecIsFinite(camera.getScreenPos({1, 1, 0})));

    const auto project = [](const cVec& point, const cMatrix& matrix) {
        const cVec v = point * matrix;
        return v * (1 / v.w);
    };
    // The scale brings the point to depth 0.1 without changing its direction. Clip z is -1 there
    // and 1 at depth 600, so these are the near and far ends.
    EXPECT_THAT(project(cVec{512, 448, 240} * (0.1f / 240), camera.clipMatrix1), IsAt({-1, -1, -1}));
    EXPECT_THAT(project({-4000, 4000, 600}, camera.clipMatrix3), IsAt({1, -1, 1}));
    // Screen depth falls with distance: about 22573 at the near end and about 1 at the far end.
    EXPECT_NEAR(project({0, 0, 0.1f}, camera.screenMatrix).z, 65535 * 31 / 90.0f, 0.1f);
    EXPECT_NEAR(project({0, 0, 600}, camera.screenMatrix).z, 1, 0.1f);

    // With no opening angle and no viewing direction, update() must still leave matrices that give
    // finite positions.
    cCamera degenerate;
    degenerate.fov = 0;
    degenerate.target = degenerate.position;
    degenerate.update();
    EXPECT_TRUE(VecIsFinite(degenerate.getScreenPos({1, 2, 3})));
}

TEST_F(Camera, AShakeDecaysAndSkipsItsLastFrame) {
    cCamera camera = wideCamera();
    // The phase turns by half a circle a frame, so the sign alternates, while the amplitude halves
    // from 1 to 0.5 and 0.25. The third frame would give 0.125, but the count has run out by then
    // and the offset is 0.
    camera.shakeY = {.amplitude = 1, .phaseStep = kPi, .decay = 0.5f, .phase = -kHalfPi, .frames = 3};
    for (const f32 offset : {0.5f, -0.25f, 0.0f, 0.0f}) {
        camera.move();
        EXPECT_THAT(camera.viewMatrix[3], IsAt({0, offset, 0}));
    }
}

TEST_F(Camera, SwitchesCopyRememberAndCanBeLocked) {
    CamManager.plCamera.position = {1, 2, 3};
    CamManager.plCamera.target = {4, 5, 6};
    CamManager.resetSubScrCamera();
    EXPECT_EQ(pCamWork, &CamManager.plCamera);

    // Only the target is carried over. The position stays at the pose the camera has before
    // anything moves it.
    CamManager.setPartsCamera(CamCopy::Target);
    EXPECT_THAT(pCamWork->target, IsAt({4, 5, 6}));
    EXPECT_THAT(pCamWork->position, IsAt({2.8f, 2.1f, 2.8f}));
    CamManager.setSubScrCamera(CamCopy::Everything);
    // Switching to the sub screen while it is already active must not make it the camera to return
    // to. The reset below still finds the parts camera.
    CamManager.setSubScrCamera();
    EXPECT_THAT(pCamWork->target, IsAt({}));
    CamManager.resetSubScrCamera();
    EXPECT_EQ(pCamWork, &CamManager.partsCamera);
    EXPECT_TRUE(CamManager.isCk_CamClass(CamClass::Parts | CamClass::Player));

    // While the class is Locked, neither a switch nor a reset may move pCamWork away from the
    // parts camera.
    CamManager.camClass = CamClass::Locked;
    CamManager.setPlCamera();
    CamManager.resetSubScrCamera();
    EXPECT_EQ(pCamWork, &CamManager.partsCamera);
}

class MotionCamera : public GameTest {
protected:
    MotionCamera() { CamManager.setMotCamera(); }

    // The eye travels from x = 0 to 10, one unit a frame, and looks at (0, 0, 5).
    static Bytes dolly(f32 roll = 0) {
        disc::MotionWriter motion(11);
        motion.track(0, MotChannel::PosX, {{0, 0}, {10, 10}}, disc::Curve::Linear);
        // Channels 1 and 2 hold the eye's y and z, 3 to 5 the target, 6 the roll and 7 the field
        // of view.
        for (u8 channel = 1; const f32 value : {0.0f, 0.0f, 0.0f, 0.0f, 5.0f, roll, 40.0f}) {
            motion.constant(0, MotChannel{channel++}, value);
        }
        return loadBlob(motion.build());
    }

    static void frame() {
        CamManager.preMove();
        CamManager.move();
    }

    cMotCamera& camera = CamManager.motCamera;
};

TEST_F(MotionCamera, PlaysToItsEndAndHoldsTheLastPose) {
    for (const u8 ticks : {2, 1}) {
        Sys.ticksPerFrame = ticks;
        camera.setMotion(dolly());
        int frames = 0;
        for (; !camera.isEnded() && frames < 99; ++frames) {
            frame();
        }
        // A tick is half a motion frame, so the 11 frames take 11 calls at two ticks and 22 at
        // one. The limit of 99 keeps a motion that never ends from hanging the test.
        EXPECT_EQ(frames, 22 / ticks);
        frame();
        EXPECT_THAT(camera.position, IsAt({10, 0, 0}));
        EXPECT_LT(camera.time, 11);
        EXPECT_EQ(camera.fov, 40);
    }
}

TEST_F(MotionCamera, RidesOnAPartRollsFadesInAndFreezes) {
    Dummy carrier({0, 0, 1});
    const cVec offset{0, 7, 0};
    // On the first frame the eye is at 0 in the motion and at (0, 0, 1) on the carrier. The
    // quarter turn takes that to (1, 0, 0), and the offset lifts it to (1, 7, 0). The target goes
    // the same way from (0, 0, 6) to (6, 7, 0).
    camera.setMotion(dolly(kHalfPi), {carrier, &carrier}, &offset, kHalfPi);
    frame();
    EXPECT_THAT(camera.position, IsAt({1, 7, 0}));
    EXPECT_THAT(camera.target, IsAt({6, 7, 0}));
    EXPECT_THAT(camera.up, IsAt({0, 0, -1}));

    // The new motion starts at the origin. With a fade of 3 the first frame goes a quarter of the
    // way there from (1, 7, 0), which gives (0.75, 5.25, 0).
    camera.setMotion(dolly(), {}, nullptr, 0, 3);
    frame();
    EXPECT_THAT(camera.position, IsAt({0.75f, 5.25f, 0}));
    Sys.objFlags.set(StopFlag::Camera);
    frame();
    EXPECT_EQ(camera.time, 1);
}

TEST_F(MotionCamera, AMissingOrShortMotionEndsAtOnce) {
    for (const Bytes motion : {Bytes(), loadBlob(disc::MotionWriter(9).constant(0, MotChannel::PosX, 1).build())}) {
        camera.setMotion(motion);
        frame();
        EXPECT_TRUE(camera.isEnded());
        EXPECT_THAT(camera.position, IsAt({2.8f, 2.1f, 2.8f}));
    }
}

TEST_F(Camera, ThePartsCameraFollowsItsModelWhileItLives) {
    Dummy model({10, 0, 0});
    cParts eye, target;
    *eye.localPos = {0, 2, -3};
    // The y rotations of the two parts are not used as headings: the eye's gives the field of view
    // and the target's gives the roll.
    eye.rot.y = base::radians(50);
    target.rot.y = -kHalfPi;
    CamManager.setPartsCamera();
    CamManager.partsCamera.SetParts(&model, &eye, &target);
    CamManager.move();
    EXPECT_THAT(pCamWork->target, IsAt({10, 0, 0}));
    EXPECT_THAT(pCamWork->up, IsAt({1, 0, 0}));
    EXPECT_NEAR(pCamWork->fov, 50, 1e-3f);

    // The model moves before it is released, so a camera that still followed it would end at (0,
    // 2, -3) instead of keeping its place.
    model.setPos({});
    model.markReleased();
    CamManager.move();
    EXPECT_THAT(pCamWork->position, IsAt({10, 2, -3}));
}

}  // namespace
