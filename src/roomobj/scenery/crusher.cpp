/*
 * Drives a trolley and its hanging head through idle, active and destroyed modes. While active,
 * hunt() moves the trolley by writing its world matrix, and attack() moves the head and then goes
 * back to the action named in `resumeAction`, which must therefore be set before an attack begins.
 * checkDamage() runs after the action in the same update and can switch to destroyed(), which
 * throws the pieces and ends in Idle. Hunting, attacking and wrecking share one `timer`, so a step
 * loads it before the next one counts it down.
 */
#include "roomobj/scenery/crusher.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/shape/collision_unit.h"
#include "core/objects/player_place.h"
#include "core/package.h"
#include "core/random.h"
#include "effect/effect.h"
#include "effect/esp_sys.h"
#include "enemy/em_manage.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/scenery/hurt_shapes.h"
#include "sound/snd.h"

namespace {

constexpr u32 kRails = 0;
constexpr u32 kHeadLayer = 2;
constexpr u32 kWreckLayer = 66;
constexpr u32 kEffectEntry = 2;  // the pack's third entry
constexpr eEffId kBoundEffect = 1;
constexpr eEffId kImpactEffect = 1;
constexpr eEffId kWreckEffect = 2;
constexpr f32 kSolidShare = 0.3f;
constexpr cVec kSolidOffset{0, 1.0f, 0, 0};
constexpr f32 kSolidRadius = 1.4f;

// Towards `to` on one axis: at full speed from afar, at a quarter near, not at all once close.
f32 approach(f32 from, f32 to, f32 speed) {
    const f32 gap = to - from;
    const f32 gap2 = gap * gap;
    // The squared gap is compared, so no root is needed. At speed 0.06 a gap of 1 moves 0.06, a
    // gap of 0.6 (squared 0.36) moves 0.015, and a gap of 0.4 (squared 0.16) moves nothing.
    // Stopping short keeps the trolley from jittering around its target.
    const f32 step = gap2 > cOm1f::kNear2 ? speed : gap2 > cOm1f::kClose2 ? speed * 0.25f : 0;
    return from + (gap > 0 ? step : -step);
}

}  // namespace

cOm1f::cOm1f() {
    className = "cOm1f";
}

cOm1f::~cOm1f() {
    g_DmgManage.ReleaseDamageTake(std::exchange(dmgTake, nullptr));
    g_DmgManage.ReleaseDamageGive(std::exchange(blow, nullptr));
    EspSys.effDataRelease(kEffectType);
}

bool cOm1f::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    const cParts* head = getPart(kHead);
    // A model without the head part gets no blow, no hurt shape and no solid body. `blow` and
    // `dmgTake` then stay null, which is why the later methods test them.
    if (head) {
        blow = g_DmgManage.CreateDamageGive(DMG_KIND::Object, this);
        blowShape = blow->AddDamageCollRectbox(head->worldMatrix, {0, 0, 0, 0}, {0, 0, 0, 0}, kBlowBox);
        blow->attackKind = kBlowKind;
        blow->damage = kBlowAmount;
        blow->flags.set(DamageFlag::ThroughWalls);
        // The blow stays off until attack() opens it for the drop; otherwise the waiting head
        // would already hurt on touch.
        blow->SetDamageCollActive(false);

        dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Object);
        hurtShape = dmgTake->AddDamageCollRectbox(head->worldMatrix, {0, 0, 0, 0}, {0, 0, 0, 0}, kHurtBox);

        g_CollSolidManage.CreateUnit(this, cCollisionSolidManageUnit::ePRIORITY::Fixed, kSolidShare);
        g_CollSolidManage.CreateSphere(this, head->worldMatrix, kSolidOffset, kSolidRadius);
    }
    vital = kVital;
    vitalMax = kVital;
    setMeshDispFromLayer(kWreckLayer, false);
    HoldPieceParts(*this, kFirstPiece, kPieceEnd, true);
    omAttr.clear(OmAttr::OM_AT_KEEP_MOVING);
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC | OmAttr::OM_AT_LOCKABLE | OmAttr::AlwaysVisible | OmAttr::Searchable);
    objFlag.set(ObjFlag::NeverClipped);
    changeSetType(Hunting);
    if (const Bytes block = PackageEntry(motionPack, kEffectEntry)) {
        EspSys.effDataRegist(kEffectType, block);
    }
    SetEffect(eEffDataType::Room, kBoundEffect, this, nullptr, kBoundEffectKey, this);
    // Nothing moves until setStart() leaves Idle.
    setAction(Mode::Idle, 0);
    return true;
}

// ---- Controls for the room modules

void cOm1f::changeSetType(eSetType type) {
    const bool hasTrolley = partsCount > 1;
    if (hasTrolley) {
        // The trolley is released for one calcParts() so that its matrix is worked out from the
        // model again. For Hunting it is then held once more, because hunt() writes that matrix
        // directly and a recalculation would overwrite the travel.
        HoldPieceParts(*this, kTrolley, kTrolley + 1, false);
        calcParts();
    }
    if (type == Hunting) {
        setMeshDispFromLayer(kRails, true);
        setType = Hunting;
        if (hasTrolley) {
            HoldPieceParts(*this, kTrolley, kTrolley + 1, true);
        }
    } else if (type == Fixed) {
        setMeshDispFromLayer(kRails, false);
        setType = Fixed;
    }
}

void cOm1f::setStart() {
    // Reads `setType` once, so a later changeSetType() does not change the action already running.
    setAction(Mode::Active, setType == Fixed ? ActiveAction::Stand : ActiveAction::Hunt);
}

// Until this is called all four bounds are 0, and hunt() would clamp the trolley to x 0 and z 0.
void cOm1f::setMoveRange(float xMin, float xMax, float zMin, float zMax) {
    rangeXMin = xMin;
    rangeXMax = xMax;
    rangeZMin = zMin;
    rangeZMax = zMax;
}

void cOm1f::setHomePos(const cVec& position) {
    homePos.setXYZ(position);
}

// ---- Moving

void cOm1f::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Idle: break;
        case Mode::Active: active(); break;
        case Mode::Destroyed: destroyed(); break;
        case Mode::Gone: dieCommon(); break;
    }
    g_CollSolidManage.ChkHit(this);
    moveCommon();
}

void cOm1f::active() {
    switch (action.as<ActiveAction>()) {
        case ActiveAction::Hunt: hunt(); break;
        case ActiveAction::Stand:
            // Standing lasts one update: it names itself as the action to resume and attacks, so a
            // fixed crusher strikes again and again whether or not the hero is near.
            resumeAction = base::toNumber(ActiveAction::Stand);
            setAction(Mode::Active, ActiveAction::Attack);
            break;
        case ActiveAction::Attack: attack(); break;
    }
    if (mode == Mode::Active) {
        checkDamage();
    }
}

void cOm1f::hunt() {
    cParts* trolley = getPart(kTrolley);
    if (!trolley) {
        return;
    }
    const f32 speed = g_EmManage.GetSpeedRate() * kHuntSpeed;
    cVec p = trolley->worldMatrix[3];
    // The home position is the target unless the hero is within the rectangle widened by the
    // margin. With x bounds 0 and 10, a hero at 10.8 is still hunted, though the clamp below stops
    // the trolley at 10.
    cVec target = homePos;
    if (const pl00* hero = Getplayer()) {
        const cVec& at = *hero->pos;
        const bool outside = at.x < rangeXMin - kRangeMargin || at.x > rangeXMax + kRangeMargin ||
                             at.z < rangeZMin - kRangeMargin || at.z > rangeZMax + kRangeMargin;
        if (!outside) {
            target = at;
        }
    }
    switch (step.as<HuntStep>()) {
        case HuntStep::Start:
            if (loopSe == 0) {
                loopSe = Snd.SeCall(eSeBlk::Room, kLoopSe, *this, nullptr, trolley);
            }
            timer = kHuntStartFrames;
            step = HuntStep::Wait;
            break;
        case HuntStep::Wait:
            // The test is for below zero, so a timer of 30 waits 31 updates.
            if (--timer < 0) {
                timer = kHuntFrames;
                step = HuntStep::Chase;
            }
            break;
        case HuntStep::Chase: {
            p.x = approach(p.x, target.x, speed);
            p.z = approach(p.z, target.z, speed);
            const bool over = kelVu0MagnitudeSqXZ(p, target) < kNear2;
            // Reaching the target, home included, starts an attack. The timer starts one too, so a
            // hero standing beyond the reach of the clamped trolley cannot keep it chasing without
            // end.
            if (over || --timer < 0) {
                resumeAction = base::toNumber(ActiveAction::Hunt);
                setAction(Mode::Active, ActiveAction::Attack);
            }
            break;
        }
    }
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires:
    // bounds given as 5 and 2 pin the trolley at 5.
    p.x = std::clamp(p.x, rangeXMin, std::max(rangeXMin, rangeXMax));
    p.z = std::clamp(p.z, rangeZMin, std::max(rangeZMin, rangeZMax));
    trolley->worldMatrix[3].setXYZ(p);
    // The object itself follows in z only; the travel in x is held in the trolley's matrix alone.
    pos->z = p.z;
}

void cOm1f::attack() {
    cParts* head = getPart(kHead);
    if (!head) {
        setAction(Mode::Active, resumeAction);
        return;
    }
    const cParts* trolley = getPart(kTrolley);
    switch (step.as<AttackStep>()) {
        case AttackStep::Start:
            // The rest height is read before shaking starts. Each shake is an offset from this
            // value, not from the last height, so the offsets cannot add up and make the head
            // drift.
            headRestHeight = head->localPos->y;
            timer = kShakeFrames;
            headDown = 0;
            step = AttackStep::Shake;
            break;
        case AttackStep::Shake:
            head->localPos->y = headRestHeight + fRand1_1() * kShake;
            if (--timer < 0) {
                // The exact height is restored before `mover` is set up, so the drop does not
                // start from a shaken position.
                head->localPos->y = headRestHeight;
                if (blow) {
                    blow->SetDamageCollFlashActive(true, kBlowFrames);
                }
                mover.initMove1_pos(this, kHead, kDropKind, kDrop, kDropShare, 0);
                headDown = 1;
                step = AttackStep::Drop;
            }
            break;
        case AttackStep::Drop:
            if (!mover.move()) {
                SetEffect(kEffectType, kImpactEffect, this);
                Snd.SeCall(eSeBlk::Room, kImpactSe, *this, nullptr, const_cast<cParts*>(trolley));
                timer = kRestFrames;
                step = AttackStep::Rest;
            }
            break;
        case AttackStep::Rest:
            if (--timer < 0) {
                // The lift runs the drop's own movement backwards with a new duration, so `mover`
                // must not be set up again between Drop and here.
                mover.duration = kLiftDuration;
                mover.setReverse(true);
                Snd.SeCall(eSeBlk::Room, kLiftSe, *this, nullptr, const_cast<cParts*>(trolley));
                step = AttackStep::Lift;
            }
            break;
        case AttackStep::Lift:
            if (!mover.move()) {
                headDown = 0;
                step = AttackStep::Back;
            }
            break;
        case AttackStep::Back: setAction(Mode::Active, resumeAction); break;
    }
    // True from the update that starts the drop until the lift has finished, so the prompt also
    // covers the rest on the floor.
    if (headDown == 1) {
        setActBtn(kPromptRange);
    }
}

void cOm1f::checkDamage() {
    const pl00* hero = Getplayer();
    // In heat mode, contact between the blow and the hero destroys the crusher at once, whatever
    // `vital` is left. It is tested before ordinary damage, and the return prevents a second
    // destroy() in the same update.
    if (hero && g_HeatSys.heatMode && blow && blow->CkHitObj(hero)) {
        destroy();
        return;
    }
    if (dmgTake && cOmBase::checkDamage(dmgTake)) {
        if (vital <= 0) {
            destroy();
            return;
        }
        Snd.SeCall(eSeBlk::Room, kHitSe, *this, nullptr, getPart(kTrolley));
        blinkTimer = kBlinkFrames;
    }
    if (blinkTimer > 0) {
        --blinkTimer;
        // From 8 the counter gives 7, 6, 5 and so on: red at 6, 4 and 2, plain at the odd values.
        // At 0 the colour is plain as well, so a blink cannot leave the head red.
        const bool red = blinkTimer > 0 && blinkTimer % 2 == 0;
        setMeshColorFromLayer(kHeadLayer, 1, red ? 0 : 1, red ? 0 : 1);
    }
}

// Only marks the state; the effects, item and pieces come from destroyed() on the next update.
void cOm1f::destroy() {
    omStatus.set(OmStatus::OM_ST_BREAKING);
    setAction(Mode::Destroyed, DestroyedAction::Start);
}

void cOm1f::burst() {
    if (blow) {
        blow->SetDamageCollActive(false);
    }
    if (dmgTake) {
        dmgTake->SetDamageCollActive(false);
    }
    setMeshDispFromLayer(kHeadLayer, false);
    setMeshDispFromLayer(kWreckLayer, true);
    setMeshFadeFromLayer(kHeadLayer, false);
    setMeshFadeFromLayer(kWreckLayer, false);
    objFlag.set(ObjFlag::NeverClipped);
    // The piece parts were held since Initialize(), so they are recalculated before the launch to
    // start from where the object is now.
    RecalcPieceParts(*this, kFirstPiece, kPieceEnd);
    // Pieces fly along the last hit, scaled down, with a lift of 0.1: a `hitVec` of (10, 0, 0)
    // gives (0.1, 0.1, 0) before the random spread.
    const PieceLaunch launch{.speed = hitVec * kPieceShare + cVec{0, 0.1f, 0},
                             .spin = {0, 0, 0},
                             .speedSpread = {kPieceSpread, kPieceSpread, kPieceSpread},
                             .spinSpread = 0.1f};
    // `pieces` is indexed by part number, so its first three entries go unused. The bound by
    // `partsCount` allows for a model with fewer parts.
    for (s32 part = kFirstPiece; part < std::min<s32>(kPieceEnd, partsCount); ++part) {
        LaunchPiece(*this, part, pieces[static_cast<std::size_t>(part)], launch);
    }
}

void cOm1f::destroyed() {
    switch (action.as<DestroyedAction>()) {
        case DestroyedAction::Start:
            // The loop sound exists only if the crusher has hunted. Its handle is zeroed as it is
            // stopped, so it is not stopped twice.
            if (loopSe != 0) {
                Snd.SeStop(std::exchange(loopSe, 0));
            }
            SetEffect(kEffectType, kWreckEffect, this);
            Snd.SeCall(eSeBlk::Room, kWreckSe, *this);
            KillEffect(this, kBoundEffectKey, eEspEraseMode::Both);
            g_EmManage.CreateItem(*pos, kNoObjId, DropSource::Object);
            burst();
            releaseCollision();
            timer = kWreckFrames;
            action = DestroyedAction::Wreck;
            break;
        case DestroyedAction::Wreck:
            // Here the test includes zero, so 150 means exactly 150 updates.
            if (--timer <= 0) {
                timer = kSettleFrames;
                action = DestroyedAction::Settle;
            }
            break;
        case DestroyedAction::Settle:
            if (--timer <= 0) {
                action = DestroyedAction::Idle;
            }
            break;
        // Leaving this mode also ends the MovePieces() calls below, so the pieces stay where they
        // have come to rest.
        case DestroyedAction::Idle: setAction(Mode::Idle, 0); break;
    }
    MovePieces(*this, pieces, kFirstPiece, kPieceEnd, g_EmManage.GetSpeedRate());
}

// The head, a little lower but never below the hero's waist, while its hurt shape takes part.
const cVec* cOm1f::getLockOnPos() {
    const cCollisionUnit* unit = dmgTake ? dmgTake->GetDamageColl(hurtShape) : nullptr;
    if (!unit || !unit->isLive()) {
        return cOmBase::getLockOnPos();
    }
    lockOnPos = unit->shape().position();
    lockOnPos.y -= kLockOnDrop;
    if (const pl00* hero = Getplayer()) {
        // With the hero at height 0, a shape at 3 gives 1, while one at 2.2 would give 0.2 and is
        // raised to 0.5. The result is a pointer to a member, overwritten by the next call.
        lockOnPos.y = std::max(lockOnPos.y, hero->pos->y + kLockOnAboveHero);
    }
    return &lockOnPos;
}
