// The per-frame half of the damage records: reading contacts and turning them into hits.

#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "collision/shape/collision_unit.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "player/pl00.h"

namespace {

constexpr s32 kHitStopWhenHeroHits = 0;
constexpr s32 kHitStopWhenHeroIsHit = 0;

// Calls `visit` with the records that the collision touches, nearest first.
template <typename Visit>
void forEachContact(const DMG_COLL_LINK& link, Visit visit) {
    for (const cCollisionUnit::Partner& partner : link.unit->sortedPartners()) {
        cDamageUnit* const record = partner.unit->getUserData(CollisionUserKey::DamageRecord);
        if (record && partner.unit->isLive()) {
            visit(*record);
        }
    }
}

bool isSuspended(const cGameObj* object) {
    return object && object->objFlag.has(ObjFlag::Suspended);
}

bool isHero(const cGameObj* object) {
    // The null test keeps an ownerless record from passing for the hero while there is no player.
    return object && object == Getplayer();
}

bool levelIsBetween(cGameObj& attacker, cGameObj& victim) {
    constexpr cVec kChestHeight{0, 1, 0};
    return ChkLine(*attacker.getHitCheckPos() + kChestHeight, *victim.getHitCheckPos() + kChestHeight,
                   {.ignore = SurfaceKind::Barrier | SurfaceKind::SeeThrough | SurfaceKind::Vaultable});
}

}  // namespace

bool cDamageUnit::CkHitObj(const cGameObj* object) {
    bool touched = false;
    // Contact alone counts here: immunity, exclusion and walls are not considered.
    forEachLink([&](const DMG_COLL_LINK& link) {
        forEachContact(link, [&](const cDamageUnit& other) { touched |= other.owner == object; });
    });
    return touched;
}

void cDamageGive::beginFrame() {
    partner = nullptr;
    // Remembered before any hit is dealt, as `hit` measures the push direction from this place.
    forEachLink([](DMG_COLL_LINK& link) { link.position = link.unit->shape().position(); });
}

// The attack's kind, damage and point stay until the next hit.
void cDamageTake::beginFrame() {
    partner = nullptr;
    hitSeBlock = kNoHitSe;
    hitSeNo = 0;
    result.clear(DamageResult::PerFrame);
    hitVec = ZeroVec;
    // Stopping the hero freezes this timer for every owner. At speeds of 1, a timer of 1.5 goes to
    // 0.5, then to 0, and only at 0 does `mayHit` let a blow through.
    if (owner && !Sys.objFlags.has(StopFlag::Hero)) {
        owner->mutekiTimer = std::max(owner->mutekiTimer - owner->playSpeed * Sys.gameSpeed, 0.0f);
    }
}

void cDamageGive::CheckHit() {
    if (isSuspended(owner)) {
        return;
    }
    forEachLink([&](const DMG_COLL_LINK& link) {
        // Only take layers meet give layers.
        forEachContact(link, [&](cDamageUnit& take) {
            if (mayHit(take)) {
                hit(static_cast<cDamageTake&>(take), link);
            }
        });
    });
}

bool cDamageGive::mayHit(const cDamageUnit& take) const {
    cGameObj* const victim = take.owner;
    // A record without an owner has no timer, position or identity to test, so any attack may hit
    // it.
    if (!victim) {
        return true;
    }
    if (victim->mutekiTimer > 0 || victim == owner || victim == excluded || isSuspended(victim)) {
        return false;
    }
    // The line query comes last, so it runs only when the cheaper tests leave the matter open.
    // Either side's flag waives it, and an ownerless attack has no position to draw the line from.
    return !owner || (flags | take.flags).has(DamageFlag::ThroughWalls) || !levelIsBetween(*owner, *victim);
}

void cDamageGive::hit(cDamageTake& take, const DMG_COLL_LINK& link) {
    cGameObj* const victim = take.owner;
    // A record can be hit several times in one pass; each hit overwrites the values below, so the
    // last one stays.
    take.result.set(DamageResult::Hit | DamageResult::Touched);
    take.attackKind = attackKind;
    take.hitSeBlock = hitSeBlock;
    take.hitSeNo = hitSeNo;
    take.damage = damage;
    // A vector set on the attack wins. Otherwise it runs level from the link to the victim,
    // unnormalised: from x 2, z 0 to x 5, z 4 gives (3, 0, 4). Without a victim the old value
    // stays.
    if (hitVec.x != 0 || hitVec.y != 0 || hitVec.z != 0) {
        take.hitVec = hitVec;
    } else if (victim) {
        take.hitVec = {victim->pos->x - link.position.x, 0, victim->pos->z - link.position.z};
    }
    take.hitPos = link.unit->shape().getCentre();
    // Each side keeps the other's owner, which may be null, so `result` tells of a hit and
    // `partner` alone does not.
    take.partner = owner;
    partner = victim;

    if (isHero(owner)) {
        g_DmgManage.SetHitStop(kHitStopWhenHeroHits);
    }
    if (isHero(victim)) {
        g_DmgManage.SetHitStop(kHitStopWhenHeroIsHit);
    }
}
