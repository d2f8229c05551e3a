/*
 * Places the camera behind the followed object and eases it there frame by frame. calcCamera()
 * picks the mode; in Follow the hero's steering then decides whether the yaw comes from the object
 * or from the player's buttons, and both ways end in follow() and easeFov(). These blend from the
 * last frame's view, so position, target, fov, `lookHeight_` and `slopeOffset_` carry over between
 * frames.
 */
#include "render/camera/pl_camera.h"

#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "object/math/steering.h"
#include "player/pl00.h"

namespace {

constexpr f32 kWidestFov = 45;

SET_PL_CAM_ZOOM_OUT_PARAM defaultFraming() {
    constexpr RoomId kHigherFramedRoom = 0x104;
    if (Sys.currentRoom == kHigherFramedRoom) {
        return {.object = Getplayer(), .lookOffset = {-0.2f, 1.16f, 0}, .angleOffset = {0.05f, 0, 0}, .distance = 4};
    }
    return {.object = Getplayer(), .lookOffset = {-0.2f, 1.06f, 0}, .angleOffset = {0.07f, 0, 0}, .distance = 4};
}

// How much higher the ground is one step ahead of the hero; 0 before a wall or a drop.
f32 riseAhead(const pl00& hero, f32 probeHeight) {
    const cVec& feet = *hero.pos;
    cVec ahead = V0011 * hero.worldMatrix;
    // The second line runs from 1 above the feet to 1 below, so the result stays within -1 to 1,
    // and ground lower than that counts as a drop.
    ahead.y = feet.y + 1;
    cVec ground;
    if (ChkLine(feet + V0101 * probeHeight, ahead, {.categories = SurfaceCategory::Wall}) ||
        !ChkLine(ahead, {ahead.x, feet.y - 1, ahead.z}, {.hitPos = &ground})) {
        return 0;
    }
    return ground.y - feet.y;
}

// How far to look up: for an opponent nearby who is above the hero, or for the hero himself in a leap.
f32 wantedLookHeight(const pl00& hero, cGameObj* lockOn) {
    constexpr f32 kNearby = 3;
    constexpr f32 kHipHeightInView = 1.5f;
    constexpr f32 kHighest = 3;
    f32 height = 0;
    if (lockOn && kelVu0MagnitudeSqXZ(*lockOn->getLockOnPos(), *hero.pos) < kNearby * kNearby) {
        // Takes half the height difference: a lock-on point 4 above the hero gives 2. In a leap,
        // hips 2 above his position give 2 - 1.5 = 0.5, and the larger value wins.
        height = 0.5f * (lockOn->getLockOnPos()->y - hero.pos->y);
    }
    if (const cParts* const hips = hero.getPart(0)) {
        height = std::max(height, hips->pos->y - kHipHeightInView - hero.pos->y);
    }
    return base::clamp(height, 0, kHighest);
}

f32 fovToFitHero(f32 distance) {
    constexpr f32 kClosest = 0.3f;
    constexpr f32 kClear = 2.1f;
    // 45 degrees up to a distance of 0.3, 31 from 2.1 on; halfway, at 1.2, it is 38.
    return base::lerp(kWidestFov, cCamera::kDefaultFov, base::clamp((distance - kClosest) / (kClear - kClosest), 0, 1));
}

}  // namespace

cVec cPlCamera::placeOffset(const cVec& origin, const cVec& angles, const cVec& offset) {
    cVec turned;
    VecRotVec(turned, offset, angles);
    return origin + turned;
}

cGameObj* cPlCamera::lockOnOf(const pl00& hero) {
    cGameObj* const object = hero.lockTarget;
    const auto gone = ObjFlag::Released | ObjFlag::ReleaseStage1 | ObjFlag::ReleaseStage2;
    // The hero may still point to an object that is being released; it counts as no lock-on.
    return object && !object->objFlag.has(gone) ? object : nullptr;
}

void cPlCamera::SetNormalZoomOutMode(const SET_PL_CAM_ZOOM_OUT_PARAM* framing, bool keep) {
    normalFraming = framing ? *framing : defaultFraming();
    // setCamUpdate() places the eye by `currentFraming`, so this must be set before that call.
    currentFraming = normalFraming;
    previousMode = cameraMode;
    cameraMode = PlCameraMode::Follow;
    updateFlags.reset();
    setCamUpdate(keep);
    baseMatrix = {};
}

void cPlCamera::setCamUpdate(bool keep) {
    holdFrames_ = 0;
    // follow() blends from the position and target written here. With `keep` they come from
    // `pCamWork`, so the switch to this camera must not have happened yet.
    if (keep) {
        position = pCamWork->position;
        target = pCamWork->target;
        fov = pCamWork->fov;
    } else if (const cGameObj* const object = currentFraming.object) {
        target = lookPoint(*object);
        // The eye is measured back from `target`, which therefore has to be set first.
        position = eyeBehind(target, followAngles(*object));
        baseUp_ = V0101;
        fov = kDefaultFov;
    }
}

void cPlCamera::calcCamera() {
    if (Sys.objFlags.has(StopFlag::Hero | StopFlag::Camera)) {
        return;
    }
    switch (cameraMode) {
        case PlCameraMode::Follow: moveFollow(); break;
        case PlCameraMode::Eye: moveEye(); break;
    }
    rotation = calcRotation(position, target);
}

void cPlCamera::moveFollow() {
    const pl00* const hero = Getplayer();
    const cGameObj* const object = currentFraming.object;
    if (!hero || !object) {
        return;
    }
    // The count is unsigned, so it must stop at 0.
    if (snapFrames != 0) {
        --snapFrames;
    }
    if (hero->steerMode == pl00::kSteerToStick) {
        moveTurn(*hero, *object);
    } else {
        moveNormal(*hero, *object);
    }
}

void cPlCamera::moveNormal(const pl00& hero, const cGameObj& object) {
    constexpr f32 kShinHeight = 0.3f;
    follow(hero, object, followAngles(object), kShinHeight);
    const bool widen = updateFlags.has(PlCameraFlag::WidenNearHero);
    // The distance is measured from the position that follow() has just written.
    easeFov(widen ? fovToFitHero(kelVu0MagnitudeXZ(position, *hero.pos)) : kDefaultFov);
    // Written after follow() and easeFov() have used the old value, so a new look height takes
    // effect in the next frame.
    lookHeight_ = wantedLookHeight(hero, lockOnOf(hero));
    updateFraming(hero);
}

// The player turns the camera, and the framing stays as it is.
void cPlCamera::moveTurn(const pl00& hero, const cGameObj& object) {
    constexpr f32 kWaistHeight = 1;
    const cVec angles = followAngles(object);
    steerTurnYaw(hero, angles.y);
    // Only the pitch comes from the framing. `lookHeight_` is not renewed on this path, so the
    // view keeps the height it last had.
    follow(hero, object, {angles.x, turnYaw_, 0}, kWaistHeight);
    easeFov(kDefaultFov);
}

void cPlCamera::steerTurnYaw(const pl00& hero, f32 followYaw) {
    constexpr f32 kLockOnStep = kPi / 64;
    constexpr f32 kButtonStep = base::radians(5);
    const PAD_PORT& pad = Sys.pad.port[0];
    // A lock-on overrides the buttons and draws the yaw towards the object's own. Otherwise R3
    // snaps it behind the hero, and R1 and L1 turn it 5 degrees a frame, a full circle in 72
    // frames; held together they cancel out.
    if (lockOnOf(hero)) {
        turnYaw_ += Turn_dest_dir(turnYaw_, followYaw, kLockOnStep);
    } else if (pad.pressed.has(PadButton::R3)) {
        turnYaw_ = hero.rot.y;
    } else {
        turnYaw_ += pad.buttons.has(PadButton::R1) ? kButtonStep : 0;
        turnYaw_ -= pad.buttons.has(PadButton::L1) ? kButtonStep : 0;
    }
    turnYaw_ = Adjust_theta(turnYaw_);
}

void cPlCamera::follow(const pl00& hero, const cGameObj& object, const cVec& angles, f32 probeHeight) {
    // The eye sinks as the view rises.
    constexpr f32 kSinkPerRise = 1.5f;
    constexpr f32 kSinkPerLookHeight = 0.6f;
    constexpr f32 kSlopeEase = 0.2f;
    const f32 inertia = hero.stickTurnRate;
    const cVec point = lookPoint(object);
    // Ground that rises by 0.3 asks for an offset of -0.45, and a fifth of the remaining gap is
    // closed each frame, so from 0 the first step gives -0.09.
    slopeOffset_ = base::lerp(slopeOffset_, -kSinkPerRise * riseAhead(hero, probeHeight), kSlopeEase);
    const f32 eyeLift = slopeOffset_ - kSinkPerLookHeight * lookHeight_;
    // `inertia` is the weight of the old view: 0 jumps to the goal, 0.75 covers a quarter of the
    // way. A look height of 2 raises the target by 2 and lowers the eye by 1.2, which tilts the
    // view upwards.
    target = VecLerp(point + V0101 * lookHeight_, target, inertia);
    position = VecLerp(eyeBehind(point, angles) + V0101 * eyeLift, position, inertia);
}

void cPlCamera::easeFov(f32 atLeast) {
    constexpr f32 kDegreesPerLookHeight = 15;
    constexpr f32 kEase = 0.1f;
    // A look height of 0.5 asks for 31 + 7.5 = 38.5 degrees, and from about 0.93 on the limit of
    // 45 holds. Each frame covers a tenth of what is left.
    fov = base::lerp(fov, base::clamp(kDefaultFov + kDegreesPerLookHeight * lookHeight_, atLeast, kWidestFov), kEase);
}

cVec cPlCamera::lookPoint(const cGameObj& object) const {
    // Turned by the object's rotation alone, so `angleOffset` swings the eye round this point
    // without moving it.
    return placeOffset(*object.pos, object.rot, currentFraming.lookOffset);
}

cVec cPlCamera::followAngles(const cGameObj& object) const {
    cVec angles = object.rot + currentFraming.angleOffset;
    Adjust_theta_vec(angles);
    return angles;
}

cVec cPlCamera::eyeBehind(const cVec& point, const cVec& angles) const {
    // The view looks along +z, so the eye lies at -z before the turn.
    return placeOffset(point, angles, {0, 0, -currentFraming.distance});
}
