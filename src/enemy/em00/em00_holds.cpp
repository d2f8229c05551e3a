// His half of the finishing holds that the hero performs on him (damage actions 28 to 39), in step with the hero.
#include "collision/body/solid_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "effect/effect.h"
#include "enemy/em00/em00_react.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "sound/snd.h"

namespace {

using namespace Em00React;
using DA = Em00DamageAction;

constexpr s32 kHitDelay = 42;
constexpr s16 kSnapFrames = 30;
constexpr s16 kPhaseSnapFrames = 15;
constexpr s16 kBreakFreeFrames = 15;
constexpr u8 kBreakFreeVariant = 4;  // above it an enemy may break free
constexpr u32 kReverseCatch = 2;
constexpr eEffId kHoldSpark = 79;

// The holds' hits, in the order of their phases.
struct HoldHit {
    s32 amount;
    bool fixed;
    f32 heat;
};

// A hold in step with the hero plays one motion for each of his phases (his steps 0-1, 2-3, 4-5 and 6-7), copies his
// step at the end of each of its own motions and hits as a phase ends. Past his phases it plays on to its own end.
struct HoldRow {
    DA action;
    std::span<const u32> motions;  // by phase
    bool synchronised;
    std::array<HoldHit, 2> hits;  // at the hit cue; in step with the hero, as the phases `hitPhases` end
    std::array<s8, 2> hitPhases;
    bool triedInAdvance;
    bool spark;  // effect 79 at the body with each hit
};

constexpr HoldRow kHolds[] = {
    {DA::HoldSlam, Em00Motion::HoldSlam, false, {{{50, true, 10}}}, {}, true, false},
    {DA::HoldPin, std::span(&Em00Motion::HoldPin, 1), false, {{{50, true, 10}}}, {}, true, false},
    {DA::HoldThrow3, Em00Motion::HoldThrow3, true, {{{8, true, 0.5f}, {20, true, 1}}}, {1, 2}, false, false},
    {DA::HoldHeavySlam, std::span(&Em00Motion::HoldHeavySlam, 1), false, {{{100, true, 10}}}, {}, true, false},
    {DA::HoldThrow3b, Em00Motion::HoldThrow3b, true, {{{8, true, 1}}}, {1, -1}, false, false},
    {DA::HoldFuseThrow, Em00Motion::HoldFuseThrow, true, {{{6, true, 0.5f}, {20, true, 1}}}, {1, 2}, false, false},
    {DA::HoldFinisher4, Em00Motion::HoldFinisher4, true, {{{10, false, 0.5f}, {30, false, 1}}}, {1, 2}, false, true},
    {DA::HoldRider, Em00Motion::HoldRider, true, {}, {-1, -1}, false, false},
    {DA::HoldRiderThrow, Em00Motion::HoldRiderThrow, true, {}, {-1, -1}, false, false},
    {DA::HoldPartner, Em00Motion::HoldPartner, true, {{{0, false, 0.5f}, {0, false, 0.5f}}}, {0, 1}, false, true},
};

// Hold 33 closes in its last phase (step 4), or, when the loop's hit has killed, in its other one (step 6).
constexpr u8 kThrow3bFatalPhase = 3;
// Holds 36 and 37 close with a motion of their own once the hero has let go.
constexpr u8 kRiderClosingPhase = 3;
// The loop of the holds that have one.
constexpr u8 kLoopPhase = 1;

const HoldRow& rowOf(const cEm00& enemy) {
    for (const HoldRow& row : kHolds) {
        if (enemy.isIn(row.action)) {
            return row;
        }
    }
    return kHolds[0];
}

void land(cEm00& enemy, const HoldHit& hit, bool spark = false) {
    if (hit.amount > 0) {
        enemy.addDamage(hit.amount, Getplayer(), false, hit.fixed);
    }
    if (enemy.actWorkS0 != 0) {
        enemy.vital = 0;
    }
    if (hit.heat > 0) {
        g_HeatSys.AddHeatGage(hit.heat);
    }
    if (spark) {
        SetEffectPos(eEffDataType::Core, kHoldSpark, nullptr, *enemy.pos + cVec{0, 1, 0});
    }
}

void endHold(cEm00& enemy) {
    if (enemy.vital <= 0) {
        if (enemy.isIn(DA::HoldPin)) {
            enemy.setAction(Em00DeathAction::PinDeath);
        } else if (enemy.hasSetFlag(Em00SetFlag::SummonOnDeath)) {
            enemy.setAction(Em00DeathAction::SummonDeath);
        } else {
            enemy.entryHelperEm(base::toNumber(Em00SetFlag::FirstActionB), false);
            enemy.setAction(Em00DeathAction::Dying);
        }
        return;
    }
    if (enemy.isIn(DA::HoldPin)) {
        enemy.setAction(DA::Pinned, 2);
    } else if (enemy.isIn(DA::HoldFuseThrow)) {
        enemy.setAction(DA::FlingDown);
    } else if (enemy.isIn(DA::HoldRiderThrow)) {
        enemy.setAction(DA::KnockFlat, 0, 2);
    } else if (enemy.isIn(DA::HoldThrow3b) || enemy.isIn(DA::HoldFinisher4) || enemy.isIn(DA::HoldRider) ||
               enemy.isIn(DA::HoldPartner)) {
        enemy.think2();
    } else {
        enemy.setDamageEnd();
    }
}

// The hero still plays his half of this hold.
bool heroHolds(const pl00* hero, const cEm00& enemy) {
    const u8 first = base::toNumber(PlAction::FirstFinisher);
    return hero && hero->mode == PlMode::Normal && hero->action >= first &&
           hero->action.number() < first + kFinisherCount && hero->catchPartner.get() == &enemy;
}

u8 phaseOf(StateByte step) {
    return static_cast<u8>(step.number() / 2);
}

// The partners and riders follow the phases of the holds that have them.
void tellPartners(cEm00& enemy, u8 phase) {
    if (enemy.isIn(DA::HoldRider)) {
        if (cEm63* rider = enemy.rider63) {
            rider->setAct08(phase);
        }
    } else if (enemy.isIn(DA::HoldRiderThrow)) {
        if (cEm66* passenger = enemy.rider66) {
            passenger->setMotionType(25 + std::min<s32>(phase, 2));
        }
    } else if (enemy.isIn(DA::HoldPartner)) {
        if (cEm6b* partner = enemy.rider6b) {
            partner->setAct17(phase);
        }
        for (cEm6c* twin : {enemy.rider6c[0].get(), enemy.rider6c[1].get()}) {
            if (twin) {
                twin->setAct14(phase);
            }
        }
    }
}

// The motion of a phase, or none past the last.
std::optional<u32> motionOf(const cEm00& enemy, const HoldRow& row, u8 phase) {
    if (enemy.isIn(DA::HoldRider)) {
        // One motion through the hero's phases, then the closing one.
        return phase < kRiderClosingPhase    ? std::optional(row.motions[0])
               : phase == kRiderClosingPhase ? std::optional(row.motions[1])
                                             : std::nullopt;
    }
    return phase < row.motions.size() ? std::optional(row.motions[phase]) : std::nullopt;
}

void startPhase(cEm00& enemy, u8 phase, u32 entry) {
    enemy.step = static_cast<u8>(phase * 2 + 1);
    play(enemy, entry, 3);
    tellPartners(enemy, phase);
    // The rider finisher holds the body on the hero again as its last two phases begin.
    if (enemy.isIn(DA::HoldRider) && phase + 1 >= kRiderClosingPhase) {
        enemy.actWorkS3 = kPhaseSnapFrames;
    }
}

// Hold 38's last blow: the spins of the loop, near the fifth part of his model.
void spinThrowHit(cEm00& enemy) {
    const s32 spins = enemy.actWork3;
    cVec at = *enemy.pos + cVec{0, 1, 0};
    if (const cParts* part = enemy.getPart(5)) {
        const cVec offset{0.1f * fRand1_1(), 0.1f + 0.1f * fRand1_1(), 0.2f + 0.1f * fRand0_1(), 1};
        at = offset * part->worldMatrix;
    }
    SetEffectPos(eEffDataType::Core, kHoldSpark, nullptr, at);
    land(enemy, {20 * spins, false, static_cast<f32>(spins)});
}

// The end of a motion in step with the hero: his phase, the loop again, or on past his phases; answers whether the
// hold goes on.
bool nextPhase(cEm00& enemy, const HoldRow& row, pl00* hero) {
    const u8 phase = phaseOf(enemy.step);
    // While he is still in this phase, it plays again with him.
    const bool held = heroHolds(hero, enemy);
    u8 next = held ? std::max(phaseOf(hero->step), phase) : static_cast<u8>(phase + 1);
    if (enemy.isIn(DA::HoldRiderThrow) && phase == kLoopPhase) {
        ++enemy.actWork3;  // one more spin
    }
    for (u32 i = 0; i < row.hitPhases.size(); ++i) {
        if (row.hitPhases[i] == phase && next != phase) {
            land(enemy, row.hits[i], row.spark);
        }
    }
    if (enemy.isIn(DA::HoldThrow3b) && phase == kLoopPhase && next > phase) {
        // The loop's hit has killed: the hero and he take the other close.
        next = enemy.vital <= 0 ? kThrow3bFatalPhase : 2;
        if (hero && held && next == kThrow3bFatalPhase) {
            hero->step = 6;
        }
    }
    if (enemy.isIn(DA::HoldRider) && !held && phase < kRiderClosingPhase) {
        if (enemy.vital <= 0) {
            return false;
        }
        next = kRiderClosingPhase;
    }
    if ((enemy.isIn(DA::HoldThrow3b) && phase >= 2) || (enemy.isIn(DA::HoldRider) && phase == kRiderClosingPhase)) {
        return false;  // the closes end the hold
    }
    const std::optional<u32> entry = motionOf(enemy, row, next);
    if (!entry) {
        if (enemy.isIn(DA::HoldRiderThrow)) {
            spinThrowHit(enemy);
        }
        return false;
    }
    startPhase(enemy, next, *entry);
    return true;
}

// Holds 29 and 32: an enemy of the later stages may turn the hold round on the hero.
bool breakFree(cEm00& enemy, pl00* hero) {
    if (!enemy.isIn(DA::HoldSlam) && !enemy.isIn(DA::HoldHeavySlam)) {
        return false;
    }
    if (++enemy.actWorkS1 % kBreakFreeFrames != 0 || enemy.appearVariant <= kBreakFreeVariant || enemy.subStep != 1 ||
        !coinFlip()) {
        return false;
    }
    enemy.setAction(Em00Action::Hold77, 0, enemy.subStep);
    if (hero) {
        hero->setCatchAct(&enemy, kReverseCatch);
    }
    return true;
}

// The common frame of a hold: invulnerable, glued to the hero, the hit at its cue, the end with the motion.
void hold(cEm00& enemy) {
    const HoldRow& row = rowOf(enemy);
    pl00* hero = Getplayer();
    g_CollSolidManage.SetActive(&enemy, false);
    enemy.mutekiTimer = 3;
    if (row.synchronised && hero) {
        enemy.playSpeed = hero->playSpeed;
        SetMotionStep(&enemy, hero->playSpeed);
    }
    if (enter(enemy, Step::Start)) {
        enemy.dropWeapon();
        enemy.powerUpTimer = 0;
        enemy.actWorkS1 = 0;
        enemy.actWorkS0 = 0;
        if (row.triedInAdvance) {
            // Only a test whether the hit will kill: every body it took from, a copy's source too, is put back.
            cEm00* source = g_EmManage.em21fSource;
            const s16 sourceBefore = source ? source->vital : s16{0};
            const s16 before = enemy.vital;
            land(enemy, {row.hits[0].amount, row.hits[0].fixed, 0});
            enemy.actWorkS0 = enemy.vital <= 0 ? 1 : 0;
            if (source) {
                source->vital = sourceBefore;
            }
            enemy.vital = before;
        }
        const u32 motion = enemy.actWorkS0 != 0 && row.motions.size() > 1 ? row.motions[1] : row.motions[0];
        enemy.actWork0 = kHitDelay;
        enemy.actWork1 = 1;
        enemy.actWork3 = 0;  // hold 38's spins
        startPhase(enemy, 0, motion);
        enemy.actWorkS3 = enemy.isIn(DA::HoldPin) ? 15 : kSnapFrames;
    }
    if (hero && enemy.actWorkS3 > 0) {
        --enemy.actWorkS3;
        enemy.pos->setXYZ(*hero->pos);
    }
    if (!enemy.inWindow(Em00Window::Lying) && hero) {
        enemy.emState.set(Em00State::NoGround);
        enemy.pos->y = hero->pos->y - (enemy.scale.y - 1) * 0.1f;
    }
    const bool hitDue = enemy.actWork1 != 0 && !row.synchronised &&
                        (enemy.isIn(DA::HoldPin) ? !countDown(enemy.actWork0) || enemy.actWork0 <= 0
                                                 : enemy.inWindow(Em00Window::HitB));
    if (hitDue) {
        enemy.actWork1 = 0;
        land(enemy, row.hits[0]);
    }
    if ((enemy.isIn(DA::HoldSlam) || enemy.isIn(DA::HoldHeavySlam)) && enemy.inWindow(Em00Window::HitA)) {
        enemy.setKickDamage(0);
    }
    if (breakFree(enemy, hero)) {
        return;
    }
    if (!enemy.advanceMotion()) {
        return;
    }
    if (row.synchronised && nextPhase(enemy, row, hero)) {
        return;
    }
    endHold(enemy);
}

}  // namespace

namespace Em00Damage {

void holdStun(cEm00& enemy) {
    g_CollSolidManage.SetActive(&enemy, false);
    enemy.mutekiTimer = 3;
    if (enter(enemy, Step::Start)) {
        enemy.dropWeapon();
        play(enemy, Em00Motion::HoldStun[enemy.subStep == 1 ? 1 : 0], 3);
        enemy.damagePoint += 50;
        enemy.ckStunStart();
        enemy.actWork1 = 1;
        if (cEm6b* rider = enemy.rider6b) {
            rider->setAct15(enemy.subStep.number());
        }
        for (cEm6c* rider : {enemy.rider6c[0].get(), enemy.rider6c[1].get()}) {
            if (rider) {
                rider->setAct12(enemy.subStep.number());
            }
        }
    }
    if (enemy.isStun()) {
        enemy.stunTimer = 150;
    }
    if (enemy.actWork1 != 0 && enemy.inWindow(Em00Window::HitA)) {
        enemy.actWork1 = 0;
        enemy.addDamage(200, Getplayer(), false, false);
        enemy.vital = std::max<s16>(enemy.vital, 1);
    }
    if (enemy.advanceMotion()) {
        if (enemy.vital < 2 && enemy.isStun()) {
            enemy.vital = 0;
        }
        enemy.setAction(DA::Stun, 4);
    }
}

void holdSlam(cEm00& enemy) {
    hold(enemy);
}
void holdPin(cEm00& enemy) {
    hold(enemy);
}
void holdThrow3(cEm00& enemy) {
    hold(enemy);
}
void holdHeavySlam(cEm00& enemy) {
    hold(enemy);
}
void holdThrow3b(cEm00& enemy) {
    hold(enemy);
}
void holdFuseThrow(cEm00& enemy) {
    if (at(enemy, Step::Start) && enemy.fuseTimer > 0 && enemy.fuseTimer < 10) {
        enemy.fuseTimer = 10;
    }
    hold(enemy);
}
void holdFinisher4(cEm00& enemy) {
    hold(enemy);
}
void holdRider(cEm00& enemy) {
    hold(enemy);
}
void holdRiderThrow(cEm00& enemy) {
    hold(enemy);
}
void holdPartner(cEm00& enemy) {
    hold(enemy);
}

// Thrown forward: he flies armed, then lies and gets up or dies as from a knock-down.
void flingDown(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        enemy.pushSpeed = 0.5f;
        launchCues(enemy, true);
        playVoiced(enemy, Em00Motion::FlingDown, 3, 12);
        flightEffects(enemy);
    }
    if (!at(enemy, Step::Play)) {
        landAndLie(enemy);
        return;
    }
    enemy.emState.set(Em00State::Reacting);
    enemy.setKickDamage(0);
    enemy.mutekiTimer = std::max(enemy.mutekiTimer, 3.0f);
    if (slide(enemy, 0.92f) != 0) {
        return;  // the wall took over
    }
    if (enemy.advanceMotion()) {
        enemy.emState.has(Em00State::Landed) ? go(enemy, Step::Next) : flyOn(enemy);
    }
}

}  // namespace Em00Damage
