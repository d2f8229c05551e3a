/*
 * Keeps a fire's state, effect and sound in step as it is lit and put out. setFire() and
 * clearFire() do the switching at once and choose the step from which modeBurning() goes on at the
 * next update. That handler plays the burning motion and counts `fireWait` down in whatever step
 * it is.
 */
#include "roomobj/scenery/fire_source.h"

#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "object/model/mesh.h"
#include "object/motion/motion.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

cOmbb::cOmbb() {
    className = "cOmbb";
}

cOmbb::~cOmbb() {
    killFireEffects();
    if (fireSe != 0) {
        Snd.SeStop(std::exchange(fireSe, 0));
    }
}

bool cOmbb::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    fireOn = 0;
    fireBomb = 0;
    objFlag.set(ObjFlag::NeverClipped);
    g_EmManage.EntryFireObj(this);
    if (MESH_WORK* spark = getMeshPtr(kSparkMesh)) {
        spark->setDisplay(false);
    }
    fireSe = 0;
    return true;
}

void cOmbb::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOmbb>(*this, mode, kModes);
    calcParts();
    prevPos.setXYZ(*pos);
    oldRot.setXYZ(rot);
}

u32 cOmbb::setFire() {
    // Lighting a burning fire again would overwrite `fireSe`, and the first sound could no longer
    // be stopped.
    if (fireOn == 1) {
        return fireOn;
    }
    setAction(Mode::Burning, 0, Step::Light);
    killFireEffects();
    SetEffect(eEffDataType::Room, kBurnEffect, this, nullptr, kEffectKey, this);
    fireSe = Snd.SeCall(eSeBlk::Room, kBurnSe, *this);
    fireOn = 1;
    return fireSe;
}

void cOmbb::clearFire() {
    // Both effects use the same key, so the old one is erased first; the other way round would
    // erase the new one too.
    killFireEffects();
    SetEffect(eEffDataType::Room, kPutOutEffect, this, nullptr, kEffectKey, this);
    if (fireSe != 0) {
        Snd.SeStop(std::exchange(fireSe, 0));
    }
    Snd.SeCall(eSeBlk::Room, kPutOutSe, *this);
    fireWait = kPutOutWait(CoreSave.getGameLevel());
    fireOn = 0;
    setAction(Mode::Burning, 0, Step::PutOut);
}

void cOmbb::setFireWait() {
    fireWait = kClaimWait(CoreSave.getGameLevel());
}

cVec cOmbb::getFirePos() const {
    if (partsCount > 0) {
        return getPart(0)->worldMatrix[3];
    }
    return *pos;
}

void cOmbb::killFireEffects() {
    KillEffect(this, kEffectKey, eEspEraseMode::Both);
}

void cOmbb::modeBurning() {
    const f32 rate = GimmickRate();
    if (fireWait > 0) {
        // Counted by rate: 450 lasts 450 updates at rate 1 and 900 at 0.5. It may end a little
        // below zero, so it is tested as above zero.
        fireWait -= rate;
    }
    SetMotionStep(this, rate);
    switch (step.as<Step>()) {
        case Step::Start:
            playMotion(MotionWords(kMotionWord, kSequenceWord));
            // Moved once here, since the unlit step does not advance the motion.
            moveMotion(this);
            motionPlayFlag.set(MotionFlag::NoLoop);
            step = Step::Unlit;
            break;
        case Step::Unlit: break;
        // Lighting does not restart the motion, so a fire put out halfway goes on from there when
        // lit again.
        case Step::Light: step = Step::Burn; [[fallthrough]];
        case Step::Burn:
            motionPlayFlag.set(MotionFlag::NoLoop);
            if (advanceMotionInPlace()) {
                fireBomb = 1;
            }
            break;
        case Step::PutOut: step = Step::Out; break;
        case Step::Out: break;
    }
}

void cOmbb::modeRemove() {
    killFireEffects();
    dieCommon();
}
