/*
 * Runs a small ground animal as a state machine: each move runs the current action and then
 * updates effects, pose, collision and footing. Waiting and idling both watch for a free weapon
 * within 10 units; once one is found the animal walks to it, gnaws, destroys what the search then
 * finds, and goes idle. The scripted action is started from outside, moves the animal to a fixed
 * spot and ends by releasing it.
 */
#include "enemy/creature/em30.h"

#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/object_list.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/creature/creature_motions.h"
#include "enemy/em_manage.h"
#include "enemy/roster_body.h"
#include "player/carry.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"

namespace {

constexpr f32 kLookTurn = kPi / 32;
constexpr f32 kSeekTurn = kPi / 8;
constexpr f32 kNoticeRange = 10;
constexpr f32 kFollowRange = 15;
constexpr f32 kReachSq = 0.25f;

// Where the scripted walk begins.
constexpr cVec kScriptStart{-80.3279f, -26.4005f, -22.3136f};
constexpr f32 kScriptHeading = 2.59181f;
constexpr s16 kScriptPause = 60;

// The weapon that it goes for: a free one, within `range` and in clear sight; one that someone else has set his sights
// on is left alone.
cOmWeapon* findFreeWeapon(const cVec& from, f32 range) {
    return SearchGetWeapon(from, false, range);
}

}  // namespace

bool cEm30::initEm(const SET_EM_DATA& order, cEmBase* parent) {
    if (!setUpModel(order)) {
        return false;
    }
    cEmBase::initEm(order, parent);
    setAction(EmMode::Normal, Action::Wait);
    playMotion(Em30Motion::Wait);
    advanceMotionInPlace();
    calcPose();
    setUpBody(kind != kPlainKind);
    gravity = 0.02f;
    fallSpeed = 0;
    return true;
}

s32 cEm30::setEvent() {
    setAction(EmMode::Normal, Action::Scripted);
    return base::toNumber(Action::Scripted);
}

void cEm30::move() {
    if (Sys.objFlags.has(StopFlag::Enemies)) {
        return;
    }
    plDist2 = Sys.player ? kelVu0MagnitudeSqXZ(*pos, *Sys.player->pos) : base::kFloatLimit;
    // The flag lasts for one frame: the scripted action sets it anew each time it runs, so normal
    // footing returns as soon as another action takes over.
    ctrlFlag.clear(Em30Ctrl::Scripted);
    setSolid(false);
    act();
    // The scripted walk can release the animal inside `act`, and nothing below may run on it after
    // that.
    if (isReleased()) {
        return;
    }
    SetSeqEffect();
    calcPose();
    g_CollSolidManage.ChkHit(this);
    if (!ctrlFlag.has(Em30Ctrl::Scripted)) {
        WalkOnGround(*this, gravity, fallSpeed);
    }
    prevPos = *pos;
}

void cEm30::act() {
    // The entries stand in the order of `Action`; a new action needs its place in both.
    static constexpr void (cEm30::*kActions[])() = {&cEm30::idle, &cEm30::wait, &cEm30::seekWeapon, &cEm30::destroy,
                                                    &cEm30::scripted};
    if (mode == EmMode::Normal) {
        runAction<cEm30>(kActions);
    }
}

void cEm30::watchForWeapon(f32 range) {
    if (findFreeWeapon(*pos, range)) {
        setAction(EmMode::Normal, Action::SeekWeapon);
    }
}

// Looks about, in two motions that it changes at random.
void cEm30::idle() {
    if (step == Step::Start || step == Step::Second) {
        playMotion(step == Step::Start ? Em30Motion::Look : Em30Motion::Sniff, {.blend = 3});
        ++step;
    }
    if (Sys.player) {
        SetTgtTurn(*Sys.player->pos, kLookTurn * playSpeed);
    }
    // At the end of a motion a coin decides whether it plays on or gives way to the other one:
    // Play leads to Second, and PlaySecond back to Start.
    if (advanceMotion() && coinFlip()) {
        step = step == Step::Play ? Step::Second : Step::Start;
    }
    watchForWeapon(kNoticeRange);
}

void cEm30::wait() {
    if (step == Step::Start) {
        playMotion(Em30Motion::Wait, {.blend = 3});
        step = Step::Play;
    }
    advanceMotion();
    watchForWeapon(kNoticeRange);
}

void cEm30::seekWeapon() {
    // Searched anew in every frame, so the target may change or vanish on the way. The range of 15
    // is wider than the 10 at which it notices, so a weapon seen at 9 is not dropped at 12.
    const cOmWeapon* weapon = findFreeWeapon(*pos, kFollowRange);
    if (!weapon) {
        setAction(EmMode::Normal, Action::Idle);
        return;
    }
    if (step == Step::Start) {
        playMotion(Em30Motion::Walk, {.blend = 3});
        step = Step::Play;
    }
    SetTgtTurn(*weapon->pos, kSeekTurn * playSpeed);
    advanceMotion();
    // Both sides are squared: 0.25 means half a unit, measured on the ground plane.
    if (kelVu0MagnitudeSqXZ(*pos, *weapon->pos) < kReachSq) {
        setAction(EmMode::Normal, Action::Destroy);
    }
}

void cEm30::destroy() {
    if (step == Step::Start) {
        playMotion(Em30Motion::Gnaw, {.blend = 3});
        step = Step::Play;
    }
    if (!advanceMotion()) {
        return;
    }
    // Whatever the search finds now, which need not be the weapon that it walked to.
    if (cOmWeapon* weapon = findFreeWeapon(*pos, kFollowRange)) {
        weapon->dieCommon();
    }
    setAction(EmMode::Normal, Action::Idle);
}

void cEm30::scripted() {
    ctrlFlag.set(Em30Ctrl::Scripted);
    if (step == Step::Start) {
        rot.y = kScriptHeading;
        *pos = kScriptStart;
        playMotion(Em30Motion::Sniff);
        actWorkS0 = kScriptPause;
        step = Step::Play;
    }
    if (step == Step::Play && !countDown(actWorkS0)) {
        playMotion(Em30Motion::Leave, {.blend = 3});
        step = Step::PlaySecond;
    }
    // The end of the first motion during the pause does not count; only the end of the leaving
    // motion releases the animal.
    if (advanceMotion() && step == Step::PlaySecond) {
        setDeadFlag();
        g_EmManage.ReleaseEm(this);
    }
}
