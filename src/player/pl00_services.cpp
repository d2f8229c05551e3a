// How the cameras, the scenario, room modules and the sub-screens look at the hero and steer him.
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "player/pl01.h"
#include "player/pl03.h"
#include "render/camera/cam_manager.h"
#include "roomobj/om_weapon.h"
#include "sound/snd.h"

namespace {

void refitPaper(cOmWeapon* paper) {
    if (paper) {
        paper->calcParentPos();
        paper->calcParts();
    }
}

// Ends whatever he is doing and shows him standing in this very frame.
void standAtOnce(pl00& hero) {
    hero.clearMotionCam();
    hero.clearActBtnUnit();
    hero.start(PlAction::Stand);
    hero.poseAtOnce(PlMotion::Stand);
    // The paper is placed again after the pose is set, so that it is worked out from the standing
    // pose and not from the one he just left.
    refitPaper(hero.paperObj);
}

}  // namespace

bool pl00::ckAtkActBtnEnable() const {
    return !heldObject && vital > 0 && !ckBusy() && !g_EmManage.CkPlCatched() && plFlag.has(PlFlag::PromptsAllowed);
}

// Low means either that the flag says so or that the root part is less than 0.8 above his
// position. With the position at height 2, a root at 2.7 counts as low and one at 2.9 does not.
// Without a root part only the flag decides.
bool pl00::ckLowPose() const {
    const cParts* root = getPart(PlPart::Root);
    return plFlag.has(PlFlag::LowPose) || (root && root->pos->y < pos->y + 0.8f);
}

void pl00::reset() {
    standAtOnce(*this);
    plFlag.clear(PlFlag::HeatMode);
    plFlag.set(PlFlag::NormalAura);
    // Heat mode is kept both in plFlag and in g_HeatSys, so the two have to be switched off
    // together.
    g_HeatSys.SetHeatMode(false);
    lockTarget = nullptr;
}

// Only prepares the jump: runNormalAction later sends PlAction::Jump to actJump, with the angle
// waiting in scriptParam.
void pl00::setJump(f32 angle) {
    scriptParam = angle;
    start(PlAction::Jump);
}

// Uses the same two fields and the same handler, actScriptedPose, as lookCliff, so the later of
// two calls replaces the point and angle of the earlier.
void pl00::setIgnition(const cVec& point, f32 angle) {
    lookTarget = point;
    scriptParam = angle;
    start(PlAction::Ignition);
}

void pl00::lookCliff(const cVec& point, f32 angle) {
    lookTarget = point;
    scriptParam = angle;
    start(PlAction::LookCliff);
}

void pl00::setPowerUp() {
    // A repeated call puts the timer back to 600 and does not add to what is left.
    powerUpTimer = 600;
    playEffect(PlEffect::PowerUp, PlEffectKey::PowerUp);
}

void pl00::SubscreenMode(bool on) {
    seqMute = on;
    if (on) {
        enterMode(PlMode::SubScreen);
        mutekiTimer = 5;
    } else {
        // Unlike leaving the cannon game, this does not go through reset, so heat mode and the
        // lock target outlast a visit to the sub-screen.
        standAtOnce(*this);
    }
}

void pl00::SubscreenMotSet(PL_SKILL skill) {
    setSkillMotion(skill, true);
    enterMode(PlMode::SubScreen);
    step = SubScreenStep::StartPreview;
}

void pl00::CannonGameMode(bool on) {
    if (on) {
        enterMode(PlMode::Cannon);
        mutekiTimer = 5;
    } else {
        reset();
    }
}

void pl00::SetCannonReflect(u8 variant) {
    enterMode(PlMode::Cannon, {}, variant);
    step = CannonStep::StartReflect;
}

void pl00::SetCannonDamage() {
    if (vital <= 0) {
        return;
    }
    playHurtEffect();
    playSe(CoreSe::HeavyHit);
    // The loss is a fixed 10 and the result stops at zero: 25 becomes 15 and he flinches, while 8
    // becomes 0 and he dies. The test at the top keeps a second hit from starting the death again.
    vital = static_cast<s16>(std::max(vital - 10, 0));
    if (vital == 0) {
        start(PlDeathAction::KnockedDown, 1);
    } else {
        enterMode(PlMode::Cannon);
        step = CannonStep::StartFlinch;
    }
}

void pl00::setMotionCam() {
    CamManager.setPartsCamera();
    CamManager.partsCamera.SetParts(this, getPart(PlPart::CameraEye), getPart(PlPart::CameraTarget));
    plFlag.set(PlFlag::MotionCam);
}

void pl00::clearMotionCam(bool keep, bool force) {
    // The flag is taken and not just read, so a second plain call finds it gone and leaves the
    // player camera alone.
    if (force || plFlag.take(PlFlag::MotionCam)) {
        CamManager.plCamera.setCamUpdate(keep);
        CamManager.setPlCamera();
    }
}

void pl00::changePl03(bool handOver) {
    constexpr eEffId kPuffEffect = 11;
    constexpr s16 kPuffSound = 209;
    SetEffectPos(EnemyEffectType(0x52), kPuffEffect, nullptr, *pos);
    mutekiTimer = 15;
    Snd.SeCall(eSeBlk::Room, kPuffSound, *this);
    setVibration(Vibration::Light);

    pl03* second = g_EmManage.secondPlayer;
    if (!handOver) {
        setOutOfPlay(false);
        plFlag.clear(PlFlag::HandOverPose);
        // reset leaves him in Stand, so the HandOver action, its step and its pose have to come
        // after it.
        reset();
        start(PlAction::HandOver);
        step = HandOverStep::StartReturn;
        poseAtOnce(PlMotion::TakeBack);
    } else if (second) {
        plFlag.clear(PlFlag::HandOverPose);
        clearMotionCam();
        clearActBtnUnit();
        objFlag.set(ObjFlag::Hidden);
        second->mutekiTimer = 15;
    }
    if (second) {
        // Comes last in both directions, because setControl copies the hero's place and turn to
        // the second player. Without a second player a hand-over ends after the puff, the sound
        // and the vibration, and the hero stays in play.
        second->setControl(handOver);
    }
}
