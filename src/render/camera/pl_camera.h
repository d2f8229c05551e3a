// The game's normal camera. It follows the hero from behind, easing between the room's normal framing and presets for
// fights, and it has a first-person mode for room scripts. Walls do not stop it: `HideModelMgr` hides them instead.
#pragma once

#include "object/obj_ref.h"
#include "render/camera/mot_camera.h"

class cGameObj;
class pl00;

// A framing: how the camera stands to the object that it follows.
struct SET_PL_CAM_ZOOM_OUT_PARAM {
    ObjRef<cGameObj> object;
    cVec lookOffset;   // of the point looked at, in the object's frame
    cVec angleOffset;  // pitch and yaw, added to the object's rotation
    f32 distance = 0;  // from that point back to the eye
};

enum class PlCameraMode : u32 { Follow, Eye };

enum class PlCameraFlag : u32 {
    EyeApproach = 1,  // cleared when the eye has arrived
    WidenNearHero = 2,
};

// The framings for fights.
enum class CameraPreset : u8 {
    Duel,
    Crowd,
    LargeEnemy,
    CloseUp,
    HandOver,
    Giant,
    Tall,
    Boss,
    Throwing,
    HeroLow,
    BossRaised,
    LargeBoss,
    Rider,
    Cue,
};

class cPlCamera : public cMotCamera {
public:
    // First person. A room script fills this in and sets `cameraMode`.
    struct EyeView {
        enum class Step : u32 { Approach, Look };

        ObjRef<cGameObj> object;
        cVec offset;  // of the eye, in the object's frame
        cVec lookAngles;
        Step step = Step::Approach;
        u32 approachFrames = 0;
        cVec anchor;  // the object's position, bobbing as it walks
        f32 bobPhase = 0;
    };

    // Follows with `framing`, or the hero with the room's default, and then calls setCamUpdate(keep).
    void SetNormalZoomOutMode(const SET_PL_CAM_ZOOM_OUT_PARAM* framing, bool keep);
    // Before the camera becomes current: it goes on from the current camera's view (`keep`), or snaps to its own.
    void setCamUpdate(bool keep);

    void calcCamera() override;

    SET_PL_CAM_ZOOM_OUT_PARAM currentFraming;
    SET_PL_CAM_ZOOM_OUT_PARAM normalFraming;  // the goal while no preset is held; the area cameras bend it
    EyeView eye;
    u32 snapFrames = 0;  // while it counts down the framing jumps to its goal
    PlCameraMode cameraMode = PlCameraMode::Follow;
    PlCameraMode previousMode = PlCameraMode::Follow;
    Flags<PlCameraFlag> updateFlags;

private:
    // `offset`, turned by `angles`, from `origin`.
    static cVec placeOffset(const cVec& origin, const cVec& angles, const cVec& offset);
    static cGameObj* lockOnOf(const pl00& hero);

    void moveFollow();
    void moveNormal(const pl00& hero, const cGameObj& object);
    void moveTurn(const pl00& hero, const cGameObj& object);
    void steerTurnYaw(const pl00& hero, f32 followYaw);
    void follow(const pl00& hero, const cGameObj& object, const cVec& angles, f32 probeHeight);
    void easeFov(f32 atLeast);
    cVec lookPoint(const cGameObj& object) const;
    cVec followAngles(const cGameObj& object) const;
    cVec eyeBehind(const cVec& point, const cVec& angles) const;

    void updateFraming(const pl00& hero);
    void choosePreset(const pl00& hero);
    void chooseFightPreset(const pl00& hero, const cGameObj& lockOn);
    void hold(CameraPreset preset, u32 frames);

    void moveEye();
    void moveEyeApproach(const cGameObj& object);
    void moveEyeLook(const pl00& hero, const cGameObj& object);

    f32 lookHeight_ = 0;   // raises the target and widens the view for what is above the hero
    f32 slopeOffset_ = 0;  // lowers the eye before rising ground
    f32 turnYaw_ = 0;
    CameraPreset preset_ = CameraPreset::Duel;
    u32 holdFrames_ = 0;  // for which the preset stays the goal
};
