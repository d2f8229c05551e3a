/*
 * Keeps one working camera, `pCamWork`, and remembers the one it replaced, so that the sub-screen
 * can be left again. Class and pointer change together, and a locked class blocks switching until
 * `reset`.
 */
#include "render/camera/cam_manager.h"

#include <utility>

constinit cCamera* pCamWork = &CamManager.plCamera;
cCamManager CamManager;

void cCamManager::reset() {
    camClass = CamClass::Player;
    plCamera.reset();
    pCamWork = &plCamera;
}

bool cCamManager::switchTo(cCamera& camera, CamClass newClass, Flags<CamCopy> copy) {
    // Refusing the class already in use keeps the saved camera from being overwritten by the
    // current one.
    if (camClass == newClass || camClass == CamClass::Locked) {
        return false;
    }
    // Must come before the exchange below, while `pCamWork` still names the old camera.
    copyCamera(camera, *pCamWork, copy);
    savedClass_ = std::exchange(camClass, newClass);
    savedCamera_ = std::exchange(pCamWork, &camera);
    return true;
}

void cCamManager::setPlCamera(Flags<CamCopy> copy) {
    switchTo(plCamera, CamClass::Player, copy);
}

void cCamManager::setMotCamera(Flags<CamCopy> copy) {
    switchTo(motCamera, CamClass::Motion, copy);
}

void cCamManager::setPartsCamera(Flags<CamCopy> copy) {
    switchTo(partsCamera, CamClass::Parts, copy);
}

void cCamManager::setSubScrCamera(Flags<CamCopy> copy) {
    if (switchTo(subScrCamera, CamClass::SubScreen, copy)) {
        subScrCamera.reset();
    }
}

void cCamManager::resetSubScrCamera() {
    if (camClass == CamClass::Locked) {
        return;
    }
    if (!savedCamera_) {
        savedCamera_ = &plCamera;
        savedClass_ = CamClass::Player;
    }
    // A swap, so a second call goes back again.
    std::swap(pCamWork, savedCamera_);
    std::swap(camClass, savedClass_);
}

void cCamManager::copyCamera(cCamera& to, const cCamera& from, Flags<CamCopy> copy) {
    if (copy.has(CamCopy::Position)) {
        to.position.setXYZ(from.position);
    }
    if (copy.has(CamCopy::Target)) {
        to.target.setXYZ(from.target);
    }
    if (copy.has(CamCopy::Everything)) {
        static_cast<CameraView&>(to) = from;
    }
}

void cCamManager::preMove() {
    if (isCk_CamClass(CamClass::Motion)) {
        pCamWork->move();
    }
}

void cCamManager::move() {
    // Runs whichever camera is working, so the player camera's framing keeps following the areas.
    areaCam.move(plCamera);
    // The motion camera has already moved in `preMove`.
    if (!isCk_CamClass(CamClass::Motion)) {
        pCamWork->move();
    }
}
