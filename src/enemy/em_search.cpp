// Searches among the enemies, and among the room objects that can be aimed at.
#include "collision/level/level_query.h"
#include "core/objects/object_list.h"
#include "core/sys.h"
#include "enemy/bystander/ema2.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/enemy_ids.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_base.h"

namespace {

// Bosses are so large that they count as near from farther away, and nothing hides them.
f32 extraReachOf(s32 kind) {
    if (kind == EmId::FinalBoss) {
        return 8;
    }
    return kind == EmId::BossA || kind == EmId::BossB || kind == EmId::BossC ? 4 : 0;
}

// Measures on the ground plane only; callers that care about height test it themselves. Squares
// are compared, which spares a root.
bool isWithin(const cEmBase& enemy, const cVec& point, f32 radius) {
    return kelVu0MagnitudeSqXZ(*enemy.pos, point) <= radius * radius;
}

bool isLivingBystander(cEmBase& enemy) {
    return enemy.vital > 0 && dynamic_cast<cEma2*>(&enemy);
}

// Narrows `limit` to each candidate that it takes, so the last one taken needs the smallest turn.
struct TargetSearch {
    cVec point;
    f32 facing;
    f32 range;
    f32 limit;
    const cGameObj* excluded;
    SearchMode mode;
    // Decides whether `isCombatant` and the `Searchable` attribute are asked at all, and whether
    // the modes without a direction have their special meaning.
    bool general;  // SearchTarget's rules rather than GetTargetNear's
    bool livingOnly = false;
    cGameObj* best = nullptr;

    // Enemies come first and share `limit` with the room objects after them, so an object has to
    // compete with the turn of the best enemy so far. At an equal turn the later candidate wins.
    cGameObj* run(const cEmManage& manager) {
        for (cEmBase& enemy : manager.enemies()) {
            if (&enemy != excluded && EmId::isFighter(enemy.objId) && (!general || isCombatant(enemy))) {
                consider(enemy);
            }
        }
        for (cObj* object : objbaseArray) {
            const ObjKind kind = KindOf(object->objId);
            const bool isRoomObject = kind == ObjKind::RoomObject || kind == ObjKind::StageObject;
            if (auto* target = isRoomObject && object != excluded ? dynamic_cast<cOmBase*>(object) : nullptr) {
                consider(*target);
            }
        }
        return best;
    }

    // An enemy without vitality can still be a target if he says so, unless the caller wants only
    // the living.
    bool isCombatant(cEmBase& enemy) const {
        return !enemy.notCombatant && (enemy.vital > 0 || (!livingOnly && enemy.ckTargetable()));
    }

    // Outside `VisibleSlope`, a reacting enemy passes at any height and others within 1.5.
    bool isAtHeight(cEmBase& enemy, const cVec& aim) const {
        const f32 height = std::fabs(aim.y - point.y);
        if (mode != SearchMode::VisibleSlope) {
            return enemy.isReacting() || height <= 1.5f;
        }
        // Up to 1 of height always passes; beyond that the slope may be 15 degrees. A height of 2
        // at a distance of 8 is about 14 degrees and passes, at a distance of 6 it is about 18 and
        // fails. `GetTargetNear` has no height limit in this mode.
        const bool gentle = height <= 1 || kelVu0Atan2(height, kelVu0MagnitudeXZ(point, aim)) <= base::radians(15);
        return !general || (height <= 3.5f && gentle);
    }

    bool isVisible(const cVec& aim) const {
        using enum SurfaceKind;
        // The other modes skip the line test altogether. Where it is made, both ends are shifted
        // alike, and the surface kinds in `ignore` do not hide a target.
        const bool needsSight = mode == SearchMode::Visible || mode == SearchMode::VisibleSlope;
        return !needsSight ||
               !ChkLine(point + V0101, aim + V0101, {.ignore = Barrier | SoundPasses | SeeThrough | Vaultable | Ledge});
    }

    void consider(cEmBase& enemy) {
        const cVec aim = *enemy.getLockOnPos();
        // Added to the range: with a range of 10 the final boss is reached at 18.
        const f32 extraReach = extraReachOf(enemy.kind);
        if (!isAtHeight(enemy, aim) || kelVu0MagnitudeXZ(point, aim) > range + extraReach) {
            return;
        }
        // These modes take an enemy by reach alone, without turn or sight, and leave `limit` as it
        // was. Each one taken replaces the last.
        if (general && (mode == SearchMode::AnyDirection || mode == SearchMode::NegativeX)) {
            best = mode == SearchMode::NegativeX && aim.x > 0 ? best : &enemy;
            return;
        }
        const f32 turn = std::fabs(Turn_dest(point, facing, aim, kPi));
        // The turn is tested first, so a line is traced only for a candidate that would win.
        if (turn <= limit && (extraReach > 0 || isVisible(aim))) {
            best = &enemy;
            // From a limit of 1.0, turns of 0.6, 0.8 and 0.3 are taken, refused and taken.
            limit = turn;
        }
    }

    void consider(cOmBase& object) {
        // The flag tests first: most objects of a room are not targets, and `canLockOn` costs more.
        if (object.objFlag.has(ObjFlag::Suspended | ObjFlag::Released) || object.omStatus.has(OmStatus::NoTarget) ||
            (general && !object.omAttr.has(OmAttr::Searchable)) || !object.canLockOn()) {
            return;
        }
        const cVec aim = *object.getLockOnPos();
        // A wide target gets twice the range, more height and a quarter more turn. With `limit` at
        // 0.4 it still wins at 0.48, and `limit` then becomes 0.48.
        const bool wide = object.omAttr.has(OmAttr::WideTarget);
        const f32 turn = std::fabs(Turn_dest(point, facing, aim, kPi));
        const bool inReach = kelVu0MagnitudeXZ(point, aim) <= (wide ? 2 * range : range) &&
                             std::fabs(aim.y - point.y) <= (wide ? 1.5f : 1.0f) &&
                             turn <= (wide ? 1.25f * limit : limit);
        if ((inReach || (general && mode == SearchMode::AnyDirection)) &&
            (object.omAttr.has(OmAttr::AlwaysVisible) || isVisible(aim))) {
            best = &object;
            limit = turn;
        }
    }
};

}  // namespace

// `halfAngle` is the first `limit`, so nothing outside the cone's angle gets in at the start. The
// search object lives for one call and carries nothing over to the next.
cGameObj* cEmManage::GetTargetNear(const cVec& point, f32 facing, f32 range, f32 halfAngle, const cGameObj* excluded,
                                   SearchMode mode) const {
    return TargetSearch{point, facing, range, halfAngle, excluded, mode, false}.run(*this);
}

cGameObj* cEmManage::SearchTarget(const cVec& point, f32 facing, f32 range, f32 halfAngle, const cGameObj* excluded,
                                  SearchMode mode, bool livingOnly) const {
    return TargetSearch{point, facing, range, halfAngle, excluded, mode, true, livingOnly}.run(*this);
}

cEmBase* cEmManage::SetEmAnger(const cVec& point, f32 facing, f32 range, f32 halfAngle) {
    cEmBase* nearest = nullptr;
    f32 nearestRange = range;
    for (cEmBase& enemy : enemies()) {
        const bool inCone = std::fabs(enemy.pos->y - point.y) <= 2 && isWithin(enemy, point, range) &&
                            std::fabs(Turn_dest(point, facing, *enemy.pos, kPi)) <= halfAngle;
        // `setAnger` stands last because it acts on the enemy: only living fighters inside the
        // cone may be provoked. One that refuses is not counted as an answer.
        if (!EmId::isFighter(enemy.objId) || enemy.vital <= 0 || !inCone || !enemy.setAnger()) {
            continue;
        }
        if (const f32 distance = kelVu0MagnitudeXZ(*enemy.pos, point); !nearest || distance <= nearestRange) {
            nearest = &enemy;
            nearestRange = distance;
        }
    }
    return nearest;
}

s32 cEmManage::CountCloserEm(const cEmBase* enemy) const {
    if (!enemy || !Sys.player) {
        return 0;
    }
    // Those on the hero's own level go first, however far away they are.
    constexpr f32 kLevelHeight = 2;
    const cVec& hero = *Sys.player->pos;
    const f32 ownHeight = std::fabs(enemy->pos->y - hero.y);
    s32 count = 0;
    for (const cEmBase& other : enemies()) {
        if (&other == enemy || !EmId::isFighter(other.objId) || other.notCombatant) {
            continue;
        }
        const f32 height = std::fabs(other.pos->y - hero.y);
        const bool closer = kelVu0MagnitudeSqXZ(*other.pos, hero) < kelVu0MagnitudeSqXZ(*enemy->pos, hero);
        // A closer enemy does not count if he is off the hero's level while `enemy` is on it; a
        // farther one counts in the opposite case. With `enemy` at height 0.5, one nearer at
        // height 3 is left out. With `enemy` at height 3, one farther off at height 0 counts. At
        // exactly 2 neither exception applies and distance decides.
        count += closer ? !(ownHeight < kLevelHeight && height > kLevelHeight)
                        : ownHeight > kLevelHeight && height < kLevelHeight;
    }
    return count;
}

bool cEmManage::CkDamageEmNear(const cVec& point, f32 radius) const {
    return findEnemy([&](cEmBase& enemy) {
        const bool isHurt = enemy.mode == EmMode::Damage || enemy.action.number() == 2;
        return enemy.objId < EmId::FirstCivilian && isHurt && isWithin(enemy, point, radius);
    });
}

bool cEmManage::CkEm00Near(const cEmBase* asker, const cVec& point, f32 radius) const {
    return findEnemy([&](cEmBase& enemy) {
        // The id test keeps the costlier cast to the enemies that can pass it. A null `asker`
        // excludes nobody.
        const auto* fighter = enemy.objId < EmId::FirstSpecial ? dynamic_cast<cEm00*>(&enemy) : nullptr;
        return fighter && fighter != asker && fighter->CkActive() && isWithin(enemy, point, radius);
    });
}

// Gives the first in the order of entry, not the nearest.
cEmBase* cEmManage::SearchEma2(const cVec& point, f32 radius) const {
    return findEnemy([&](cEmBase& enemy) { return isLivingBystander(enemy) && isWithin(enemy, point, radius); });
}

void cEmManage::SetEma2DamageNear(const cVec& point) {
    for (cEmBase& enemy : enemies()) {
        if (isLivingBystander(enemy) && isWithin(enemy, point, 2)) {
            // The cast needs no test of its own, since `isLivingBystander` has just proved the
            // class.
            static_cast<cEma2&>(enemy).setDamage();
        }
    }
}
