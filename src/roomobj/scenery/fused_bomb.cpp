/*
 * Carries a bomb from the hand to the blast. Callers drive it through setHold and setThrow; move
 * then runs the handler of the current mode, puts a held bomb on its holder's part and ends with
 * moveCommon. The fuse count is shared: modeFlight and ckTimeUp both burn it, setThrow may renew
 * it, and modeFlight calls explode once it is at zero or below. Initialize makes the two damage
 * records that move uses unchecked, so it must have succeeded before the first update.
 */
#include "roomobj/scenery/fused_bomb.h"

#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "object/motion/motion.h"
#include "sound/snd.h"

namespace {

constexpr eEffDataType kBombEffects = EnemyEffectType(0x00);
constexpr s32 kAlertKind = 2;
constexpr f32 kLargeScale = 2.0f;

// The sphere starts inactive, so a carried or flying bomb hurts nobody until explode arms it.
cDamageGive* blastSphere(cOm60& bomb, DMG_KIND side, DamageCollId& coll) {
    cDamageGive* const give = g_DmgManage.CreateDamageGive(side, &bomb);
    coll = give->AddDamageCollSphere(bomb.partOrSelf(0).worldMatrix, {}, cOm60::kBlastRadius);
    give->SetDamageCollActive(false);
    return give;
}

void disarm(cDamageGive* give) {
    give->SetDamageCollActive(false);
    give->attackKind = 0;
    give->damage = 0;
}

void arm(cDamageGive* give, s16 attackKind) {
    // Kind and damage go in before the sphere is switched on, because disarm has left both at
    // zero.
    give->attackKind = attackKind;
    give->damage = cOm60::kBlastDamage;
    give->SetDamageCollActive(true);
}

}  // namespace

cOm60::cOm60() {
    className = "cOm60";
}

cOm60::~cOm60() {
    stopFuseSe();
    // Both records are still null if Initialize failed in the base class.
    if (bombGiveA) {
        g_DmgManage.ReleaseDamageGive(std::exchange(bombGiveA, nullptr));
    }
    if (bombGiveB) {
        g_DmgManage.ReleaseDamageGive(std::exchange(bombGiveB, nullptr));
    }
    KillEffect(this, kFuseEffectKey, eEspEraseMode::Both);
}

bool cOm60::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    bombHolder = nullptr;
    bombFuse = kFuseFrames;
    bombGiveA = blastSphere(*this, DMG_KIND::Player, bombCollA);
    bombGiveB = blastSphere(*this, DMG_KIND::Enemy, bombCollB);
    bombSpin = {0, 0, 0, 0};
    if (objId == OmId::LargeBomb) {
        scale = {kLargeScale, kLargeScale, kLargeScale, 1};
    }
    bombFuseSe = {};
    bombLit = 0;
    omAttr.clear(OmAttr::OM_AT_KEEP_MOVING);
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    return true;
}

// ---- Controls

void cOm60::setThrow(cVec const& velocity, float fuse) {
    bombHolder = nullptr;
    bombVel = {velocity.x, velocity.y, velocity.z, 0};
    // A fuse of zero or less keeps the present count: a bomb with 90 frames left still has 90
    // after setThrow(velocity, 0).
    if (fuse > 0) {
        bombFuse = fuse;
    }
    // Faces the bomb along its flight: a throw along +x gives atan2(1, 0), a quarter turn.
    rot.y = std::atan2(velocity.x, velocity.z);
    bombSpin.x = kThrowSpin;
    // hold copies alpha and the hidden flag from the holder, so both are reset here or a bomb
    // thrown by a faded holder would stay faded.
    alpha() = 1.0f;
    objFlag.clear(ObjFlag::Hidden);
    bombBounced = 0;
    if (!bombLit) {
        lightFuse();
    }
}

bool cOm60::ckParent() {
    return static_cast<bool>(bombHolder);
}

bool cOm60::ckTimeUp() {
    if (bombFuse > 0) {
        // Each call burns a step, so polling twice in one update burns the fuse twice as fast.
        bombFuse -= GimmickRate();
    }
    return bombFuse <= 0;
}

void cOm60::setHold(cGameObj* holder, s32 part, const cVec& offset, const cVec& rotation) {
    bombHolder = holder;
    // A null holder or a part number outside the holder's range falls back to part 0.
    bombHolderPart = holder && part >= 0 && part < holder->partsCount ? part : 0;
    bombOfs = offset;
    bombRot = rotation;
}

void cOm60::setOwnerSe(s32 block, s16 base) {
    bombSeBlock = block;
    bombSeBase = base;
    bombBounced = 0;
}

void cOm60::lightFuse() {
    bombLit = 1;
    SetEffect(kBombEffects, kFuseEffect, this, nullptr, kFuseEffectKey, this);
    bombFuseSe = Snd.SeCall(eSeBlk::Core, kFuseSe, *this);
}

void cOm60::stopFuseSe() {
    if (bombFuseSe != eSndId{}) {
        Snd.SeStop(std::exchange(bombFuseSe, eSndId{}));
    }
}

// ---- Moving

void cOm60::move() {
    if (!moveCheck() || g_DmgManage.CkHitStop()) {
        return;
    }
    // A blast armed in the last update ends here, which limits it to one update. The return above
    // comes first, so during a hit stop the spheres keep their state.
    disarm(bombGiveA);
    disarm(bombGiveB);
    SetMotionStep(this, GimmickRate());
    runGimmickHandler<cOm60>(*this, mode, kModes);
    if (objId == OmId::HandBomb) {
        if (cParts* const fuse = getPart(kFusePart)) {
            // With 75 of 150 frames left the part stands at an eighth of a turn. The clamp covers
            // fuses longer than 150 and counts below zero.
            fuse->rot.y = (1 - base::clamp(bombFuse / kFuseFrames, 0, 1)) * (kPi / 2);
        }
    }
    // Comes after the handler, so that the hand's position replaces the one modeFlight has just
    // worked out.
    hold();
    moveCommon();
}

void cOm60::modeRemove() {
    raderType = kRadarGone;
    dieCommon();
}

void cOm60::hold() {
    cGameObj* const holder = bombHolder;
    if (!holder) {
        return;
    }
    const cMatrix& hand = holder->partOrSelf(bombHolderPart).worldMatrix;
    setPos(PointOn(hand, bombOfs));
    alpha() = holder->alpha();
    objFlag.set(ObjFlag::Hidden, holder->objFlag.has(ObjFlag::Hidden));
    if (!bombLit) {
        lightFuse();
    }
}

void cOm60::modeFlight() {
    const f32 rate = GimmickRate();
    raderType = kRadarFlying;
    // The fuse waits while the bomb is held, while CkPlCatched holds and while slotWait is
    // running.
    if (bombFuse > 0 && !bombHolder && !g_EmManage.CkPlCatched() && g_EmManage.slotWait <= 0) {
        bombFuse -= rate;
    }
    const cVec last = *pos;
    cVec at = *pos + bombVel * rate;
    at.w = 1;
    pos->setXYZ(at);
    bombVel.y -= kGravity * rate;
    // Compares squares: 2.5e-05 is a ground speed of 0.005 per frame. Below it the spin loses a
    // tenth per frame instead of turning the bomb.
    if (bombVel.x * bombVel.x + bombVel.z * bombVel.z > kSpinningSpeed2) {
        rot += bombSpin * rate;
    } else {
        bombSpin = bombSpin * (1 - kSpinFade * rate);
    }
    Adjust_theta_vec(rot);
    fall(last);
    bounceOffWalls(last);
    omAttr.set(OmAttr::OM_AT_RECALC);
    g_EmManage.SetPlSurroundSide(*pos);
    g_EmManage.SetDangerPos(*pos, kAlertKind);
    // Tested last, so the blast sits where the floor check has left the bomb.
    if (bombFuse <= 0) {
        explode();
    }
}

// The line starts at last frame's height, so that a bomb falling fast cannot pass the floor between two frames.
void cOm60::fall(const cVec& last) {
    const cVec from{pos->x, std::max(last.y, pos->y), pos->z};
    const cVec to{pos->x, pos->y - kFloorSearch, pos->z};
    cVec floor;
    if (!ChkLine(from, to, {.hitPos = &floor, .categories = SurfaceCategory::Floor}) || pos->y - floor.y >= kFloorGap) {
        return;
    }
    pos->y = floor.y + kFloorGap;
    // Gravity pulls a resting bomb down again by 0.026 per frame; at a rate of 1 it is caught well
    // below 0.104 and set back to zero, so it does not start to bounce.
    if (std::abs(bombVel.y) < kRestSpeed) {
        bombVel = {0, 0, 0, 0};
        return;
    }
    // A bomb landing at -0.3 rises at 0.15 and keeps 40 % of its ground speed.
    bombVel = {bombVel.x * kBounceKeep, bombVel.y * kBounceBack, bombVel.z * kBounceKeep, 0};
    bombSpin = bombSpin * kBounceSpin;
    if (!bombBounced) {
        Snd.SeCall(eSeBlk::Core, kBounceSe, *this);
        bombBounced = 1;
    }
}

void cOm60::bounceOffWalls(const cVec& last) {
    cVec normal;
    if (!ChkLine(last, *pos, {.hitNormal = &normal, .categories = SurfaceCategory::Wall})) {
        return;
    }
    // Mirrors the velocity at the wall: (0, 0, 1) against the normal (0, 0, -1) gives along = -1,
    // then (0, 0, -1), and (0, 0, -0.8) after the loss.
    const f32 along = VecDot(bombVel, normal);
    bombVel = (bombVel - normal * (2 * along)) * kWallKeep;
}

void cOm60::explode() {
    stopFuseSe();
    Snd.SeCall(eSeBlk::Core, kBlastSe, *this);
    SetEffectPos(kBombEffects, kBlastEffect, nullptr, *pos, 1.0f);
    arm(bombGiveA, kBlastKindHero);
    arm(bombGiveB, kBlastKindEnemy);
    KillEffect(this, kFuseEffectKey, eEspEraseMode::Both);
    // Removal waits for the next update, which leaves the armed spheres their one update.
    setAction(Mode::Remove, 0);
}
