#include "object/game_obj.h"

cGameObj::cGameObj() {
    className = "cGameObj";
    pathBuffer.fill(kNoPathNode);
}

bool cGameObj::Initialize() {
    pathTarget.setXYZ({});
    motionEffectNo = -1;
    motionEffectErase = eEspEraseMode::Both;
    lastMotionSpeed = 1;
    playSpeed = 1;
    emFlag.reset();
    vitalMax = 0;
    vital = 0;
    mutekiTimer = 0;
    objFlag2.set(ObjFlag2::OwnLights);
    return true;
}

bool cGameObj::isClip() {
    return emFlag.has(EmFlag::Clipped | EmFlag::ClippedThisFrame) || cModel::isClip();
}

void cGameObj::setSuspend(bool suspend) {
    cObj::setSuspend(suspend);
    emFlag.set(EmFlag::Suspended, suspend);
}

void cGameObj::setPos(const cVec& position) {
    prevPos.setXYZ(position);
    pos->setXYZ(position);
}
