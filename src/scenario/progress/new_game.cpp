// What the progress record holds at power-on, in a new game and at the start of a stage.
#include "core/flow/world_time.h"
#include "core/sys.h"
#include "player/heat.h"
#include "scenario/progress/core_save.h"

namespace {

// The only storage for the live record. `record` stays null until systemInit points it here.
ProgressRecord liveRecord;

constexpr std::array<PL_SKILL, 4> kFirstString = {0, 4, 10, 13};
constexpr std::array<PL_SKILL, 4> kShowDemoString = {0, 4, 13, 39};
constexpr std::array<PL_SKILL, kComboCount - 1> kSingleSkills = {29, 37, 84, 85, 52};

// Commands 11 and 15 are owned from the start but are not in kSlottedCommands, so they begin
// outside the slots.
constexpr eCommandNo kOwnedCommands[] = {1, 2, 3, 7, 11, 14, 15, 23};
constexpr u8 kSlottedCommands[] = {1, 2, 3, 7, 14, 23};
constexpr eCommandNo kTestCommand = 5;

bool isTestStart() {
    return Sys.debug.has(BootFlag::TestStart | BootFlag::DebugStart);
}

}  // namespace

void cCoreSave::systemInit() {
    // Blanks the storage before taking its address, so a second call wipes the progress.
    record = &(liveRecord = {});
    // A blanked entry has room 0, not kFree, and would pass for an occupied one.
    clearSaveItem();
    record->skill.fill(kSkillNotLearned);
    record->difficulty = Sys.language == Language::Korean ? eDifficulty::Easy : eDifficulty::Normal;
}

// The difficulty must be chosen before this runs, because it decides the usable item slots and the
// starting level.
void cCoreSave::gameInit() {
    if (!record) {
        return;
    }
    clearKyrItem();
    setGold(0);
    updateVitalMax();
    // Needs the maximum that updateVitalMax has just worked out.
    setVital(getVitalMax());
    initCombo();
    initReelSlot();

    setSpareValue(128);
    setComboST(4);
    record->pickupNum = {};
    setClearNum(0);
    clearStageTallies();
    initAddGold();
    clearClearStage();
    initCostumeNo(0);
    clearEventWork();
    clearPhotoView();
    clearRingClear();
    clearAllContinueNum();
    clearAllKillEmNum();
    clearAllKillNpcNum();
    clearAllStageTime();

    InitReelItem(2);
    if (Sys.debug.has(BootFlag::DebugStart)) {
        giveDebugStartItems();
    }
    if (record->difficulty == eDifficulty::Easy) {
        InitReelItem(3);
    }
    // Hard starts at the top level and stays there under points, since isGameLevelFixed holds for
    // it.
    setGameLevel(record->difficulty == eDifficulty::Hard ? kGameLevelCount : 1);
    for (int i = 0; i < 3; ++i) {
        // Comes after InitReelItem, as an item needs a usable slot. With two empty slots the third
        // call adds nothing; Easy has room for all three.
        addKyrItem(1);
    }
}

void cCoreSave::stageInit() {
    if (!record) {
        return;
    }
    // The whole-game tallies are left alone; only gameInit clears them.
    clearStageTallies();
    clearSaveItem();
    WorldTime.setStageTime(0);
    if (Sys.currentRoom != kStartRoom) {
        setVital(getVitalMax());
    }
}

void cCoreSave::initCombo() {
    record->combo = {};
    const auto& first = Sys.debug.has(TestFlag::ShowDemo) ? kShowDemoString : kFirstString;
    std::ranges::copy(first, record->combo[0].skill.begin());
    // The unused steps hold 0, which is also a skill number in use, so the length has to mark
    // where the string ends.
    setComboMax(0, first.size());
    for (u32 string = 1; string < kComboCount; ++string) {
        setCombo(string, 0, kSingleSkills[string - 1], 0);
        setComboMax(string, 1);
    }
}

void cCoreSave::initReelSlot() {
    for (const eCommandNo command : kOwnedCommands) {
        setKyrReel(command);
    }
    // setKyrReel has also been filling slots, so they are emptied and laid out afresh while the
    // commands stay owned. The test command below then lands in slot 6, the first one left empty.
    record->reelSlot.fill(kNoCommand);
    std::ranges::copy(kSlottedCommands, record->reelSlot.begin());
    if (isTestStart()) {
        setKyrReel(kTestCommand);
    }
}

void cCoreSave::clearStageTallies() {
    clearKillEmNum();
    clearKillNpcNum();
    initContinueNum();
}

void cCoreSave::clearSaveItem() {
    for (SaveItem& item : record->saveItem) {
        // The room alone marks an entry as free; its other fields keep their old values.
        item.room = SaveItem::kFree;
    }
    // Serials start at 1 because entrySaveItem answers 0 for no entry.
    record->saveItemSerial = 1;
}

void cCoreSave::giveDebugStartItems() {
    initVitalItem(3);
    InitReelItem(5);
    for (u8 kind = 0; kind < 5; ++kind) {
        addKyrItem(kind);
    }
    g_HeatSys.SetHeatGage(120);
}
