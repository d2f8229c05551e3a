// The pair attack and its reply, the rush, the turn-back swing, the kinds' two strikes and the weapon attacks.
#include "collision/body/solid_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/actions/attack_moves.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "sound/snd.h"

namespace {

using M = Em00Move;

// Shared by the simple attacks. StartNext and Next serve turnBackAttack alone, for a second swing.
enum class PlainStep : u8 { Start, Play, StartNext, Next };
// The order matters: a Start step prepares its motion, then moves on with ++step and falls
// through, so its playing step must come directly after it.
enum class RushStep : u8 {
    StartWindUp,
    WindUp,
    StartRun,
    Run,
    StartStrike,
    Strike,
    StartRepeat,
    Repeat,
    StartHit,
    Hit,
    StartBreak,
    Break,
};
// Ordered in pairs like RushStep, for the same reason.
enum class GunStep : u8 {
    StartDraw,
    Draw,
    StartVolley,
    Volley,
    StartHolster,
    Holster,
    StartTaunt,
    Taunt,
    StartQuick,
    Quick,
};

constexpr Em00HitSe kSe240{0, 240};
constexpr Em00HitSe kSe245{0, 245};
constexpr Em00HitSe kSe246{0, 246};
// Chances out of ten, indexed by the repeats already made: 7 in 10 for the first, down to 1 in 10
// for the fourth, and none after that.
constexpr s32 kRepeatChance[] = {7, 5, 3, 1};

// The turn-back swing: which side of the body meets the hero.
struct TurnBackMove {
    M move;
    f32 reference;  // added to the facing; the turn starts from there
};

// Besides choosing the move, this writes actWorkF2 for 0x21f, so the caller must read that field
// before startMove can overwrite it.
TurnBackMove turnBackMove(cEm00& em) {
    const s32 kind = em.kind;
    const bool right = em.plAngle > 0;
    if (kind == 0x20c || kind == 0x24f) {
        return {{.motion = 575, .a = {20, 0, 62}, .se = kSe240}, kPi};
    }
    if (kind == 0x209 || kind == 0x21f) {
        if (kind == 0x21f) {
            // The wait before the second swing, counted down by playSpeed: at speed 1 it is 13
            // frames at level 5 and 16 below.
            em.actWorkF2 = em00Level() == 5 ? 13 : 16;
        }
        return {{.motion = 3386,
                 .a = {50, 36, 62},
                 .se = kSe240,
                 .armour = 30,
                 .effect = {Em00EffectTarget::Weapon3, 97, 19, 20}},
                kPi};
    }
    if (kind == 0x218 || kind == 0x246 || kind == 0x278 || kind == 0x279) {
        return {{.motion = 822, .a = {20, 36, 62}, .armour = 30}, kPi};
    }
    if (Em00Kinds::kTurnBackGroupW.has(kind)) {
        return {{.motion = 1152, .a = {20, 9, 62}, .armour = 30}, kPi};
    }
    if (kind == 0x264) {
        // The limit is 110 degrees. Beyond it the back is turned to the hero (kPi); nearer the
        // front a point 45 degrees to one side is used. An angle of exactly 0 counts as the left
        // side, since right needs plAngle above 0.
        if (em.plAngleAbs > 1.9198622f) {
            return {{.motion = right ? 3261u : 3258u, .a = {60, 52, 62}, .armour = 30}, kPi};
        }
        return {{.motion = right ? 3249u : 3252u, .a = {60, 53, 62}, .armour = 30}, right ? kPi / 4 : -kPi / 4};
    }
    if (kind == 0x265) {
        return {{.motion = right ? 3584u : 3581u, .a = {60, 56, 62}, .armour = 30}, right ? kPi / 2 : -kPi / 2};
    }
    return {{.motion = 575, .a = {20, 0, 62}}, kPi};
}

// The first match wins: kStrikeThugs, then the single kinds, then the wider groups, then partners,
// then the common punch. A kind added to an earlier group therefore hides its later row. Some rows
// also change the enemy (mirror, subStep, the rider limit), so call this once per strike.
M strikeMove(cEm00& em) {
    const s32 kind = em.kind;
    if (Em00Kinds::kStrikeThugs.has(kind)) {
        return {.motion = 445, .a = {20, 2, 55}};
    }
    switch (kind) {
        case 0x205:
        case 0x207:
        case 0x224:
        case 0x241: return {.motion = 1399, .sequence = kPlainSequence};
        case 0x206: return withB({.motion = 1569, .a = {15, 5, 55}, .se = kSe240, .turn = 40}, {15, 4, 55});
        case 0x208:
            // The carried object gets a motion of its own, without hit values in the row. strike
            // repeats this test to set the hold on the object, so the two conditions should change
            // together.
            if (em.carryObj && !em.carryInFlight()) {
                return {.motion = 1948};
            }
            return {.motion = 1399, .sequence = kPlainSequence};
        case 0x209:
        case 0x21f: return {.motion = 3374, .a = {50, 25, 62}, .effect = {Em00EffectTarget::Weapon3, 97, 11, 12}};
        case 0x20b: return {.motion = 572, .a = {20, 41, 66}, .se = {0, 273}};
        case 0x20f: return {.motion = 876, .a = {2, 2, 55}, .se = {1, 32}};
        case 0x210:
        case 0x211:
        case 0x226: return {.motion = 905, .a = {15, 2, 55}};
        case 0x220: return {.motion = 1804, .a = {40, 0, 62}};
        case 0x221:
            // Written both ways, so a mirror left from an earlier strike is cleared as well as
            // set.
            em.mirror = em.emState.has(Em00State::BlinkMirror) ? 1 : 0;
            return {.motion = 1838, .a = {50, 0, 62}, .se = kSe240};
        case 0x222: return {.motion = 1820, .a = {30, 34, 55}, .se = kSe240};
        case 0x223: return {.motion = 2929, .a = {60, 42, 62}};
        case 0x250:
        case 0x251: return {.motion = 1658, .a = {50, 27, 69}, .armour = 35};
        case 0x252:
            em.subStep = 3;
            return {.motion = 2369, .sequence = kPlainSequence, .a = {30, 29, 62}, .turn = 0, .armour = 52};
        case 0x256:
        case 0x27e: {
            // Below level 3 this is true without a draw; from level 3 on the two motions are
            // equally likely.
            const bool plain = em00Level() < 3 || (irand() & 1) != 0;
            return {.motion = plain ? 2458u : 2706u, .sequence = kPlainSequence, .a = {50, 27, 69}, .armour = 32};
        }
        case 0x260: return {.motion = 3126, .a = {70, 27, 69}, .armour = 35};
        case 0x264: em.raiseRiderLimit(60); return {.motion = 3255, .a = {80, 55, 69}, .turn = 20, .armour = 32};
        case 0x275:
        case 0x276: return {.motion = 2244, .sequence = kPlainSequence, .a = {30, 42, 57}, .se = kSe245, .armour = 40};
        case 0x278:
        case 0x279: return {.motion = 2051, .a = {40, 41, 62}, .se = kSe246};
        default: break;
    }
    if (Em00Kinds::kStrikeBrawlers.has(kind)) {
        return {.motion = 572, .a = {20, 41, 66}, .se = kSe246};
    }
    if (Em00Kinds::kGroupW.has(kind)) {
        // With a special weapon the two-hit move is certain; without one it comes up half the
        // time. The draw stands first, so a random number is used up in either case.
        if ((irand() & 1) == 0 || em.specialWeapon) {
            return withB({.motion = 1110, .a = {15, 0, 61}, .turn = 50}, {20, 0, 62});
        }
        return {.motion = 1101};
    }
    if (EmId::isPartner(kind)) {
        return {.motion = 876, .a = {5, 2, 55}};
    }
    return {.motion = 81, .a = {20, 1, 55}};
}

struct SecondStrike {
    M move;
    f32 startFrame;
};

// The start frame goes with the motion: strike hands it to startMove, so the motion begins at
// frame 2 or 3 instead of its first.
SecondStrike secondStrike(s32 kind) {
    if (kind == 0x250 || kind == 0x251) {
        return {{.motion = 1658, .a = {30, 27, 69}, .armour = 20}, 3};
    }
    if (kind == 0x260) {
        return {{.motion = 3126, .sequence = kPlainSequence, .a = {70, 27, 69}, .armour = 20}, 3};
    }
    return {{.motion = 228, .a = {20, 3, 55}}, 2};
}

}  // namespace

// think comes last because it may pick a new action, so the cheap conditions must hold first. A
// strike that has already hit is played out to its end. On true the caller must return at once,
// since the current action may have been replaced.
bool cEm00::lateFollowUp() {
    return em00Level() >= 3 && !isStun() && inWindow(Em00Window::Cancel) && atkHitFlag == 0 && think();
}

// Opens the frame of an attack. ckAtkHit runs before the step logic, so a first step that clears
// atkHitFlag has the final word.
void cEm00::attackFrameStart() {
    markAttacking();
    ckAtkHit();
}

// The attacker turns to its partner while actWork0 lasts, signals it in the HitB window, and can
// strike in the HitA window. The hit values are set by hand here because the motion is started
// with playWords and not from a move row.
void cEm00::pairAttack() {
    attackFrameStart();
    if (enterStep(PlainStep::Start)) {
        atkHitFlag = 0;
        if (kind == 0x213 || kind == 0x217) {
            playWords(Em00Motion::PairAttackGunner, 5);
            if (weapon2) {
                em00WeaponCall(weapon2.get(), Em00WeaponCall::State7_22);
            }
        } else {
            playWords(Em00Motion::PairAttack, 5);
        }
        actWork0 = 22;
        actWork2 = 15;
        actWork1 = actWork3 = 0;
    }
    countDown(actWork2);
    if (countDown(actWork0)) {
        if (cEm00* partner = partnerEm.get()) {
            // A living link to the partner takes priority. Without one, the turn to the hero waits
            // until actWork2 has run out: of the 22 counts for turning, the first 15 pass without
            // it and about 7 remain.
            SetTgtTurn(*partner->pos, kPi / 16 * playSpeed);
        } else if (actWork2 <= 0) {
            turnToHero(kPi / 16);
        }
    }
    const bool ended = advanceMotionInPlace();
    applyRoot();
    if (ended) {
        think2();
        return;
    }
    if (actWork1 == 0 && inWindow(Em00Window::HitB)) {
        // A latch, so the partner is signalled once even though the window may stay open for
        // several frames. setPartnerAct runs while partnerEm is still set; the link is dropped
        // after it.
        actWork1 = 1;
        setPartnerAct();
        partnerEm = nullptr;
    }
    if (inWindow(Em00Window::NoInterrupt)) {
        g_CollSolidManage.SetActive(this, false);
    }
    if (inWindow(Em00Window::HitA)) {
        setAtkParam(30, 2, 62, -1, 0);
        setAtkCollision();
    }
    noteHitWindow();
}

// The partner's side of the pair attack: it plays one motion by group, sets no collision, and goes
// back to think2 at the end.
void cEm00::pairReply() {
    if (enterStep(PlainStep::Start)) {
        if (Em00Kinds::kReplyBrawlers.has(kind)) {
            playWords(594, 10);
        } else if (Em00Kinds::kGroupW.has(kind)) {
            playWords(1128, 10);
        } else {
            playWords(112, 10);
        }
        playVoice(0);
        mutekiTimer = 2;
    }
    const bool ended = advanceMotionInPlace();
    applyRoot();
    if (ended) {
        think2();
    }
}

// The wind-up leads to a run, and the run to a strike or, if it fails, to a break. A strike may
// loop back to the run through Repeat, or go on to Hit when the hand connects. Steps that finish
// the action return early; the rest meet in the shared tail, which moves the root and offers the
// collision.
void cEm00::rushAttack() {
    using enum RushStep;
    attackFrameStart();
    const bool groupW = Em00Kinds::kGroupW.has(kind);
    switch (step.as<RushStep>()) {
        case StartWindUp:
            atkHitFlag = 0;
            playWords(groupW ? 1158u : 463u, 10);
            // subStep counts the repeats and is cleared here alone, so the falling chances hold
            // for the whole rush.
            subStep = 0;
            ++step;
            [[fallthrough]];
        case WindUp:
            emState.set(Em00State::NormalRan | Em00State::Finishable);
            turnToHero(kPi / 16);
            if (advance()) {
                step = StartRun;
            }
            // Returning here skips the shared tail, so the wind-up cannot hit.
            return;
        case StartRun:
            playWords(groupW ? 1160u : 465u, 10);
            // The time limit of one run, spent by playSpeed: 300 frames at speed 1. A repeat
            // enters StartRun again and gets the full time anew.
            actWorkF0 = 300;
            ++step;
            [[fallthrough]];
        case Run: {
            emState.set(Em00State::NormalRan | Em00State::Finishable);
            advanceMotionInPlace();
            if (groupW) {
                // The distances are squares: group W strikes within 1.5, the others within 1.2 and
                // with the hero inside 30 degrees of the facing. Group W runs straight on, while
                // the others steer as they go.
                if (plDist2 < 2.25f) {
                    step = StartStrike;
                }
            } else {
                turnToHero(0.049087387f);
                if (plDist2 < 1.44f && std::fabs(turnToHeroAngle()) < 0.5235988f) {
                    step = StartStrike;
                }
            }
            actWorkF0 -= playSpeed;
            // This comes after the strike test, so a break wins if both apply in one frame. The
            // distance limit is 15, squared.
            if (plDist2 > 225 || actWorkF0 <= 0 || powerUpTimer > 0) {
                step = StartBreak;
            }
            break;
        }
        case StartStrike: {
            if (groupW) {
                setAtkParam(30, 28, 62, -1, 0);
                playWords(1164, 3, 5);
                // Starting at 1 shuts group W out of the repeat, which needs 0, and the !groupW
                // test keeps it out of StartHit. Its strike thus runs to the end of the motion and
                // then to think2.
                actWork1 = 1;
                actWork0 = 0;
            } else {
                setAtkParam(999, 17, 78, -1, 0);
                playWords(467, 3);
                actWork1 = 0;
                actWork0 = 7;
            }
            // The bound on subStep protects the table. On the first strike the chance is 7, so
            // draws 0 to 6 out of 0 to 9 allow a repeat; from the fifth strike on it is 0 and no
            // draw passes.
            const s32 chance = subStep < 4 ? kRepeatChance[subStep.number()] : 0;
            actWork2 = static_cast<s32>(irand() % 10) < chance ? 1 : 0;
            ++step;
            [[fallthrough]];
        }
        case Strike:
            // A connected hand is remembered, since it both cancels the repeat and sends the
            // strike to StartHit once the motion ends.
            if (handHit()) {
                actWork1 = 1;
            }
            followHero(kPi / 16);
            if (advanceMotionInPlace()) {
                if (!groupW && actWork1 != 0) {
                    step = StartHit;
                } else {
                    applyRoot();
                    think2();
                    return;
                }
            } else if (inWindow(Em00Window::Cancel) && actWork1 == 0 && actWork2 != 0) {
                step = StartRepeat;
            }
            break;
        case StartRepeat:
            playWords(469, 3);
            // Counted before the next run, so the following strike reads the next, lower chance.
            ++subStep;
            ++step;
            [[fallthrough]];
        case Repeat:
            if (advanceMotionInPlace()) {
                step = StartRun;
            }
            break;
        case StartHit:
            playWords(coinFlip() ? 471u : 473u, 3);
            actWork0 = 7;
            ++step;
            [[fallthrough]];
        case Hit:
            if (advanceMotionInPlace()) {
                applyRoot();
                think2();
                return;
            }
            break;
        case StartBreak:
            playWords(groupW ? 1162u : 475u, 3);
            ++step;
            [[fallthrough]];
        case Break:
            if (advanceMotionInPlace()) {
                applyRoot();
                think2();
                return;
            }
            break;
    }
    applyRoot();
    // The collision is offered during the run, the repeat and the break too, not just in the
    // strike.
    setAtkCollision();
    noteHitWindow();
}

// The body is turned so that a chosen side of it, not its front, meets the hero. For 0x21f the
// step moves from Play to StartNext when the countdown ends, which starts a second swing through
// the same setup block.
void cEm00::turnBackAttack() {
    attackFrameStart();
    if (step == PlainStep::Start || step == PlainStep::StartNext) {
        const bool second = step == PlainStep::StartNext;
        // The second swing of 0x21f goes on with the armour and the hit of the first.
        const f32 armourLeft = actWorkF1;
        TurnBackMove choice{};
        if (second) {
            choice = {
                {.motion = 3432, .a = {50, 26, 55}, .se = kSe240, .effect = {Em00EffectTarget::Weapon3, 119, 23, 24}},
                kPi};
        } else {
            atkHitFlag = 0;
            actWork3 = 0;
            choice = turnBackMove(*this);
        }
        // The countdown to 0x21f's second swing, set by the choice, outlives the move's own forward factor.
        const f32 secondSwingIn = actWorkF2;
        startMove(choice.move, 3, false);
        actWorkF1 = second ? armourLeft : choice.move.armour;
        actWorkF2 = kind == 0x21f ? secondSwingIn : 0.0f;
        actWork0 = em00ScaleByLevel(30);
        // The heading of the chosen side. With a facing of 0 and a reference of kPi this is kPi,
        // so a hero straight behind needs no turn at all.
        actWorkF0 = Adjust_theta(rot.y + choice.reference);
        ++step;
    }
    keepArmour();
    if (countDown(actWork0)) {
        const f32 turn = Turn_dest(*pos, actWorkF0, heroPos(), kPi / 16 * playSpeed);
        // Heading and body turn by the same amount, which keeps the offset between them fixed. The
        // step is at most 11.25 degrees a frame at speed 1.
        actWorkF0 = Adjust_theta(actWorkF0 + turn);
        rot.y = Adjust_theta(rot.y + turn);
    }
    const bool ended = advanceMotionInPlace();
    applyRoot();
    if (ended) {
        think2();
        return;
    }
    // Tested in Play alone, so the second swing, which runs in Next, cannot start a third.
    if (kind == 0x21f && step == PlainStep::Play) {
        actWorkF2 -= playSpeed;
        if (actWorkF2 <= 0) {
            step = PlainStep::StartNext;
        }
    }
    if (atkHitFlag == 0) {
        setAtkCollision();
    }
    noteHitWindow();
}

void cEm00::strikeA() {
    strike(false);
}

void cEm00::strikeB() {
    strike(true);
}

// Both strikes share this body and differ in the setup: the first takes its move from strikeMove,
// the second from secondStrike and also sets off the weapons that are present.
void cEm00::strike(bool second) {
    attackFrameStart();
    if (enterStep(PlainStep::Start)) {
        atkHitFlag = 0;
        actWork1 = actWork3 = 0;
        actWork2 = 1;
        if (second) {
            const SecondStrike row = secondStrike(kind);
            startMove(row.move, 5, true, row.startFrame);
            if (specialWeapon) {
                em00WeaponCall(specialWeapon.get(), Em00WeaponCall::State6);
            }
            if (weapon2) {
                em00WeaponCall(weapon2.get(), Em00WeaponCall::State7);
            }
            mutekiTimer = 5;
        } else {
            const M move = strikeMove(*this);
            startMove(move, 10, true);
            if (kind == 0x208 && carryObj && !carryInFlight()) {
                setWeaponHold(carryObj.get(), 1);
            }
        }
        // Written after startMove, so it replaces a forward factor set there; while it stays 1,
        // the scaling of nullSpeed.z below changes nothing.
        actWorkF2 = 1;
        actWorkF0 = rot.y;
    }
    keepArmour();
    if (countDown(actWork0)) {
        const f32 turn = Turn_dest(*pos, actWorkF0, heroPos(), kPi / 16 * playSpeed);
        actWorkF0 = Adjust_theta(actWorkF0 + turn);
        rot.y = Adjust_theta(rot.y + turn);
    }
    if (advanceMotionInPlace()) {
        applyRoot();
        think2();
        return;
    }
    // The scaling has to sit between advancing the motion and applyRoot, which would otherwise
    // move the body by the unscaled step.
    nullSpeed.z *= actWorkF2;
    applyRoot();
    if (kind == 0x222 && inWindow(Em00Window::HitB)) {
        // For 0x222 the HitB window is the cue for the swelling. Clearing it before
        // setAtkCollision keeps it from counting as a hit window as well.
        motSeqFlag.clear(Em00Window::HitB);
        swellFrames = 2;
        swellScale = 6.0f;
    }
    if (kind == 0x208 && carryObj && !carryInFlight()) {
        emState.set(Em00State::CarryRaised);
    }
    setAtkCollision();
    if (lateFollowUp()) {
        return;
    }
    // The shot goes off once, with actWork2 as the latch. It stands after lateFollowUp, so a
    // strike that was just replaced does not fire.
    if (!second && kind == 0x264 && actWork2 != 0 && inWindow(Em00Window::HitA)) {
        actWork2 = 0;
        fireShot(22, 0);
    }
    noteHitWindow();
}

void cEm00::weaponStrike() {
    attackFrameStart();
    if (enterStep(PlainStep::Start)) {
        atkHitFlag = 0;
        s32 turn = 20;
        if (cOmWeapon* weapon = heldWeapon.get()) {
            const bool five = em00Level() == 5;
            const s32 id = weapon->objId;
            // This weapon has a single swing; the heavy and light choice below is for the others.
            if (id == 0x368) {
                startMove({.motion = 294,
                           .a = {60, 19, 59},
                           .se = {0, 273},
                           .turn = turn,
                           .effect = {Em00EffectTarget::Held, 88, 121, 126}},
                          3, false);
            } else {
                // A heavy swing needs subStep 0 and then comes up half the time; a follow-up with
                // subStep above 0 is a light one.
                const bool heavy = (irand() & 1) == 0 && subStep == 0;
                s32 power = heavy ? 60 : 40;
                s32 damageKind = heavy ? 59 : 58;
                s16 se = 320;
                // The weapon changes the sound and, for two ids, the blow itself. A light swing of
                // 0x380 ends up with power 5, damage kind 58 and sound 234, where an unlisted id
                // gives 40, 58 and 320.
                switch (id) {
                    case 0x362: se = 321; break;
                    case 0x363:
                    case 0x3b7: se = 322; break;
                    case 0x379:
                        se = 274;
                        damageKind = heavy ? 57 : 56;
                        break;
                    case 0x380:
                        se = 234;
                        power = heavy ? 10 : 5;
                        break;
                    default: break;
                }
                if (!heavy && subStep != 0) {
                    turn = 10;
                }
                startMove({.motion = heavy ? 285u : 297u,
                           .sequence = kPlainSequence,
                           .a = {power, 18, damageKind},
                           .se = {0, se},
                           .turn = turn,
                           .effect = {Em00EffectTarget::Held, 88, static_cast<s16>(heavy ? 123 : 122),
                                      static_cast<s16>(heavy ? 128 : 127)}},
                          3, false);
            }
            (void)five;
        }
        // Without a weapon in hand the motion before goes on.
        actWork0 = em00ScaleByLevel(turn);
        // Follow-up swings turn for a fixed 10, whatever the level; this overrides the scaled
        // value just above.
        if (subStep != 0) {
            actWork0 = 10;
        }
    }
    weaponSwingFrame();
}

// The rest of a weapon swing's frame: he follows the hero, hits while the motion's windows say so, and may follow up
// late; the end of the motion hands back.
void cEm00::weaponSwingFrame() {
    followHero(kPi / 16);
    const bool ended = advanceMotionInPlace();
    applyRoot();
    if (ended) {
        think2();
        return;
    }
    setAtkCollision();
    if (lateFollowUp()) {
        return;
    }
    noteHitWindow();
}

void cEm00::specialWeaponAttack() {
    attackFrameStart();
    if (enterStep(PlainStep::Start)) {
        atkHitFlag = 0;
        // Other kinds use moves 0 and 1. For 0x21c, 0 becomes 2, so near the hero it has moves 2
        // and 1 evenly; beyond a distance of 3 (9 squared) half the draws become 3, leaving a
        // quarter each for 1 and 2.
        u32 d = irand() & 1;
        if (kind == 0x21c) {
            d = d == 0 ? 2 : 1;
            if (plDist2 > 9 && (irand() & 1) != 0) {
                d = 3;
            }
        }
        constexpr M kMoves[] = {
            {.motion = 1116, .a = {30, 20, 62}, .se = kSe245, .turn = 40},
            {.motion = 1122, .a = {30, 21, 69}, .se = kSe245, .turn = 25},
            {.motion = 1130, .a = {20, 20, 62}, .se = kSe245, .turn = 40},
            {.motion = 1125, .a = {30, 21, 69}, .se = kSe245, .turn = 25},
        };
        startMove(kMoves[d], 10, true);
        if (cOmWeapon* weapon = specialWeapon.get()) {
            const bool five = em00Level() == 5;
            // The weapon's own state must match the body's move, so these cases follow the order
            // of kMoves.
            switch (d) {
                case 0: em00WeaponCall(weapon, Em00WeaponCall::State6_2, five); break;
                case 1: em00WeaponCall(weapon, Em00WeaponCall::State6_6, five); break;
                case 2: em00WeaponCall(weapon, Em00WeaponCall::State6_14, five); break;
                default: em00WeaponCall(weapon, Em00WeaponCall::State6_12, five); break;
            }
        }
    }
    weaponSwingFrame();
}

// The usual path is draw, volley, perhaps a taunt, then holster; one time in four the quick shot
// replaces all of it. The gun gets a matching call at the start of each step pair, so body and
// weapon motions stay together.
void cEm00::gunAttack() {
    using enum GunStep;
    attackFrameStart();
    if (step == StartDraw) {
        atkHitFlag = 0;
        if ((irand() & 3) == 0) {
            step = StartQuick;
        }
    }
    cOmWeapon* gun = weapon2.get();
    const bool five = em00Level() == 5;
    turnToHero(kPi / 32);
    // Read every frame, outside the switch, so that actWork1 keeps up with the window even in
    // steps that do not fire.
    const bool edge = shotEdge();
    switch (step.as<GunStep>()) {
        case StartDraw:
            playWords(3017, 10);
            em00WeaponCall(gun, Em00WeaponCall::State7_2);
            ++step;
            [[fallthrough]];
        case Draw:
            if (advance()) {
                step = StartVolley;
            }
            break;
        case StartVolley:
            // A 1 makes every shot of the volley a spread; with 0, a shot spreads only if HitB is
            // open at that moment.
            subStep = irand() & 1;
            if (subStep == 1) {
                playMove(3029, 3);
                em00WeaponCall(gun, Em00WeaponCall::State7_10, five);
            } else {
                playWords({3027, 3028}, 3);
                em00WeaponCall(gun, Em00WeaponCall::State7_6);
            }
            ++step;
            [[fallthrough]];
        case Volley:
            if (edge) {
                fireVolley(subStep == 1 || inWindow(Em00Window::HitB));
            }
            if (advance()) {
                // Beyond a distance of 6 he taunts before holstering. From level 2 on, an even
                // draw overrides this with another volley, and nothing limits how many follow in a
                // row.
                step = plDist2 > 36 ? StartTaunt : StartHolster;
                if (em00Level() >= 2 && (irand() & 1) != 0) {
                    step = StartVolley;
                }
            }
            break;
        case StartHolster:
            playWords(3019, 3);
            em00WeaponCall(gun, Em00WeaponCall::State7_4);
            ++step;
            [[fallthrough]];
        case Holster:
            if (advance()) {
                think2();
                em00WeaponCall(gun, Em00WeaponCall::State7);
            }
            break;
        case StartTaunt:
            playWords(3047, 3);
            em00WeaponCall(gun, Em00WeaponCall::State7_8);
            actWork2 = 0;
            ++step;
            [[fallthrough]];
        case Taunt:
            // The latch keeps the voice to one call per taunt, though the window may last several
            // frames.
            if (actWork2 == 0 && inWindow(Em00Window::HitA | Em00Window::HitB)) {
                actWork2 = 1;
                voiceCall(0);
            }
            if (advance()) {
                step = StartHolster;
            }
            break;
        case StartQuick:
            playWords(3024, 10);
            em00WeaponCall(gun, Em00WeaponCall::State7_24);
            ++step;
            [[fallthrough]];
        case Quick:
            if (edge) {
                Snd.SeCall(eSeBlk::Enemy, 37, *this);
                fireVolley(inWindow(Em00Window::HitB));
            }
            if (advance()) {
                setAction(Em00Action::EndPose);
            }
            break;
    }
}

bool cEm00::shotEdge() {
    // Fires on the opening of the window, with actWork1 holding its last state, so a window that
    // stays open gives one shot.
    return rises(Em00Window::HitA | Em00Window::HitB, actWork1);
}

void cEm00::fireVolley(bool spread) {
    if (!spread) {
        fireShot(13, 0);
        return;
    }
    // The spread is five shots in one frame, told apart by their index from 0 to 4.
    for (s32 index = 0; index < 5; ++index) {
        fireShot(19, index);
    }
}

// A swing that also changes what the hand holds: when HitB opens, a held weapon is dropped, and an
// empty hand takes a new 0x362.
void cEm00::weaponSwap() {
    attackFrameStart();
    if (enterStep(PlainStep::Start)) {
        atkHitFlag = 0;
        startMove({.motion = 2060, .a = {40, 18, 58}, .se = {0, 274}, .turn = 30}, 10, true);
        actWork1 = 0;
    }
    followHero(kPi / 16);
    const bool ended = advanceMotionInPlace();
    applyRoot();
    if (ended) {
        think2();
        return;
    }
    if (rises(Em00Window::HitB, actWork1)) {
        if (heldWeapon) {
            dropWeapon();
        } else if (cGameObj* weapon = createHoldObj(0x362)) {
            // `createHoldObj` answers null until the room objects exist; the hand then stays empty.
            if (auto* taken = dynamic_cast<cOmWeapon*>(weapon)) {
                setWeaponHand(taken, 0x362);
            }
        }
    }
    // HitB is the cue for the swap, so it is cleared after rises has read it and before
    // setAtkCollision could take it for a hit.
    motSeqFlag.clear(Em00Window::HitB);
    setAtkCollision();
    if (lateFollowUp()) {
        return;
    }
    noteHitWindow();
}
