// The hero's set-up and his frame update.
#include "player/pl00.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "object/model/shadow.h"
#include "platform/kernel/log.h"
#include "player/heat.h"
#include "player/pl01.h"
#include "roomobj/om_throw.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "ui/cockpit/cockpit.h"

namespace {

// Every flag that is not raised anew in each frame.
constexpr auto kLastingFlags = Flags<PlFlag>::fromWord(0xfe000076);

// Running and heat do not blow these two costumes about.
constexpr s32 kStiffCostumePair = 2;

// How far the body is lowered on a slope, smoothed over the frames.
f32 slopeSink = 0;

// Stages 0 and 1 give 1.0 and stage 8 gives 2.4; a number past the table falls back to 1.0 rather
// than reading beyond it.
f32 attackRateOfStage(u32 stage) {
    constexpr f32 kRates[] = {1.0f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f};
    return stage < std::size(kRates) ? kRates[stage] : 1.0f;
}

u32 effectiveStage() {
    // In an arena battle or the extra game the enemy manager's stage sets his attack rate,
    // whatever room he is in.
    return CoreSave.ckArenaBattle() || g_Sce->extraGame ? g_EmManage.appearStage : StageOf(Sys.currentRoom);
}

}  // namespace

bool pl00::Initialize() {
    cPlBase::Initialize();
    setUpModel();
    CreateHumanBody(*this);
    vitalMax = static_cast<s16>(CoreSave.getVitalMax());
    vital = static_cast<s16>(std::min<s32>(CoreSave.getVital(), vitalMax));
    setUpDamage();
    setUpCostumeMeshes();

    plFlag.set(PlFlag::NormalAura);
    motionRateSave = playSpeed;
    gravity = kHumanGravity;
    poseAtOnce({PlMotion::Stand.motion, PlMotion::Stand.motion});

    g_HeatSys.SetHeatMode(false);
    skillNo = prevSkill = kNoSkill;
    // With all three equal, the first moveDelta is his real movement instead of a leap from a
    // stale position.
    prevPos = prevPos2 = *pos;
    if (CoreSave.ckPaper()) {
        setPaper();
    }
    atkRate = attackRateOfStage(StageOf(Sys.currentRoom));
    return true;
}

void pl00::setUpModel() {
    // The first texture set found wins: TM3, then T3L, then T32. The last argument of setupModel
    // is true only when T3L supplied them.
    const Bytes pack = SearchData(motionPack, "TM3");
    const Bytes list = pack ? Bytes() : SearchData(motionPack, "T3L");
    const Bytes textures = pack ? pack : list ? list : SearchData(motionPack, "T32");
    if (!setupModel(SearchData(motionPack, "MD"), textures, false, static_cast<bool>(list))) {
        platform::logBadData(motionPack, "hero model");
    }
    Sys.player = this;
    objFlag2.set(ObjFlag2::OwnLights);

    auto* costume = dynamic_cast<pl01*>(CreateObj(pl01::kObjId));
    // If the costume cannot be made or set up, costumePart is not assigned here, which is why
    // setPos tests it before use.
    if (costume && costume->Initialize()) {
        costume->SetParent(this, PlPart::CostumeAnchor);
        costumePart = costume;
    }

    setRotationOrder(RotOrder::ZXY);
    KageInit(&kageWork, HUMAN_SHADOWLIST);
    if (cParts* eye = getPart(PlPart::CameraEye)) {
        eye->partsFlag.set(PartsFlag::NoMirrorRotation | PartsFlag::NoPoseBlend);
    }
    if (cParts* target = getPart(PlPart::CameraTarget)) {
        target->partsFlag.set(PartsFlag::NoMirrorRotation2 | PartsFlag::NoPoseBlend);
    }
}

void pl00::move() {
    // A stop or a hit stop skips the whole frame: the timers stand still, and neither position nor
    // life is written back.
    if (Sys.objFlags.has(StopFlag::Hero) || g_DmgManage.CkHitStop()) {
        return;
    }
    readSticks();
    countDownTimers();
    atkRate = attackRateOfStage(effectiveStage());
    readButtons();
    checkLockTarget(false);
    searchEnemyInSight();
    stickTurnRate = steerMode == kSteerToStick ? 0.7f : 0.88f;
    updateHeatAndAura();
    // Runs before the flags are cleared, so it still sees those that the last frame's action
    // raised.
    receiveDamage();

    plFlag = plFlag & kLastingFlags;
    // Solid body and clipping go back to normal before runMode, so a state that wants otherwise
    // has to say so in each frame, as holdCommonFrame does.
    g_CollSolidManage.SetActive(this, true);
    objFlag.clear(ObjFlag::NeverClipped);
    resetAtkCollision();
    powerScale = 1;
    runMode();

    if (g_HeatSys.heatMode) {
        mutekiTimer = 5;
    }
    if (dmgTake) {
        // The last sphere always stays on.
        for (const s32 sphere : std::span(takeColl).first(3)) {
            dmgTake->SetDamageCollActive(sphere, takeOffTimer <= 0);
        }
    }
    updateStars();
    updateMeshes();
    g_CollSolidManage.ChkHit(this);
    // The order matters: this call finds the groundNormal that fitToGround reads, and fitToGround
    // lowers the root before calcPose builds the pose from it.
    moveAgainstLevel();
    SetSeqEffect();
    fitToGround();
    calcPose();
    fadeNearCamera();

    moveDelta = *pos - prevPos;
    prevPos2 = prevPos;
    prevPos = *pos;
    clearTargetMark();

    CoreSave.updateVitalMax();
    vitalMax = static_cast<s16>(CoreSave.getVitalMax());
    CoreSave.setVital(vital);
    g_HeatSys.SetHeatGageMax();
    if ((heldWeapon || heldObject) && Cockpit) {
        Cockpit->printData.captionWanted = true;
    }
    if (CoreSave.getCostumeNo() / 2 == kStiffCostumePair) {
        frameScratch = 0;
    }
}

void pl00::countDownTimers() {
    countDown(staggerTimer);
    if (staggerTimer == 0) {
        staggerPoint = 0;
    }
    for (s8* frames : {&bufSquare, &bufTriangle, &bufCross, &bufR1, &bufCircle, &bufDecide, &dashTap, &dashTapWindow,
                       &waitA, &waitB, &waitC, &takeOffTimer}) {
        countDown(*frames);
    }
    countDown(areaHitWait);
    countDown(lockTimer);
    countDown(nearMissWindow);
    countDown(hurtOffTimer);
    frameScratch = 0;
    if (countDown(powerUpTimer) && powerUpTimer == 0) {
        endEffect(PlEffectKey::PowerUp);
    }
}

void pl00::moveAgainstLevel() {
    if (!plFlag.has(PlFlag::HandOverPose | PlFlag::FixedPose)) {
        Flags<SurfaceKind> passes = SurfaceKind::HeroPasses;
        // During an event pose he also passes through barriers and vaultable walls.
        passes.set(SurfaceKind::Barrier | SurfaceKind::Vaultable, ckEventPose());
        StopAtWalls(*this, passes);
    }

    groundNormal = V0101;
    groundMaterial = 0;
    // The sub-screens' preview stands him at the room's origin, where there may be no floor, or a floor above him.
    if (ckEventPose() || mode == PlMode::SubScreen) {
        return;
    }
    constexpr f32 kStepDown = 0.4f;
    cVec ground;
    AK_HIT_INFO* floor = nullptr;
    const bool found = ChkCollScrGround(*this, 20, &ground, &groundNormal, &floor);
    if (floor) {
        groundMaterial = base::toNumber(floor->material);
    }
    // While he is not falling he is set on the floor if it lies less than 0.4 below him, or above
    // him: a step of 0.3 is taken at once, while at an edge of 0.5 he starts to fall. Once
    // fallSpeed is not 0, only passing below the ground ends the fall.
    if (found && fallSpeed == 0 && pos->y - ground.y < kStepDown) {
        pos->y = ground.y;
        return;
    }
    fallSpeed -= gravity;
    pos->y += fallSpeed;
    if (found && pos->y < ground.y) {
        pos->y = ground.y;
        fallSpeed = 0;
    }
}

void pl00::fitToGround() {
    ikFlag.set(IkFlag::Off, inWindow(PlWindow::Airborne | PlWindow::NoFootFit) || ckEventPose());
    ikFlag.set(IkFlag::SnapToFloor, plFlag.has(PlFlag::SnapFeet));

    // On a slope the lower foot could not reach the ground from his full height.
    cParts* root = getPart(PlPart::Root);
    if (!root) {
        return;
    }
    groundNormal = VecUnit(groundNormal);
    const bool offHisFeet = inWindow(PlWindow::Airborne | PlWindow::Lying) || mode == PlMode::Death;
    // A flat floor has a normal.y of 1 and gives 0; 0.95 gives 0.03, and from 0.9 down the cap of
    // 0.06 holds. The next line goes only 15% of the way per frame, so the body does not jump
    // where the slope changes.
    const f32 sink = offHisFeet ? 0 : std::min((1 - groundNormal.y) * 0.6f, 0.06f);
    slopeSink = std::max(0.85f * slopeSink + 0.15f * sink, 0.0f);
    root->localPos->y -= slopeSink;
}

bool pl00::isClip() {
    return Sys.objFlags2.has(HideFlag::Hero) || cGameObj::isClip();
}

void pl00::Trans_Extra() {
    KageDraw();
}

void pl00::setSuspend(bool suspend) {
    cGameObj::setSuspend(suspend);
    for (cObj* companion : std::initializer_list<cObj*>{Sys.jacket, heldWeapon, heldObject, paperObj}) {
        if (companion) {
            companion->setSuspend(suspend);
        }
    }
}

void pl00::setPos(const cVec& position) {
    cGameObj::setPos(position);
    // The matrix is moved at once too, so that code reading it before the next calcPose finds him
    // at the new place, and the costume is flagged to reseat because he did not walk there.
    MtxSetTransVec(worldMatrix, position);
    if (costumePart) {
        costumePart->swingFlag.set(SwingFlag::Reseat);
    }
}

void pl00::enterMode(PlMode next, StateByte nextAction, StateByte variant) {
    mode = next;
    action = nextAction;
    // The step goes back to Start, so the new routine begins at its first step; the variant
    // reaches it through subStep.
    step = PlStep::Start;
    subStep = variant;
}
