/*
 * Advances one motion and rebuilds the part matrices each update, unless effects are stopped.
 */
#include "object/placed/obj_test_set.h"

#include "core/sys.h"
#include "render/camera/camera.h"

bool cObjTestSet::isClip() {
    return Sys.objFlags2.has(HideFlag::Effects);
}

bool cObjTestSet::Initialize() {
    objFlag2.set(ObjFlag2::OwnLights);
    kageFlag.set(KageFlag::IgnoresLightAreas);
    motionStopped = false;
    return true;
}

void cObjTestSet::move() {
    if (Sys.objFlags.has(StopFlag::Effects)) {
        return;
    }
    if (ownMotion && !motionStopped) {
        updateMotion(this, ownMotion, nullptr, 0, 1, 0);
    }
    // Done before `calcParts` so that the matrices use this update's camera angles; it goes on
    // even when the motion is stopped.
    if (param & kFaceCamera) {
        rot.setXYZ(pCamWork->rotation);
        setRotationOrder(RotOrder::ZXY);
    }
    calcParts();
}
