/*
 * Runs three scenery hazards as small state machines, each stepped by its move() through a table
 * of mode handlers once moveCheck() lets the update through. Each holds its damage records by
 * pointer, switches them on and off as its states change, and gives them back in its destructor.
 * cOm50 and cOm5d also have a solid unit and a break mode, where burst() swaps the whole model for
 * flying pieces and a tail timer leads to removal. cOmbd has no break: the object itself flies as
 * the shell and goes home to load again. One timer per class serves several states in turn.
 */
#include "roomobj/scenery/hazards.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/package.h"
#include "core/random.h"
#include "effect/effect.h"
#include "object/math/steering.h"
#include "object/motion/motion.h"
#include "player/pl00.h"
#include "roomobj/om_common.h"
#include "sound/snd.h"

namespace {

constexpr u32 kBrokenLayer = 64;
constexpr f32 kSolidShare = 0.3f;

// The pointer is nulled as it is handed over, so a second call finds null and releases nothing.
void releaseTake(cDamageTake*& take) {
    if (take) {
        g_DmgManage.ReleaseDamageTake(std::exchange(take, nullptr));
    }
}

void releaseGive(cDamageGive*& give) {
    if (give) {
        g_DmgManage.ReleaseDamageGive(std::exchange(give, nullptr));
    }
}

// An id equal to eSndId{} means that no sound is held; the id is cleared while stopping, so one
// sound is not stopped twice.
void stopSound(eSndId& sound) {
    if (sound != eSndId{}) {
        Snd.SeStop(std::exchange(sound, eSndId{}));
    }
}

// The burst of a hazard's model: the whole hidden, the pieces shown and launched.
void burst(cOmBase& object, std::span<MoveWork> pieces, s32 first, s32 end, const PieceLaunch& launch) {
    object.setMeshDispFromLayer(0, false);
    object.setMeshDispFromLayer(kBrokenLayer, true);
    // The end is exclusive and the part number is also the index into pieces, so the span must
    // hold at least `end` records: parts 1 to 6 need 7, with record 0 idle.
    for (s32 part = first; part < end; ++part) {
        LaunchPiece(object, part, pieces[static_cast<std::size_t>(part)], launch);
    }
    object.releaseCollision();
}

}  // namespace

// ---- cOm50

cOm50::cOm50() {
    className = "cOm50";
}

cOm50::~cOm50() {
    releaseGive(hazardGive);
    releaseTake(hazardTake);
    g_CollSolidManage.ReleaseUnit(this);
}

bool cOm50::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    // The shapes hang on part 0 because the object itself is kept at the origin while the motion
    // carries the parts.
    const cMatrix& body = partOrSelf(0).worldMatrix;
    hazardGive = g_DmgManage.CreateDamageGive(DMG_KIND::Object, this);
    hazardGive->AddDamageCollSphere(body, {}, 2.0f);
    hazardGive->attackKind = 85;
    hazardGive->damage = 100;
    hazardGive->SetDamageCollActive(false);
    hazardTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Object);
    hazardTake->AddDamageCollSphere(body, {}, 2.5f);
    hazardTake->flags.set(DamageFlag::ThroughWalls);
    vital = kVital;
    vitalMax = kVital;
    g_CollSolidManage.CreateUnit(this, cCollisionSolidManageUnit::ePRIORITY::Fixed, kSolidShare);
    g_CollSolidManage.CreateSphere(this, body, {}, 1.9f);
    setMeshFadeFromLayer(0, false);
    setMeshFadeFromLayer(kBrokenLayer, false);
    setMeshDispFromLayer(0, true);
    setMeshDispFromLayer(kBrokenLayer, false);
    objFlag.set(ObjFlag::NeverClipped);
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    // The motion places the parts in the world.
    setPos(ZeroVec);
    setRot(ZeroVec);
    return true;
}

void cOm50::move() {
    if (!moveCheck()) {
        return;
    }
    // The rate has to be set before the handler runs, since the handlers are what advance the
    // motion.
    SetMotionStep(this, GimmickRate());
    runGimmickHandler<cOm50>(*this, mode, kModes);
    g_CollSolidManage.ChkHit(this);
    moveCommon();
}

// The give strikes in two windows: for 12 updates after Start, then, after a gap of 58, from
// update 70 until the motion ends. Damage is looked at before the action, so a killing blow breaks
// the hazard from any of its four states.
void cOm50::modePlay() {
    if (checkDamage(hazardTake) && vital <= 0) {
        omStatus.set(OmStatus::OM_ST_BREAKING);
        setAction(Mode::Break, 0);
        return;
    }
    switch (action.as<PlayAction>()) {
        case PlayAction::Start:
            setPos(ZeroVec);
            setRot(ZeroVec);
            playMotion(MotionWords(kMotionWord), {.flags = MotionFlag::NoLoop});
            SetEffect(eEffDataType::Room, kPlayEffect, this);
            hazardGive->SetDamageCollActive(true);
            hazardTimer = kFirstAttack;
            action = PlayAction::First;
            break;
        case PlayAction::First:
            advanceMotionInPlace();
            if (--hazardTimer <= 0) {
                hazardGive->SetDamageCollActive(false);
                hazardTimer = kGap;
                action = PlayAction::Gap;
            }
            break;
        case PlayAction::Gap:
            advanceMotionInPlace();
            if (--hazardTimer <= 0) {
                hazardGive->SetDamageCollActive(true);
                action = PlayAction::Last;
            }
            break;
        case PlayAction::Last:
            if (advanceMotionInPlace()) {
                // With no killing blow to set the direction, a fixed one is made up for modeBreak,
                // which launches the pieces with hitVec * 0.01. The vector is 10 long, so they
                // start at 0.1, turned 0.86 radians from the z axis.
                VecRotY(hitVec, {0, 0, 10}, kFinalTurn);
                setAction(Mode::Break, 0);
            }
            break;
    }
}

void cOm50::modeBreak() {
    if (action == BreakTail::Start) {
        SetEffectPos(eEffDataType::Room, kBreakEffect, nullptr, *pos);
        Snd.SeCall(eSeBlk::Room, kBreakSe, *this, nullptr, partsCount >= 2 ? getPart(1) : nullptr);
        // A killing blow can land inside a strike window, so the give may still be on here.
        hazardGive->SetDamageCollActive(false);
        const PieceLaunch launch{
            .speed = hitVec * 0.01f, .spin = {}, .speedSpread = {0.05f, 0.1f, 0.05f}, .spinSpread = 0.1f};
        burst(*this, hazardPiece, kFirstPiece, kPieceEnd, launch);
        StartBreakTail(*this, hazardTimer);
    } else if (MoveBreakTail(*this, hazardTimer)) {
        setAction(Mode::Remove, 0);
    }
    // Runs on the start update too, so the pieces already travel in the update that launches them.
    MovePieces(*this, hazardPiece, kFirstPiece, kPieceEnd, GimmickRate());
}

// ---- cOm5d

cOm5d::cOm5d() {
    className = "cOm5d";
}

cOm5d::~cOm5d() {
    stopSe();
    releaseTake(ambushTake);
    g_CollSolidManage.ReleaseUnit(this);
}

eObjId cOm5d::dropOf(f32 draw) {
    f32 sum = 0;
    for (const DropWeight& drop : kDrops) {
        sum += drop.weight;
        if (draw < sum) {
            return drop.item;
        }
    }
    // Reached when the draw is not below the whole sum, as with a draw of exactly 1 or a sum that
    // rounding left slightly short.
    return 0x3e2;
}

bool cOm5d::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    const cMatrix& body = partOrSelf(0).worldMatrix;
    ambushTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
    ambushTake->AddDamageCollCylinder(body, {0, kHeight / 2, 0}, {}, kHeight, kRadius);
    ambushTake->flags.set(DamageFlag::ThroughWalls);
    ambushTake->SetDamageCollActive(false);
    // Rounded rather than cut, so a factor that is not exact in binary still gives the intended
    // whole number: 140 * 1.3 becomes 182.
    vital = static_cast<s16>(std::lround(kBaseVital * kStageFactor(GimmickStage())));
    vitalMax = vital;
    g_CollSolidManage.CreateUnit(this, cCollisionSolidManageUnit::ePRIORITY::Heavy, kSolidShare);
    g_CollSolidManage.CreateSphere(this, body, {}, 0.5f);
    for (u32 layer = 0; layer <= 3; ++layer) {
        setMeshDispFromLayer(layer, true);
    }
    setMeshDispFromLayer(kBrokenLayer, false);
    HoldPieceParts(*this, kFirstPiece, kPieceEnd, true);
    omAttr.set(OmAttr::OM_AT_NO_LOCKON | OmAttr::Searchable | OmAttr::OM_AT_LOCKABLE | OmAttr::AlwaysVisible |
               OmAttr::OM_AT_ALWAYS_CALC);
    if (cParts* const head = getPart(1)) {
        // The height must be read before the head is lowered, because showVital() places the head
        // from it on every working update.
        ambushHeadY = head->localPos->y;
        head->localPos->y -= kHeadSink;
    }
    if (cParts* const body0 = getPart(0)) {
        body0->localPos->y -= kSink;
    }
    objFlag.set(ObjFlag::Hidden);
    setAction(Mode::Work, WorkAction::Hidden, HiddenStep::Watch);
    return true;
}

void cOm5d::stopSe() {
    stopSound(ambushSe);
}

// The test is a box and not a circle: a hero 4.9 away in both x and z is nearly 7 away in a
// straight line and still counts as near. Without a hero the answer is no, so the ambusher stays
// down.
bool cOm5d::heroNear() const {
    const pl00* const hero = Getplayer();
    if (!hero) {
        return false;
    }
    const cVec& at = *hero->pos;
    return std::abs(at.y - pos->y) <= kNearHeight && std::abs(at.x - pos->x) <= kNear &&
           std::abs(at.z - pos->z) <= kNear;
}

void cOm5d::move() {
    if (!moveCheck()) {
        return;
    }
    SetMotionStep(this, GimmickRate());
    runGimmickHandler<cOm5d>(*this, mode, kModes);
    g_CollSolidManage.ChkHit(this);
    calcCamFade();
    moveCommon();
}

void cOm5d::modeWork() {
    takeHits();
    // A killing blow has just switched to Break. Going on could undo that, since the end of sink()
    // sets the mode back to Work.
    if (mode != Mode::Work) {
        return;
    }
    switch (action.as<WorkAction>()) {
        case WorkAction::Hidden: hidden(); break;
        case WorkAction::Up:
            advance();
            if (--ambushTimer <= 0) {
                action = WorkAction::Sinking;
                // The step is shared by the states, and sink() takes 0 as the sign to set itself
                // up.
                step = 0;
            }
            break;
        case WorkAction::Sinking: sink(); break;
    }
    showVital();
}

// Watches for the hero, waits a drawn time while he stays near, then rises and hands over to Up.
// Initialize() and sink() both enter at Watch.
void cOm5d::hidden() {
    switch (step.as<HiddenStep>()) {
        case HiddenStep::Start: step = HiddenStep::Watch; break;
        case HiddenStep::Watch: {
            if (!heroNear()) {
                break;
            }
            const f32 draw = fRand0_1();
            // Each wait has about a third of the draws: 0.2 gives 0 updates, 0.5 gives 150 and 0.9
            // gives 300.
            ambushWait = draw <= 0.33f ? kWaits[0] : draw <= 0.66f ? kWaits[1] : kWaits[2];
            step = HiddenStep::Wait;
            break;
        }
        case HiddenStep::Wait:
            if (!heroNear()) {
                // Leaving the box throws the wait away; when the hero comes back, a new one is
                // drawn.
                step = HiddenStep::Watch;
                break;
            }
            // Tested before it is lowered, so a wait of 0 rises on the first update spent here.
            if (ambushWait-- > 0) {
                break;
            }
            rise();
            break;
        case HiddenStep::Rise:
            // The sway is held back for the first 30 updates of the rise. The timer then stays at
            // 0, and that is what lets advance() run from this update on.
            if (ambushTimer > 0 && --ambushTimer == 0) {
                playMotion(MotionWords(kMotionWord));
            }
            if (ambushTimer == 0) {
                advance();
            }
            if (!ambushSub.move()) {
                stopSe();
                step = HiddenStep::Risen;
            }
            break;
        case HiddenStep::Risen:
            // The timer that delayed the sway is used again here, now for the 600 updates spent
            // standing.
            ambushTimer = kUpUpdates;
            action = WorkAction::Up;
            break;
    }
}

// Makes the ambusher visible, lockable and open to damage as the climb starts, not when it ends.
// The climb covers kSink, and sink() takes the same distance back, so repeated rounds do not add
// up to a shift.
void cOm5d::rise() {
    ambushSub.initMove1_pos(this, -1, kRiseFrames, {0, kSink, 0}, 0.2f, 0.0f);
    ambushSub.setVibration(0, 5, 0.0f, 2.0f, 4.0f);
    ambushTake->SetDamageCollActive(true);
    SetEffect(eEffDataType::Core, 74, this);
    objFlag.clear(ObjFlag::Hidden);
    ambushTimer = kRisenWait;
    omAttr.clear(OmAttr::OM_AT_NO_LOCKON);
    if (const pl00* const hero = Getplayer()) {
        // The one place where the yaw is aimed at the hero; it does not follow him afterwards.
        setRot({rot.x, Adjust_theta(rot.y + Turn_dest(*pos, rot.y, *hero->pos, kPi)), rot.z});
    }
    stopSe();
    ambushSe = Snd.SeCall(eSeBlk::Core, 262, *this);
    step = HiddenStep::Rise;
}

// Sets up the descent on step 0 and carries it out on the same update and those after it. The take
// stays on until the descent is over, so the ambusher can still be hurt or broken on its way down.
void cOm5d::sink() {
    if (step == 0) {
        ambushSub.initMove1_pos(this, -1, kSinkFrames, {0, -kSink, 0}, 0.2f, 0.0f);
        ambushSub.setVibration(5, 0, 4.0f, 2.0f, 0.0f);
        playMotion(MotionWords(kMotionWord));
        SetEffect(eEffDataType::Core, 80, this);
        stopSe();
        ambushSe = Snd.SeCall(eSeBlk::Core, 263, *this);
        step = 1;
    }
    advance();
    if (ambushSub.move()) {
        return;
    }
    ambushTake->SetDamageCollActive(false);
    objFlag.set(ObjFlag::Hidden);
    omAttr.set(OmAttr::OM_AT_NO_LOCKON);
    stopSe();
    // Vital is not refilled here, so damage carries over to the next time it rises.
    setAction(Mode::Work, WorkAction::Hidden, HiddenStep::Watch);
}

void cOm5d::takeHits() {
    // A blow sets the count to 8: the next seven updates draw a yaw within 2 degrees of the stored
    // one, and the eighth puts the stored yaw back.
    if (ambushShake > 0 && --ambushShake == 0) {
        setRot({rot.x, ambushShakeYaw, rot.z});
    } else if (ambushShake > 0) {
        setRot({rot.x, ambushShakeYaw + fRand1_1() * (kPi / 90), rot.z});
    }
    if (!checkDamage(ambushTake)) {
        return;
    }
    if (vital <= 0) {
        omStatus.set(OmStatus::OM_ST_BREAKING);
        setAction(Mode::Break, 0);
        return;
    }
    // Stored only when no shake is running. A second blow during a shake would otherwise store a
    // jittered yaw, and the ambusher would stay turned away.
    if (ambushShake == 0) {
        ambushShakeYaw = rot.y;
    }
    ambushShake = kShakeUpdates;
    playMotion(MotionWords(kHitMotionWords[irand() & 1]));
    Snd.SeCall(eSeBlk::Room, 85, *this);
    Snd.SeCall(eSeBlk::Core, 10, *this);
}

void cOm5d::advance() {
    // Comparing the running data with the sway's entry tells a finished flinch from the sway
    // itself, which is not started over when it reaches its end.
    if (advanceMotionInPlace() && motion.data != PackageWord(motionPack, kMotionWord)) {
        playMotion(MotionWords(kMotionWord));
    }
}

// The head rises out of the body and the body reddens as it is hurt.
void cOm5d::showVital() {
    const f32 left = base::divide(static_cast<f32>(vital), static_cast<f32>(vitalMax));
    if (cParts* const head = getPart(1)) {
        // At full vital the head sits 0.4 below its own height and at none it is level with it;
        // with 91 of 182 left it is 0.2 below. The local position is written directly, hence the
        // recalculation flag.
        head->localPos->y = ambushHeadY - kHeadSink * left;
        omAttr.set(OmAttr::OM_AT_RECALC);
    }
    // Red stays at 1 while green and blue fall from 1 to 0.5, so half the vital gives 0.75 for
    // both.
    const f32 c = 0.5f + 0.5f * left;
    setMeshColorFromLayer(0, 1, c, c);
}

void cOm5d::modeBreak() {
    if (action == BreakTail::Start) {
        SetEffectPos(eEffDataType::Core, 204, nullptr, *pos);
        stopSe();
        Snd.SeCall(eSeBlk::Core, 86, *this);
        // An item already assigned to the object is kept; the draw only fills an empty one.
        if (dropItem == kNoObjId) {
            dropItem = dropOf(fRand0_1());
        }
        const PieceLaunch launch{.speed = {0, 0.1f, 0}, .spin = {}, .speedSpread = {0.2f, 0.1f, 0.2f}};
        burst(*this, ambushPiece, kFirstPiece, kPieceEnd, launch);
        StartBreakTail(*this, ambushTimer);
    } else if (MoveBreakTail(*this, ambushTimer)) {
        setAction(Mode::Remove, 0);
    }
    MovePieces(*this, ambushPiece, kFirstPiece, kPieceEnd, GimmickRate());
}

// ---- cOmbd

cOmbd::cOmbd() {
    className = "cOmbd";
}

cOmbd::~cOmbd() {
    stopSe();
    KillEffect(this, kShellKey, eEspEraseMode::Both);
    releaseGive(mortarGive);
    releaseTake(mortarTake);
}

bool cOmbd::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    // The blast has a matrix of its own because explode() sends the object home in the same call,
    // while the blast has to stay at the point of impact.
    MtxInitTransVec(blastPlace, *pos);
    mortarGive = g_DmgManage.CreateDamageGive(DMG_KIND::All, this);
    mortarGive->AddDamageCollSphere(blastPlace, {}, 2.5f);
    mortarGive->attackKind = 82;
    mortarGive->damage = 20;
    mortarGive->SetDamageCollActive(false);
    mortarTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
    mortarTake->AddDamageCollSphere(worldMatrix, {0, 3, 0}, 1.5f);
    // Starts switched off: modeWork() does not aim until this attribute has been set.
    omAttr.clear(OmAttr::On);
    return true;
}

void cOmbd::stopSe() {
    stopSound(mortarSe);
}

void cOmbd::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOmbd>(*this, mode, kModes);
    calcCamFade();
    moveCommon();
}

void cOmbd::modeWork() {
    switch (action.as<WorkAction>()) {
        case WorkAction::Load:
            SetEffect(eEffDataType::Core, 19, this, nullptr, kShellKey, this);
            // The object is the shell, so its place has to be noted before each flight for
            // explode() to bring it back.
            mortarHome = *pos;
            mortarWait = mortarFired ? kWait : kFirstWait;
            mortarFired = 1;
            action = WorkAction::Aim;
            break;
        case WorkAction::Aim:
            // The wait runs down even while the mortar is switched off, so one switched on late
            // can fire at once.
            if (mortarWait > 0) {
                --mortarWait;
                break;
            }
            if (omAttr.has(OmAttr::On)) {
                aim();
            }
            break;
        case WorkAction::Fly: fly(); break;
        case WorkAction::Blast:
            // The give stays on for two updates after the one that set it off, then goes off
            // before the next shell is loaded.
            if (--mortarTimer <= 0) {
                mortarGive->SetDamageCollActive(false);
                action = WorkAction::Load;
            }
            break;
    }
}

// Without a hero it returns with the action still Aim, so it tries again on the next update.
void cOmbd::aim() {
    const pl00* const hero = Getplayer();
    if (!hero) {
        return;
    }
    stopSe();
    mortarSe = Snd.SeCall(eSeBlk::Room, 26, *this);
    cVec lead;
    // The aim point lies 4 ahead of the hero along his own facing, then shifts by up to 8 either
    // way in x and in z. A hero facing along z at z = 10 gives a centre of z = 14.
    VecRotY(lead, kLead, hero->rot.y);
    const cVec target = *hero->pos + lead + cVec{fRand1_1() * kScatter, 0, fRand1_1() * kScatter};
    setRot({rot.x, std::atan2(target.x - pos->x, target.z - pos->z), rot.z});
    calcParabolaVector(mortarVel, *pos, target, 1.0f, kGravity);
    mortarTake->SetDamageCollActive(true);
    mortarTimer = kFuse;
    action = WorkAction::Fly;
}

void cOmbd::fly() {
    // Only a player's blow bats the shell. Its velocity is replaced, not added to, and the take
    // goes off so that one flight can be turned once.
    if (mortarTake->isHit() && mortarTake->partner && KindOf(mortarTake->partner->objId) == ObjKind::Player) {
        mortarVel = mortarTake->hitVec * kBat;
        mortarVel.y += kBatLift;
        mortarTake->SetDamageCollActive(false);
    }
    const f32 rate = GimmickRate();
    const cVec last = *pos;
    cVec at = *pos + mortarVel * rate;
    // The sum is a point, so its w is set back to 1 whatever the velocity carried.
    at.w = 1;
    setPos(at);
    mortarVel.y += kGravity * rate;
    // For the first 15 updates of the flight the level is not tested, so the shell can leave its
    // mounting without bursting on it. The fuse counts updates and is not scaled by the rate,
    // unlike the movement.
    if (mortarTimer > 0) {
        --mortarTimer;
        return;
    }
    cVec hit;
    const pl00* const hero = Getplayer();
    // Testing the whole step from the last place to the new one keeps a fast shell from passing
    // through a thin surface between two updates.
    if (ChkLine(last, at, {.hitPos = &hit})) {
        explode(hit);
    } else if (hero && at.y < hero->pos->y - kBelowHero) {
        explode(at);
    }
}

void cOmbd::explode(const cVec& at) {
    stopSe();
    KillEffect(this, kShellKey, eEspEraseMode::Both);
    // The matrix is moved before the give goes on, so the blast does not strike at its previous
    // place.
    MtxInitTransVec(blastPlace, at);
    mortarGive->SetDamageCollActive(true);
    Snd.SeCall(eSeBlk::Core, 91, *this);
    Snd.SeCall(eSeBlk::Room, 23, *this);
    SetEffectPos(eEffDataType::Core, 20, nullptr, at);
    mortarTake->SetDamageCollActive(false);
    // Only now does the object go home; the sounds above were called while it was still where the
    // shell burst.
    setPos(mortarHome);
    mortarTimer = kBlastUpdates;
    action = WorkAction::Blast;
}
