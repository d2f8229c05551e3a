// The hero camera's first-person mode.

#include "core/objects/player_place.h"
#include "player/pl00.h"
#include "render/camera/pl_camera.h"

namespace {

// The stick's positive side lowers the angle. Each limit holds only for a turn towards it.
void steerLook(f32& angle, s32 stick, f32 limit) {
    // Deflection counts from the edge of the dead zone, so a turn starts slowly: 94 gives 34 / 68,
    // half a step or 1.25 degrees a call, and 128 the full 2.5.
    constexpr s32 kDeadZone = 60;
    constexpr f32 kFullStep = base::radians(2.5f);
    if (std::abs(stick) <= kDeadZone) {
        return;
    }
    const f32 step = static_cast<f32>(std::abs(stick) - kDeadZone) / (128 - kDeadZone) * kFullStep;
    angle = stick > 0 ? std::max(angle - step, -limit) : std::min(angle + step, limit);
}

}  // namespace

void cPlCamera::moveEye() {
    const pl00* const hero = Getplayer();
    const cGameObj* const object = eye.object;
    if (!hero || !object) {
        return;
    }
    switch (eye.step) {
        case EyeView::Step::Approach: moveEyeApproach(*object); break;
        case EyeView::Step::Look: moveEyeLook(*hero, *object); break;
    }
}

void cPlCamera::moveEyeApproach(const cGameObj& object) {
    eye.anchor = *object.pos;
    position = VecLerp(position, placeOffset(eye.anchor, object.rot, eye.offset), 0.25f);
    target = placeOffset(position, object.rot, V0011);
    // A count of 2 takes three calls: the one that finds 0 still moves the camera, then hands over
    // to the look step.
    if (eye.approachFrames != 0) {
        --eye.approachFrames;
        return;
    }
    updateFlags.clear(PlCameraFlag::EyeApproach);
    eye.step = EyeView::Step::Look;
}

void cPlCamera::moveEyeLook(const pl00& hero, const cGameObj& object) {
    constexpr f32 kBobHeight = 0.05f;
    // While he stands, phase and anchor keep their last values, so the eye rests at the height the
    // bob had reached.
    if (!hero.isIn(PlAction::Stand)) {
        // One bounce for each step: only the upper half of the wave.
        eye.bobPhase += hero.isIn(PlAction::Run) ? kPi / 15 : kPi / 10;
        // Subtracting keeps the overshoot and so an even rhythm: 15 calls a bounce when running,
        // 10 otherwise.
        if (eye.bobPhase > kPi) {
            eye.bobPhase -= kPi;
        }
        eye.anchor = *object.pos + V0101 * (kBobHeight * kelVu0Sin(eye.bobPhase));
    }
    position = placeOffset(eye.anchor, object.rot, eye.offset);

    cVec& look = eye.lookAngles;
    steerLook(look.y, Sys.pad.port[0].rightX, base::radians(50));
    steerLook(look.x, Sys.pad.port[0].rightY, base::radians(40));
    // Yaw is relative to the object and turns with it; pitch is absolute, and the object's own is
    // not used.
    target = placeOffset(position, {look.x, Adjust_theta(look.y + object.rot.y), look.z}, V0011);
}
