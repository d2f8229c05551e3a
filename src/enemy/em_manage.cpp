// The enemy list, and the manager's step in each frame.
#include "enemy/em_manage.h"

#include "core/disc/data_manager.h"
#include "core/memory/heap.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/esp_sys.h"
#include "enemy/em00/em00.h"
#include "enemy/placement.h"
#include "player/pl00.h"
#include "render/scroll_array.h"
#include "roomobj/om_ids.h"

cEmManage g_EmManage;

// The kind's package loads once and stays usable for later enemies of that kind, but the variant's
// part is asked for on each call, because two enemies of one kind can differ in variant.
void LoadEnemyData(eObjId kind, eObjId variant, u32 param) {
    if (!g_EmdManager.isLoadEnd(kind)) {
        g_EmdManager.loadWait(kind, RoomHeap, true);
    }
    g_EmdManager.loadSubWait(kind, variant, param);
}

// Forgets the registered enemies without releasing their objects, so any that must go need
// `ReleaseEmAll` first, while the list can still reach them.
void cEmManage::Initialize() {
    slots = {};
    activeHead = activeTail = nullptr;
    activeCount = groupCount = serialNo = 0;
    useCount = waitA = 0;
    waitB = 0;
    darkWorld = holdAll = false;
    pairA = pairB = em208 = em20b = em21c = em278 = em275 = em264 = em21fSource = nullptr;
    partners = {};
    fireObjs = {};
    speedRate = 1;
    randomCount = static_cast<s8>(irand() % 5);
    scrArray.darkened = false;
    scrArray.fadeLength = scrArray.fadeCounter = 0;
}

void cEmManage::Main() {
    preMain();
    // A stop holds the countdowns too, and leaves `speedRate` as it was set until the first frame
    // that runs on.
    if (Sys.objFlags.has(StopFlag::Enemies)) {
        return;
    }
    countDownWaits();

    // The pair states are worked out once a frame and need both partners present. A needs exactly
    // bits 1 and 2: `SetPairFlagA(1)` and then `SetPairFlagA(2)` give 3. For C one call is enough.
    const bool pairExists = pairA && pairB;
    pairReadyA = pairExists && pairFlagA == 3;
    pairReadyB = pairExists && pairFlagB == 3;
    pairReadyC = pairExists && pairFlagC != 0;

    if (Sys.player) {
        Sys.player->moveActBtnUnit();
    }
    for (cEmBase& enemy : enemies()) {
        enemy.playSpeed = GetSpeedRate();
        SetMotionStep(&enemy, enemy.playSpeed);
    }
    // Back to normal only after `countDownWaits` and the loop have used the rate, so a slowdown
    // lasts one pass unless it is set again.
    speedRate = 1;
    DarkWorldMove();
    postMain();
}

// `useCount` is left out on purpose of this list: it goes down by calls of `UseCount`, not by
// frames.
void cEmManage::countDownWaits() {
    for (s32* frames : {&groupWait, &slotWait, &alertTimer}) {
        countDown(*frames);
    }
    for (s8* frames : {&bigHitWait, &dieWait, &activeEmFlag, &plBombHit, &plCatched, &plSorry, &waitA}) {
        countDown(*frames);
    }
    countDown(coolTime, speedRate);
    countDown(waitB);
    countDown(warnSeWait);
}

// The first slot check avoids loading for nothing when the list is full. The slot is searched
// again after the load, and an object that finds none is released here.
cEmBase* cEmManage::EntryEm(const SET_EM_DATA* order, s32 group, cEmBase* parent) {
    if (!order || group < -1 || !findEmptySlot()) {
        return nullptr;
    }
    // Loading lets other tasks run, so the parent may go and the slot may be taken meanwhile.
    const ObjRef<cEmBase> parentRef = parent;
    LoadEnemyData(order->kind, order->variant, order->param);
    cObj* object = CreateObj(order->kind);
    auto* enemy = dynamic_cast<cEmBase*>(object);
    cEmSlot* slot = findEmptySlot();
    if (!enemy || !slot) {
        ReleaseObj(object);
        return nullptr;
    }

    *slot = {.prev = activeTail, .em = enemy, .group = group, .used = true};
    (activeTail ? activeTail->next : activeHead) = slot;
    activeTail = slot;
    ++activeCount;
    // The new slot is already filled, so a count of 1 means that its group has just appeared.
    // Entries in groups 0, 0 and 2 give a `groupCount` of 2.
    groupCount += countGroup(group) == 1;

    enemy->setNo = order->setNo;
    // The enemy is registered before its set-up, so searches made during it can find him. A
    // failure therefore has to go through `ReleaseEm`, which undoes the links and the counts.
    if (!enemy->initEm(*order, parentRef)) {
        ReleaseEm(enemy);
        return nullptr;
    }
    return enemy;
}

bool cEmManage::ReleaseEm(cEmBase* enemy) {
    if (!enemy) {
        return false;
    }
    g_EmSet.storeCarry(*enemy);
    const auto slot = std::ranges::find(slots, enemy, &cEmSlot::em);
    if (slot == slots.end()) {
        return false;
    }
    g_EmSet.saveVital(*enemy);
    ReleaseObj(enemy);

    (slot->prev ? slot->prev->next : activeHead) = slot->next;
    (slot->next ? slot->next->prev : activeTail) = slot->prev;
    // The slot is emptied before the group is counted, so 0 means that its last member has left.
    // This also wipes `next`, which is why the range's iterator reads it in advance.
    const s32 group = std::exchange(*slot, {}).group;
    groupCount -= countGroup(group) == 0;
    --activeCount;
    return true;
}

void cEmManage::ReleaseEmAll() {
    // Each release moves `activeHead` on, so the loop always takes the present head.
    while (activeHead) {
        ReleaseEm(activeHead->em);
    }
    for (cObj* object : objArray) {
        if (object->objId == OmId::Bomb) {
            ReleaseObj(object);
        }
    }
}

cEmSlot* cEmManage::findEmptySlot() {
    const auto slot = std::ranges::find(slots, false, &cEmSlot::used);
    return slot == slots.end() ? nullptr : &*slot;
}

s32 cEmManage::countGroup(s32 group) const {
    return static_cast<s32>(
        std::ranges::count_if(slots, [&](const cEmSlot& slot) { return slot.used && slot.group == group; }));
}

// Without the test for `kNoSetNo`, the first enemy that has no number would be the answer.
cEmBase* cEmManage::GetEm(u8 setNo) const {
    return setNo == kNoSetNo ? nullptr : findEnemy([&](cEmBase& enemy) { return enemy.setNo == setNo; });
}

// Compares addresses and never reads through `object`, so a pointer to an enemy that has already
// gone may be asked about.
bool cEmManage::ChkActiveEm(const cGameObj* object) const {
    return findEnemy([&](cEmBase& enemy) { return &enemy == object; }) != nullptr;
}

s32 cEmManage::GetEmNum(eObjId kind) const {
    s32 count = 0;
    for (const cEmBase& enemy : enemies()) {
        count += enemy.kind == kind;
    }
    return count;
}

void cEmManage::SetSuspendEmAll(bool suspend) {
    for (cEmBase& enemy : enemies()) {
        if (KindOf(enemy.objId) == ObjKind::Enemy) {
            enemy.setSuspend(suspend);
        }
    }
}

void cEmManage::SetSpeedRate(f32 rate) {
    speedRate = EspSys.speedRate = scrArray.speedFactor = rate;
}

f32 cEmManage::GetSpeedRate() const {
    return speedRate * Sys.gameSpeed;
}
