/*
 * Keeps attack and victim records in fixed pools and runs their exchange once per `Move`. Creation
 * takes the first free record, and release returns it to its initial state with its role kept.
 * Collision links come from two further pools, one for each role.
 */
#include "collision/damage/damage_manage.h"

cDamageManage g_DmgManage;

namespace {

template <typename Records, typename Visit>
void forEachInUse(Records& records, Visit visit) {
    for (auto& record : records) {
        if (record.inUse()) {
            visit(record);
        }
    }
}

}  // namespace

template <typename Record>
Record* cDamageManage::create(std::span<Record> pool, Record& spare, DMG_KIND kind, cGameObj* owner) {
    const auto record = std::ranges::find(pool, false, &Record::inUse);
    // A full pool yields the shared spare instead of null, without applying the owner or kind
    // asked for.
    if (record == pool.end()) {
        return &spare;
    }
    record->partner = nullptr;
    record->owner = owner;
    record->SetDamageKind(kind);
    record->inUse_ = true;
    return &*record;
}

cDamageGive* cDamageManage::CreateDamageGive(DMG_KIND kind, cGameObj* owner) {
    return create<cDamageGive>(gives_, spareGive_, kind, owner);
}

cDamageTake* cDamageManage::CreateDamageTake(cGameObj* owner, DMG_KIND kind) {
    return create<cDamageTake>(takes_, spareTake_, kind, owner);
}

// The record keeps its role, so a spare one never gains any.
template <typename Record>
bool cDamageManage::release(Record* record) {
    if (record) {
        // Links are released first, while the record still knows them; the assignment wipes it.
        record->releaseLinks();
        *record = Record(record->role_);
    }
    return record != nullptr;
}

bool cDamageManage::ReleaseDamageGive(cDamageGive* give) {
    return release(give);
}

bool cDamageManage::ReleaseDamageTake(cDamageTake* take) {
    return release(take);
}

void cDamageManage::ReleaseDamageByOwner(const cGameObj* owner) {
    const auto releaseIfOwned = [&](auto& record) {
        // A null owner matches too, and releases the records in use that have none.
        if (record.owner == owner) {
            release(&record);
        }
    };
    forEachInUse(gives_, releaseIfOwned);
    forEachInUse(takes_, releaseIfOwned);
}

void cDamageManage::ReleaseAll() {
    for (cDamageGive& give : gives_) {
        release(&give);
    }
    for (cDamageTake& take : takes_) {
        release(&take);
    }
}

void cDamageManage::Reset() {
    // Unlike `ReleaseAll`, this overwrites records and links without calling `releaseLinks`, and
    // renews the spares as well.
    gives_.fill(cDamageGive());
    takes_.fill(cDamageTake());
    spareGive_ = cDamageGive(DamageRole::None);
    spareTake_ = cDamageTake(DamageRole::None);
    giveLinks_.fill({});
    takeLinks_.fill({});
}

DMG_COLL_LINK* cDamageManage::findFreeLink(DamageRole role) {
    using Pool = std::span<DMG_COLL_LINK>;
    const Pool pool = role == DamageRole::Give ? Pool(giveLinks_) : Pool(takeLinks_);
    // A link is free while its `unit` is null, so until the caller sets one the same link is found
    // again. The id is an index within its own pool: a give link and a take link can share a
    // number.
    const auto link = std::ranges::find(pool, nullptr, &DMG_COLL_LINK::unit);
    if (link == pool.end()) {
        return nullptr;
    }
    link->id = static_cast<DamageCollId>(link - pool.begin());
    return &*link;
}

void cDamageManage::Move() {
    // A hit stop of 2 skips two calls entirely; results of the last exchange stay readable
    // meanwhile, as `beginFrame` does not run.
    if (hitStopFrames_ != 0) {
        --hitStopFrames_;
        return;
    }
    // All records are prepared before any attack is checked, or a later `beginFrame` would erase a
    // hit already dealt.
    forEachInUse(gives_, [](cDamageGive& give) { give.beginFrame(); });
    forEachInUse(takes_, [](cDamageTake& take) { take.beginFrame(); });
    forEachInUse(gives_, [](cDamageGive& give) {
        give.CheckHit();
        give.countDownFlashes();
    });
    forEachInUse(takes_, [](cDamageTake& take) { take.countDownFlashes(); });
}
