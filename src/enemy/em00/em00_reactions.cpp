// The flinches, knock-downs and launches (damage actions 0 to 11), and the mechanics that all reactions share.
#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/em00_react.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "object/math/steering.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

using namespace Em00Kinds;
using namespace Em00React;
using DA = Em00DamageAction;

constexpr f32 kTurnRate = kPi / 8;
constexpr s32 kTurnFrames = 10;
// Forced flinches take this as their recovery count. runFlinch lowers it by one a frame, so the
// choices that follow a recovery stay shut unless the cancel window sets the count to zero first.
constexpr s32 kPromptClosed = 999;
constexpr eEffDataType kEnemyEffects{0x58};

s32 gameLevel() {
    return CoreSave.getGameLevel();
}

// Recovery frames of the flinches, by game level 0-1, 2, 3, 4-5: the least and the spread of the draw.
struct Recovery {
    s32 least;
    s32 spread;
};

enum class Flinch : u8 { Light, Heavy, Body };

// The rows follow the order of Flinch and the columns the answer of levelRow, so a new flinch
// needs a row in the same place. A heavy flinch at level 2 reads {45, 45}, which gives 45 to 89
// frames.
constexpr Recovery kRecovery[][4] = {
    {{15, 0}, {15, 0}, {10, 0}, {10, 0}},
    {{60, 45}, {45, 45}, {30, 45}, {15, 45}},
    {{999, 0}, {20, 15}, {15, 15}, {15, 15}},
};

u32 levelRow(s32 level) {
    return level <= 1 ? 0 : level == 2 ? 1 : level == 3 ? 2 : 3;
}

// The spread is exclusive: {15, 45} gives 15 to 59. A spread of zero takes no draw, which also
// keeps the remainder from dividing by zero.
s32 recoveryFrames(Flinch which) {
    const s32 level = gameLevel();
    Recovery row = kRecovery[base::toNumber(which)][levelRow(level)];
    // Level 5 shares the last column with level 4. For the body flinch this row replaces it, so
    // level 5 draws 10 to 24 frames where level 4 draws 15 to 29.
    if (which == Flinch::Body && level == 5) {
        row = {10, 15};
    }
    return row.least + (row.spread > 0 ? static_cast<s32>(irand() % static_cast<u32>(row.spread)) : 0);
}

bool isArmouredLauncher(const cEm00& enemy) {
    return kArmoured.has(enemy.kind) && !g_HeatSys.heatMode;
}

// In the demonstration room the boss pair rise lower when launched or bounced off the floor.
bool demoBoss(const cEm00& enemy) {
    return KindSet{0x250, 0x251}.has(enemy.kind) && Em00DemoRoom();
}

// Kind 0x264 in his armoured form waits for the end of a flinch before his stun.
bool armouredGunner(const cEm00& enemy) {
    return enemy.kind == EmId::BossB && enemy.emState2.has(Em00State2::ArmouredForm);
}

// The kinds that flinch into armour once they have flinched three times, and its chance by game level 0-1, 2, 3-4,
// 5.
constexpr KindSet kStreakArmour{0x223, 0x260, {0x264, 0x265}, {0x275, 0x276}};
// One entry for each level from 1 to 5; the clamp below sends level 0 to the first.
constexpr f32 kStreakArmourChance[] = {0.3f, 0.35f, 0.4f, 0.4f, 0.5f};

f32 streakArmourChance() {
    return kStreakArmourChance[std::clamp(gameLevel(), 1, 5) - 1];
}

// What sets one flinch apart from another.
struct FlinchRun {
    Flinch which;
    // Time in played frames before a stunned enemy breaks off the flinch for his stun.
    f32 stunDelay;
    bool quick;   // the heavy flinch may recover early
    bool streak;  // actions 0 and 1 count toward the armour
};

// Step 0 of a flinch: the weapon, the motion, the stun, the turn and the recovery frames.
void startFlinch(cEm00& enemy, const FlinchRun& run, u32 entry, f32 startFrame = 0, Flags<MotionFlag> extra = {}) {
    // Any sub-step but 0 marks a forced flinch. It drops the weapon without a draw, holds the
    // recovery at kPromptClosed and gets no quick recovery.
    const bool forced = enemy.subStep != 0;
    maybeDropWeapon(enemy, forced ? 1 : enemy.isIn(DA::FlinchLight) ? 8 : 4);
    play(enemy, entry, 2, startFrame, extra);
    Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(GetSeqSEBase(&enemy)), enemy);
    painVoice(enemy);
    enemy.ckStunStart();
    // With no stored attacker position there is nothing to turn toward, so the count starts at
    // zero and runFlinch skips the turn.
    enemy.actWork0 = enemy.hasTurnTarget ? kTurnFrames : 0;
    enemy.actWork1 = forced ? kPromptClosed : recoveryFrames(run.which);
    enemy.actWorkF0 = run.stunDelay;
    enemy.actWorkF1 = 0;
    // Cleared here for all flinches; a caller that wants the flinch to begin armoured must set it
    // after this call, as flinchLight does for the blow from behind.
    enemy.actWorkF2 = 0;
    enemy.quickRecovery = false;
    // The draw comes last, so the random sequence moves on just for an enemy who meets the other
    // conditions. One in three of these gets 20 frames in place of the drawn recovery.
    if (run.quick && !forced && !enemy.isStun() && !g_HeatSys.heatMode && irand() % 3 == 0) {
        enemy.actWork1 = 20;
        enemy.quickRecovery = true;
    }
}

// The quick recovery's choices; true when one of them took over.
bool recoverQuickly(cEm00& enemy) {
    if (enemy.kind == 0x20e && enemy.plDist2 < 9 && !g_HeatSys.heatMode && coinFlip()) {
        enemy.setAction(Em00Action::CounterStance);
        return true;
    }
    if (KindSet{0x250, 0x251, 0x260}.has(enemy.kind) && coinFlip() && enemy.plDist2 < 25 && !g_HeatSys.heatMode &&
        enemy.ckGuardMove(true)) {
        return true;
    }
    // The standing launch of the giants also runs with quick recovery, but under another action,
    // so this test keeps the sway to the heavy flinch proper.
    if (enemy.isIn(DA::FlinchHeavy) && enemy.swayType != 0 && (irand() & 3) == 0 && enemy.ckBackSpace()) {
        enemy.setAction(Em00Action::Sway, 0, 1);
        return true;
    }
    return false;
}

// Every frame of a flinch after its start: the turn, the stun, the recovery frames and what follows them.
void runFlinch(cEm00& enemy, const FlinchRun& run) {
    if (countDown(enemy.actWork0)) {
        turnToAttacker(enemy, enemy.playSpeed * kTurnRate);
    }
    // The two timer tests together pick the frame in which the delay runs out. The armoured gunner
    // is held back before the countdown, so his delay does not run and the end of the motion
    // decides for him.
    if (enemy.isStun() && !armouredGunner(enemy) && countDown(enemy.actWorkF0, enemy.playSpeed) &&
        enemy.actWorkF0 <= 0) {
        enemy.setStun();
        return;
    }
    // The motion's own cancel window overrules the drawn recovery: with the count at zero, the
    // choices further down are open in this same frame.
    if (enemy.inWindow(Em00Window::Cancel)) {
        enemy.actWork1 = 0;
    }
    if (countDown(enemy.actWorkF2, enemy.playSpeed)) {
        enemy.emState.set(Em00State::HitThrough);
    }
    const bool streak = run.streak && kStreakArmour.has(enemy.kind) && enemy.subStep == 0 && !g_HeatSys.heatMode;
    // The sum of played time is compared before and after this frame, so the streak grows once as
    // it passes 2, whatever the play speed. At speed 1 the sums 1 and 2 count the flinch, and 3
    // does not count it again.
    enemy.actWorkF1 += enemy.playSpeed;
    if (streak && enemy.actWorkF1 >= 2 && enemy.actWorkF1 - enemy.playSpeed < 2) {
        ++enemy.flinchStreak;
    }
    if (enemy.advanceMotion()) {
        enemy.isStun() || armouredGunner(enemy) ? enemy.setStun() : enemy.think2();
        return;
    }
    // Whole frames are counted here, not played time. The frame that brings the count to zero
    // still leaves, so a count of 15 holds the choices back for 15 frames and opens them in the
    // 16th.
    if (enemy.actWork1 > 0) {
        --enemy.actWork1;
        return;
    }
    // A stunned enemy makes no choices of his own; he waits for the stun delay above or for the
    // motion's end.
    if (enemy.isStun()) {
        return;
    }
    // Rolled again in each frame that gets this far, so the chance of one in twelve adds up the
    // longer he stays near and undecided.
    if (enemy.plDist2 < 9 && !g_HeatSys.heatMode && enemy.blockType != 0 && enemy.guardBrokenTimer <= 0 &&
        irand() % 12 == 0) {
        enemy.setGuard(0);
        return;
    }
    if (enemy.quickRecovery && recoverQuickly(enemy)) {
        return;
    }
    // The armour is tied to a think that answered true. Having flinched three times is not enough
    // by itself: at level 2 the draw must also fall under 0.35, and a failed draw leaves the
    // streak standing for a later try. A success starts the count over.
    if (enemy.think() && streak && enemy.flinchStreak >= 3 && fRand0_1() < streakArmourChance()) {
        enemy.flinchStreak = 0;
        enemy.emState.set(Em00State::HitThrough);
    }
}

// The flinch of actions 0, 1, 2 and of a launch that ends on the feet, which starts at `first`.
void flinch(cEm00& enemy, std::span<const u32> entries, const FlinchRun& run, Step first = Step::Start) {
    // The set-up and the first frame of the run fall in the same call. The entry is picked before
    // startFlinch makes its own draws, so the order of the random numbers is motion, weapon,
    // recovery, quick recovery.
    if (enter(enemy, first)) {
        startFlinch(enemy, run, pick(entries));
    }
    runFlinch(enemy, run);
}

// The values are the row of the recovery table, the stun delay, whether a quick recovery may be
// drawn, and whether the flinch counts toward the armour. A stun thus cuts into a light flinch
// after 5 played frames and into a heavy one after 15.
constexpr FlinchRun kLightFlinch{Flinch::Light, 5, false, true};
constexpr FlinchRun kHeavyFlinch{Flinch::Heavy, 15, true, true};
constexpr FlinchRun kBodyFlinch{Flinch::Body, 5, false, false};
// A launch that leaves the giant standing flinches as the heavy flinch does.
constexpr FlinchRun kStandingLaunch{Flinch::Heavy, 15, true, false};
// The back flinch recovers as the heavy one.
constexpr FlinchRun kBackFlinch{Flinch::Heavy, 5, false, true};

// The flying body's trail and dust.

// The riders of the giants fall with them: the gunner of 0x264 by `gunner`, the passenger of 0x265 by `passenger`.
void tellRiders(cEm00& enemy, s32 gunner, s32 passenger) {
    if (cEm63* rider = enemy.rider63) {
        rider->setAct05(gunner);
    }
    if (cEm66* rider = enemy.rider66) {
        rider->setMotionType(passenger);
    }
}

}  // namespace

namespace Em00React {

// This relies on Step alternating between a set-up and its play step: Next becomes PlayNext by the
// increment. Handlers test the play step right after this call, so set-up and first play frame
// share one frame, and a new enumerator put between a pair would break them.
bool enter(cEm00& enemy, Step setUp) {
    if (enemy.step != setUp) {
        return false;
    }
    ++enemy.step;
    return true;
}

bool at(const cEm00& enemy, Step step) {
    return enemy.step == step;
}

void go(cEm00& enemy, Step next) {
    enemy.step = next;
}

void play(cEm00& enemy, u32 entry, u32 blend, f32 startFrame, Flags<MotionFlag> extra) {
    // The enemy's own motion flags are kept and the extra ones are added to them. The hit flag is
    // cleared below for the new motion.
    enemy.playMotion(Em00Entry(entry), {.blend = blend, .startFrame = startFrame, .flags = enemy.getMotFlag() | extra});
    enemy.atkHitFlag = false;
}

void painVoice(cEm00& enemy) {
    if (enemy.kind == 0x250 || enemy.kind == 0x251) {
        Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(GetSeqSEBase(&enemy) + 35), enemy);
    }
}

void playVoiced(cEm00& enemy, u32 entry, u32 blend, s32 voice) {
    play(enemy, entry, blend);
    Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(GetSeqSEBase(&enemy) + voice), enemy);
}

// The list must not be empty, since its size is the divisor. A list of one entry still uses up a
// draw.
u32 pick(std::span<const u32> entries) {
    return entries[irand() % entries.size()];
}

void maybeDropWeapon(cEm00& enemy, u32 oneIn) {
    // An empty hand draws nothing, so the reaction's later draws are not moved by it.
    if (!enemy.heldWeapon || kKeepWeapon.has(enemy.kind)) {
        return;
    }
    // Both 0 and 1 mean a certain drop; they are caught first, so nothing is divided by zero and
    // no draw is spent. With 8, one draw in eight lets go of the weapon.
    if (oneIn <= 1 || irand() % oneIn == 0) {
        enemy.dropWeapon();
    }
}

void turnToAttacker(cEm00& enemy, f32 rate) {
    if (enemy.hasTurnTarget) {
        enemy.SetTgtTurn(enemy.turnTarget, rate);
    }
}

void faceTheAttacker(cEm00& enemy) {
    if (enemy.hasTurnTarget) {
        enemy.rot.y = VecHeading(*enemy.pos, enemy.turnTarget);
    }
}

// Without a stored attacker position the answer is false, so callers treat him as struck from the
// front. A caller that also turns him must ask this before turning.
bool attackerBehind(const cEm00& enemy) {
    return enemy.hasTurnTarget && std::fabs(Turn_dest(*enemy.pos, enemy.rot.y, enemy.turnTarget, kPi)) > kHalfPi;
}

namespace {

// Only the horizontal part counts. A blow straight up or down has no heading to face, and the
// callers then go by the attacker's place.
bool hasHitDir(const cEm00& enemy) {
    return enemy.hitDir.x != 0 || enemy.hitDir.z != 0;
}

}  // namespace

void faceTheBlow(cEm00& enemy) {
    if (!hasHitDir(enemy)) {
        faceTheAttacker(enemy);
        return;
    }
    // The half turn puts his face against the blow. A blow along +z has heading 0, so he faces
    // heading pi, toward -z; a negative pushSpeed in slide then carries him along +z, with the
    // blow.
    enemy.rot.y = Adjust_theta(kelVu0Atan2(enemy.hitDir.x, enemy.hitDir.z) + kPi);
}

bool hitFromBehind(const cEm00& enemy) {
    if (!hasHitDir(enemy)) {
        return attackerBehind(enemy);
    }
    return std::fabs(Diff_theta(kelVu0Atan2(enemy.hitDir.x, enemy.hitDir.z), enemy.rot.y)) < kHalfPi;
}

// The push follows his facing: a negative pushSpeed moves him backward. Distance scales with the
// play speed, but the decay is applied once a frame. At normal speed a push of 0.5 with a decay of
// 0.92 adds up to at most 0.5 / 0.08 = 6.25. The position is changed first, so moveKnockBack works
// on the new place.
s32 slide(cEm00& enemy, f32 decay) {
    const f32 speed = enemy.pushSpeed * enemy.playSpeed;
    enemy.pos->x += std::sin(enemy.rot.y) * speed;
    enemy.pos->z += std::cos(enemy.rot.y) * speed;
    enemy.pushSpeed *= decay;
    return enemy.moveKnockBack();
}

void launchCues(cEm00& enemy, bool lightSounds) {
    const bool heavy = kHeavy.has(enemy.kind);
    if (heavy) {
        // An upward start that depends on the kind and not on the sounds. In knockFlat, at normal
        // speed, gravity uses it up in ten frames, after a rise of 55 times the gravity value. A
        // caller that clears fallSpeed has to do so before this call.
        enemy.fallSpeed = enemy.gravity * 10;
    }
    if (heavy && !lightSounds) {
        Snd.SeCall(eSeBlk::Enemy, 30, enemy);
    } else {
        Snd.SeCall(eSeBlk::Core, 43, enemy);
        Snd.SeCall(eSeBlk::Core, 46, enemy);
    }
    g_EmManage.SetBigHitEffect();
    enemy.setHitSpark();
}

// The vertical speed lives in workVec.y and must be set by the caller before the first frame.
// Separate rates for rise and fall let a body hang: with 0.013 up and 0.0078 down it comes back
// more slowly than it went up.
bool juggle(cEm00& enemy, f32 rise, f32 fall) {
    enemy.emState.set(Em00State::Reacting | Em00State::NoGround);
    enemy.motSeqFlag.set(Em00Window::Airborne);
    f32& vertical = enemy.workVec.y;
    enemy.pos->y += vertical * enemy.playSpeed;
    vertical -= (vertical > 0 ? rise : fall) * enemy.playSpeed;
    // The floor is probed just when he no longer rises. Otherwise the ground he is leaving could
    // end the flight in its first frame.
    if (vertical > 0) {
        enemy.probeCeiling(vertical);
        return false;
    }
    if (enemy.probeLanding()) {
        vertical = 0;
        enemy.fallSpeed = 0;
        return true;
    }
    return false;
}

void flightEffects(cEm00& enemy) {
    enemy.setMotionEffect(kEnemyEffects, 4);
    enemy.setMotionEffect(kEnemyEffects, 8);
}

// The order decides who wins. The special form dies at once without a summon or a helper, and the
// helper is asked for last because the call itself tries to bring one in; its success sends him to
// Dying, its failure leaves him to collapse where he lies.
void dieFromReaction(cEm00& enemy) {
    if (enemy.emState2.has(Em00State2::Special)) {
        enemy.setAction(Em00DeathAction::Dying);
    } else if (enemy.hasSetFlag(Em00SetFlag::SummonOnDeath)) {
        enemy.setAction(Em00DeathAction::SummonDeath);
    } else if (enemy.entryHelperEm(base::toNumber(Em00SetFlag::FirstActionB), false)) {
        enemy.setAction(Em00DeathAction::Dying);
    } else {
        enemy.setAction(Em00DeathAction::CollapseLying);
    }
}

void recover(cEm00& enemy) {
    if (!enemy.ckSceneSpot()) {
        enemy.setDamageEnd();
    }
}

void thinkOrEnd(cEm00& enemy) {
    if (enemy.isStun()) {
        enemy.setStun();
    } else if (!enemy.think()) {
        enemy.think2();
    }
}

void countKill(cEm00& enemy) {
    // Several paths may report the same death, such as a blow-away that counts at its start and a
    // death action later, so the flag lets the first one through and stops the rest. The special
    // form of the splitter kind is left out of the tally.
    if (enemy.killCounted || (enemy.kind == EmId::Splitter && enemy.emState2.has(Em00State2::Special))) {
        return;
    }
    enemy.killCounted = true;
    // An enemy without a set number is counted straight away, without a look at a dead flag. One
    // with a number is counted just when his dead flag is not yet set, so the same placement adds
    // one kill.
    if (enemy.setNo == kNoSetNo) {
        CoreSave.addKillEmNum();
        return;
    }
    if (!enemy.checkDeadFlag()) {
        CoreSave.addKillEmNum();
        enemy.setDeadFlag();
    }
}

// Step::Third has no set-up in landAndLie, so no new motion starts and the step holds until he
// lands or these 60 played frames run out.
void flyOn(cEm00& enemy) {
    constexpr f32 kUnlandedFrames = 60;
    enemy.actWorkF2 = kUnlandedFrames;
    go(enemy, Step::Third);
}

void landAndLie(cEm00& enemy) {
    // Still in the air: he slides on, armed, until he lands or dies there.
    if (at(enemy, Step::Third)) {
        enemy.emState.set(Em00State::Reacting | Em00State::NoWalls);
        // The slide carries on with the pushSpeed left over from the flight. It must not be reset
        // between the two steps, or he would stop short in the air.
        slide(enemy, 0.92f);
        enemy.setKickDamage(0);
        enemy.mutekiTimer = std::max(enemy.mutekiTimer, 3.0f);
        if (enemy.emState.has(Em00State::Landed)) {
            go(enemy, Step::Next);
        } else if (countDown(enemy.actWorkF2, enemy.playSpeed) && enemy.actWorkF2 <= 0) {
            enemy.setAction(Em00DeathAction::Dying, 0, 1);
        }
        return;
    }
    if (enter(enemy, Step::Next)) {
        play(enemy, Em00Motion::KnockDownLanding, 5);
    }
    if (at(enemy, Step::PlayNext)) {
        slide(enemy, 0.92f);
        // The helpers die as helpers, whether the cancel window or the motion's end finds them dead.
        const bool ended = (enemy.inWindow(Em00Window::Cancel) && enemy.vital <= 0) || enemy.advanceMotion();
        if (!ended) {
            return;
        }
        // The dead may leave at the cancel window, while the living stay down until the motion
        // ends. This is why the health is looked at again here.
        if (enemy.vital > 0) {
            recover(enemy);
        } else if (kHelpers.has(enemy.kind)) {
            enemy.setAction(Em00DeathAction::Dying);
        } else {
            dieFromReaction(enemy);
        }
    }
}

}  // namespace Em00React

namespace Em00Damage {

void flinchLight(cEm00& enemy) {
    constexpr f32 kBehind = base::radians(135);
    constexpr f32 kLateStart = 10;
    constexpr f32 kLateArmour = 10;
    // Step 0 sorts the flinch into one of three courses. A blow from behind moves the step to Next
    // and the counter-swing to Third, and the blocks below pick that up in the same frame; all
    // others stay at Start and reach the common flinch at the end of the function.
    if (at(enemy, Step::Start)) {
        if (enemy.hasTurnTarget && std::fabs(Turn_dest(*enemy.pos, enemy.rot.y, enemy.turnTarget, kPi)) > kBehind) {
            go(enemy, Step::Next);
        } else if (enemy.kind == 0x241 && enemy.subStep == 0 && !enemy.isStun() && (irand() & 3) == 0) {
            go(enemy, Step::Third);
        }
    }
    // From behind.
    if (enter(enemy, Step::Next)) {
        // Three draws in four start the motion at frame 10 and give 10 played frames in which hits
        // do not interrupt; the fourth plays it from the beginning without them.
        const bool late = (irand() & 3) != 0;
        startFlinch(enemy, kBackFlinch, Em00Motion::BackFlinch, late ? kLateStart : 0, MotionFlag::SeedRoot);
        // Set after startFlinch, which clears this timer; the other way round the armour would be
        // lost.
        enemy.actWorkF2 = late ? kLateArmour : 0;
        enemy.rot.y = Adjust_theta(enemy.rot.y + fRand1_1() * base::radians(30));
    }
    if (at(enemy, Step::PlayNext)) {
        runFlinch(enemy, kBackFlinch);
        return;
    }
    // Kind 0x241 swings back.
    if (enter(enemy, Step::Third)) {
        play(enemy, Em00Motion::CounterSwing, 2);
        enemy.setAtkParam(30, 0, 62, -1, 0);
        enemy.actWork0 = 15;
        enemy.actWorkF2 = 30;
    }
    if (at(enemy, Step::PlayThird)) {
        if (countDown(enemy.actWorkF2, enemy.playSpeed)) {
            enemy.emState.set(Em00State::HitThrough);
        }
        // The hero is tested first, so the turn time stands still while there is none. At normal
        // speed 15 frames of pi/16 allow about 169 degrees, a little short of a half turn.
        if (const pl00* hero = Getplayer(); hero && countDown(enemy.actWork0)) {
            enemy.SetTgtTurn(*hero->pos, enemy.playSpeed * kPi / 16);
        }
        enemy.setAtkCollision();
        if (enemy.advanceMotion()) {
            thinkOrEnd(enemy);
        }
        return;
    }
    const bool generic = enemy.kindRow().motionGroup == Em00MotionGroup::Generic;
    flinch(enemy, generic ? std::span<const u32>(Em00Motion::FlinchLightGeneric) : Em00Motion::FlinchLight,
           kLightFlinch);
}

void flinchHeavy(cEm00& enemy) {
    flinch(enemy, Em00Motion::FlinchHeavy, kHeavyFlinch);
}

void flinchBody(cEm00& enemy) {
    // The sub-step chooses the entry, not chance: sub-step 1 takes the second and others the
    // first. The span handed on holds just that one.
    flinch(enemy, std::span(Em00Motion::FlinchBody).subspan(enemy.subStep == 1 ? 1 : 0, 1), kBodyFlinch);
}

void knockDown(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        maybeDropWeapon(enemy, 4);
        // Negative, because he is turned against the blow below and has to travel backward. Other
        // sub-steps than 0 get the weaker push.
        enemy.pushSpeed = enemy.subStep == 0 ? -0.5f : -0.15f;
        // The giants with riders fall forward when the blow comes from behind.
        const bool giantFromBehind =
            KindSet{0x264, 0x265}.has(enemy.kind) && enemy.subStep == 0 && hitFromBehind(enemy);
        // The side of the blow was judged above, before this turn. Once he faces the blow,
        // hitFromBehind would answer false for any blow with a direction. Sub-step 1 keeps the
        // facing he came with.
        if (enemy.subStep != 1) {
            faceTheBlow(enemy);
        }
        if (giantFromBehind) {
            enemy.rot.y = Adjust_theta(enemy.rot.y + kPi);
        }
        if (KindSet{0x264, 0x265}.has(enemy.kind)) {
            tellRiders(enemy, giantFromBehind ? 1 : 0, giantFromBehind ? 0x29 : 0x28);
        }
        launchCues(enemy);
        playVoiced(enemy, giantFromBehind ? Em00Motion::KnockDownBack : Em00Motion::KnockDownFlight, 2, 12);
        flightEffects(enemy);
        enemy.splashDone = false;
    }
    if (at(enemy, Step::Play)) {
        enemy.emState.set(Em00State::Reacting | Em00State::NoWalls);
        if (!kGiant.has(enemy.kind)) {
            slide(enemy, 0.92f);
        }
        if (enemy.subStep == 0) {
            enemy.setKickDamage(0);
            // The larger value is kept, so a longer time that is already running is not cut down
            // to 3. The refresh in each frame carries the protection through the flight.
            enemy.mutekiTimer = std::max(enemy.mutekiTimer, 3.0f);
        }
        if (enemy.advanceMotion()) {
            // Giants finish here and do not go on to the landing steps, which are for bodies that
            // slid and have to lie and get up.
            if (kGiant.has(enemy.kind)) {
                enemy.vital <= 0
                    ? enemy.setAction(enemy.kind == EmId::BossA ? Em00DeathAction::Dying : Em00DeathAction::Collapse)
                    : enemy.think2();
                return;
            }
            if (enemy.kind == 0x223 && !enemy.emState.has(Em00State::Landed)) {
                flyOn(enemy);
                return;
            }
            // Over the sinking spot he falls flat, and the spot takes him once he lies there.
            if (enemy.onSceneSpot()) {
                // Step 4 is Step::Third of knockFlat, so he starts with its fall motion and skips
                // the flight. Sub-step 1 stands for a body whose facing is already settled.
                enemy.setAction(DA::KnockFlat, 4, 1);
                return;
            }
            go(enemy, Step::Next);
        }
        return;
    }
    landAndLie(enemy);
}

// The flight has three ways out: a wall, or six frames without progress, leads to Next; a landing
// after the flight time leads to Fourth; too long in the air leads to death. From the wall he goes
// on to Third once it has let go of him and he is on the ground.
void knockFlat(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        maybeDropWeapon(enemy, 4);
        // A soft fall is a short forward tumble of 5 frames at 0.3; a hard one flies backward at
        // 1.5 for at least 30 unless a wall stops it. Without damage taken the fall is soft
        // whatever the sub-step.
        const bool soft = enemy.subStep == 1 || !enemy.dmgTake;
        enemy.actWorkF0 = soft ? 5 : 30;
        enemy.pushSpeed = soft ? 0.3f : -1.5f;
        if (enemy.subStep == 0 && !soft) {
            if (hitFromBehind(enemy)) {
                faceTheBlow(enemy);
                // The extra half turn makes him face along the blow, so the push becomes positive.
                // For a blow along +z he faces heading 0 and moves +1.5 along z, the same way as a
                // frontal hit with heading pi and -1.5.
                enemy.rot.y = Adjust_theta(enemy.rot.y + kPi);
                enemy.subStep = 1;
                enemy.pushSpeed = 1.5f;
            } else {
                faceTheBlow(enemy);
            }
        }
        launchCues(enemy);
        playVoiced(enemy, Em00Motion::KnockFlatFlight, 2, 12);
        flightEffects(enemy);
        enemy.actWorkF1 = 0;
        enemy.actWork2 = 0;
    }
    if (at(enemy, Step::Play)) {
        enemy.emState.set(Em00State::Reacting | Em00State::NoGround);
        enemy.motSeqFlag.set(Em00Window::Airborne);
        enemy.mutekiTimer = std::max(enemy.mutekiTimer, 3.0f);
        enemy.setKickDamage(1);
        if (enemy.subStep == 2) {
            // Thrown spinning: he turns toward the hero while his body spins.
            if (const pl00* hero = Getplayer()) {
                enemy.SetTgtTurn(*hero->pos, enemy.playSpeed * kTurnRate);
            }
            if (cParts* body = enemy.getPart(1)) {
                // Twelve frames make a full turn at normal speed. The spin is on the body part
                // alone, so it does not disturb the facing that steers the slide.
                body->rotOffset.y = Adjust_theta(body->rotOffset.y + base::radians(30) * enemy.playSpeed);
            }
        }
        const cVec before = *enemy.pos;
        if (slide(enemy, 1.0f) != 0) {
            go(enemy, Step::Next);
            return;
        }
        // A second test for walls: if he covers next to nothing, although slide reported none, the
        // count grows, and any real movement sets it back. Six such frames in a row are treated as
        // a wall. The place must be taken before the slide for this to work.
        enemy.actWork2 = kelVu0MagnitudeXZ(before, *enemy.pos) <= enemy.playSpeed * 0.01f ? enemy.actWork2 + 1 : 0;
        if (enemy.actWork2 >= 6) {
            go(enemy, Step::Next);
            return;
        }
        enemy.actWorkF1 += enemy.playSpeed;
        enemy.pos->y += enemy.fallSpeed * enemy.playSpeed;
        enemy.fallSpeed -= enemy.gravity * enemy.playSpeed;
        cVec ground;
        // Touching down early does not end the flight. He is set on the floor with no fall speed
        // and keeps sliding at full push until the flight time is over.
        const bool landed = ChkCollScrGround(enemy, 10, &ground) && enemy.pos->y <= ground.y;
        if (landed) {
            enemy.pos->y = ground.y;
            enemy.fallSpeed = 0;
        }
        // The flight time runs from the launch; once it is over, the landing ends the flight.
        countDown(enemy.actWorkF0, enemy.playSpeed);
        if (landed && enemy.actWorkF0 <= 0) {
            go(enemy, Step::Fourth);
        } else if (enemy.actWorkF1 > 90) {
            // After 90 played frames without a wall or a finished landing, even a living enemy is
            // given up; his health is cleared so that he enters the death action as a dead one.
            enemy.vital = 0;
            enemy.setAction(Em00DeathAction::Dying, 0, 1);
        }
        return;
    }
    if (enter(enemy, Step::Next)) {
        play(enemy, Em00Motion::KnockFlatWall, 3);
        enemy.actWorkF1 = 0;
        // The same field counted stuck frames during the flight and now serves as the mark that
        // the wall has released him, so the old count has to go; a leftover would let him drop at
        // once.
        enemy.actWork2 = 0;
        // At half health or less, a coin decides whether this weapon falls off against the wall.
        // The pointer is cleared with it, so he no longer refers to a weapon that has left him.
        if (cOmWeapon* weapon = enemy.weapon36d; weapon && enemy.vital <= enemy.vitalMax / 2 && coinFlip()) {
            weapon->setFall();
            enemy.weapon36d = nullptr;
        }
    }
    if (at(enemy, Step::PlayNext)) {
        constexpr f32 kUnlandedFrames = 60;
        enemy.mutekiTimer = std::max(enemy.mutekiTimer, 8.0f);
        enemy.setKickDamage(4);
        if (enemy.advanceMotion() || enemy.inWindow(Em00Window::Cancel)) {
            enemy.actWork2 = 1;  // the wall has let go of him
        }
        enemy.actWorkF1 += enemy.playSpeed;
        if (enemy.actWork2 != 0 && enemy.emState.has(Em00State::Landed)) {
            go(enemy, Step::Third);
        } else if (enemy.actWorkF1 > kUnlandedFrames) {
            enemy.setAction(Em00DeathAction::Dying, 0, 1);
        }
        return;
    }
    if (enter(enemy, Step::Third)) {
        play(enemy, Em00Motion::KnockFlatFall, 3);
    }
    if (at(enemy, Step::PlayThird)) {
        if (enemy.inWindow(Em00Window::Cancel)) {
            if (enemy.vital <= 0) {
                dieFromReaction(enemy);
                return;
            }
            // Certain from level 3 on and three in four below. At the lower levels the draw is
            // made in each frame of the window, before his distance and kind are looked at.
            const bool quick = gameLevel() >= 3 || (irand() & 3) != 0;
            if (enemy.tough && enemy.plDist2 < 4 && !enemy.isStun() && quick &&
                !KindSet{{0x220, 0x223}, 0x256, 0x260, {0x264, 0x265}, 0x26a, 0x279, 0x27e}.has(enemy.kind)) {
                enemy.setAction(DA::RiseEscape);
                enemy.mutekiTimer = 5;
                return;
            }
        }
        if (enemy.advanceMotion()) {
            enemy.vital <= 0 ? dieFromReaction(enemy) : recover(enemy);
        }
        return;
    }
    if (enter(enemy, Step::Fourth)) {
        play(enemy, Em00Motion::KnockFlatSlide, 5);
    }
    slide(enemy, 0.95f);
    if (enemy.advanceMotion()) {
        if (enemy.vital <= 0) {
            dieFromReaction(enemy);
        } else if (enemy.kind == EmId::BossA || (enemy.subStep == 0 && KindSet{0x256, 0x279, 0x27e}.has(enemy.kind))) {
            enemy.think2();
        } else {
            recover(enemy);
        }
    }
}

namespace {

// The riders of the giants when they are swept up: the gunner of 0x264 by `gunner`, the passenger of 0x265 (out of
// his armour) by the sub-step.
void sweepRiders(cEm00& enemy, u8 gunner) {
    if (cEm63* rider = enemy.rider63) {
        rider->setAct09(gunner);
    }
    if (cEm66* rider = enemy.rider66; rider && !enemy.emState2.has(Em00State2::ArmouredForm)) {
        rider->setMotionType(enemy.subStep == 1 ? 0x30 : 0x31);
    }
}

void blowAwayStart(cEm00& enemy, u32 blend, bool countTheDead) {
    maybeDropWeapon(enemy, 1);
    enemy.fallSpeed = 0;
    // Asked before he is turned, since facing the attacker would make the answer false each time.
    const bool fromBehind = attackerBehind(enemy);
    faceTheAttacker(enemy);
    if (fromBehind) {
        enemy.subStep = 1;
        enemy.rot.y = Adjust_theta(enemy.rot.y + kPi);
    }
    playVoiced(enemy, pick(Em00Motion::BlowAway), blend, 12);
    sweepRiders(enemy, enemy.subStep.number());
    // A body that was turned away flies forward, any other backward, so both move away from the
    // attacker. In blowAway 40 frames at normal speed carry him 60 away and 30 up.
    enemy.workVec = {0, 0.75f, enemy.subStep == 1 ? 1.5f : -1.5f};
    launchCues(enemy);
    enemy.setMotionEffect(kEnemyEffects, 8);
    // From here on the target is no longer the attacker but his own starting place, which blowAway
    // uses to bring him back. Whatever needs the attacker's position must therefore come earlier
    // in this function.
    enemy.turnTarget = *enemy.pos;
    enemy.hasTurnTarget = true;
    enemy.actWorkF0 = 40;
    // Item and kill are settled at the start because the flight may end in a death action
    // directly. blowAwayTurn passes true, so there the NoLost state does not hold them back.
    if (enemy.vital <= 0 && (countTheDead || !enemy.emState2.has(Em00State2::NoLost))) {
        enemy.dropDeathItem();
        countKill(enemy);
    }
}

// Where the flight from `from` crosses a face of the level, it splashes.
void crossingEffect(const cVec& from, const cVec& to) {
    constexpr s32 kCrossingEffect = 16;
    const cVec up{0, 1, 0};
    if (cVec at;
        ChkLine(from + up, to + up,
                {.hitPos = &at, .categories = SurfaceCategory::All, .ignore = Flags<SurfaceKind>::fromWord(0x1a4)})) {
        SetEffectPos(kEnemyEffects, kCrossingEffect, nullptr, at);
    }
}

}  // namespace

void blowAway(cEm00& enemy) {
    enemy.emState.set(Em00State::AirborneByAction | Em00State::Reacting | Em00State::NoWalls);
    if (enter(enemy, Step::Start)) {
        blowAwayStart(enemy, 5, false);
    }
    const cVec before = *enemy.pos;
    if (at(enemy, Step::Play)) {
        enemy.emState.set(Em00State::NoGround);
        enemy.mutekiTimer = 3;
        enemy.setKickDamage(1);
        // The travel is kept in his own axes, up and along his facing, and is turned into the
        // level's axes here. The zero in the fourth place makes it a pure direction.
        cMatrix facing;
        MtxInitRotY(facing, enemy.rot.y);
        *enemy.pos += cVec{0, enemy.workVec.y, enemy.workVec.z, 0} * facing * enemy.playSpeed;
        crossingEffect(before, *enemy.pos);
        enemy.advanceMotionInPlace();
        if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 > 0) {
            return;
        }
        SetEffectPos(kEnemyEffects, 9, nullptr, *enemy.pos + cVec{0, 1, 0});
        enemy.alpha() = 0;
        for (const s16 number : {44, 53, 218}) {
            Snd.SeCall(eSeBlk::Core, number, enemy);
        }
        // The dead end here, out at the far point. Those with NoLost or a summon on death are sent
        // back first and die after the return.
        if (enemy.vital <= 0 && !enemy.emState2.has(Em00State2::NoLost) &&
            !enemy.hasSetFlag(Em00SetFlag::SummonOnDeath)) {
            enemy.setAction(Em00DeathAction::Dying, 0, 1);
            return;
        }
        // A thirtieth of the way home for each of the 30 frames of the return: from 60 away and 30
        // up, that is 2 back and 1 down a frame at normal speed.
        enemy.actVec0 = (enemy.turnTarget - *enemy.pos) * (1.0f / 30);
        enemy.actWorkF0 = 30;
        go(enemy, Step::Next);
        return;
    }
    enemy.emState.set(Em00State::NoGround);
    enemy.mutekiTimer = 3;
    *enemy.pos += enemy.actVec0 * enemy.playSpeed;
    crossingEffect(before, *enemy.pos);
    if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 > 0) {
        return;
    }
    if (enemy.vital <= 0 && kGiant.has(enemy.kind)) {
        enemy.setAction(Em00DeathAction::Collapse);
        return;
    }
    // Step 2 is the landing in launch, so he drops into the lying motion at his old place without
    // a new upward throw.
    enemy.setAction(DA::Launch, 2);
}

void blowAwayTurn(cEm00& enemy) {
    enemy.emState.set(Em00State::AirborneByAction | Em00State::Reacting);
    if (enter(enemy, Step::Start)) {
        blowAwayStart(enemy, 0, true);
        // These two replace what blowAwayStart and earlier hits have left, so they must follow it.
        // He is carried for 30 frames and not 40.
        enemy.mutekiTimer = 0;
        enemy.actWorkF0 = 30;
    }
    const pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    enemy.emState.set(Em00State::NoGround);
    enemy.SetTgtTurn(*hero->pos, enemy.playSpeed * kPi / 16);
    const f32 ahead = enemy.kind == EmId::BossB   ? 4
                      : enemy.kind == EmId::BossC ? 3
                      : enemy.kind == EmId::BossA ? 1.5f
                                                  : 1;
    // Worked out anew in each frame from the hero's matrix, so he stays in front of the hero as
    // the hero moves and turns. The larger kinds are held further off.
    cVec place = cVec{0, 0, ahead} * hero->worldMatrix;
    // A floor between 10 above the point and the point itself lifts him onto it.
    if (cVec ground;
        ChkLine(place + cVec{0, 10, 0}, place, {.hitPos = &ground, .categories = SurfaceCategory::Floor})) {
        place.y = ground.y;
        enemy.fallSpeed = 0;
        enemy.emState.set(Em00State::Landed);
    }
    enemy.pos->setXYZ(place);
    enemy.motSeqFlag.set(Em00Window::Airborne);
    enemy.advanceMotionInPlace();
    if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
        // The points are set before the stun check, and isStun is asked after it, so the choice
        // below goes by the outcome of this check.
        enemy.damagePoint = 99999;
        enemy.ckStunStart();
        if (enemy.vital <= 0) {
            dieFromReaction(enemy);  // already counted at the start; he must not stand up again
        } else {
            enemy.isStun() ? enemy.setStun() : enemy.think2();
        }
    }
}

void spinDown(cEm00& enemy) {
    enemy.emState.set(Em00State::Reacting);
    if (enter(enemy, Step::Start)) {
        maybeDropWeapon(enemy, 4);
        enemy.fallSpeed = 0;
        faceTheAttacker(enemy);
        // The mirror swaps the two motions: sub-step 0 takes entry 0 when unmirrored and entry 1
        // when mirrored, and sub-step 1 the reverse. The trail effect below follows the same
        // choice.
        const u32 side = (enemy.subStep != 0) != enemy.mirror ? 1 : 0;
        playVoiced(enemy, Em00Motion::SpinDown[side], 5, 0);
        painVoice(enemy);
        enemy.setMotionEffect(kEnemyEffects, side ? 0x30 : 0x2f);
        enemy.actWork3 = 0;
    }
    if (enemy.vital <= 0 && enemy.inWindow(Em00Window::Cancel)) {
        dieFromReaction(enemy);
        return;
    }
    if (enemy.actWork3 == 0 && enemy.inWindow(Em00Window::Lying) && enemy.vital > 0 && !enemy.isStun() &&
        gameLevel() >= 2) {
        // Marks the chance as used before the draw, so it is rolled once in the action and not in
        // each frame of the window. Type 1 rises one time in two, type 2 two times in three.
        enemy.actWork3 = 1;
        const bool rises = (enemy.airRecoverType == 1 && coinFlip()) || (enemy.airRecoverType == 2 && irand() % 3 != 0);
        if (rises) {
            enemy.setAction(DA::RiseEscape);
            enemy.mutekiTimer = 5;
            return;
        }
    }
    if (enemy.advanceMotion()) {
        enemy.vital <= 0 ? dieFromReaction(enemy) : recover(enemy);
    }
}

void launch(cEm00& enemy) {
    // Upward speeds by sub-step; the clamp keeps larger sub-steps on the last entry. With juggle's
    // 0.013 a frame, 0.13 rises for about ten frames to a height of about 0.7.
    constexpr f32 kSpeeds[] = {0.13f, 0.039f, 0.234f, 0.182f, 0.091f, 0.0195f, 0.065f};
    if (enter(enemy, Step::Start)) {
        const u8 sub = std::min<u8>(enemy.subStep.number(), 6);
        f32 speed = kSpeeds[sub];
        if (sub == 1 && g_HeatSys.heatMode) {
            speed = 0.026f;
        }
        if (sub == 3 && enemy.tough) {
            speed = 0.13f;
        }
        if (demoBoss(enemy)) {
            // Sub-steps 2 and 3 are first brought down to 0.13, so they give 0.13 * 0.7 = 0.091
            // here. The factors for heavy and armoured kinds are still applied afterwards.
            speed = (sub == 2 || sub == 3 ? 0.13f : speed) * 0.7f;
        }
        if (sub == 3 || sub == 4) {
            g_EmManage.SetBigHitEffect();
            enemy.setHitSpark();
        }
        if (sub == 4) {
            enemy.juggleCount = static_cast<u8>(std::min(enemy.juggleCount + 1, 4));
        }
        if (sub != 5 && sub != 6) {
            if (kHeavy.has(enemy.kind)) {
                speed *= 1.1f;
            }
            if (isArmouredLauncher(enemy)) {
                speed *= 0.7f;
            }
        }
        enemy.workVec.y = speed;
        faceTheBlow(enemy);
        if (kGiant.has(enemy.kind) || enemy.kind == EmId::FinalBoss) {
            // This is Step::Fourth, where launch hands over to the standing flinch. Giants and the
            // final boss so stay on the ground, and the vertical speed set above is not used by
            // juggle.
            enemy.step = 6;
            enemy.actWork1 = 0;
            return;
        }
        playVoiced(enemy, Em00Motion::Launch, 2, 12);
        enemy.splashDone = false;
    }
    if (enemy.step.number() >= 6) {
        flinch(enemy, Em00Motion::FlinchHeavy, kStandingLaunch, Step::Fourth);
        return;
    }
    if (at(enemy, Step::Play)) {
        enemy.mutekiTimer = std::max(enemy.mutekiTimer, 0.0f);
        enemy.advanceMotionInPlace();
        if (!juggle(enemy, 0.013f, 0.0078f)) {
            return;
        }
        const s32 level = gameLevel();
        const u32 oneIn = level == 2 ? 8 : level == 3 || level == 4 ? 4 : level == 5 ? 2 : 0;
        // Levels below 2 have no chance of a landing on the feet, and the test of oneIn ahead of
        // the draw keeps zero from becoming the divisor. Both results are picked up by the steps
        // below in the same frame.
        if (enemy.vital > 0 && !enemy.isStun() && !kHeavy.has(enemy.kind) && oneIn && irand() % oneIn == 0) {
            go(enemy, Step::Third);
        } else {
            go(enemy, Step::Next);
        }
    }
    if (enter(enemy, Step::Next)) {
        play(enemy, Em00Motion::LaunchLanding, 3);
    }
    if (at(enemy, Step::PlayNext)) {
        if (enemy.advanceMotion()) {
            enemy.vital <= 0 ? dieFromReaction(enemy) : recover(enemy);
        }
        return;
    }
    // Reached from the flight above or straight from slamDown, which starts this action at step 4.
    // Nothing here may therefore rely on values set at step 0.
    if (enter(enemy, Step::Third)) {
        play(enemy, Em00Motion::LandOnFeet, 3, 7);
        enemy.mutekiTimer = 10;
    }
    if (enemy.advanceMotion()) {
        enemy.think2();
    }
}

void airRecover(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        playVoiced(enemy, Em00Motion::AirRecover, 3, 4);
        Snd.SeCall(eSeBlk::Core, 246, enemy);
        enemy.workVec.y = 0.234f;
        enemy.mutekiTimer = 10;
        enemy.guardCount += 999;
        enemy.ckBreakGuard(false);
        enemy.rot.y = Adjust_theta(enemy.rot.y + fRand1_1() * base::radians(30));
    }
    if (at(enemy, Step::Play)) {
        turnToAttacker(enemy, kPi / 16);
        enemy.advanceMotionInPlace();
        enemy.emState.set(Em00State::NoGround);
        enemy.pos->y += enemy.workVec.y;
        // Taken off once a frame without the play speed, unlike in juggle. From 0.234 he rises for
        // nine frames to a height of about 1.17, and after that the landing is probed.
        enemy.workVec.y -= 0.026f;
        if (enemy.workVec.y > 0) {
            enemy.probeCeiling(enemy.workVec.y);
        } else if (enemy.probeLanding()) {
            go(enemy, Step::Next);
        }
        return;
    }
    if (enter(enemy, Step::Next)) {
        play(enemy, Em00Motion::AirRecoverLanding, 3);
        SetEffectParts(kEnemyEffects, 8, &enemy, 0);
        enemy.actWork0 = 10;
    }
    if (const pl00* hero = Getplayer(); hero && countDown(enemy.actWork0)) {
        enemy.SetTgtTurn(*hero->pos, kPi / 16);
    }
    // Each call here may start an action of its own, so the chain stops at the first that does,
    // and think2 is the last resort.
    if (enemy.advanceMotion() && !enemy.ckSceneSpot() && !enemy.think()) {
        enemy.think2();
    }
}

void slamDown(cEm00& enemy) {
    enemy.emState.set(Em00State::NoGround);
    if (enter(enemy, Step::Start)) {
        maybeDropWeapon(enemy, 4);
        enemy.fallSpeed = 0;
        enemy.workVec.y = -0.39f;
        if (enemy.ckEmptyHand()) {
            enemy.mirror = coinFlip();
        }
        playVoiced(enemy, Em00Motion::SlamDown, 3, 0);
        painVoice(enemy);
        enemy.actWork0 = enemy.hasTurnTarget ? kTurnFrames : 0;
    }
    if (at(enemy, Step::Play)) {
        if (countDown(enemy.actWork0)) {
            turnToAttacker(enemy, enemy.playSpeed * kTurnRate);
        }
        const bool ended = enemy.advanceMotionInPlace();
        enemy.pos->y += enemy.workVec.y * enemy.playSpeed;
        enemy.workVec.y -= 0.013f * enemy.playSpeed;
        cVec ground;
        const bool down = ChkCollScrGround(enemy, 10, &ground) && enemy.pos->y <= ground.y;
        if (down) {
            enemy.pos->y = ground.y;
        }
        // Both are needed. A body that hits the floor early is held there until the motion is
        // over, and a motion that ends early waits for the floor; the downward speed that keeps
        // growing meanwhile is replaced by the bounce.
        if (down && ended) {
            go(enemy, Step::Next);
        }
        return;
    }
    if (enter(enemy, Step::Next)) {
        // The factors stack: a heavy, armoured kind at sub-step 1 outside heat mode gets 0.208 *
        // 1.1 * 0.8, about 0.183.
        f32 bounce = demoBoss(enemy) ? 0.1092f : enemy.subStep == 1 ? 0.208f : 0.156f;
        if (kHeavy.has(enemy.kind)) {
            bounce *= 1.1f;
        }
        if (isArmouredLauncher(enemy)) {
            bounce *= 0.8f;
        }
        enemy.workVec.y = bounce;
        play(enemy, Em00Motion::SlamBounce, 3);
    }
    enemy.advanceMotionInPlace();
    if (!juggle(enemy, 0.013f, 0.0078f)) {
        return;
    }
    const s32 level = gameLevel();
    // Armoured kinds land on their feet for certain at level 5, one time in three at levels 2 to 4
    // and never below that. Steps 4 and 2 of launch are its landing on the feet and its lying
    // landing.
    const bool onFeet = kArmoured.has(enemy.kind) && enemy.vital > 0 && !enemy.isStun() &&
                        (level == 5 || (level >= 2 && irand() % 3 == 0));
    enemy.setAction(DA::Launch, onFeet ? 4 : 2);
}

void spinLift(cEm00& enemy) {
    enemy.mutekiTimer = 3;
    enemy.emState.set(Em00State::NoGround);
    if (enter(enemy, Step::Start)) {
        maybeDropWeapon(enemy, 1);
        enemy.fallSpeed = 0;
        enemy.workVec.y = enemy.subStep == 1 ? 0.195f : 0.325f;
        if (enemy.ckEmptyHand()) {
            enemy.mirror = coinFlip();
        }
        // One number serves both the motion and the rider's act, so the two match; the rider's is
        // capped at 2 for later entries.
        const u32 draw = irand() % std::size(Em00Motion::SpinLift);
        playVoiced(enemy, Em00Motion::SpinLift[draw], enemy.subStep == 1 ? 2 : 5, 0);
        sweepRiders(enemy, static_cast<u8>(std::min(draw, 2u)));
        if (!enemy.tough) {
            // The lift is fatal to those who are not tough: their health is emptied at its start,
            // and the action plays on with a dead enemy.
            enemy.vital = enemy.vitalMax < 1 ? enemy.vitalMax : 0;
        }
    }
    if (at(enemy, Step::Play)) {
        enemy.advanceMotionInPlace();
        if (enemy.subStep == 0) {
            enemy.pos->y += enemy.workVec.y * enemy.playSpeed;
            enemy.workVec.y -= (enemy.workVec.y > 0 ? 0.013f : 0.0078f) * enemy.playSpeed;
        }
        // The lift lasts while he is slowed down and ends in the first frame at full speed.
        // Sub-step 0 goes on to spin in the air; the others are thrown into knockFlat with
        // sub-step 2, its spinning flight.
        if (enemy.playSpeed >= 1.0f) {
            if (enemy.subStep == 0) {
                go(enemy, Step::Next);
            } else {
                enemy.setAction(DA::KnockFlat, 0, 2);
            }
        }
        return;
    }
    if (enter(enemy, Step::Next)) {
        SetEffect(kEnemyEffects, 10, &enemy);
        if (g_EmManage.TryDieWait()) {
            SetEffect(kEnemyEffects, 62, &enemy);
        }
        // A dead enemy in the special form gets 10 played frames and then dies in the air. All
        // others spin for 45 and fall through launch, whose landing takes care of the dead.
        enemy.actWorkF0 = enemy.vital <= 0 && enemy.emState2.has(Em00State2::Special) ? 10 : 45;
        enemy.actWorkF1 = 0;
    }
    enemy.actWorkF1 += enemy.playSpeed;
    if (enemy.actWorkF1 >= 5 && enemy.actWorkF1 - enemy.playSpeed < 5) {
        Snd.SeCall(eSeBlk::Core, 297, enemy);
        Snd.SeCall(eSeBlk::Core, 298, enemy);
    }
    if (enemy.actWorkF1 >= 10) {
        if (cParts* body = enemy.getPart(1)) {
            // This is 80 degrees a frame whatever the play speed, so nine frames make two full
            // turns.
            body->rotOffset.y = Adjust_theta(body->rotOffset.y + 1.3962634f);
        }
    }
    if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
        if (enemy.vital <= 0 && enemy.emState2.has(Em00State2::Special)) {
            enemy.setAction(Em00DeathAction::Dying);
        } else {
            enemy.setAction(DA::Launch);
        }
    }
}

}  // namespace Em00Damage
