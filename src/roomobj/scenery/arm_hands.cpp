/*
 * Runs a turning arm and the hands hung on it. On each update in which it may strike, the arm
 * measures the hero, turns to him and tells the nearer unbroken hand to strike, with a variant
 * from 0 to 2 chosen by distance. The hand then runs its own action states, switching its hit
 * shapes, its hurt box and the board of that variant on and off, and follows its parent's matrix.
 * Its Busy flag goes back the other way: while it is set the arm neither measures nor turns.
 * Initialize must come before anything that touches a hand's collision, and setArm ties the two
 * together.
 */
#include "roomobj/scenery/arm_hands.h"

#include <cmath>

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/geometry.h"
#include "collision/level/collision_scroll.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "object/motion/motion.h"
#include "player/pl00.h"
#include "roomobj/om_common.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

constexpr cVec kBoxOffset{0, -2.5f, 2.5f, 0};
constexpr cVec kBoxSize{4, 5, 5, 0};
constexpr f32 kSphereRadius = 2;
constexpr cVec kSphereOffset{0, 1.5f, 0, 0};
constexpr cVec kSolidOffset{0, 0.5f, 0, 0};
constexpr f32 kSolidShare = 0.3f;
constexpr f32 kBoardWidth = 4;
constexpr f32 kBoardHeight = 5;
constexpr s16 kAttackKind = 82;
constexpr s32 kRestDamage = 20;
constexpr s16 kHurtSe = 140;  // room sounds
constexpr s16 kBreakSe = 135;
constexpr eEffId kBreakEffect = 17;  // core
constexpr f32 kActRange = 3.0f;
constexpr f32 kLockOnDrop = 2;
constexpr f32 kLockOnAboveHero = 0.5f;
constexpr f32 kBlockHalf = 0.8f;  // of each of the fist's blocks, about its part
constexpr Flags<OmAttr> kHandAttrs = OmAttr::Searchable | OmAttr::WideTarget | OmAttr::OM_AT_LOCKABLE |
                                     OmAttr::AlwaysVisible | OmAttr::OM_AT_ALWAYS_CALC;

}  // namespace

// ---- cOm59, the hand

cOm59::cOm59() {
    className = "cOm59";
}

cOm59::~cOm59() {
    if (handTake) {
        g_DmgManage.ReleaseDamageTake(std::exchange(handTake, nullptr));
    }
    if (handGive) {
        g_DmgManage.ReleaseDamageGive(std::exchange(handGive, nullptr));
    }
    for (cCollisionScrollBox*& board : handBoard) {
        if (board) {
            g_CollScr.DelSolid(std::exchange(board, nullptr));
        }
    }
    g_CollSolidManage.ReleaseUnit(this);
}

bool cOm59::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    const cParts* const boxPart = getPart(kBoxPart);
    const cParts* const spherePart = getPart(kSpherePart);
    handTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
    handGive = g_DmgManage.CreateDamageGive(DMG_KIND::Object, this);
    // Without this part the hand has no shape to be hurt by or to strike with, and without the
    // sphere part none to slam with or stand solid; later code checks the indexes against
    // kNoDamageColl before use.
    if (boxPart) {
        handTakeColl = handTake->AddDamageCollRectbox(boxPart->worldMatrix, kBoxOffset, {}, kBoxSize);
        handBoxColl = handGive->AddDamageCollRectbox(boxPart->worldMatrix, kBoxOffset, {}, kBoxSize);
    }
    if (spherePart) {
        handSphereColl = handGive->AddDamageCollSphere(spherePart->worldMatrix, kSphereOffset, kSphereRadius);
        g_CollSolidManage.CreateUnit(this, cCollisionSolidManageUnit::ePRIORITY::Fixed, kSolidShare);
        g_CollSolidManage.CreateSphere(this, spherePart->worldMatrix, kSolidOffset, kSphereRadius);
    }
    handTake->flags.set(DamageFlag::ThroughWalls);
    // Off from the start: the hand can be hurt only between land and liftUp.
    handTake->SetDamageCollActive(false);
    handGive->flags.set(DamageFlag::ThroughWalls);
    handGive->attackKind = kAttackKind;
    handGive->damage = kRestDamage;
    handGive->SetDamageCollActive(false);
    for (std::size_t board = 0; board < handBoard.size(); ++board) {
        const f32 length = kBoardLengths[board];
        // One board for each strike variant. The offset is half the height up and half the length
        // along z, so a longer board is also set further out from the hand. It stays inactive
        // until land picks it.
        handBoard[board] = g_CollScr.AddBox(this, &worldMatrix, {0, kBoardHeight / 2, length / 2}, {},
                                            {kBoardWidth, kBoardHeight, length}, BoxFacesOf());
        if (handBoard[board]) {
            handBoard[board]->setActive(false);
        }
    }
    vital = kVital;
    vitalMax = kVital;
    objFlag.set(ObjFlag::NeverClipped);
    omAttr.clear(OmAttr::OM_AT_KEEP_MOVING);
    omAttr.set(kHandAttrs);
    HoldPieceParts(*this, kFirstPiece, kPieceEnd, false);
    setAction(Mode::Alive, Action::Settle);
    return true;
}

// Nothing moves yet: followParent applies the values on a later update. A part below zero means
// the parent's own matrix, and the offset is in the space of whichever is used.
void cOm59::setParent(cGameObj* parent, int part, cVec const& offset, cVec const& rotation) {
    handParent = parent;
    handParentPart = part;
    handOfs = offset;
    handRot = rotation;
}

const cVec* cOm59::getLockOnPos() {
    const cCollisionUnit* const box = handTakeColl != kNoDamageColl ? handTake->GetDamageColl(handTakeColl) : nullptr;
    pl00* const hero = Getplayer();
    if (!box || !hero) {
        return cOmBase::getLockOnPos();
    }
    // The box stands on its offset: its centre is half its height above it.
    const cParts& part = partOrSelf(kBoxPart);
    // In the part's space the height comes to -2.5 + 5 / 2 = 0, so the point is (0, 0, 2.5).
    lockOnPos_ = PointOn(part.worldMatrix, kBoxOffset + cVec{0, kBoxSize.y / 2, 0, 0});
    // The target sits 2 below the centre but at least 0.5 above the hero's position: a centre at 4
    // with the hero at 0 gives 2, a centre at 1 gives 0.5 and not -1.
    lockOnPos_.y = std::max(lockOnPos_.y - kLockOnDrop, hero->getPos()->y + kLockOnAboveHero);
    return &lockOnPos_;
}

// Whatever it strikes, is hurt or blocks with goes off, and it counts as broken.
void cOm59::disarm() {
    handGive->SetDamageCollActive(false);
    handTake->SetDamageCollActive(false);
    for (u8 board = 0; board < handBoard.size(); ++board) {
        setBoard(board, false);
    }
    g_CollSolidManage.SetActive(this, false);
    handFlags.set(HandFlag::Broken);
    KillEffect(this, kSeqEffectNo, eEspEraseMode::Both);
    killMotionEffect();
}

// Puts the hand out of action without shattering it: it stays in Mode::Alive, and the Hold step
// tells actIdle to begin the rest motion.
void cOm59::setBreak() {
    disarm();
    setMeshDispFromLayer(kFlashLayer, false);
    setAction(Mode::Alive, Action::Idle, StrikeStep::Hold);
}

// The variant is stored as the sub-step, where actStrike, land and liftUp read it back, capped at
// 2.
void cOm59::strike(u8 variant) {
    setAction(Mode::Alive, Action::Strike, StrikeStep::Start, variant);
}

void cOm59::setBoard(u8 variant, bool solid) {
    if (variant < handBoard.size() && handBoard[variant]) {
        handBoard[variant]->setActive(solid);
    }
}

bool cOm59::chance(u32 divisor) const {
    // One chance in divisor; 0 counts as certain, which also keeps it out of the modulo.
    return divisor == 0 || irand() % divisor == 0;
}

void cOm59::play(u32 word, bool loop) {
    playMotion(MotionWords(word), {.blend = kBlend, .flags = loop ? Flags<MotionFlag>{} : MotionFlag::NoLoop});
}

void cOm59::move() {
    if (!moveCheck()) {
        return;
    }
    g_CollSolidManage.ChkHit(this);
    SetMotionStep(this, GimmickRate());
    // The order matters: the state handler advances the motion and may drop the parent,
    // followParent then places the hand, and only after that are the part matrices worked out,
    // which fitBoxToFist needs from this same update.
    runGimmickHandler<cOm59>(*this, mode, kModes);
    flash();
    followParent();
    MovePieces(*this, handPiece, kFirstPiece, kPieceEnd, GimmickRate());
    SetSeqEffect();
    calcParts();
    calcWorldParts();
    fitBoxToFist();
    moveCommon();
}

// The strikes carry the fist far from the hand's own place, where its model's box stays: the box follows the fist's
// blocks, so that one lying between the camera and the hero is found by the camera's hiding wherever it came down.
void cOm59::fitBoxToFist() {
    cMatrix toLocal;
    MtxInverse(toLocal, worldMatrix);
    std::array<cVec, kPieceEnd - kFirstPiece> blocks;
    for (s32 part = kFirstPiece; part < kPieceEnd; ++part) {
        blocks[static_cast<std::size_t>(part - kFirstPiece)] = partPos(part) * toLocal;
    }
    const cAabb fist = cAabb::of(blocks);
    // The positions are taken as block centres, so each side is pushed out by 0.8: centres from -1
    // to 2 give -1.8 to 2.8.
    box.setMinMax(fist.min.x - kBlockHalf, fist.max.x + kBlockHalf, fist.min.y - kBlockHalf, fist.max.y + kBlockHalf,
                  fist.min.z - kBlockHalf, fist.max.z + kBlockHalf);
}

void cOm59::flash() {
    if (handFlash <= 0) {
        return;
    }
    // Odd counts above 1 take out the last two colour values, other counts restore them. From 4
    // the values run 1, 0, 1, 1, so the last update leaves the mesh untinted.
    const f32 other = handFlash > 1 && (handFlash & 1) != 0 ? 0.0f : 1.0f;
    setMeshColorFromLayer(kFlashLayer, 1, other, other);
    --handFlash;
}

// A hand without an arm, or one whose arm is gone, keeps its place.
void cOm59::followParent() {
    cGameObj* const parent = handParent;
    if (!parent) {
        return;
    }
    const cParts& frame = handParentPart >= 0 ? parent->partOrSelf(handParentPart) : *parent;
    cVec angles;
    MtxGetRotVec(angles, frame.worldMatrix);
    setPos(PointOn(frame.worldMatrix, handOfs));
    setRot(angles + handRot);
}

void cOm59::modeAlive() {
    if (checkDamage(handTake)) {
        if (vital <= 0) {
            omStatus.set(OmStatus::OM_ST_BREAKING);
            // The return skips this update's action and button; modeBreak first runs on the next
            // update.
            setAction(Mode::Break, 0);
            return;
        }
        handFlash = kFlashUpdates;
        Snd.SeCall(eSeBlk::Room, kHurtSe, *this, nullptr, getPart(kSoundPart));
    }
    runGimmickHandler<cOm59>(*this, action, kActions);
    setActBtn(kActRange);
}

void cOm59::endAction() {
    setAction(Mode::Alive, Action::Idle);
}

void cOm59::actIdle() {
    if (handCool > 0) {
        --handCool;
    }
    if (broken()) {
        // Step 2 marks the rest that a break started; the first update of it ends the hand's effect.
        if (step == StrikeStep::Hold) {
            KillEffect(this, kSeqEffectNo, eEspEraseMode::Both);
            play(kMotions.rest, true);
            step = StrikeStep::Wait;
        }
        if (advanceMotionInPlace()) {
            play(kMotions.rest, true);
        }
        ++handIdleCount;
        return;
    }
    handFlags.clear(HandFlag::Busy);
    if (step == StrikeStep::Start) {
        play(kMotions.idle, true);
        step = StrikeStep::Blow;
    }
    if (advanceMotionInPlace()) {
        play(kMotions.idle, true);
    }
}

// Start runs into Blow. When that motion ends the hand pauses in Hold and Wait, swings once more,
// or lands at once; a pause also ends in land. Slammed then keeps the fist down until its motion
// is over.
void cOm59::actStrike() {
    const u8 variant = static_cast<u8>(std::min<u32>(subStep.number(), 2));
    const HandLevelRow& level = kLevels(CoreSave.getGameLevel());
    switch (step.as<StrikeStep>()) {
        case StrikeStep::Start:
            play(kMotions.strike[variant]);
            handFlags.clear(HandFlag::FollowUp);
            handHold = level.hold;
            step = StrikeStep::Blow;
            break;
        case StrikeStep::Blow: {
            // Matches once per strike: with a hold of 3 the counts read 3, 2, 1, 0, and the fourth
            // update in Blow sets Busy. Until then this strike does not stop the arm from turning
            // or from sending its other hand.
            if (handHold-- == 0) {
                handFlags.set(HandFlag::Busy);
            }
            if (inWindow(kAttackKey)) {
                handGive->damage = kBlowDamage;
                if (handBoxColl != kNoDamageColl) {
                    // Switched on for one update at a time and renewed while the motion is inside
                    // the window, so the hit ends with it.
                    handGive->SetDamageCollFlashActive(handBoxColl, true, 1);
                }
            }
            if (!advanceMotionInPlace()) {
                break;
            }
            const s32 gameLevel = CoreSave.getGameLevel();
            // Levels up to 2 always pause here. Above that it is a roll, and the next branch rolls
            // again: with a divisor of 4 about 4 in 16 strikes pause, 3 in 16 follow up and 9 in
            // 16 land.
            if (gameLevel <= 2 || chance(level.divisor)) {
                handWait = level.wait;
                step = StrikeStep::Hold;
            } else if (gameLevel != 1 && !handFlags.has(HandFlag::FollowUp) && chance(level.divisor)) {
                if (auto* const arm = dynamic_cast<cOm5c*>(handParent.get())) {
                    // Same limits as cOm5c::variant. The distance is the arm's last measured one,
                    // which stands still while a hand is Busy, as modeWork returns before measure.
                    // Without a cOm5c as parent the old variant stays.
                    subStep = arm->armPlDist > cOm5c::kFar2 ? 2 : arm->armPlDist > cOm5c::kMiddle2 ? 1 : 0;
                }
                handFlags.set(HandFlag::FollowUp);
                play(kMotions.strike[std::min<u32>(subStep.number(), 2)]);
            } else {
                land();
            }
            break;
        }
        case StrikeStep::Hold:
            // Falls through so that this update counts too: a wait of 30 lands on the 30th update,
            // this one included.
            play(kMotions.hold, true);
            step = StrikeStep::Wait;
            [[fallthrough]];
        case StrikeStep::Wait:
            advanceMotionInPlace();
            if (--handWait <= 0) {
                land();
            }
            break;
        case StrikeStep::Slammed:
            if (++handSlamCount > kSlamUpdates) {
                liftUp();
            }
            if (advanceMotionInPlace()) {
                liftUp();
                handSlamCount = 0;
                handCool = kCool;
                endAction();
            }
            break;
    }
}

// The blow comes down: the hand can be hurt and its box of the variant blocks the way.
void cOm59::land() {
    const u8 variant = static_cast<u8>(std::min<u32>(subStep.number(), 2));
    play(kMotions.release[variant]);
    handTake->SetDamageCollActive(true);
    setBoard(variant, true);
    step = StrikeStep::Slammed;
}

// Finds the board through the sub-step again, so that must not change after land, or the wrong
// board would go off and the landed one stay solid.
void cOm59::liftUp() {
    handTake->SetDamageCollActive(false);
    setBoard(static_cast<u8>(std::min<u32>(subStep.number(), 2)), false);
}

void cOm59::actRecoil() {
    if (!busy()) {
        handCool = kCool;
        endAction();
        return;
    }
    if (step == StrikeStep::Start) {
        play(kMotions.recoil[std::min<u32>(subStep.number(), 2)]);
        step = StrikeStep::Blow;
    }
    if (advanceMotionInPlace()) {
        endAction();
    }
}

void cOm59::actSlam() {
    handFlags.set(HandFlag::Busy);
    switch (step.as<SlamStep>()) {
        case SlamStep::Start:
            g_CollSolidManage.SetActive(this, false);
            play(kMotions.slam);
            step = SlamStep::Down;
            break;
        case SlamStep::Down:
            if (!advanceMotionInPlace()) {
                break;
            }
            // The blow falls when the downward motion ends, with the sphere and not the strikes'
            // box. handGive serves both, so the damage is written anew each time.
            handGive->damage = kSlamDamage;
            if (handSphereColl != kNoDamageColl) {
                handGive->SetDamageCollFlashActive(handSphereColl, true, kSlamUpdates);
            }
            play(kMotions.slamReturn);
            step = SlamStep::Back;
            break;
        case SlamStep::Back:
            if (advanceMotionInPlace()) {
                handCool = kSlamCool;
                g_CollSolidManage.SetActive(this, true);
                endAction();
            }
            break;
    }
}

void cOm59::actSettle() {
    if (handCool > 0) {
        --handCool;
    }
    handFlags.clear(HandFlag::Busy);
    if (step == StrikeStep::Start) {
        play(kMotions.settle);
        step = StrikeStep::Blow;
    }
    if (advanceMotionInPlace()) {
        endAction();
    }
}

void cOm59::modeBreak() {
    if (action == BreakTail::Start) {
        disarm();
        SetEffectPos(eEffDataType::Core, kBreakEffect, nullptr, *pos, 1.0f);
        Snd.SeCall(eSeBlk::Room, kBreakSe, *this);
        // Without a parent followParent leaves the hand where it broke, while MovePieces goes on
        // in move.
        handParent = nullptr;
        const PieceLaunch launch{.speed = {0, 0.1f, 0}, .spin = {}, .speedSpread = {0.2f, 0.1f, 0.2f}};
        for (s32 part = kFirstPiece; part < kPieceEnd; ++part) {
            // handPiece is indexed by the part number itself, unlike the array in fitBoxToFist,
            // which counts from kFirstPiece.
            LaunchPiece(*this, part, handPiece[static_cast<std::size_t>(part)], launch);
        }
        releaseCollision();
        StartBreakTail(*this, breakTimer_);
    } else if (MoveBreakTail(*this, breakTimer_)) {
        setAction(Mode::Remove, 0);
    }
}

// ---- cOm5c, the arm

cOm5c::cOm5c() {
    className = "cOm5c";
}

cOm5c::~cOm5c() {
    stopTurnSe();
}

bool cOm5c::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    armFlags = 0;
    objFlag.set(ObjFlag::NeverClipped);
    omAttr.clear(OmAttr::OM_AT_KEEP_MOVING);
    return true;
}

void cOm5c::setArm(unsigned int slot, cOm59* hand, cVec offset, cVec rotation) {
    if (slot >= kHands || !hand) {
        return;
    }
    hand->setPos({0, 0, 0, 1});
    hand->setRot({0, 0, 0, 0});
    // -1 hangs the hand on the arm's own matrix and not on a part; the position zeroed above is
    // replaced at the hand's next followParent.
    hand->setParent(this, -1, offset, rotation);
    armHand[slot] = hand;
}

void cOm5c::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOm5c>(*this, mode, kModes);
    calcCamFade();
    moveCommon();
}

void cOm5c::stopTurnSe() {
    if (armTurnSe != eSndId{}) {
        Snd.SeStop(std::exchange(armTurnSe, eSndId{}));
    }
}

bool cOm5c::anyHandBusy() const {
    return std::ranges::any_of(armHand, [](const ObjRef<cOm59>& hand) { return hand && hand->busy(); });
}

// Also gates the turning and measuring in modeWork, so the arm stands still while a hand is busy.
bool cOm5c::mayStrike() const {
    const pl00* const hero = Getplayer();
    return hero && hero->vital > 0 && !g_EmManage.CkPlSorry() && !g_EmManage.CkPlCatched() &&
           !Sys.eventFlags.has(EventFlag::EnemyAiOff) && !anyHandBusy();
}

// A missing or broken hand counts as far away.
void cOm5c::measure(const cVec& hero) {
    armPlDist = DistXZ2(*pos, hero);
    if (armPlDist > kReach2) {
        step = Step::Rest;
        return;
    }
    for (u32 slot = 0; slot < kHands; ++slot) {
        const cOm59* const hand = armHand[slot];
        armHandDist[slot] = hand && !hand->broken() ? DistXZ2(hero, hand->partPos(1)) : kMissingHand2;
    }
    // A tie goes to hand 0. So does the case of two missing hands, where strikeIfIdle then
    // refuses.
    armHandNo = armHandDist[0] <= armHandDist[1] ? 0 : 1;
}

u8 cOm5c::variant() const {
    return armPlDist > kFar2 ? 2 : armPlDist > kMiddle2 ? 1 : 0;
}

void cOm5c::strikeIfIdle() {
    cOm59* const hand = armHand[static_cast<std::size_t>(armHandNo)];
    if (hand && !hand->broken() && hand->idle()) {
        hand->strike(variant());
        step = Step::Turn;
    }
}

void cOm5c::modeWork() {
    // Has to come before the return below: a busy hand makes mayStrike fail, so the sound would
    // otherwise not be stopped when the blow begins.
    if (armTurnSe != eSndId{} && step == Step::Turn && anyHandBusy()) {
        stopTurnSe();
    }
    pl00* const hero = Getplayer();
    if (!mayStrike() || action != 0) {
        return;
    }
    const cVec& target = *hero->getPos();
    measure(target);
    switch (step.as<Step>()) {
        case Step::Rest:
            if (armPlDist < kReach2) {
                armHandNo = 0;
                step = Step::Aim;
            }
            break;
        case Step::Aim:
            // Off to either side: the difference is signed.
            if (std::fabs(Dest_diff(*pos, rot.y, target)) > kAimed) {
                step = Step::Turn;
            } else {
                strikeIfIdle();
            }
            break;
        case Step::Turn: {
            if (armTurnSe == eSndId{}) {
                armTurnSe = Snd.SeCall(eSeBlk::Room, kTurnSe, *this);
            }
            const s32 level = CoreSave.getGameLevel();
            // At level 0 the arm does not turn at all and strikes only when the hero is within
            // kAimed of its facing.
            const f32 speed = level == 0 ? 0 : kTurnSpeed(level);
            setRot({rot.x, Adjust_theta(rot.y + Turn_dest(*pos, rot.y, target, speed * GimmickRate())), rot.z});
            if (std::fabs(Dest_diff(*pos, rot.y, target)) <= kAimed) {
                strikeIfIdle();
            }
            break;
        }
    }
}
