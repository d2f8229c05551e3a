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
    FinalBoss,
    Rider,
    Centred,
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
    void moveFollow();
    void moveNormal(pl00& hero, cGameObj& object);
    void moveTurn(pl00& hero, cGameObj& object);
    void follow(pl00& hero, cGameObj& object, const cVec& angles, f32 probeHeight);
    void easeFov(f32 atLeast);
    void steerTurnYaw(pl00& hero, cGameObj& object);
    cVec lookPoint(cGameObj& object) const;
    cVec followAngles(cGameObj& object) const;
    cVec eyeBehind(const cVec& lookPoint, const cVec& angles) const;

    void choosePreset(pl00& hero);
    void chooseFightPreset(pl00& hero, cGameObj& lockOn);
    void easeFraming(pl00& hero, f32 inertia);

    void moveEye();
    void moveEyeApproach(cGameObj& object);
    void moveEyeLook(const pl00& hero, cGameObj& object);

    f32 lookHeight_ = 0;   // raises the target and widens the view for what is above the hero
    f32 slopeOffset_ = 0;  // lowers the eye before rising ground
    f32 turnYaw_ = 0;
    CameraPreset preset_ = CameraPreset::Duel;
    u32 holdFrames_ = 0;  // for which the preset stays the goal
};
