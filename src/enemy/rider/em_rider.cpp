/*
 * Carries a rider from set-up to release. `Initialize` builds the model, a first pose and a
 * collision body that is switched off; `setParentPart` hangs the root on an owner's part. After
 * that `move` sets the speed, runs the current action, follows the owner and computes the pose,
 * calling the subclass hooks between these steps. Actions advance through the step counter, which
 * the setters choose and `runStages` reads.
 */
#include "enemy/rider/em_rider.h"

#include "collision/body/solid_manage.h"
#include "core/package.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/roster_body.h"
#include "player/pl00.h"
#include "render/light/world_light.h"
#include "sound/snd.h"

cEmRider::~cEmRider() {
    killMotionEffect();
}

bool cEmRider::Initialize() {
    kind = objId;
    SetSeqSEBase(this, 0);
    const Bytes textures = SearchData(motionPack, "TM3");
    if (!textures || !setupModel(SearchData(motionPack, "MD"), textures)) {
        return false;
    }
    cEmBase::initEm({.setNo = kNoSetNo}, nullptr);
    setAction(EmMode::Normal, 0);
    parent = nullptr;
    parentPartNo = 0;
    playMotion(firstMotion());
    advanceMotionInPlace();
    calcPose();
    noLifeGauge = true;
    g_CollSolidManage.SetActive(this, false);
    setRotationOrder(RotOrder::ZXY);
    vital = vitalMax = 1;
    g_CollSolidManage.CreateUnit(this, cCollisionSolidManage::ePRIORITY::Fighter, 0.2f);
    g_CollSolidManage.CreateSphere(this, worldMatrix, {0, 0.5f, 0}, 0.5f);
    g_CollSolidManage.SetActive(this, false);
    setUpMore();
    raderType = -1;
    notCombatant = true;
    return true;
}

bool cEmRider::isClip() {
    return RosterIsClip(*this);
}

void cEmRider::Release() {
    g_CollSolidManage.ReleaseUnit(this);
}

void cEmRider::setParentPart(cEm00* owner, s32 part, const cVec& offsetPos, const cVec& offsetRot) {
    cParts* carrier = owner ? owner->getPart(part) : nullptr;
    // A refused link returns before any field changes, so an earlier owner, offset and scale stay
    // in force.
    if (!carrier || !HangRootOn(*this, *carrier, offsetPos, offsetRot)) {
        return;
    }
    parent = owner;
    parentPartNo = part;
    parentOfsPos = offsetPos;
    parentOfsRot = offsetRot;
    scale = owner->scale;
    onAttached();
}

void cEmRider::followParentPart() {
    // The owner is gone, and the root still points at one of its parts. `move` computes the pose
    // right after this call, so the link has to be cut first.
    if (parent.expired()) {
        TakeRootDown(*this);
        parent = nullptr;
    }
    if (parent) {
        FollowOwnerPart(*this, *parent, parentPartNo, parentOfsPos);
        emFlag.set(EmFlag::Clipped, parent->emFlag.has(EmFlag::Clipped));  // taken away with his bearer
    }
}

f32 cEmRider::ownSpeed() const {
    return parent ? parent->playSpeed : g_EmManage.GetSpeedRate();
}

void cEmRider::move() {
    if (Sys.objFlags.has(StopFlag::Enemies)) {
        return;
    }
    playSpeed = ownSpeed();
    SetMotionStep(this, playSpeed);
    plDist2 = Sys.player ? kelVu0MagnitudeSqXZ(*pos, *Sys.player->pos) : base::kFloatLimit;
    beforeActions();
    if (mode == EmMode::Normal) {
        act();
    }
    SetSeqEffect();
    afterActions();
    followParentPart();
    calcPose();
    afterParts();
    g_CollSolidManage.SetActive(this, false);
    prevPos = *pos;
}

void cEmRider::runStages(const RiderAction& row, bool mirror) {
    stageStarted_ = stageEnded_ = false;
    // Two steps make a stage: steps 0 and 1 are stage 0, steps 2 and 3 stage 1. With three stages,
    // step 6 gives index 3 and the rider goes idle.
    const u32 index = step.number() / 2;
    if (index >= row.stageCount) {
        goIdle();
        return;
    }
    const RiderStage& now = row.stages[index];
    if (step.number() % 2 == 0) {
        const Flags<MotionFlag> flags = mirror ? Flags<MotionFlag>(MotionFlag::Mirror) : Flags<MotionFlag>();
        playMotion(now.bySubStep[std::min<u32>(subStep.number(), now.bySubStep.size() - 1)],
                   {.blend = now.blend, .flags = flags});
        // An action entered at a later stage, such as step 2, starts without the sound.
        if (index == 0 && row.startSound >= 0) {
            playSound(row.startSound);
        }
        // The step turns odd at once, so the motion is not restarted in the next update; it
        // already advances in this one.
        ++step;
        stageStarted_ = true;
    }
    if (!advanceMotionInPlace()) {
        return;
    }
    stageEnded_ = true;
    const bool ownerLives = parent && parent->vital > 0;
    if (now.end == RiderEnd::Idle || (now.end == RiderEnd::IdleIfOwnerLives && ownerLives)) {
        goIdle();
    }
}

void cEmRider::playSound(s16 number) {
    Snd.SeCall(eSeBlk::Enemy, number, *this);
}

void cEmRider::setUpGlow() {
    objFlag.set(ObjFlag::NeverClipped);
    drawDistance = 6000;
    category.clear(ObjCategory::Enemy);
    World_light_work.Init_SatanLight(this);
    texPhase = 0;
}

void cEmRider::pulseTexture() {
    constexpr f32 kStep = 10 * 0.0174533f;
    const f32 rate = (2 + kelVu0Sin(texPhase)) * playSpeed;
    // The phase moves ten degrees per update at speed 1, a full pulse in 36 updates, while the
    // scroll rate swings between 1 and 3 times the speed.
    texPhase = Adjust_theta(texPhase + kStep * playSpeed);
    ScrollTexture(rate);
}
