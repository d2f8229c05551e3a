// Taking a hit: whether it lands, what it costs, and which reaction, guard, dodge or counter follows.
#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em6b.h"
#include "object/math/steering.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

using namespace Em00Kinds;
using DA = Em00DamageAction;

// A reaction: a damage action and its sub-step.
struct Reaction {
    DA action;
    // Passed through react to setAction as the new sub-step; a row that names no sub-step gets 0.
    u8 subStep = 0;
};

// An attack kind's answer in one of the tables.
struct KindReaction {
    // A pair nested inside a set is an inclusive range: {14, 16} among other numbers covers 14, 15
    // and 16. The rows of one table share no attack kind, so their order does not matter to find.
    KindSet attacks;
    Reaction reaction;
};

// Airborne, by attack kind; any other juggles him (launch, sub-step 1).
constexpr KindReaction kAirTable[] = {
    {{1, 6, 12, {14, 16}, 25, 26, 42, 47, 51, 53}, {DA::KnockDown}},
    {{8}, {DA::Launch}},
    {{9, 28, 48, 82}, {DA::Launch, 2}},
    {{10, 11}, {DA::Launch, 3}},
    {{13}, {DA::KnockFlat}},
    {{17, 22, 24}, {DA::SpinDown, 1}},
    {{18, 21, 23, 27}, {DA::SpinDown}},
    {{19, 83}, {DA::SlamDown}},
    {{20}, {DA::SlamDown, 1}},
    {{84}, {DA::GroundHit}},  // with no hit points left
    {{85}, {DA::KnockDown, 2}},
};
// Attack kind 2, for example, has no row above, so in the air it launches him again with sub-step
// 1.
constexpr Reaction kAirOther{DA::Launch, 1};

// The killing blow on one standing; lying, the first row collapses lying instead.
constexpr KindReaction kKillTable[] = {
    {{8}, {DA::Launch}},        {{9, 28, 48, 82}, {DA::Launch, 2}}, {{10, 11}, {DA::Launch, 3}},
    {{13}, {DA::KnockFlat}},    {{17, 22, 24}, {DA::SpinDown, 1}},  {{18, 21, 23, 27}, {DA::SpinDown}},
    {{19, 83}, {DA::SlamDown}}, {{20}, {DA::SlamDown, 1}},          {{51, 53}, {DA::KnockDown}},
    {{85}, {DA::KnockDown, 2}},
};
// Tested before kKillTable: a listed kind goes straight to a death action, in its lying or
// standing form, instead of to a damage reaction.
constexpr KindSet kCollapseBlows{{2, 5}, 7, 44, 45, 46};

// Lying, by attack kind.
constexpr KindSet kLyingTwist{{2, 5}, 7, 25, 42, {44, 46}};
// Consulted after kLyingTwist. A kind found in neither leaves takeLying without an answer, and
// chooseReaction goes on with its later tests.
constexpr KindReaction kLyingTable[] = {
    {{17, 22, 24}, {DA::SpinDown, 1}}, {{18, 21, 23, 27}, {DA::SpinDown}},  {{19, 83}, {DA::SlamDown}},
    {{20}, {DA::SlamDown, 1}},         {{43, 50, 52, 54}, {DA::GroundHit}},
};

// The grabs and throws, decided before any guard.
constexpr KindSet kGrabFamily{{28, 40}, 44};
// Their amounts are fixed: no stage factor and no heat bonus.
constexpr KindSet kFixedAmounts{{28, 39}, 41, 42, {46, 49}, 82, 85};

// Heat that a blow gives the hero.
struct HeatRow {
    KindSet attacks;
    f32 heat;
};
constexpr HeatRow kHeatRows[] = {
    {{1, 3, 4, 9, 12, 13, 15, 20, 28, 29, 39}, 3.0f}, {{2, 5, 6}, 1.5f}, {{7, 14}, 0.8f},
    {{8, 10, 11, {16, 19}, {21, 27}}, 2.0f},          {{43}, 0.4f},      {{44}, 0.6f},
};

// Invulnerable frames after a hit.
struct MutekiRow {
    KindSet attacks;
    f32 frames;
};
constexpr MutekiRow kMutekiRows[] = {{{13, 15, 26, 27}, 10}, {{28, 29, 39, 46, 47, 48, 82, 85}, 15}};
// The value for attack kinds without a row in kMutekiRows: kind 8 leaves 3 frames, kind 13 leaves
// 10. Some reactions overwrite it afterwards.
constexpr f32 kMutekiAfterHit = 3;

// Used by the two-step guard test of ordinary enemies. ckDamageEm23 passes a set of its own, in
// which 3 and 4 are missing.
constexpr KindSet kGuardBreakers{3, 4, 45, 50, 52};
constexpr KindSet kDazedExempt{0x215,          {0x21a, 0x21e}, 0x225, {0x22c, 0x22f},
                               {0x248, 0x249}, {0x24c, 0x24e}, 0x252, 0x25a};

// The answer points into the table itself, or is null when no row has the kind; each caller
// supplies its own fallback.
const Reaction* find(std::span<const KindReaction> table, s32 attack) {
    for (const KindReaction& row : table) {
        if (row.attacks.has(attack)) {
            return &row.reaction;
        }
    }
    return nullptr;
}

s32 gameLevel() {
    return CoreSave.getGameLevel();
}

// oneIn must not be 0, since it is the divisor. Each call uses up a random number, so the order of
// tests in a condition also decides how many are drawn.
bool chance(u32 oneIn) {
    return irand() % oneIn == 0;
}

// Heat mode counts even without a hero; the power-up time is asked just when he exists.
bool heroIsStrong() {
    const pl00* hero = Getplayer();
    return g_HeatSys.heatMode || (hero && hero->ckPowerUpTime());
}

}  // namespace

// Runs the fuse and the copy's tie to its source first, then filters the hit, charges it, and
// hands the choice of reaction to chooseReaction or to one of three special choosers. The damage
// is taken before the choice, and a dodge or block gives it back through restoreVital. False does
// not mean that nothing happened: a dodge, sway or block sets an action and still answers false.
bool cEm00::ckDamage() {
    // A lit fuse burns down whatever else happens.
    if (fuseTimer > 0 && vital > 0) {
        if (!countDown(fuseBeepTimer, playSpeed) || fuseBeepTimer <= 0) {
            fuseBeepTimer = 15;
            Snd.SeCall(eSeBlk::Enemy, 42, *this);
        }
        // Both fuse timers are counted with his playSpeed. A fuse that runs out ends the call
        // here, so a hit arriving in the same frame is not read.
        if (countDown(fuseTimer, playSpeed) && fuseTimer <= 0) {
            explodeByFuse(true);
            return true;
        }
    }
    if (kind == EmId::Splitter && emState2.has(Em00State2::Special) && vital > 0) {
        const cEm00* source = g_EmManage.em21fSource;
        if (!source || source->vital < 1) {  // a copy whose source is gone dies with it
            explodeByFuse(false);
            return true;
        }
    }
    // This gate stands below the fuse and copy tests, so invulnerable frames hold off hits but
    // neither of those deaths.
    if (!dmgTake || !dmgTake->isHit() || mutekiTimer > 0) {
        return false;
    }
    const s32 attack = dmgTake->attackKind;
    // A blow on the ground reaches him lying, or just up.
    if (attack == 43 && !inWindow(Em00Window::Lying) && lyingTimer <= 0) {
        return false;
    }
    bool counter = inWindow(Em00Window::CounterHit);
    // A hit soon after another is no counter, even in the window, until the wait is back at 0. The
    // forced cases come next and override this, so an enemy whose guard is broken takes each
    // accepted hit as a counter.
    if (counterHitWait != 0) {
        counter = false;
    }
    if (emState.has(Em00State::Finishable) || guardBrokenTimer > 0 || callTimer > 0) {
        counter = true;
        emState2.set(Em00State2::CounterForced);
    }
    // The window flag is rewritten to match the decision, because the choosers further down read
    // the window and not the local variable. Left as it was, a hit refused as a counter would
    // still keep him from blocking or swaying.
    motSeqFlag.set(Em00Window::CounterHit);
    if (!counter) {
        motSeqFlag.clear(Em00Window::CounterHit);
    }
    counterHitWait = 10;
    // Here vital is still the value before this hit, so kind 46 passes over a body that is already
    // dead. Both object hits also pass over one still reacting.
    if ((attack == 46 && vital <= 0) || ((attack == 46 || attack == 47) && emState.has(Em00State::Reacting))) {
        return false;
    }
    cGameObj* attacker = dmgTake->partner;
    // Without a partner turnTarget keeps its former value, so hasTurnTarget has to be read before
    // it.
    hasTurnTarget = attacker != nullptr;
    if (attacker) {
        turnTarget = *attacker->pos;
    }
    hitDir = dmgTake->hitVec;

    // Heat is credited before the damage, so the blow that kills still pays and hits on a dead
    // body do not. The counter bonus needs a row in kHeatRows: a counter of kind 13 pays 3 + 4 = 7
    // below level 5, and 3 + 1 = 4 at level 5.
    if (vital > 0) {
        const auto* row =
            std::ranges::find_if(kHeatRows, [&](const HeatRow& each) { return each.attacks.has(attack); });
        if (row != std::end(kHeatRows)) {
            g_HeatSys.AddHeatGage(row->heat);
            if (counter) {
                g_HeatSys.AddHeatGage(gameLevel() == 5 ? 1.0f : 4.0f);
            }
        }
    }
    // Must be taken before kind 84 clears vital and before addDamage. restoreVital returns to this
    // value, and the choosers use it to tell whether he was alive when the hit came.
    vitalBefore = vital;
    if (attack == 84) {
        vital = 0;
    }
    s32 amount = dmgTake->damage;
    // A counter of 30 costs 60, or still 30 for a fixed kind. Clearing HitThrough matters as much:
    // otherwise chooseReaction would answer the counter with a mere twist.
    if (counter) {
        if (!kFixedAmounts.has(attack)) {
            amount *= 2;
        }
        emState.clear(Em00State::HitThrough);
    }
    addDamage(amount, attacker, false, kFixedAmounts.has(attack));
    dmgSumA += amount;
    dmgSumB += amount;
    lastDamage = amount;
    if (kind == 0x218 && Sys.currentRoom == 0x001) {
        vital = std::max<s16>(vital, 1);
    }
    // These two kinds cannot kill and also wipe the stun he has built up, so they must come after
    // addDamage.
    if (attack == 36 || attack == 44) {
        vital = std::max<s16>(vital, 1);
        damagePoint = 0;
        stunTimer = 0;
        dmgSumB = 0;
    }
    hitBlendRate = -0.05f;
    if (kMetal.has(kind)) {
        hitSeBlock = base::toNumber(eSeBlk::Enemy);
        hitSeNo = 42;
    }
    mutekiTimer = kMutekiAfterHit;
    for (const MutekiRow& row : kMutekiRows) {
        if (row.attacks.has(attack)) {
            mutekiTimer = row.frames;
        }
    }
    setAngerPoint(0, 0);
    feedPowerUp(amount);

    // These three choosers replace chooseReaction entirely, so a rule added there does not reach
    // these kinds.
    if (kind == EmId::FinalBoss) {
        return ckDamageEm6a();
    }
    if (kind == EmId::GiantDemon) {
        return ckDamageEm23();
    }
    if (kind == 0x275 || kind == 0x276) {
        return ckDamageEm75();
    }
    return chooseReaction(attack, counter);
}

// Sets the dying action directly, without a reaction. Special together with no hit points is what
// fuseDead looks for, so a later hit sends him to the same death; a copy carries Special already,
// hence the parameter.
void cEm00::explodeByFuse(bool markFuse) {
    setAction(Em00DeathAction::Dying);
    if (markFuse) {
        emState2.set(Em00State2::Special);
    }
    mutekiTimer = 30;
    vital = 0;
}

// Type 1 feeds from level 3, type 2 from level 2. The amount is the one after doubling: 10 adds 20
// to the count and 9 adds 5. While powerUpTimer runs the count stands still, but ckBreakGuard is
// still asked.
void cEm00::feedPowerUp(s32 amount) {
    const s32 level = gameLevel();
    const bool feeds = (powerUpType == 1 && level >= 3) || (powerUpType == 2 && level >= 2);
    if (vitalBefore < 1 || EmId::isPartner(kind) || !feeds) {
        return;
    }
    if (powerUpTimer == 0) {
        guardCount += amount > 9 ? 20 : 5;
    }
    ckBreakGuard(false);
}

// Undoes the hit, even a killing one, but never lifts him above vitalMax. dmgSumA and dmgSumB keep
// the amount.
void cEm00::restoreVital() {
    vital = static_cast<s16>(std::min<s32>(vitalBefore, vitalMax));
}

void cEm00::react(Em00DamageAction next, u8 newSubStep) {
    setAction(next, 0, newSubStep);
}

// Such a body skips the usual reactions and goes to Dying.
bool cEm00::fuseDead() const {
    return emState2.has(Em00State2::Special) && vital < 1;
}

// The order of the tests is the rule: grabs and throws first, then roll escape, guard,
// hit-through, pinned, lying, holding on, dead by fuse, wall and air, and last the choosers and
// standing reactions or the killing blow. Guard and lying may leave the matter open, and the hit
// then falls through to the later tests.
bool cEm00::chooseReaction(s32 attack, bool counter) {
    const bool heavy = kHeavy.has(kind);
    // Pinned counts as held up to step 3. Writing step 4, as the branch for a held body does
    // further down, ends that state for the next hit.
    const bool held = isIn(DA::Pinned) && step < 4;
    // The grip has no effect on a pinned body: hit points return, the hit sound is dropped and no
    // action is set.
    const auto heldReturn = [&] {
        restoreVital();
        hitSeBlock = -1;
        hitSeNo = 0;
        mutekiTimer = 5;
        return false;
    };
    if (kGrabFamily.has(attack)) {
        switch (attack) {
            case 30: fuseDead() ? setAction(Em00DeathAction::Dying) : react(DA::BlowAway); return true;
            case 31: react(DA::SpinLift); return true;
            case 32:
                if (held) {
                    vital > 0 ? react(DA::Pinned) : setAction(Em00DeathAction::PinDeath);
                } else {
                    react(DA::SpinLift, 1);
                }
                return true;
            case 33:
                if (held) {
                    vital > 0 ? react(DA::Pinned) : setAction(Em00DeathAction::PinDeath);
                } else {
                    react(DA::GroundHit);
                }
                return true;
            case 34:
                // The listed kinds get their hit points back and lose the counter window, then go
                // on to the held test and the Dazed reaction like the others.
                if (kDazedExempt.has(kind)) {
                    restoreVital();
                    hitSeBlock = base::toNumber(eSeBlk::Core);
                    hitSeNo = 124;
                    mutekiTimer = 5;
                    motSeqFlag.clear(Em00Window::CounterHit);
                }
                if (held) {
                    return heldReturn();
                }
                react(DA::Dazed);
                return true;
            case 35:
                if (kGiant.has(kind)) {
                    react(coinFlip() ? DA::FlinchHeavy : DA::FlinchLight, 1);
                } else {
                    // One already in Launch gets sub-step 5, another 6.
                    react(DA::Launch, isIn(DA::Launch) ? 5 : 6);
                }
                return true;
            case 37:
                if (held) {
                    return heldReturn();
                }
                motSeqFlag.clear(Em00Window::CounterHit);
                // One who is not tough loses all he has left. The tests below then tell a survivor
                // from a death by fuse and from an ordinary knock-out.
                if (!tough) {
                    vital = 0;
                }
                if (vital > 0) {
                    react(DA::SpinLift, 1);
                } else if (fuseDead()) {
                    setAction(Em00DeathAction::Dying);
                } else {
                    react(ckHeadGear() ? DA::KnockOut : DA::KnockDown);
                }
                return true;
            case 38: react(DA::SpinLift, 1); return true;
            case 40:
                // Raised before ckStunStart, which decides on the stun for the heavy kinds. With 1
                // point left before the blow and none after it he goes down; with 50 before it and
                // a blow of 80 he is kept at 1 and shaken.
                damagePoint += 999;
                if (vital <= 0 && vitalBefore < 2) {
                    react(DA::KnockDown);
                    return true;
                }
                vital = std::max<s16>(vital, 1);
                if (heavy) {
                    ckStunStart();
                    isStun() ? setStun() : react(DA::Launch, 5);
                } else {
                    react(DA::FlinchHeavy, 1);
                }
                return true;
            case 28:
                mutekiTimer = 15;
                if (fuseDead()) {
                    setAction(Em00DeathAction::Dying);
                } else if (kind == EmId::BossC) {
                    react(DA::KnockFlat);
                    mutekiTimer = 45;
                } else {
                    react(DA::Launch, 2);
                }
                return true;
            case 29: react(DA::KnockFlat); return true;
            case 39: react(DA::KnockDown); return true;
            default:  // 36 and 44
                mutekiTimer = 3;
                dmgSumA = 0;
                if (heavy) {
                    react(DA::Launch, 5);
                } else {
                    react(coinFlip() ? DA::FlinchHeavy : DA::FlinchLight, 1);
                }
                return true;
        }
    }
    if (emState2.has(Em00State2::RollEscape)) {
        react(DA::FlingDown);
        return true;
    }
    if (emState.has(Em00State::Guarding)) {
        // An empty answer means the guard did not settle it, as with a blow from behind, and the
        // hit is then judged as if unguarded.
        if (const std::optional<bool> guarded = takeOnGuard(attack)) {
            return *guarded;
        }
    }
    // The damage stays; just the reaction shrinks to a twist. Heat mode gets past this, and so
    // does a counter, which has cleared the state in ckDamage.
    if (emState.has(Em00State::HitThrough) && vital > 0 && !g_HeatSys.heatMode) {
        setFlinchTwist();
        return true;
    }
    if (held) {
        if (KindSet{{8, 11}, 28, 48, 82}.has(attack)) {
            react(DA::Launch);
        } else if (vital <= 0) {
            setAction(Em00DeathAction::PinDeath);
        } else {
            const s32 level = gameLevel();
            const u8 limit = level <= 1 ? 15 : level == 2 ? 10 : 5;
            // At level 2 the limit is 10, so from a count of 11 each hit gives these kinds an even
            // chance to leave the pin. Step is written after react, whose setAction call passes 0
            // as its second argument.
            if ((kind == EmId::Armoured || EmId::isPartner(kind)) && downHitCount > limit && coinFlip()) {
                react(DA::Pinned);
                step = 4;
                downHitCount = 0;
                return false;
            }
            react(DA::Pinned);
        }
        return true;
    }
    // The lyingTimer half matches the filter in ckDamage, which lets kind 43 through for a moment
    // after he is up; without it such a blow would be judged as on one standing.
    if (inWindow(Em00Window::Lying) || (attack == 43 && lyingTimer > 0)) {
        if (const std::optional<bool> lying = takeLying(attack)) {
            return *lying;
        }
    }
    if (emState.has(Em00State::HoldVital)) {
        // While he holds on, a blow costs nothing and moves him only when it would tear him loose.
        restoreVital();
        if (attack == 48 || attack == 82) {
            react(DA::HoldOn);
            return true;
        }
        return false;
    }
    if (fuseDead()) {
        setAction(Em00DeathAction::Dying);
        return true;
    }
    if (emState2.has(Em00State2::AgainstWall)) {
        react(DA::WallSmash);
        return true;
    }
    if (inWindow(Em00Window::Airborne | Em00Window::NoInterrupt) || emState.has(Em00State::AirborneByAction)) {
        // The kinds are tested first, so for these no recovery is tried and no random number is
        // drawn.
        if (attack != 28 && attack != 48 && attack != 54 && attack != 82 && ckAirRecover()) {
            return false;
        }
        if (attack == 84) {
            vital = 0;
        }
        const Reaction* air = find(kAirTable, attack);
        const Reaction reaction = air ? *air : kAirOther;
        // When the spin is passed over the damage still counts and the answer is still true; just
        // the action is not started again.
        if (!spinWhileSpinning(reaction.action)) {
            // Each blow that launches him again while he flies counts towards his air recovery.
            if (reaction.action == DA::Launch) {
                juggleCount = static_cast<u8>(std::min(juggleCount + 1, 4));
            }
            react(reaction.action, reaction.subStep);
        }
        return true;
    }
    if (vital > 0 && vitalBefore >= 1) {
        // Evaluation stops at the first chooser that takes the hit, so the order is a priority:
        // hook, counter, dodge, sway, block. Each later one gets its chance just when those before
        // it have declined.
        if (ckDamageHook() || ckCounterAct(false) || ckDodgeAct() || ckSwayAct() || ckBlockAct()) {
            return false;
        }
        return takeStanding(attack, counter);
    }
    return takeKillingBlow(attack);
}

bool cEm00::spinWhileSpinning(Em00DamageAction next) const {
    // A second spin while one is airborne is passed over.
    return next == DA::SpinDown && isIn(DA::SpinDown) && inWindow(Em00Window::Airborne);
}

std::optional<bool> cEm00::takeOnGuard(s32 attack) {
    return takeOnGuard(attack, kGuardBreakers, true);
}

// True means that an action was set, false that he answers without a damage reaction, and empty
// that the guard does not apply. A strong hero breaks the guard with any kind, and that test comes
// before all others. With flatOnThirteen false, kind 13 can be blocked like an ordinary blow.
std::optional<bool> cEm00::takeOnGuard(s32 attack, const KindSet& breakers, bool flatOnThirteen) {
    const bool heavy = kHeavy.has(kind);
    if (heroIsStrong() || breakers.has(attack)) {
        breakGuardByHit();
        return true;
    }
    switch (attack) {
        case 9:
        case 28:
        case 48:
        case 82: react(DA::Launch, 2); return true;
        case 51:
        case 53: react(heavy ? DA::KnockFlat : DA::KnockDown); return true;
        case 85: react(DA::KnockDown, 2); return true;
        default: break;
    }
    if (attack == 13 && flatOnThirteen) {
        react(DA::KnockFlat);
        return true;
    }
    return blockFromFront();
}

std::optional<bool> cEm00::blockFromFront() {
    const pl00* hero = Getplayer();
    const cGameObj* attacker = dmgTake->partner;
    // Both the attacking object and the hero must stand within 90 degrees of his front, and a
    // missing one counts as in front. A blow coming from 100 degrees round is therefore not
    // blocked.
    const bool attackerInFront = !attacker || std::fabs(Turn_dest(*pos, rot.y, *attacker->pos, kPi)) <= kHalfPi;
    const bool heroInFront = !hero || plAngleAbs <= kHalfPi;
    if (!attackerInFront || !heroInFront) {
        return std::nullopt;  // from behind: as if unguarded
    }
    if (emState2.has(Em00State2::BlockAll)) {
        restoreVital();
        emState2.set(Em00State2::Blocked);
        return true;
    }
    if (guardTimer > 0) {
        // A blow that takes his last hit points is not answered: he falls to it as if unguarded, rather than striking
        // back with none and fighting on, unbeatable.
        if (vital <= 0) {
            return std::nullopt;
        }
        if (ckCounterAct(true)) {
            return false;
        }
        if (gameLevel() >= 3 && coinFlip()) {
            guardTimer = 0;
        }
        restoreVital();
        setGuard(1);
        hitSeBlock = -1;
        hitSeNo = 0;
        hitStreak = static_cast<u8>(irand() % 3);
        return false;
    }
    // Without a running guard timer the whole blow is undone, even one that would have killed.
    restoreVital();
    setAction(Em00Action::Block);
    return true;
}

// The grips that land whatever his posture, and the two that shake him and leave him standing.
void cEm00::takeShakeOff() {
    mutekiTimer = 3;
    dmgSumA = 0;
    react(coinFlip() ? DA::FlinchHeavy : DA::FlinchLight, 1);
}

// A blow that would kill him: a dead body that had almost nothing left goes down, another keeps its last point.
void cEm00::takeCrushingGrip(DA keptAlive, u8 keptSubStep) {
    damagePoint += 999;
    // With 1 point before the blow he goes down; with 2 or more he keeps 1 and plays the reaction
    // that was passed in.
    if (vital <= 0 && vitalBefore < 2) {
        react(DA::KnockDown);
        return;
    }
    vital = std::max<s16>(vital, 1);
    react(keptAlive, keptSubStep);
}

void cEm00::breakGuardByHit() {
    Snd.SeCall(eSeBlk::Core, 1, *this);
    // For as long as this runs ckDamage takes each accepted hit as a counter, and the counter,
    // dodge, sway, block and air-recovery choosers decline, apart from a counter that is forced.
    guardBrokenTimer = 60;
    if (const cParts* head = getPart(kHumanHeadPart)) {
        cMatrix facing;
        MtxInitRotY(facing, rot.y);
        SetEffectPos(eEffDataType{0x58}, 0x4c, nullptr, *head->pos + cVec{0, 0, 0.2f, 0} * facing);
    }
    CoreSave.addGameLevelPoint(100);
    react(DA::GuardBreak);
}

// Decides first whether he slips away, then how the body reacts. The escape has to come first,
// since it gives back the hit points on which the choices below depend.
std::optional<bool> cEm00::takeLying(s32 attack) {
    const s32 level = gameLevel();
    u8 limit = level <= 1 ? 15 : level == 2 ? 10 : level <= 4 ? 5 : 3;
    if (kHelpers.has(kind)) {
        // Whole-number division: a limit of 15 becomes 7, and 3 becomes 1.
        limit /= 2;
    }
    bool escape = false;
    if (attack == 43) {
        damagePoint = 0;
        escape = downHitCount >= limit && coinFlip();
    } else {
        escape = kQuickRisers.has(kind) ? coinFlip() : chance(8);
    }
    // A second draw on top of the first. From level 3 a quick riser escapes in 1/2 + 1/2 * 1/3 =
    // 2/3 of cases and another kind in 1/8 + 7/8 * 1/3 = 5/12. A blow of kind 43 below the limit
    // still has this one chance in three.
    if (!escape && level >= 3) {
        escape = chance(3);
    }
    // Heat mode, a stun or having been dead before the blow rules the escape out. Otherwise it
    // undoes even a killing blow.
    if (escape && !g_HeatSys.heatMode && vitalBefore >= 1 && !isStun()) {
        downHitCount = 0;
        restoreVital();
        mutekiTimer = 5;
        hitSeBlock = -1;
        hitSeNo = 0;
        react(DA::RiseEscape);
        return false;
    }
    if (fuseDead()) {
        setAction(Em00DeathAction::Dying);
        return true;
    }
    // For the firm kinds that are not helpers, 8 and 10 act as twisting blows; another body hit by
    // these leaves the function without an answer.
    const bool firmTwist = kFirm.has(kind) && !kHelpers.has(kind) && (attack == 8 || attack == 10);
    if (kLyingTwist.has(attack) || firmTwist) {
        if (vital > 0) {
            setFlinchTwist();
        } else {
            react(DA::GroundHit);
        }
        return true;
    }
    if (attack == 84) {
        vital = 0;
        react(DA::GroundHit, 1);
        return true;
    }
    if (const Reaction* lying = find(kLyingTable, attack)) {
        if (!spinWhileSpinning(lying->action)) {
            react(lying->action, lying->subStep);
        }
        return true;
    }
    return std::nullopt;
}

bool cEm00::takeStanding(s32 attack, bool counter) {
    const bool heavy = kHeavy.has(kind);
    const bool giant = kGiant.has(kind);
    const bool firm = kFirm.has(kind);
    // Stunned or countered, he takes the harsher form of many reactions below. Where heavy or
    // giant is tested before this, the build decides instead.
    const bool hard = isStun() || counter;
    const s32 level = gameLevel();
    switch (attack) {
        case 1:
        case 6:
        case 14:
        case 16:
        case 25:
        case 26:
            // The first match wins, so a stun or counter overrides the bosses' flinch. At level 2
            // a light enemy is knocked down by kind 1 but just flinches from kind 25.
            if (hard) {
                react(giant ? DA::FlinchHeavy : DA::KnockDown);
            } else if (kind == EmId::BossA || kind == EmId::BossB || kind == EmId::BossC) {
                react(attack == 1 || attack == 14 || attack == 16 ? DA::FlinchHeavy : DA::FlinchLight);
            } else if (heavy) {
                react(DA::KnockDown);
            } else if (level == 5 || firm || attack == 25 || tough) {
                react(DA::FlinchHeavy);
            } else {
                react(DA::KnockDown);
            }
            return true;
        case 8:
            if (kind == EmId::BossB || kind == EmId::BossC) {
                react(DA::FlinchLight);
            } else if (hard) {
                react(DA::Launch, 2);
            } else if (g_HeatSys.heatMode) {
                // Stands before the recovery test, so in heat mode the launch goes through without
                // a draw. A stun or counter likewise skips the recovery.
                react(DA::Launch);
            } else if (ckAirRecover()) {
                return false;
            } else {
                react(firm ? DA::FlinchHeavy : DA::Launch);
            }
            return true;
        case 9:
        case 28:
        case 48:
        case 82: react(DA::Launch, 2); return true;
        case 10:
        case 11:
            if (kind == EmId::BossB || kind == EmId::BossC) {
                react(DA::FlinchLight);
                return true;
            }
            if (!hard && ckAirRecover()) {
                return false;
            }
            react(DA::Launch, 3);
            return true;
        case 12:
        case 15: react(giant ? DA::FlinchHeavy : hard ? DA::KnockFlat : DA::KnockDown); return true;
        case 13: react(giant ? DA::FlinchHeavy : DA::KnockFlat); return true;
        case 17:
        case 18:
        case 21:
        case 22:
            // A wall close behind takes precedence over spin and flinch. ckBackWall has already
            // set the wall reaction when it answers true, so nothing more may be set here.
            if (ckBackWall()) {
                return true;
            }
            if (giant) {
                react(DA::FlinchLight);
            } else if (heavy || hard) {
                const Reaction spin{DA::SpinDown, static_cast<u8>(attack == 17 || attack == 22 ? 1 : 0)};
                if (!spinWhileSpinning(spin.action)) {
                    react(spin.action, spin.subStep);
                }
            } else {
                react(attack == 17 || attack == 18 ? DA::FlinchHeavy : DA::FlinchBody, attack == 22 ? 1 : 0);
            }
            return true;
        case 19:
        case 20:
            if (heavy) {
                react(DA::SlamDown);
            } else if (giant) {
                react(DA::FlinchLight);
            } else if (!hard) {
                react(level == 5 ? DA::FlinchHeavy : DA::SlamDown);
            } else {
                react(DA::SlamDown, attack == 20 ? 1 : 0);
            }
            return true;
        case 23:
        case 24:
        case 27:
            if (ckBackWall()) {
                return true;
            }
            if (giant) {
                react(DA::FlinchLight);
            } else if (heavy || hard || (!tough && level < 5)) {
                const Reaction spin{DA::SpinDown, static_cast<u8>(attack == 24 ? 1 : 0)};
                if (!spinWhileSpinning(spin.action)) {
                    react(spin.action, spin.subStep);
                }
            } else {
                react(DA::FlinchBody, attack == 24 ? 1 : 0);
            }
            return true;
        case 42:
        case 49:
        case 50:
        case 52:
        case 54: react(heavy ? DA::KnockDown : DA::FlinchHeavy); return true;
        case 44: react(coinFlip() ? DA::FlinchHeavy : DA::FlinchLight, 1); return true;
        case 46: react(DA::ObjectHit); return true;
        case 47: react(firm ? DA::ObjectHit : DA::KnockDown); return true;
        case 51:
        case 53: react(heavy ? DA::KnockFlat : DA::KnockDown); return true;
        case 83: react(DA::SlamDown); return true;
        case 84:
            // ckDamage cleared this already, but its floor of 1 for kind 0x218 in room 0x001 can
            // have raised it again.
            vital = 0;
            react(DA::GroundHit);
            return true;
        case 85: react(DA::KnockDown, 2); return true;
        default:
            if (ckBackWall()) {
                return true;
            }
            if (heavy) {
                react(DA::Launch, 4);
            } else if (hard || (attack >= 2 && attack <= 5)) {
                react(DA::FlinchHeavy);
            } else {
                react(DA::FlinchLight);
            }
            return true;
    }
}

bool cEm00::takeKillingBlow(s32 attack) {
    if (kCollapseBlows.has(attack)) {
        setAction(inWindow(Em00Window::Lying) ? Em00DeathAction::CollapseLying : Em00DeathAction::Collapse);
        return true;
    }
    if (attack == 84) {
        vital = 0;
        react(DA::GroundHit);
        return true;
    }
    const Reaction* kill = find(kKillTable, attack);
    // Kind 1, for example, has no row in kKillTable, so its killing blow ends in an ordinary
    // knock-down.
    const Reaction reaction = kill ? *kill : Reaction{DA::KnockDown};
    if (!spinWhileSpinning(reaction.action)) {
        react(reaction.action, reaction.subStep);
    }
    return true;
}

// Shared by the unforced counter and the block. Dodge and sway spell out tests of their own,
// because Rage lets them act even in heat mode.
bool cEm00::commonChooserOk() const {
    return !heroIsStrong() && !isStun() && !inWindow(Em00Window::CounterHit) && vitalBefore >= 1 &&
           guardBrokenTimer <= 0 && !inWindow(Em00Window::Airborne | Em00Window::Lying | Em00Window::NoInterrupt);
}

// Called by a chooser that avoids the blow: the hit points return and the hit sound is dropped. It
// sets no action, so the caller has to do that.
void cEm00::chooserTook() {
    restoreVital();
    hitSeBlock = -1;
    hitSeNo = 0;
}

// With force the tests and odds are skipped. Unlike a block, the counter does not give back the
// hit points, which is why blockFromFront turns away a killing blow before asking for it.
bool cEm00::ckCounterAct(bool force) {
    const s32 attack = dmgTake ? dmgTake->attackKind : 0;
    if (!force) {
        if (!commonChooserOk() || plAngleAbs > base::radians(135) || playSpeed < 1.0f) {
            return false;
        }
        if (attack != 23 && attack != 24 && attack != 27) {
            return false;
        }
        // Type 1 passes on a coin flip, type 2 at once, and the others never. The level's odds
        // multiply with this: type 1 at level 2 strikes back in 1/2 * 1/6 = 1/12 of cases, type 2
        // at level 5 in 1/3.
        if (counterType == 1 ? !coinFlip() : counterType != 2) {
            return false;
        }
        const s32 level = gameLevel();
        const u32 oneIn = level == 2 ? 6 : level == 3 || level == 4 ? 4 : level == 5 ? 3 : 8;
        if (!chance(oneIn)) {
            return false;
        }
    }
    hitSeBlock = -1;
    hitSeNo = 0;
    setAction(Em00Action::StrikeB);
    return true;
}

bool cEm00::ckDodgeAct() {
    const s32 attack = dmgTake ? dmgTake->attackKind : 0;
    const bool rage = emState2.has(Em00State2::Rage);
    const bool anyAngle = emState2.has(Em00State2::NoGuardBreak);
    const pl00* hero = Getplayer();
    if ((!rage && g_HeatSys.heatMode) || (hero && hero->ckPowerUpTime()) || isStun() || vitalBefore < 1 ||
        guardBrokenTimer > 0 || inWindow(Em00Window::Airborne | Em00Window::Lying | Em00Window::NoInterrupt)) {
        return false;
    }
    // NoGuardBreak lifts both the 90 degree limit and the bar on dodging in the counter window.
    if (!anyAngle && (inWindow(Em00Window::CounterHit) || plAngleAbs > kHalfPi)) {
        return false;
    }
    if ((kind == 0x256 || kind == 0x27e) && isIn(Em00Action::Dodge)) {
        return false;
    }
    if (emState.has(Em00State::HitThrough)) {
        return false;
    }
    const bool plain = KindSet{1, 3, 4, 8, 14, 17, 18, 25, 45}.has(attack);
    const bool light = KindSet{{5, 7}, 2}.has(attack);
    const bool sweep = KindSet{9, 10, 26}.has(attack);
    // The plain kinds are open to the types handled below, the sweeps to types 2 and 3, and the
    // light ones to type 3 alone.
    if (!plain && !(light && dodgeType == 3) && !(sweep && (dodgeType == 2 || dodgeType == 3))) {
        return false;
    }
    const s32 level = gameLevel();
    bool dodges = false;
    f32 swayInstead = 0;
    switch (dodgeType) {
        case 1:
        case 2: dodges = level >= 2 && chance(4); break;
        case 3:
            dodges = chance(4);
            if (rage) {
                dodges = true;
                swayInstead = 0.15f;
            } else if (attack == 45) {
                dodges = true;
                swayInstead = 0.25f;
            } else if (anyAngle) {
                dodges = true;
                swayInstead = 0.1f;
            }
            break;
        default:
            // One with another dodgeType may still sway from kind 45, at one chance in five from
            // level 2, if he has a swayType from 1 to 3.
            if (level >= 2 && attack == 45 && swayType >= 1 && swayType <= 3 && fRand0_1() < 0.2f) {
                chooserTook();
                kSummoned.has(kind) ? setAction(Em00Action::BlinkStep, 0, 1) : setAction(Em00Action::Sway);
                return true;
            }
            return false;
    }
    if (!dodges) {
        return false;
    }
    if (swayInstead > 0 && fRand0_1() < swayInstead) {
        setAction(Em00Action::Sway);
        return true;
    }
    chooserTook();
    setAction(Em00Action::Dodge, 0, light ? 1 : 0);
    mutekiTimer = 2;
    return true;
}

bool cEm00::ckSwayAct() {
    const s32 attack = dmgTake ? dmgTake->attackKind : 0;
    const bool rage = emState2.has(Em00State2::Rage);
    const pl00* hero = Getplayer();
    const bool strong = g_HeatSys.heatMode || (hero && hero->ckPowerUpTime());
    // Rage cancels heat mode and the hero's power-up time alike here, whereas in ckDodgeAct it
    // cancels heat mode alone.
    if ((strong && !rage) || isStun() || inWindow(Em00Window::CounterHit) || vitalBefore < 1 || guardBrokenTimer > 0 ||
        inWindow(Em00Window::Airborne | Em00Window::Lying | Em00Window::NoInterrupt)) {
        return false;
    }
    if (plAngleAbs > base::radians(135) || playSpeed < 1.0f) {
        return false;
    }
    if (!KindSet{{1, 4}, {7, 9}, {12, 15}, {17, 27}, 43, 45}.has(attack)) {
        return false;
    }
    const s32 level = gameLevel();
    bool sways = false;
    // Summoned kinds ignore swayType and level: a flat one in eight, and a blink step in place of
    // the sway.
    if (kSummoned.has(kind)) {
        if (!chance(8)) {
            return false;
        }
        chooserTook();
        setAction(Em00Action::BlinkStep, 0, 1);
        return true;
    }
    // In this group and the next, Rage makes the sway certain; in the last it has no effect. Type
    // 3 avoids kind 13 one time in three from level 2 and one in eight below.
    if (KindSet{12, 13, 15}.has(attack)) {
        sways = rage || (swayType == 1 && level >= 2 && chance(32)) || (swayType == 2 && chance(level < 2 ? 32 : 16)) ||
                (swayType == 3 && chance(level < 2 ? 8 : 3));
    } else if (KindSet{{21, 24}, 27}.has(attack)) {
        sways = rage || (swayType == 1 && level >= 2 && chance(8)) || ((swayType == 2 || swayType == 3) && chance(4));
    } else {
        sways = (swayType == 1 && level >= 2 && chance(32)) ||
                ((swayType == 2 || swayType == 3) && chance(level < 2 ? 32 : 16));
    }
    if (!sways) {
        return false;
    }
    chooserTook();
    setAction(Em00Action::Sway);
    return true;
}

bool cEm00::ckBlockAct() {
    const s32 attack = dmgTake ? dmgTake->attackKind : 0;
    if (blockType != 1 || !commonChooserOk() || plAngleAbs > kHalfPi) {
        return false;
    }
    if (!KindSet{{1, 4}, 7, 8, 12, 14, {17, 19}, {21, 27}, 43}.has(attack)) {
        return false;
    }
    const s32 level = gameLevel();
    const s32 low = level <= 1 ? 5 : level == 2 ? 4 : level <= 4 ? 3 : 2;
    // At level 3 the threshold falls between 3 and 6, or between 1 and 4 for a tough enemy, and is
    // drawn anew for each hit.
    const s32 threshold = low + static_cast<s32>(irand() % 4) - (tough ? 2 : 0);
    // The streak grows just for hits that pass the tests above, and before the draw, so a failed
    // attempt still brings the next block nearer. A block sets it back to between 0 and 2.
    hitStreak = static_cast<u8>(std::min(hitStreak + 1, 100));
    if (hitStreak < threshold || !chance(4)) {
        return false;
    }
    chooserTook();
    setGuard(1);
    hitStreak = static_cast<u8>(irand() % 3);
    return true;
}

bool cEm00::ckAirRecover() {
    const s32 attack = dmgTake ? dmgTake->attackKind : 0;
    if (kind == 0x250 && Em00DemoRoom()) {
        return false;
    }
    // Unlike the other choosers it works in the air, but not for a body that lies on the ground.
    if (heroIsStrong() || isStun() || vitalBefore < 1 || guardBrokenTimer > 0 || inWindow(Em00Window::CounterHit) ||
        inWindow(Em00Window::Lying)) {
        return false;
    }
    bool recovers = false;
    if (KindSet{{1, 7}, 14, {16, 27}, 43, 45}.has(attack)) {
        recovers = (airRecoverType == 1 && chance(6)) || (airRecoverType == 2 && chance(4));
    } else if (attack >= 8 && attack <= 11) {
        // Rows go by airRecoverType 1 and 2, columns by relaunches so far, in tenths. Type 1 after
        // two relaunches recovers in 7 of 10 cases. juggleCount can reach 4, so the index is
        // capped at 3 to stay inside the row.
        constexpr u32 kTenths[2][4] = {{1, 3, 7, 8}, {3, 5, 8, 9}};
        if (airRecoverType == 1 || airRecoverType == 2) {
            recovers = irand() % 10 < kTenths[airRecoverType - 1][std::min<u32>(juggleCount, 3)];
        }
    }
    if (!recovers) {
        return false;
    }
    chooserTook();
    mutekiTimer = 2;
    juggleCount = 0;
    kind == EmId::BossA ? setAction(Em00Action::Sway) : react(DA::AirRecover);
    return true;
}

bool cEm00::ckBackWall() {
    static constexpr KindSet kNoBackWall{
        0x208, 0x209,          0x20b, {0x20e, 0x211}, {0x213, 0x215}, 0x217,          0x21c,          {0x21f, 0x223},
        0x226, {0x250, 0x252}, 0x256, 0x260,          {0x264, 0x265}, {0x270, 0x276}, {0x278, 0x279}, 0x27e};
    if (kNoBackWall.has(kind)) {
        return false;
    }
    // The line runs in his own space from half a unit up to 0.8 behind him, so it turns and scales
    // with worldMatrix.
    const cVec from = cVec{0, 0.5f, 0} * worldMatrix;
    const cVec to = cVec{0, 0.5f, -0.8f} * worldMatrix;
    cVec hit;
    cVec normal;
    if (!ChkLine(from, to, {.hitPos = &hit, .hitNormal = &normal, .categories = SurfaceCategory::Wall})) {
        return false;
    }
    // The heading points out of the wall, and the place is moved half a unit that way so that he
    // does not end up inside it. A normal of (0, 0, 1) gives angle 0 and adds 0.5 to z. The height
    // stays his own.
    wallHitAngle = kelVu0Atan2(normal.x, normal.z);
    wallHitPos = hit + cVec{std::sin(wallHitAngle) * 0.5f, 0, std::cos(wallHitAngle) * 0.5f};
    wallHitPos.y = pos->y;
    react(DA::WallHit);
    return true;
}

// The order differs from chooseReaction: grips, guard, hit-through, then down or dead, and the
// choosers last, with sway and block ahead of dodge. Most outcomes that would throw another enemy
// about end in Em75Hit here.
bool cEm00::ckDamageEm75() {
    const s32 attack = dmgTake->attackKind;
    const bool alive = vital > 0;
    constexpr KindSet kStaggers{{28, 34}, 38, 39};
    if (kStaggers.has(attack)) {
        if (attack == 28) {
            mutekiTimer = 15;
        }
        react(DA::Em75Hit);
        return true;
    }
    switch (attack) {
        case 37: react(DA::Em75Hit); return false;
        case 35: react(alive ? DA::FlinchLight : DA::Em75Hit); return true;
        case 40: takeCrushingGrip(DA::FlinchHeavy, 1); return true;
        case 36:
        case 44: takeShakeOff(); return true;
        default: break;
    }
    if (emState.has(Em00State::Guarding) && !g_HeatSys.heatMode) {
        if (attack == 45) {
            breakGuardByHit();
            return true;
        }
        if (KindSet{9, 28, 48, 51, 53, 82, 85}.has(attack)) {
            react(DA::Em75Hit);
            return true;
        }
        if (const std::optional<bool> blocked = blockFromFront()) {
            return *blocked;
        }
    }
    if (emState.has(Em00State::HitThrough) && alive && !g_HeatSys.heatMode) {
        setFlinchTwist();
        return true;
    }
    const bool down = inWindow(Em00Window::Lying | Em00Window::Airborne) || emState.has(Em00State::AirborneByAction);
    if (down || !alive || vitalBefore < 1) {
        // Alive and down he just twists; dead, or already dead before the blow, he gets the full
        // hit reaction.
        alive&& down ? setFlinchTwist() : react(DA::Em75Hit);
        return true;
    }
    if (ckCounterAct(false) || ckSwayAct() || ckBlockAct() || ckDodgeAct()) {
        return false;
    }
    constexpr KindSet kHeavyBlows{1, 6, {8, 12}, {14, 29}, 39, 42, {46, 54}, 82, 83};
    if (attack == 13) {
        react(DA::Em75Hit);
    } else if (kHeavyBlows.has(attack)) {
        dmgSumA = 0;
        react(DA::FlinchHeavy);
    } else {
        react(DA::FlinchLight);
    }
    return true;
}

bool cEm00::ckDamageEm23() {
    const s32 attack = dmgTake->attackKind;
    const bool alive = vital > 0;
    // Plays the reaction on a living body and the dying action on a dead one. It answers true in
    // both cases, so the switch can return it directly.
    const auto orDie = [&](DA next, u8 subStep = 0) {
        alive ? react(next, subStep) : setAction(Em00DeathAction::Dying);
        return true;
    };
    switch (attack) {
        case 30: return orDie(DA::BlowAway);
        case 31: react(DA::SpinLift); return true;
        case 32:
        case 38: react(DA::SpinLift, 1); return true;
        case 33: react(DA::GroundHit); return true;
        case 34:
            vital = std::max<s16>(vital, 1);
            setFlinchTwist();
            return true;
        case 35: react(coinFlip() ? DA::FlinchHeavy : DA::FlinchLight, 1); return true;
        case 36:
        case 44: takeShakeOff(); return true;
        case 37: return orDie(DA::SpinLift, 1);
        case 40: takeCrushingGrip(DA::FlinchHeavy, 1); return true;
        case 28: mutekiTimer = 15; return orDie(DA::Launch, 2);
        case 29: react(DA::KnockFlat); return true;
        case 39: react(DA::KnockDown); return true;
        default: break;
    }
    if (emState.has(Em00State::HitThrough) && alive && !g_HeatSys.heatMode) {
        setFlinchTwist();
        return true;
    }
    // The crushing blow has already taken his hit points: it flattens him before the dead fall down.
    if (attack == 84 && !inWindow(Em00Window::Lying)) {
        vital = 0;
        scale.y = 0.3f;
        react(DA::GroundHit);
        return true;
    }
    if (inWindow(Em00Window::Lying) || !alive) {
        alive ? setFlinchTwist() : setAction(Em00DeathAction::Dying);
        return true;
    }
    if (inWindow(Em00Window::Airborne | Em00Window::NoInterrupt) || emState.has(Em00State::AirborneByAction)) {
        setFlinchTwist();
        return true;
    }
    if (emState.has(Em00State::Guarding)) {
        // Asked after the lying and airborne tests, so the guard counts just on his feet. With
        // this set and false, kinds 3 and 4 do not break it and 13 can be blocked; from behind, 13
        // falls through to KnockFlat below.
        if (const std::optional<bool> guarded = takeOnGuard(attack, KindSet{45, 50, 52}, false)) {
            return *guarded;
        }
    }
    if (ckDamageHook() || ckCounterAct(false) || ckSwayAct() || ckBlockAct() || ckDodgeAct()) {
        return false;
    }
    constexpr KindSet kFlinchHeavy{1, 6, 8, 10, 12, {14, 19}, {21, 27}, 42, 46, 47, 49, 50, 52, 54};
    constexpr KindSet kLaunchers{9, 11, 28, 48, 82};
    if (kFlinchHeavy.has(attack)) {
        react(DA::FlinchHeavy);
    } else if (kLaunchers.has(attack)) {
        dmgSumA = 0;
        react(DA::Launch, 2);
    } else if (attack == 13) {
        react(DA::KnockFlat);
    } else if (attack == 20 || attack == 83) {
        react(DA::GroundHit);
    } else if (attack == 51 || attack == 53) {
        react(DA::KnockDown);
    } else {
        const bool hard = g_HeatSys.heatMode || isStun() || inWindow(Em00Window::CounterHit);
        react(hard ? DA::FlinchHeavy : DA::FlinchLight);
    }
    return true;
}

// While Exposed he takes the blows himself and each one sets a reaction. Before that the rider
// reacts in his place, and he reacts himself to a grip, a stun or the loss of his last hit points.
bool cEm00::ckDamageEm6a() {
    const s32 attack = dmgTake->attackKind;
    constexpr KindSet kGrips{{28, 34}, {37, 40}};
    if (emState.has(Em00State::Exposed)) {
        if (kGrips.has(attack) || attack == 13) {
            react(DA::Em6aHitAlone, 2);
        } else if (attack == 35) {
            react(DA::Em6aHitAlone);
        } else if (vital <= 0) {
            react(DA::Em6aHit);
        } else if (KindSet{{2, 5}, 7, {21, 24}, 27, 44}.has(attack)) {
            react(DA::Em6aHitAlone);
        } else {
            react(DA::Em6aHitAlone, 1);
        }
        return true;
    }
    // Until he is exposed his shooting rider takes the blows.
    cEm6b* partner = rider6b;
    if (attack == 35) {
        if (partner) {
            partner->setAct11();
        }
        return false;
    }
    if (attack == 36 || attack == 44) {
        return false;
    }
    const bool shielded = partner && partner->ckFlagBit1();
    // Gives the damage back before the death test below, so he cannot be killed in any of these
    // three states.
    if (emState.has(Em00State::HitThrough) || shielded || inWindow(Em00Window::Lying)) {
        restoreVital();
        return false;
    }
    if (vital <= 0) {
        react(DA::Em6aHit);
        return true;
    }
    ckStunStart();
    const bool stunned = isStun();
    if (stunned) {
        setStun();
    }
    if (partner) {
        constexpr KindSet kReeling{1, 6, {8, 28}, 42, {46, 54}, {82, 84}};
        kReeling.has(attack) ? partner->setAct12() : partner->setAct11();
    }
    // Comes after setStun, so a grip that also stuns ends in Em6aHit and not in the stun action.
    if (kGrips.has(attack)) {
        react(DA::Em6aHit);
        return true;
    }
    return stunned;
}
