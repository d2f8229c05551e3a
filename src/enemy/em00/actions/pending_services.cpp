// The least of the main enemy's brain, attacks, weapons and status services that the normal actions call. Each is
// weak: the full service, in the enemy's own files, takes its place as soon as it is there.
// TODO: remove each stand-in once its service has its body (decisions, attacks, weapons, status).
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "enemy/em00/em00.h"
#include "object/math/steering.h"
#include "player/pl00.h"

#define EM00_PENDING [[gnu::weak]]

// ---- Decisions: nothing is decided, and an ended action stands.
EM00_PENDING bool cEm00::think() {
    return false;
}

EM00_PENDING void cEm00::think2() {
    setAction(Em00Action::Stand);
}

EM00_PENDING void cEm00::setDamageEnd() {
    setAction(Em00Action::Stand);
}

EM00_PENDING void cEm00::ckTurnToPlayer() {}
EM00_PENDING void cEm00::ckRiderPrompt() {}

EM00_PENDING void cEm00::setPartnerAct() {
    cEm00* partner = partnerEm.get();
    if (partner && partner->kind == kind && partner->mode == EmMode::Normal) {
        partner->setAction(Em00Action::PairReply);
    }
}

EM00_PENDING bool cEm00::setGotoSide(f32) {
    return false;
}

EM00_PENDING bool cEm00::setGotoEm11Escape() {
    return false;
}

EM00_PENDING cOmItem* cEm00::searchPickItem() const {
    return nullptr;
}

EM00_PENDING bool cEm00::ckGuardMove(bool) {
    return false;
}

EM00_PENDING void cEm00::ckBreakGuard(bool) {
    if (guardCount >= 150) {
        guardCount = 0;
        setAction(Em00Action::Stand);
    }
}

EM00_PENDING bool cEm00::ckCallFriend(s32) {
    return false;
}

EM00_PENDING bool cEm00::ckSameFloor() const {
    return std::fabs(Getplayer()->pos->y - pos->y) < 1;
}

// ---- Attacks: the values are kept, no unit is armed.
EM00_PENDING void cEm00::setAtkParamA(s32 power, s32 type, s32 damageKind, s32 seBlock, s16 seNo) {
    atkParamA = {.type = type, .power = power, .damageKind = damageKind, .seBlock = seBlock, .seNo = seNo};
}

EM00_PENDING void cEm00::setAtkParamB(s32 power, s32 type, s32 damageKind, s32 seBlock, s16 seNo) {
    atkParamB = {.type = type, .power = power, .damageKind = damageKind, .seBlock = seBlock, .seNo = seNo};
}

EM00_PENDING void cEm00::setAtkParam(s32 power, s32 type, s32 damageKind, s32 seBlock, s16 seNo) {
    setAtkParamA(power, type, damageKind, seBlock, seNo);
    setAtkParamB(power, type, damageKind, seBlock, seNo);
}

EM00_PENDING void cEm00::setAtkCollision() {}
EM00_PENDING bool cEm00::ckAtkHit() {
    return false;
}
EM00_PENDING void cEm00::setKickDamage(s32) {}
EM00_PENDING void cEm00::setBodyDamage() {}

// ---- Weapons and projectiles: none is created, held or thrown.
EM00_PENDING cGameObj* cEm00::createHoldObj(eObjId) {
    return nullptr;
}
EM00_PENDING void cEm00::createThrowObj(s32) {}
EM00_PENDING void cEm00::throwThrowObj(s32) {}
EM00_PENDING void cEm00::setWeaponHand(cOmWeapon*, eObjId) {}
EM00_PENDING void cEm00::setWeaponHold(cGameObj*, s32) {}
EM00_PENDING void cEm00::dropWeapon() {}
EM00_PENDING void cEm00::throwWeapon(cOmWeapon*, s32, s32) {}
EM00_PENDING void cEm00::throwWeapon2() {}
EM00_PENDING void cEm00::setHoldObjR(cGameObj*) {}
EM00_PENDING void cEm00::setHoldObjL(cGameObj*) {}
EM00_PENDING void cEm00::fireShot(s32, s32) {}
EM00_PENDING void cEm00::fireShot2(s32, s32) {}
EM00_PENDING void cEm00::entryEm6aChild() {}
EM00_PENDING void cEm00::entryEm11Child(eObjId) {}
EM00_PENDING void cEm00::entryEm1fCopy(s32) {}
EM00_PENDING void cEm00::entryEm78Child() {}
EM00_PENDING void cEm00::setEm65Collision() {}
EM00_PENDING void cEm00::createRocks() {}
EM00_PENDING void cEm00::createGroundRock() {}
EM00_PENDING void cEm00::dropRocks(u32, s32) {}

// ---- Status
EM00_PENDING bool cEm00::ckLineOfSight() {
    const cVec eye = *pos + cVec{0, 1.5f, 0};
    const cVec heroEye = *Getplayer()->pos + cVec{0, 1.5f, 0};
    const bool seen = !ChkLine(eye, heroEye);
    emState.set(Em00State::MayAttack, seen);
    return seen;
}

EM00_PENDING bool cEm00::ckStunStart() {
    stunTimer = 150;
    return true;
}

EM00_PENDING void cEm00::setStun() {
    setAction(Em00DamageAction::Stun);
}

EM00_PENDING void cEm00::setAngerPoint(s32, s32) {}
EM00_PENDING void cEm00::voiceCall(s32) {}

// The hero close in front, and not held by another.
EM00_PENDING bool cEm00::setPlayerCatchPos() {
    const pl00& hero = *Getplayer();
    return hero.vital > 0 && plDist2 < 2.25f && plAngleAbs < kPi / 4 && std::fabs(hero.pos->y - pos->y) < 0.5f;
}

EM00_PENDING bool cEm00::checkWallLine(f32 distance) {
    const cVec from = *pos + cVec{0, 0.5f, 0};
    const cVec to = from + em00TurnY({0, 0, distance}, rot.y);
    return ChkLine(from, to, {.categories = SurfaceCategory::Wall});
}
