// The focus target: the enemy or object that the hero's attacks aim at.
#include "effect/effect.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/enemy_ids.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_base.h"

namespace {

// The choice decides who is asked: Anything goes to GetTargetNear, while the other three go to
// SearchTarget and differ in its mode and in whether those who are down count.
enum class Finder : u8 {
    Standing,  // fighters who are alive
    AlsoDown,
    Sloping,   // as AlsoDown, with more room above and below
    Anything,  // whatever can be locked on
};

struct Probe {
    Finder finder;
    f32 range;
    // Measured to either side of where he faces, so 30 covers a cone of 60 degrees and 180 covers
    // the full circle.
    f32 halfAngleDegrees;
};

using enum Finder;
constexpr Probe kAttackSteered[] = {{Anything, 2, 30}, {Anything, 4, 30}, {Anything, 4, 180}};
// The order is the preference, since the first probe that finds something ends the search. A
// standing enemy 5 straight ahead is taken by the third probe, before one 3 away and 100 degrees
// to the side, whom only the fourth would reach. Objects come last.
constexpr Probe kAttack[] = {
    {Standing, 2, 90}, {Standing, 4, 30}, {Standing, 6, 30}, {Standing, 4, 135}, {Anything, 3, 60}};
constexpr Probe kDash[] = {{AlsoDown, 8, 45}, {AlsoDown, 3, 90}, {Anything, 3, 90}};
constexpr Probe kNext[] = {{Anything, 4, 30}};
constexpr Probe kNextOther = {Anything, 5.5f, 180};
constexpr Probe kWide[] = {{AlsoDown, 2, 45}, {AlsoDown, 4, 180}, {AlsoDown, 30, 180}};
// The range grows in steps so that a near enemy wins over a far one, and the last and longest step
// is narrower.
constexpr Probe kRanged[] = {
    {Sloping, 3, 45}, {Sloping, 6, 45}, {Sloping, 9, 45}, {Sloping, 12, 45}, {Sloping, 20, 30}};
constexpr Probe kDodge[] = {{Standing, 2, 30}, {Standing, 4, 30}, {Standing, 4, 135}};

std::span<const Probe> probesOf(LockSearch pattern, bool steered) {
    switch (pattern) {
        case LockSearch::Attack: return steered ? std::span<const Probe>(kAttackSteered) : kAttack;
        case LockSearch::Dash: return kDash;
        case LockSearch::Next: return kNext;
        case LockSearch::Wide: return kWide;
        case LockSearch::Ranged: return kRanged;
        case LockSearch::Dodge: return kDodge;
    }
    // An empty list means no probe runs, so for a value outside the enum nothing new is found.
    return {};
}

cGameObj* find(const pl00& hero, const Probe& probe, const cGameObj* excluded = nullptr) {
    const f32 halfAngle = base::radians(probe.halfAngleDegrees);
    if (probe.finder == Anything) {
        return g_EmManage.GetTargetNear(*hero.pos, hero.rot.y, probe.range, halfAngle, excluded);
    }
    const SearchMode mode = probe.finder == Sloping ? SearchMode::VisibleSlope : SearchMode::Visible;
    return g_EmManage.SearchTarget(*hero.pos, hero.rot.y, probe.range, halfAngle, excluded, mode,
                                   probe.finder == Standing);
}

bool canBeTarget(cGameObj& target) {
    if (KindOf(target.objId) == ObjKind::Enemy) {
        auto* enemy = dynamic_cast<cEmBase*>(&target);
        // An enemy without health still counts if ckTargetable allows it, but one who is inactive
        // or no combatant never does.
        return g_EmManage.ChkActiveEm(enemy) && !enemy->notCombatant && (enemy->vital > 0 || enemy->ckTargetable());
    }
    const auto* object = dynamic_cast<cOmBase*>(&target);
    return !object || (!object->objFlag.has(ObjFlag::Suspended) && object->canLockOn());
}

}  // namespace

bool pl00::searchLockTarget(LockSearch pattern) {
    cGameObj* found = nullptr;
    if (pattern != LockSearch::Next) {
        // Drops a held target that is no longer valid or in view. One that passes is kept, and the
        // probes below are then skipped.
        checkLockTarget(true);
        found = lockTarget;
    }
    for (const Probe& probe : probesOf(pattern, steerMode == kSteerToStick)) {
        found = found ? found : find(*this, probe);
    }
    // For Next, what lies ahead is only the fallback: a second search leaves it out and prefers
    // any other target within 5.5 all round. With a single target in reach, that one is taken
    // again.
    if (cGameObj* other = pattern == LockSearch::Next ? find(*this, kNextOther, found) : nullptr) {
        found = other;
    }
    if (!found) {
        // After a failed Next the old lock still stands, while the other patterns have already
        // cleared it in checkLockTarget.
        return false;
    }
    lockTarget = found;
    holdLockTarget();
    return true;
}

void pl00::checkLockTarget(bool mustFace) {
    // Distances are compared as squares. A target is lost beyond 6, or when it is more than 90
    // degrees off his facing, but within 0.5 the angle is ignored: one 0.3 behind him is kept and
    // one 3 behind him is lost.
    const auto outOfSight = [&] {
        const f32 distSq = lockTargetDistSq();
        return distSq > 6 * 6 ||
               (distSq > 0.5f * 0.5f && Dest_diff(*pos, rot.y, *lockTarget->getLockOnPos()) > kHalfPi);
    };
    // The null test must stay first, because canBeTarget and outOfSight both use the target.
    if (!lockTarget || lockTimer == 0 || !canBeTarget(*lockTarget) || (mustFace && outOfSight())) {
        clearLockTarget();
    }
}

void pl00::clearLockTarget() {
    lockTarget = nullptr;
    lockTimer = 0;
}

void pl00::holdLockTarget(u8 frames) {
    if (lockTarget) {
        lockTimer = frames;
    }
}

void pl00::turnToLockTarget(f32 rate) {
    if (lockTarget) {
        SetTgtTurn(*lockTarget->getLockOnPos(), rate);
    }
}

bool pl00::lockedOnEnemy() const {
    return lockTarget && KindOf(lockTarget->objId) == ObjKind::Enemy;
}

f32 pl00::lockTargetDistSq() const {
    // Without a target the distance is the largest value, so a test for being near fails without a
    // separate null check.
    return lockTarget ? kelVu0MagnitudeSqXZ(*pos, *lockTarget->getLockOnPos()) : base::kFloatLimit;
}

bool pl00::ckStampTarget(cGameObj* target) {
    const auto* enemy = dynamic_cast<cEm00*>(target);
    return enemy && enemy->objId < EmId::FirstCivilian && enemy->ckDown();
}

void pl00::searchEnemyInSight() {
    // One who has been seen stays in sight a little farther.
    const bool seen = idleVariant;
    // An enemy 25 away and straight ahead is not noticed at first, but is kept once seen. The gap
    // between the two limits stops the state from flickering at the edge. The second search covers
    // all directions at short range.
    idleVariant = g_EmManage.SearchTarget(*pos, rot.y, seen ? 26 : 24, base::radians(seen ? 35 : 30));
    if (!idleVariant) {
        idleVariant = g_EmManage.SearchTarget(*pos, rot.y, seen ? 10 : 8, kPi);
    }
}

void pl00::setTargetMark() {
    if (markTarget || !lockTarget) {
        return;
    }
    // The marked target is stored apart from the lock, so the marker stays where it is when the
    // lock moves on.
    markTarget = lockTarget;
    // While this flag is set, clearTargetMark leaves the marker alone.
    plFlag.set(PlFlag::MarkerKept);
    const auto mark = [](cObj* object, PlEffect effect) {
        SetEffect(eEffDataType::Core, base::toNumber(effect), object, nullptr, base::toNumber(PlEffectKey::TargetMark));
    };
    auto* enemy = dynamic_cast<cEm00*>(markTarget.get());
    if (!enemy || enemy->kind != EmId::FinalBoss) {
        mark(markTarget, PlEffect::TargetMark);
        return;
    }
    mark(enemy, PlEffect::GiantTargetMark);
    for (cObj* limb : enemy->limbs()) {
        if (limb) {
            mark(limb, PlEffect::GiantTargetMark);
        }
    }
}

void pl00::clearTargetMark() {
    // The marker of a target that has been released went with it.
    if (!markTarget || plFlag.has(PlFlag::MarkerKept)) {
        return;
    }
    if (markTarget->kind == EmId::FinalBoss) {
        KillEffect(eEffDataType::Core, base::toNumber(PlEffect::GiantTargetMark), eEspEraseMode::Both);
    }
    KillEffect(eEffDataType::Core, base::toNumber(PlEffect::TargetMark), eEspEraseMode::Both);
    // Must be emptied, since setTargetMark refuses to place a marker while one is recorded.
    markTarget = nullptr;
}
