#include "object/obj_base.h"

#include "core/sys.h"

namespace {

bool sceneOwnsMovement() {
    return Sys.eventFlags.has(EventFlag::Scene);
}

void moveByRootMotion(cObjBase& object, const cVec& angles, RotOrder order, f32 factor) {
    if (sceneOwnsMovement()) {
        return;
    }
    cVec delta;
    VecRotVec(delta, object.nullSpeed * object.scale * factor, angles, order);
    *object.pos += delta;
}

}  // namespace

void cObjBase::addNullSpeed(f32 factor) {
    moveByRootMotion(*this, rot, RotOrder::XYZ, factor);
}

void cObjBase::addNullSpeed_Dir(f32 heading, f32 factor) {
    moveByRootMotion(*this, {0, heading, 0}, RotOrder::ZXY, factor);
}

void cObjBase::addNullSpeed_Rotation(f32 factor) {
    if (sceneOwnsMovement()) {
        return;
    }
    rot += nullRotSpeed * factor;
    Adjust_theta_vec(rot);
}

void cObjBase::turnToPoint(const cVec& target, f32 maxStep) {
    const f32 turn = Adjust_theta(VecHeading(*pos, target) - rot.y);
    rot.y = Adjust_theta(rot.y + base::clamp(turn, -maxStep, maxStep));
}
