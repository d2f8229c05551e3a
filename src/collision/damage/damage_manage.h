// `g_DmgManage` owns all attack and hurt records. Once a frame, between the collision manager's pass and the objects'
// updates, it turns the contacts that count into hits.
#pragma once

#include <array>

#include "collision/damage/damage_unit.h"

class cDamageManage {
public:
    // Never null: when the pool is full the answer is a spare record, which accepts no collisions.
    cDamageGive* CreateDamageGive(DMG_KIND kind, cGameObj* owner);
    cDamageTake* CreateDamageTake(cGameObj* owner, DMG_KIND kind);

    // False for null.
    bool ReleaseDamageGive(cDamageGive* give);
    bool ReleaseDamageTake(cDamageTake* take);
    void ReleaseDamageByOwner(const cGameObj* owner);
    // Before the collision manager gives up its pool.
    void ReleaseAll();

    // Frees every record without releasing its collision units.
    void Reset();
    void RoomInit() { Reset(); }

    void Move();

    // During a hit stop the exchange and the fighters stand still.
    bool CkHitStop() const { return hitStopFrames_ != 0; }
    void SetHitStop(s32 frames) { hitStopFrames_ = frames; }

private:
    friend class cDamageUnit;

    template <typename Record>
    static Record* create(std::span<Record> pool, Record& spare, DMG_KIND kind, cGameObj* owner);
    template <typename Record>
    static bool release(Record* record);
    // Marked as taken only once it is given a unit.
    DMG_COLL_LINK* findFreeLink(DamageRole role);

    std::array<cDamageGive, 160> gives_;
    std::array<cDamageTake, 256> takes_;
    cDamageGive spareGive_{DamageRole::None};
    cDamageTake spareTake_{DamageRole::None};
    std::array<DMG_COLL_LINK, 160> giveLinks_;
    std::array<DMG_COLL_LINK, 512> takeLinks_;
    s32 hitStopFrames_ = 0;
};

extern cDamageManage g_DmgManage;
