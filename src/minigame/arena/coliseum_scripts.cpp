// The arena battles' scripts: when the placed opponents start, who comes in later and when, and the items and traps on
// the floor. Battles whose scripts differ only in numbers share a routine and a row of one of the tables here.
#include <algorithm>
#include <span>

#include "core/objects/object_manager.h"
#include "core/random.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/em_wrap.h"
#include "enemy/placement.h"
#include "minigame/arena/coliseum_battle.h"

#include "minigame/arena/arena_timing.h"
#include "minigame/casino_work.h"
#include "object/math/scalar.h"
#include "roomobj/om_item.h"
#include "scenario/save/room_save.h"
#include "scenario/scenario.h"

namespace {

// Ids for CreateObj. The trap and prize items go out through the tables below, the weapon through
// battle 5's start script.
constexpr eObjId kTrapItem = 0x3ec;
constexpr eObjId kPrizeItem = 0x3ed;
constexpr eObjId kScatteredWeapon = 0x380;
constexpr eObjId kMixedWeapons[] = {0x361, 0x362, 0x363, 0x368, 0x380};
constexpr f32 kDegree = 3.1415927f / 180;
constexpr u8 kFirstOpponent = 0x00;

// ---- Waves: by a timer, by kills or when nobody is left standing

struct WaveRow {
    // The key rowOf compares with record.number, so a battle may have one row here.
    u16 battle;
    s32 period;       // frames between waves; 0: no timer
    bool countsUp;    // from 0 to the period, rather than down from it
    s32 lastStep;     // steps 1 to this each bring in one
    s32 entryOffset;  // step n brings in placement entry n + this
    bool whenNobodyAlive;
    s32 whenDefeated;  // 0: not by kills
    // Clears holdAll again with each wave, in case a hold was set after the opening release.
    bool freesOpponents;
};

// Battle 3 has one step, which brings in entry 1 + 1 = 2 after 300 frames or once nobody is alive.
// Battle 7 brings in entry 1 - 1 = 0 after 600 frames or two defeats. Battle 42 has no period and
// goes by the empty ring alone.
constexpr WaveRow kWaves[] = {
    {.battle = 3, .period = 300, .lastStep = 1, .entryOffset = 1, .whenNobodyAlive = true},
    {.battle = 7, .period = 600, .lastStep = 1, .entryOffset = -1, .whenDefeated = 2},
    {.battle = 10, .period = 240, .lastStep = 7, .freesOpponents = true},
    {.battle = 14, .period = 600, .countsUp = true, .lastStep = 7, .whenNobodyAlive = true},
    {.battle = 20, .period = 600, .countsUp = true, .lastStep = 2, .whenNobodyAlive = true},
    {.battle = 28, .period = 750, .countsUp = true, .lastStep = 2, .whenNobodyAlive = true},
    {.battle = 30, .period = 1800, .lastStep = 1, .whenDefeated = 2},
    {.battle = 36, .period = 360, .lastStep = 7, .whenNobodyAlive = true},
    {.battle = 42, .lastStep = 3, .whenNobodyAlive = true},
};

// ---- Items: at points or on a circle; traps bring in an opponent when taken

struct PointItemRow {
    u16 battle;
    eObjId item;
    std::array<cVec, 3> points;
};

constexpr PointItemRow kPointItems[] = {
    {9, kPrizeItem, {{{0, 0, 5}, {0, 0, 0}, {0, 0, -5}}}},
    {12, kTrapItem, {{{2.9f, 0, 5.4f}, {3.0f, 0, -4.55f}, {-5.4f, 0, -1.0f}}}},
};

struct CircleItemRow {
    u16 battle;
    eObjId item;
    s32 count;
    f32 stepDegrees;
    f32 radius;
    bool kept;  // in the script words, from 0
};

// Count times step closes the circle: 5 x 72 and 6 x 60 are both 360. Battle 21 keeps no items
// because its frame script, frameRelease, does not look at them.
constexpr CircleItemRow kCircleItems[] = {
    {21, kPrizeItem, 5, 72, 8, false},
    {27, kTrapItem, 6, 60, 8, true},
    {35, kPrizeItem, 5, 72, 8, true},
};

// A trap at script word k brings in placement entry k + the offset.
struct TrapRow {
    u16 battle;
    u8 entryOffset;
};

// Battle 12 turns words 0 to 2 into entries 0 to 2; battle 27 turns words 0 to 5 into entries 2 to
// 7.
constexpr TrapRow kTraps[] = {{12, 0}, {27, 2}};

// Only battles whose script uses the table ask it.
template <typename Row, std::size_t N>
const Row& rowOf(const Row (&rows)[N], u16 battle) {
    // The result of the search is dereferenced unchecked, so a battle given a table-driven routine
    // in the script tables must also have its row in that routine's table.
    return *std::ranges::find(rows, battle, &Row::battle);
}

// ---- Battle 17: one at a time, up to five at once, from twelve entries

constexpr s32 kEndlessAtOnce = 5;
constexpr s32 kEndlessEntries = 12;
constexpr s32 kEndlessVital = 25;

// ---- Battle 40: four groups in turn, whenever the ring is empty

constexpr s32 kGroupPause = 45;
constexpr u8 kGroup0[] = {10, 11, 12};
constexpr u8 kGroup1[] = {3, 4, 5};
constexpr u8 kGroup2[] = {6, 7, 8};
constexpr u8 kGroup3[] = {9};
// scriptCounter is raised before it picks a group: counter 0 leads to group 1, and 3 wraps round
// to group 0.
constexpr std::array<std::span<const u8>, 4> kGroups{kGroup0, kGroup1, kGroup2, kGroup3};

// ---- Battle 49: the opponent splits at half health

constexpr s32 kSeparationFrames = 191;

// ---- Battle 16: three devils

constexpr u8 kDevils = 3;

// Null when the slot resolves to no enemy or to one of another class, so callers test the result.
cEm00* mainEnemyIn(u8 slot) {
    return dynamic_cast<cEm00*>(cEmWrap(slot).resolve());
}

}  // namespace

// clang-format off
const std::array<ColiseumBattle::Script, ColiseumBattle::kScriptCount> ColiseumBattle::kStartScripts = [] {
    std::array<Script, kScriptCount> table;
    // Filled first, so that a battle without a start script of its own still has a routine that
    // can be called.
    table.fill(&ColiseumBattle::startNone);
    table[5] = &ColiseumBattle::startWeaponsScattered;
    table[9] = table[12] = &ColiseumBattle::startItemsAtPoints;
    table[15] = &ColiseumBattle::startWeakOpponents;
    table[17] = &ColiseumBattle::startMixedWeapons;
    table[21] = table[27] = table[35] = &ColiseumBattle::startItemsOnCircle;
    return table;
}();

const std::array<ColiseumBattle::Script, ColiseumBattle::kScriptCount> ColiseumBattle::kFrameScripts = [] {
    std::array<Script, kScriptCount> table;
    table.fill(&ColiseumBattle::frameRelease);
    // Wave battles come from their table, so a new row there needs no line here. The single
    // assignments below run later and would win over a row with the same number.
    for (const WaveRow& row : kWaves) {
        table[row.battle] = &ColiseumBattle::frameWaves;
    }
    table[4] = &ColiseumBattle::frameTwoSlots;
    table[9] = table[35] = &ColiseumBattle::frameForgetTaken;
    table[12] = table[27] = &ColiseumBattle::frameTraps;
    table[16] = &ColiseumBattle::frameDevils;
    table[17] = &ColiseumBattle::frameEndless;
    table[40] = &ColiseumBattle::frameGroups;
    table[49] = &ColiseumBattle::frameSeparation;
    return table;
}();
// clang-format on

// ---- What the scripts have in common

// Every opponent that is not flagged dead starts, whatever his health; then nobody is held any more.
void ColiseumBattle::release() {
    for (cEmBase& enemy : g_EmManage.enemies()) {
        if (enemy.objId >= 0x200 && enemy.objId <= 0x29f && !enemy.checkDeadFlag()) {
            enemy.startAction();
        }
    }
    g_EmManage.holdAll = false;
}

// Counts him even when he cannot be placed.
void ColiseumBattle::bringIn(u8 entry) {
    // The entry has to be placed before the wrapper of the same number can start it.
    g_EmSet.setEm(entry);
    cEmWrap(entry).StartAction();
    ++startCount;
}

// Battles 17 and 40 use their entries over and over, so the saved death is cleared before an entry
// is placed again.
void ColiseumBattle::revive(u8 entry) {
    g_RoomSave.clearEmDeadFlag(entry);
}

cObj* ColiseumBattle::place(u16 objId, const cVec& at, f32 angle) {
    auto* object = dynamic_cast<cGameObj*>(CreateObj(objId, kNoObjId));
    if (!object) {
        return nullptr;
    }
    // Runs before the position and angle are set, so that these stand as given here.
    object->Initialize();
    object->setPos(at);
    object->rot.y = angle;
    return object;
}

// An item that has gone, or that was never made, is not taken.
bool ColiseumBattle::isTaken(s32 word) const {
    const auto* item = dynamic_cast<const cOmItem*>(scriptWork[static_cast<std::size_t>(word)].get());
    return item && item->isGet();
}

// ---- Start scripts

void ColiseumBattle::startNone() {}

// Twenty weapons on a square from -10 to 10 both ways. They are not kept in the script words,
// since battle 5's frame script asks nothing about them.
void ColiseumBattle::startWeaponsScattered() {
    constexpr s32 kCount = 20;
    for (s32 k = 0; k < kCount; ++k) {
        const f32 x = frand(-10, 10);
        const f32 z = frand(-10, 10);
        const f32 angle = frand(-3.14f, 3.14f);
        place(kScatteredWeapon, {x, 0, z}, angle);
    }
}

void ColiseumBattle::startItemsAtPoints() {
    const PointItemRow& row = rowOf(kPointItems, record.number);
    for (std::size_t k = 0; k < row.points.size(); ++k) {
        // Word k belongs to point k, and frameTraps derives the entry from that number. A failed
        // placement leaves null, which isTaken reads as not taken.
        scriptWork[k] = place(row.item, row.points[k], 0);
    }
}

void ColiseumBattle::startItemsOnCircle() {
    const CircleItemRow& row = rowOf(kCircleItems, record.number);
    for (s32 k = 0; k < row.count; ++k) {
        // Measured from the z axis: item 0 lies at (0, 0, 8), and with 60 degree steps item 1 lies
        // at about (6.9, 0, 4).
        const f32 angle = static_cast<f32>(k) * row.stepDegrees * kDegree;
        cObj* item = place(row.item, {row.radius * kelVu0Sin(angle), 0, row.radius * kelVu0Cos(angle)}, 0);
        if (row.kept) {
            scriptWork[static_cast<std::size_t>(k)] = item;
        }
    }
}

void ColiseumBattle::startWeakOpponents() {
    for (u8 slot = 0; slot < 3; ++slot) {
        const cEmWrap enemy(slot);
        // The order of the sum matters: 15 / 100 on its own is 0 in integers. A maximum of 1000
        // gives 150.
        enemy.SetVital(enemy.GetVitalMax() * 15 / 100);
    }
}

void ColiseumBattle::startMixedWeapons() {
    constexpr s32 kCount = 10;
    // Index 4 for the five ids. A draw of exactly 5 would otherwise read past the end of the
    // table.
    constexpr s32 kLastChoice = static_cast<s32>(std::size(kMixedWeapons)) - 1;
    for (s32 k = 0; k < kCount; ++k) {
        // frand(0, 5) may come out at 5 itself.
        const s32 choice = std::min(base::toInt(frand(0, 5)), kLastChoice);
        const f32 x = frand(-10, 10);
        const f32 z = frand(-10, 10);
        const f32 angle = frand(-3.14f, 3.14f);
        place(kMixedWeapons[choice], {x, 0, z}, angle);
    }
}

// ---- Frame scripts

void ColiseumBattle::frameRelease() {
    if (scriptStep == 0) {
        release();
        scriptStep = 1;
    }
}

void ColiseumBattle::frameWaves() {
    const WaveRow& row = rowOf(kWaves, record.number);
    // Where the timer begins and goes back to after a wave: 0 when counting up, the full period
    // when counting down.
    const s32 restart = row.countsUp ? 0 : row.period;
    if (scriptStep == 0) {
        release();
        scriptTimer = restart;
        scriptStep = 1;
        return;
    }
    // With the last step done the script is idle for the rest of the battle.
    if (scriptStep > row.lastStep) {
        return;
    }
    bool due = false;
    if (row.period != 0) {
        // The timer moves on before the other conditions are looked at, and a row with period 0
        // skips it altogether.
        due = row.countsUp ? ++scriptTimer >= row.period : countDown(scriptTimer);
    }
    // The defeat count is the battle's running total and is not reset by a wave. A row with
    // whenDefeated therefore has a single step; further steps would follow on successive frames
    // once the number was reached.
    due = due || (row.whenNobodyAlive && countAlive() == 0) || (row.whenDefeated != 0 && defeated >= row.whenDefeated);
    if (!due) {
        return;
    }
    if (row.freesOpponents) {
        g_EmManage.holdAll = false;
    }
    bringIn(static_cast<u8>(scriptStep + row.entryOffset));
    // Restarts whatever brought the wave in, so an early wave still gives the next one a full
    // period.
    scriptTimer = restart;
    ++scriptStep;
}

// Starts slots 0 and 1 by hand instead of calling release, which would also start the placed
// opponents meant to wait for two defeats.
void ColiseumBattle::frameTwoSlots() {
    if (scriptStep == 0) {
        g_EmManage.holdAll = false;
        cEmWrap(0).StartAction();
        cEmWrap(1).StartAction();
        scriptStep = 1;
    } else if (scriptStep == 1 && defeated >= 2) {
        for (u8 slot = 2; slot <= 4; ++slot) {
            cEmWrap(slot).StartAction();
        }
        scriptStep = 2;
    }
}

void ColiseumBattle::frameForgetTaken() {
    frameRelease();
    for (s32 word = 0; word < kScriptWords; ++word) {
        if (isTaken(word)) {
            // Emptied so that the next frame does not find the same item taken again.
            scriptWork[static_cast<std::size_t>(word)] = nullptr;
        }
    }
}

void ColiseumBattle::frameTraps() {
    frameRelease();
    const TrapRow& row = rowOf(kTraps, record.number);
    for (s32 word = 0; word < kScriptWords; ++word) {
        if (isTaken(word)) {
            // Several traps taken in one frame are all served. Emptying the word afterwards keeps
            // a trap from bringing in its opponent twice.
            bringIn(static_cast<u8>(word + row.entryOffset));
            scriptWork[static_cast<std::size_t>(word)] = nullptr;
        }
    }
}

void ColiseumBattle::frameDevils() {
    if (scriptStep == 0) {
        for (u8 slot = 0; slot < kDevils; ++slot) {
            const cEmWrap enemy(slot);
            // The maximum is cut first because the current health is then read back from it: 30000
            // becomes 300 for both.
            enemy.SetVitalMax(enemy.GetVitalMax() / 100);
            enemy.SetVital(enemy.GetVitalMax());
            if (cEm00* main = mainEnemyIn(slot)) {
                main->setDevilFlag();
            }
        }
        release();
        scriptFlags = 0;
        scriptStep = 1;
        return;
    }
    for (u8 slot = 0; slot < kDevils; ++slot) {
        // One bit per slot, 1, 2 and 4, so that a death raises startCount once and not on each
        // frame he lies dead.
        const u32 seen = 1u << slot;
        if ((scriptFlags & seen) == 0 && cEmWrap(slot).isDead()) {
            scriptFlags |= seen;
            ++startCount;
        }
    }
}

void ColiseumBattle::frameEndless() {
    if (scriptStep == 0) {
        release();
        scriptStep = 1;
        return;
    }
    // Stops at the number the record asks for, so no one is started beyond it. At most one comes
    // in per frame.
    if (startCount >= record.toDefeat || countAlive() >= kEndlessAtOnce) {
        return;
    }
    // Runs round the twelve entries: 0 leads to 1, and 11 leads back to 0.
    scriptCounter = (scriptCounter + 1) % kEndlessEntries;
    const auto entry = static_cast<u8>(scriptCounter);
    revive(entry);
    g_EmSet.setEm(entry);
    const cEmWrap enemy(entry);
    // Health goes in between placing and starting, which is why this does not go through bringIn.
    // The counting is then done here.
    enemy.SetVitalMax(kEndlessVital);
    enemy.SetVital(kEndlessVital);
    enemy.StartAction();
    ++startCount;
}

void ColiseumBattle::frameGroups() {
    if (scriptStep == 0) {
        release();
        g_CasinoWork.flags.set(CasinoFlag::LevelChanges | CasinoFlag::OfferCommand15);
        scriptTimer = kGroupPause;
        scriptStep = 1;
        return;
    }
    // Counted down before the test, so the pause runs from a group's entry and not from its
    // defeat.
    const bool paused = !countDown(scriptTimer);
    if (defeated >= record.toDefeat || paused || countAlive() != 0) {
        return;
    }
    scriptCounter = (scriptCounter + 1) % static_cast<s32>(kGroups.size());
    // The whole group enters in one frame, and each member adds to startCount through bringIn.
    for (const u8 entry : kGroups[static_cast<std::size_t>(scriptCounter)]) {
        revive(entry);
        bringIn(entry);
    }
    scriptTimer = kGroupPause;
}

void ColiseumBattle::frameSeparation() {
    const cEmWrap boss(kFirstOpponent);
    switch (scriptStep) {
        case 0:
            release();
            scriptStep = 1;
            break;
        case 1:
            // Doubling avoids rounding the half: of 1001, 500 passes and 501 does not. A boss
            // already at 0 does not split.
            if (boss.GetVital() > 0 && boss.GetVital() * 2 <= boss.GetVitalMax()) {
                // The event starts first and the boss is then taken out of suspension, so that he
                // can act while it runs.
                g_Sce->startSoftEvent(eSoftEventType::Freeze);
                boss.setSuspend(false);
                if (cEm00* main = mainEnemyIn(kFirstOpponent)) {
                    main->setEm65Separate();
                }
                scriptTimer = kSeparationFrames;
                scriptStep = 2;
            }
            break;
        case 2:
            // Ends the event begun in step 1. Step 3 has no case of its own, so the split happens
            // once.
            if (countDown(scriptTimer)) {
                g_Sce->endSoftEvent();
                scriptStep = 3;
            }
            break;
        default: break;
    }
}
