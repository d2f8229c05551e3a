/*
 * Reads the viewpoint from two parts of a model each frame, and keeps the last one while the parts
 * are missing or the camera is stopped.
 */
#include "render/camera/parts_camera.h"

#include "core/sys.h"
#include "object/model.h"

void cPartsCamera::SetParts(cModel* base, const cParts* eye, const cParts* target) {
    base_ = base;
    eyePart_ = eye;
    targetPart_ = target;
}

// The part pointers are plain ones into the model, so they may be followed only while `base_`
// still holds.
bool cPartsCamera::hasParts() const {
    return base_ && eyePart_ && targetPart_;
}

void cPartsCamera::reset() {
    if (hasParts()) {
        MtxGetTransVec(position, eyePart_->worldMatrix);
        MtxGetTransVec(target, targetPart_->worldMatrix);
    }
}

void cPartsCamera::calcCamera() {
    constexpr f32 kDegreesPerRadian = 57.29578f;
    if (!hasParts() || Sys.objFlags.has(StopFlag::Camera)) {
        return;
    }
    const cMatrix& world = base_->worldMatrix;
    const auto place = [&](const cVec& local) { return cVec{local.x, local.y, local.z} * world; };
    position = place(*eyePart_->localPos);
    target = place(*targetPart_->localPos);
    fov = eyePart_->rot.y * kDegreesPerRadian;
    const f32 roll = Adjust_theta(-targetPart_->rot.y);
    // With no roll `up` is the model's own y axis.
    kelVu0ApplyMatrixXYZ(up, world, {kelVu0Sin(roll), kelVu0Cos(roll), 0});
    rotation = calcRotation(position, target);
}
