// `g_EmManage` keeps the room's living enemies and answers searches among them. It is also where the hero, the enemies,
// room objects and modules meet: shared countdowns, joint attacks, item drops and the dark world.
#pragma once

#include <array>

#include "enemy/em_base.h"

class cEm00;
class cOmBase;
class pl03;

struct cEmSlot {
    cEmSlot* prev = nullptr;
    cEmSlot* next = nullptr;
    cEmBase* em = nullptr;
    s32 group = -1;
    bool used = false;
};

// The registered enemies in their order, for a range-for. The loop's body may release the enemy that it is at.
class EnemyRange {
public:
    class Iterator {
    public:
        explicit Iterator(const cEmSlot* slot) : slot_(slot), next_(slot ? slot->next : nullptr) {}
        cEmBase& operator*() const { return *slot_->em; }
        void operator++() { *this = Iterator(next_); }
        bool operator==(const Iterator& other) const { return slot_ == other.slot_; }

    private:
        const cEmSlot* slot_;
        const cEmSlot* next_;
    };

    explicit EnemyRange(const cEmSlot* head) : head_(head) {}
    Iterator begin() const { return Iterator(head_); }
    Iterator end() const { return Iterator(nullptr); }

private:
    const cEmSlot* head_;
};

enum class SearchMode : u8 {
    Visible,  // level geometry must not be in the way
    ThroughWalls,
    VisibleSlope,  // as Visible, with more room above and below
    AnyDirection,  // the last enemy in reach, wherever it stands
    NegativeX,     // the same, among those at x <= 0
};

enum class DropSource : u8 {
    Object,  // a room object or a script
    Enemy,
    Certain,  // a random item without the luck roll
};

class cEmManage {
public:
    static constexpr u32 kMaxEnemies = 64;

    void Initialize();
    void roomInit() { Initialize(); }
    void Main();

    // May sleep while the enemy's data load. Null when there is no slot, no such enemy, or its set-up fails.
    cEmBase* EntryEm(const SET_EM_DATA* order, s32 group = 0, cEmBase* parent = nullptr);
    // False when it was not registered.
    bool ReleaseEm(cEmBase* enemy);
    void ReleaseEmAll();

    EnemyRange enemies() const { return EnemyRange(activeHead); }
    // The first for which `matches` is true, or null.
    template <typename Predicate>
    cEmBase* findEnemy(Predicate matches) const {
        for (cEmBase& enemy : enemies()) {
            if (matches(enemy)) {
                return &enemy;
            }
        }
        return nullptr;
    }
    const cEmSlot* GetTopSlot() const { return activeHead; }
    cEmBase* GetEm(u8 setNo) const;
    bool ChkActiveEm(const cGameObj* object) const;
    s32 GetEmNum(eObjId kind) const;
    void SetSuspendEmAll(bool suspend);

    // Slows enemies, effects and scenery for one frame.
    void SetSpeedRate(f32 rate);
    f32 GetSpeedRate() const;

    // Searches (em_search.cpp). The first two give the enemy or room object that needs the smallest turn.
    cGameObj* GetTargetNear(const cVec& point, f32 facing, f32 range, f32 halfAngle, const cGameObj* excluded = nullptr,
                            SearchMode mode = SearchMode::Visible) const;
    cGameObj* SearchTarget(const cVec& point, f32 facing, f32 range, f32 halfAngle, const cGameObj* excluded = nullptr,
                           SearchMode mode = SearchMode::Visible, bool livingOnly = false) const;
    // Provokes all in the cone; answers the nearest that turned angry.
    cEmBase* SetEmAnger(const cVec& point, f32 facing, f32 range, f32 halfAngle);
    // How many wait for the hero ahead of `enemy`.
    s32 CountCloserEm(const cEmBase* enemy) const;
    bool CkDamageEmNear(const cVec& point, f32 radius) const;
    bool CkEm00Near(const cEmBase* asker, const cVec& point, f32 radius) const;
    cEmBase* SearchEma2(const cVec& point, f32 radius) const;
    void SetEma2DamageNear(const cVec& point);

    // Countdowns and marks (em_services.cpp).
    void SetGroupWait(s32 frames) { groupWait = std::max(groupWait, frames); }
    void SetSlotWait(s32 frames) { slotWait = std::max(slotWait, frames); }
    void SetBigHitEffWait(s8 frames) { bigHitWait = std::max(bigHitWait, frames); }
    bool CkBigHitEffWait() const { return bigHitWait != 0; }
    void SetBigHitEffect();
    bool TryDieWait();
    void SetActiveEm() { activeEmFlag = 2; }
    void SetPlBombHit() { plBombHit = 60; }
    bool CkPlBombHit() const { return plBombHit != 0; }
    void SetPlCatched() { plCatched = 2; }
    bool CkPlCatched() const { return plCatched != 0; }
    void SetPlSorry() { plSorry = 2; }
    bool CkPlSorry() const { return plSorry != 0; }
    void SetAlertPos(const cVec& point, s32 frames);
    // A thrown bomb's place: the same alert, under the name its throwers know.
    void SetDangerPos(const cVec& point, s32 frames) { SetAlertPos(point, frames); }
    bool CkAlertPos() const { return alertTimer > 0; }
    void SetCoolTime(f32 frames) { coolTime = frames; }
    bool CkCoolTime() const { return coolTime > 0; }
    bool UseCount();
    void DecCount() { UseCount(); }
    bool CkWaitA() const { return waitA != 0; }
    bool CkWaitB() const { return waitB != 0; }
    void PlayWarnSe();
    s32 NextSerialNo() { return serialNo++; }
    bool CkRandomCount(s32 range);
    void SetPlSurroundSide(const cVec& point);
    void EntryFireObj(cOmBase* fire);
    cOmBase* GetFireObj(s32 index) const;
    bool DarkWorldCk() const { return darkWorld; }

    // Joint attacks (em_formation.cpp). Each `Ck` starts its attack when it can, and says whether it did.
    void SetPairFlagA(u8 bits) { pairFlagA |= bits; }
    void SetPairFlagB(u8 bits) { pairFlagB |= bits; }
    void SetPairFlagC() { pairFlagC |= 1; }
    void ClearPairFlag();
    void SetPartnerSlot(cEm00* enemy);
    bool CkEmPairReady();
    bool CkCatchOkA(cEm00* asker);
    bool CkCatchOkB(s32 variant);
    bool CkCatchOkC();

    // Drops (em_drop.cpp). A request is an object id, one of the numbers that ConvItemId knows, or kNoObjId for a
    // random drop.
    cGameObj* CreateItem(const cVec& point, eObjId request, DropSource source);
    static eObjId ConvItemId(eObjId request);
    static eObjId GetSkillDropId();
    // Also fills in the order's kind and variant. kNoObjId when no suitable kind is loaded.
    static eObjId GetEmVariantId(SET_EM_DATA* order);
    void EntryItemEm(const cVec& point);

    s32 activeCount = 0;
    s32 groupCount = 0;

    s32 groupWait = 0;
    s32 slotWait = 0;  // while it runs, no prompt is offered and the main enemy does not think
    bool darkWorld = false;
    cVec alertPos;
    s32 alertTimer = 0;
    s32 dropLuck = 0;
    eObjId lastDropItem = 0;
    s8 bigHitWait = 0;
    s8 dieWait = 0;
    s8 activeEmFlag = 0;
    s8 plBombHit = 0;
    s8 plCatched = 0;
    s8 plSorry = 0;
    s8 useCount = 0;
    s8 randomCount = 0;
    s8 waitA = 0;
    u8 waitB = 0;
    u8 entryOrder = 0;  // how the last enemy entered: 7 for a helper called in
    s16 warnSeWait = 0;
    f32 coolTime = 0;
    f32 speedRate = 1;
    s32 surroundBack = 0;
    s32 surroundPosSide = 0;
    s32 surroundNegSide = 0;
    s32 serialNo = 0;

    // The main enemy enters itself here at its set-up, by kind.
    ObjRef<cEm00> pairA, pairB;
    ObjRef<cEm00> em208, em20b, em21c, em278, em275, em264;
    ObjRef<cEm00> em21fSource;  // its copies pass half their damage on to it
    std::array<ObjRef<cEm00>, 5> partners;
    ObjRef<pl03> secondPlayer;
    std::array<ObjRef<cOmBase>, 2> fireObjs;

    bool pairReadyA = false, pairReadyB = false, pairReadyC = false;
    u8 pairFlagA = 0, pairFlagB = 0, pairFlagC = 0;
    f32 pairAngle = 0;

    u8 appearStage = 0;    // stands in for the room's stage in the arena and in extra games
    bool holdAll = false;  // the main enemy's brain does nothing

private:
    void preMain() {}
    void postMain() {}
    void countDownWaits();
    void DarkWorldMove();
    cEmSlot* findEmptySlot();
    s32 countGroup(s32 group) const;
    bool rollDropLuck();
    eObjId chooseRandomItem(const cVec& point, eObjId request, DropSource source) const;

    std::array<cEmSlot, kMaxEnemies> slots;
    cEmSlot* activeHead = nullptr;
    cEmSlot* activeTail = nullptr;
};

extern cEmManage g_EmManage;

// Brings an enemy's package and its variant's sounds into `g_EmdManager`. Sleeps the calling task while they load.
void LoadEnemyData(eObjId kind, eObjId variant, u32 param);

s32 getItemNumInRoom();
