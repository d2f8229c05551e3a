/*
 * Plays a camera motion by sampling its tracks into a Pose, blending that with the last view
 * during a fade, and only then writing it to the camera. The time advances after the pose is
 * taken, so a new motion shows its frame 0 first. While the camera is stopped, or without a
 * motion, both pose and time stand still.
 */
#include "render/camera/mot_camera.h"

#include "core/sys.h"
#include "object/motion/motion_keys.h"
#include "object/parts.h"
#include "platform/kernel/log.h"

namespace {

enum Track : u32 { EyeX, EyeY, EyeZ, TargetX, TargetY, TargetZ, Roll, Fov, TrackCount };

bool isCameraMotion(Bytes motion) {
    if (!motion) {
        return false;
    }
    // poseAt() indexes the tracks up to Fov without a check, so a motion with fewer than eight is
    // refused here.
    if (!MotionCheck(motion) || MotionTracks(motion).size() < TrackCount) {
        platform::logBadData(motion, "camera motion");
        return false;
    }
    return true;
}

}  // namespace

struct cMotCamera::Pose {
    cVec eye;
    cVec target;
    cVec rotation;
    cVec up;
    f32 fov = 0;
};

void cMotCamera::setMotion(Bytes motion, ObjRef<cParts> parts, const cVec* offset, f32 yaw, s32 fadeFrames,
                           bool runOn) {
    motion_ = isCameraMotion(motion) ? motion : Bytes();
    parts_ = parts;
    offset_ = offset ? *offset : ZeroVec;
    yaw_ = yaw;
    fadeFrames_ = static_cast<s16>(fadeFrames);
    time = 0;
    speed = 1;
    // This also drops FollowPositionOnly, so a caller that wants it must set it after this call.
    flags.reset();
    flags.set(MotCameraFlag::RunOn, runOn);
    // Without a motion the time never advances, so the end has to be marked here for those who
    // wait on isEnded().
    flags.set(MotCameraFlag::Ended, !motion_);
}

void cMotCamera::calcCamera() {
    if (motion_ && !Sys.objFlags.has(StopFlag::Camera)) {
        playMotion();
    }
}

void cMotCamera::playMotion() {
    Pose pose = poseAt(time);
    fadeIn(pose);
    position = pose.eye;
    target = pose.target;
    rotation = pose.rotation;
    up = pose.up;
    fov = pose.fov;
    update();
    flags.set(MotCameraFlag::Started);
    advanceTime();
}

cMotCamera::Pose cMotCamera::poseAt(f32 frame) const {
    const std::span tracks = MotionTracks(motion_);
    const auto value = [&](Track track) { return MotionEvalTrack(motion_, tracks[track], frame); };

    cMatrix placement;
    MtxInitRotY(placement, yaw_);
    MtxSetTransVec(placement, offset_);
    // In this branch the part's position is added as it is, untouched by `yaw_`. In the other one
    // the yaw and offset act on the part's whole transform.
    if (parts_ && flags.has(MotCameraFlag::FollowPositionOnly)) {
        placement[3] += parts_->worldMatrix[3];
    } else if (parts_) {
        placement = parts_->worldMatrix * placement;
    }

    Pose pose{.eye = cVec{value(EyeX), value(EyeY), value(EyeZ)} * placement,
              .target = cVec{value(TargetX), value(TargetY), value(TargetZ)} * placement,
              .fov = value(Fov)};
    pose.rotation = calcRotation(pose.eye, pose.target);
    cMatrix roll;
    // calcRotation() gives no roll, so the roll goes into `up`: first about the camera's own z
    // axis, then turned with the view.
    MtxInitRotZ(roll, value(Roll));
    VecRotVec(pose.up, V0101 * roll, pose.rotation);
    pose.up = VecUnit(pose.up);
    return pose;
}

// Covers an equal share of what is left of the way in each of the frames.
void cMotCamera::fadeIn(Pose& pose) {
    if (fadeFrames_ <= 0) {
        return;
    }
    // For three frames the shares are 1/4, 1/3 and 1/2. Towards a still goal that covers 1/4, 1/2
    // and 3/4 of the way, and the fourth frame takes the pose whole.
    const f32 share = 1.0f / static_cast<f32>(fadeFrames_ + 1);
    pose.eye = VecLerp(position, pose.eye, share);
    pose.target = VecLerp(target, pose.target, share);
    pose.up = VecUnit(VecLerp(baseUp_, pose.up, share));
    pose.fov = base::lerp(fov, pose.fov, share);
    --fadeFrames_;
}

void cMotCamera::advanceTime() {
    const f32 next = time + speed * Sys.ticksPerFrame * 0.5f;
    // Without RunOn the time stops short of the end: at time 99 of 100 frames, a step of 1 sets
    // Ended and leaves 99, so the last pose is held.
    const bool ended = next >= motion_.read<MTB3_HEADER>().frameCount;
    if (ended) {
        flags.set(MotCameraFlag::Ended);
    }
    if (!ended || flags.has(MotCameraFlag::RunOn)) {
        time = next;
    }
}
