// The small steps that the main enemy's normal actions are written in.
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "object/math/matrix.h"
#include "object/math/steering.h"
#include "object/motion/sequence.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/fused_bomb.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

// Supplies the small steps that an action handler strings together. A handler enters a step with
// enterStep, starts a motion through playMove or playWords, and in later frames calls one of the
// advance functions, which play the motion on and then move the body by its root. The action's
// work fields carry state between frames: actWork0 times the turning, actWorkF0 holds a heading,
// actWorkF1 the armour time and actWork3 a latch, so an action must load them before using these
// helpers and not reuse them meanwhile. Choices that depend on the game level read it afresh
// through em00Level.
s32 em00Level() {
    return CoreSave.getGameLevel();
}

// Gives 0 to 4 for levels 1 to 5, and 0 for a level outside that range, so the result can index a
// five-entry table.
s32 em00LevelIndex() {
    const s32 level = em00Level();
    return level >= 1 && level <= 5 ? level - 1 : 0;
}

namespace {

s32 levelPercent(s32 level) {
    switch (level) {
        case 2: return 80;
        case 3:
        case 4: return 90;
        case 5: return 100;
        default: return 75;
    }
}

}  // namespace

s32 em00ScaleByLevel(s32 frames) {
    // Multiplies before dividing, because in whole numbers 75 / 100 would be 0. The result is cut,
    // not rounded: 50 frames at level 1 give 3750 / 100 = 37.
    return frames * levelPercent(em00Level()) / 100;
}

// Rotates about the vertical axis, with heading 0 facing +z. At a heading of a quarter turn, local
// (0, 0, 1) becomes (1, 0, 0); y and w pass through unchanged.
cVec em00TurnY(const cVec& local, f32 heading) {
    const f32 s = std::sin(heading);
    const f32 c = std::cos(heading);
    return {local.x * c + local.z * s, local.y, local.z * c - local.x * s, local.w};
}

void em00WeaponCall(cOmWeapon* weapon, Em00WeaponCall call, bool level5) {
    if (!weapon) {
        return;
    }
    // Only the calls that take an argument see the variant; for the others level5 makes no
    // difference.
    const u8 variant = level5 ? 1 : 0;
    switch (call) {
        case Em00WeaponCall::State6: weapon->setState6(); break;
        case Em00WeaponCall::State6_2: weapon->setState6_2(variant); break;
        case Em00WeaponCall::State6_4: weapon->setState6_4(variant); break;
        case Em00WeaponCall::State6_6: weapon->setState6_6(variant); break;
        case Em00WeaponCall::State6_8: weapon->setState6_8(variant); break;
        case Em00WeaponCall::State6_10: weapon->setState6_10(); break;
        case Em00WeaponCall::State6_12: weapon->setState6_12(variant); break;
        case Em00WeaponCall::State6_14: weapon->setState6_14(variant); break;
        case Em00WeaponCall::State7: weapon->setState7(); break;
        case Em00WeaponCall::State7_2: weapon->setState7_2(); break;
        case Em00WeaponCall::State7_4: weapon->setState7_4(); break;
        case Em00WeaponCall::State7_6: weapon->setState7_6(); break;
        case Em00WeaponCall::State7_8: weapon->setState7_8(); break;
        case Em00WeaponCall::State7_10: weapon->setState7_10(variant); break;
        case Em00WeaponCall::State7_12: weapon->setState7_12(variant); break;
        case Em00WeaponCall::State7_22: weapon->setState7_22(); break;
        case Em00WeaponCall::State7_24: weapon->setState7_24(); break;
        case Em00WeaponCall::State7_26: weapon->setState7_26(variant); break;
        case Em00WeaponCall::State7_28: weapon->setState7_28(); break;
        case Em00WeaponCall::State9: weapon->setState9(); break;
        case Em00WeaponCall::State16: weapon->setState16(); break;
        case Em00WeaponCall::State20: weapon->setState20(); break;
        case Em00WeaponCall::State21: weapon->setState21(); break;
    }
}

bool em00InFlight(const cGameObj* carried) {
    // The cast gives null both for an empty hand and for an object that is no weapon, so either
    // counts as not in flight.
    const auto* weapon = dynamic_cast<const cOmWeapon*>(carried);
    return weapon && weapon->isState4();
}

void cEm00::playVoice(s16 offset) {
    Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(GetSeqSEBase(this) + offset), *this);
}

bool cEm00::carryInFlight() const {
    return em00InFlight(carryObj.get());
}

void cEm00::setPassengerMotion(s32 type) {
    if (cEm66* passenger = rider66.get()) {
        passenger->setMotionType(type);
    }
}

void cEm00::raiseRiderLimit(f32 frames) {
    if (cEm63* rider = rider63.get()) {
        rider->raiseLimit(frames);
    }
}

// True once per visit to the step: the counter moves on before the set-up runs, so the next frame
// falls through to the part that follows. With step 0, enterStep(0) leaves step 1.
bool cEm00::enterStep(StateByte setUpStep) {
    if (step != setUpStep) {
        return false;
    }
    ++step;
    return true;
}

// A move takes consecutive package words: the motion, its sequence, and sometimes a level 5
// sequence. For word 10 this gives 11, or 12 at level 5 if that word holds a sequence header.
u32 cEm00::levelSequence(u32 word) const {
    if (em00Level() != 5) {
        return word + 1;
    }
    // After some moves the third word is already the kind's next motion.
    return Motion_seq_checkHeader(PackageWord(motionPack, word + 2)) ? word + 2 : word + 1;
}

Em00WordObserver em00WordObserver = nullptr;

void cEm00::playWords(MotionWords words, u32 blend, f32 startFrame, Flags<MotionFlag> flags, bool keepEffects) {
    if (em00WordObserver) {
        em00WordObserver(*this, words);
    }
    // The mirror flag is merged in here, so callers pass only their own extra flags.
    playMotion(words,
               {.blend = blend, .startFrame = startFrame, .flags = flags | getMotFlag(), .keepEffects = keepEffects});
}

void cEm00::playMove(u32 word, u32 blend, f32 startFrame) {
    playWords({word, levelSequence(word)}, blend, startFrame);
}

bool cEm00::advance() {
    // The end is noted before the root movement is applied, so the motion's last frame still moves
    // him.
    const bool ended = advanceMotionInPlace();
    addNullSpeed_Rotation();
    addNullSpeed();
    return ended;
}

bool cEm00::advanceScaled(f32 rotation, f32 displacement) {
    const bool ended = advanceMotionInPlace();
    addNullSpeed_Rotation(rotation);
    addNullSpeed(displacement);
    return ended;
}

bool cEm00::advanceForward(f32 forward) {
    const bool ended = advanceMotionInPlace();
    // Has to stand between the advance, which renews nullSpeed, and addNullSpeed, which uses it.
    // Only the forward part is scaled; sideways and vertical movement stay as authored.
    nullSpeed.z *= forward;
    addNullSpeed_Rotation();
    addNullSpeed();
    return ended;
}

void cEm00::applyRoot() {
    addNullSpeed_Rotation();
    addNullSpeed();
}

const cVec& cEm00::heroPos() const {
    return *Getplayer()->pos;
}

bool cEm00::heroAlive() const {
    return Getplayer()->vital >= 1;
}

void cEm00::turnToward(const cVec& point, f32 rate) {
    SetTgtTurn(point, rate * playSpeed);
}

void cEm00::turnToHero(f32 rate) {
    turnToward(heroPos(), rate);
}

void cEm00::followHero(f32 rate) {
    if (countDown(actWork0)) {
        turnToHero(rate);
    }
}

// Turns a heading of its own, actWorkF0, toward the hero and gives the body the same change, so
// any offset between the two is kept. With actWorkF0 at 0, rot.y at 0.5 and a turn of 0.1, they
// become 0.1 and 0.6.
void cEm00::followHeroFrom(f32 rate) {
    if (!countDown(actWork0)) {
        return;
    }
    const f32 turn = Turn_dest(*pos, actWorkF0, heroPos(), rate * playSpeed);
    actWorkF0 = Adjust_theta(actWorkF0 + turn);
    rot.y = Adjust_theta(rot.y + turn);
}

f32 cEm00::turnToHeroAngle() const {
    // A limit of a half turn cuts nothing off, so this is the full signed angle; nobody is turned.
    return Turn_dest(*pos, rot.y, heroPos(), kPi);
}

// Spreads costly checks over eight frames: a thinkSlot of 11 has the low bits 3 and matches frames
// 3, 11, 19 and so on.
bool cEm00::isMyFrame() const {
    return (Sys.frameCount & 7) == (thinkSlot & 7);
}

bool cEm00::inFrontRank() const {
    switch (em00Level()) {
        case 2: return nearRank < 2;
        case 3:
        case 4: return nearRank < 3;
        case 5: return nearRank < 100;
        default: return nearRank == 0;
    }
}

// Differs from inFrontRank only at level 5, where rank 3 and beyond may still count as front but
// not approach.
bool cEm00::inApproachRank() const {
    switch (em00Level()) {
        case 2: return nearRank < 2;
        case 3:
        case 4:
        case 5: return nearRank < 3;
        default: return nearRank == 0;
    }
}

bool cEm00::handHit() const {
    return dmgGiveHand.give && dmgGiveHand.give->partner;
}

bool cEm00::idleHeld() const {
    return !heroAlive() || g_EmManage.holdAll || g_EmManage.CkPlCatched();
}

bool cEm00::thinkOrThink2() {
    if (!think()) {
        think2();
    }
    return true;
}

bool cEm00::idleTail() {
    if (idleHeld()) {
        return false;
    }
    // Thinking comes first, so a vault or jump is tried only when no decision was made.
    return think() || obstacleChecks();
}

bool cEm00::obstacleChecks() {
    return ckVaultJump() || ckJumpPoint();
}

// HitThrough is one of the bits cleared in each update, so this must be called every frame. An
// actWorkF1 of 1 at a playSpeed of 0.5 lasts two calls.
void cEm00::keepArmour() {
    if (actWorkF1 > 0) {
        emState.set(Em00State::HitThrough);
        actWorkF1 -= playSpeed;
    }
}

// From the first hit window on, actWork3 stays set and Attacking is cleared at each call, even
// after the window closes. When markAttacking runs in the same frame it must come before this, or
// the bit is set again.
void cEm00::noteHitWindow() {
    if (inWindow(Em00Window::HitA | Em00Window::HitB)) {
        actWork3 = 1;
    }
    if (actWork3 != 0) {
        emState2.clear(Em00State2::Attacking);
    }
}

void cEm00::markAttacking() {
    atkLookTimer = 2;
    emState2.set(Em00State2::Attacking);
}

bool cEm00::earlyFollowUp() {
    // think() stands last because it can start a new action; the cheaper tests must all pass
    // before it runs.
    return em00Level() >= 3 && !isStun() && inWindow(Em00Window::Cancel) && think();
}

// Reports only the frame in which the window opens. Closed, open, open, closed, open gives false,
// true, false, false, true; the caller keeps one latch for each window it watches.
bool cEm00::rises(SeqBits bits, s32& latch) {
    if (!inWindow(bits)) {
        latch = 0;
        return false;
    }
    if (latch != 0) {
        return false;
    }
    latch = 1;
    return true;
}

cVec cEm00::heroLocal(const cVec& local) const {
    cVec out;
    // The caller's w is replaced by 1, the homogeneous value for a point rather than a direction.
    VecRotVecVu0(out, Getplayer()->worldMatrix, {local.x, local.y, local.z, 1});
    return out;
}

// Keeps 1.5 of headroom: with the ceiling at 5 and him at 4, he is put at 3.5 and his rise stops.
// When it returns false, rise is untouched.
bool cEm00::probeCeiling(f32& rise) {
    cVec ceiling;
    const cVec top = *pos + cVec{0, 10, 0};
    if (ChkLine(*pos, top, {.hitPos = &ceiling, .categories = SurfaceCategory::Ceiling}) && ceiling.y - pos->y < 1.5f) {
        pos->y = ceiling.y - 1.5f;
        rise = 0;
        return true;
    }
    return false;
}

bool cEm00::probeLanding() {
    cVec ground;
    // Starts above his feet so that a floor he has just sunk through is still found: at -0.3 with
    // the floor at 0, the line starts at 0.2 and he is set back to 0.
    const cVec from = *pos + cVec{0, 0.5f, 0};
    const cVec to = *pos - cVec{0, 10, 0};
    if (ChkLine(from, to, {.hitPos = &ground, .categories = SurfaceCategory::Floor}) && pos->y - ground.y <= 0.01f) {
        pos->y = ground.y;
        return true;
    }
    return false;
}

bool cEm00::lineBlocked(const cVec& from, const cVec& to) const {
    return ChkLine(from, to);
}

bool cEm00::throwObjTimeUp(s32 slot) {
    // Asking burns the bomb's fuse down by a frame while he holds it.
    cOm60* bomb = slot == 0 || slot == 1 ? throwObj[slot].get() : nullptr;
    return bomb && bomb->ckTimeUp();
}

bool cEm00::launchHeld(eObjId object, bool right) {
    cGameObj* launched = createHoldObj(object);
    if (!launched) {
        return false;
    }
    right ? setHoldObjR(launched) : setHoldObjL(launched);
    return true;
}
