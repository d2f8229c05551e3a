// The camera of scripted scenes. It plays a motion whose first eight tracks are the eye's x, y, z, the target's x, y,
// z, the roll and the field of view.
#pragma once

#include "base/bytes.h"
#include "base/flags.h"
#include "object/obj_ref.h"
#include "render/camera/camera.h"

class cParts;

enum class MotCameraFlag : u32 {
    RunOn = 1,  // the time goes on past the end
    Ended = 2,
    FollowPositionOnly = 4,  // the part's rotation is ignored
    Started = 8,
};

class cMotCamera : public cCamera {
public:
    // The motion is carried by `parts`, if any, then turned by `yaw` and moved by `offset`. It must stay loaded while
    // the camera is current. A motion that is absent or damaged ends at once and leaves the pose alone.
    void setMotion(Bytes motion, ObjRef<cParts> parts = {}, const cVec* offset = nullptr, f32 yaw = 0,
                   s32 fadeFrames = 0, bool runOn = false);
    bool isEnded() const { return flags.has(MotCameraFlag::Ended); }

    void calcCamera() override;

    f32 time = 0;  // in thirtieths of a second
    f32 speed = 1;
    Flags<MotCameraFlag> flags;

protected:
    cVec baseUp_;  // where a fade-in takes `up` from

private:
    struct Pose;

    void playMotion();
    Pose poseAt(f32 frame) const;
    void fadeIn(Pose& pose);
    void advanceTime();

    Bytes motion_;
    ObjRef<cParts> parts_;
    cVec offset_;
    f32 yaw_ = 0;
    s16 fadeFrames_ = 0;
};
