// `CoreSave`, through which the game reads and changes the progress record. Before `systemInit` there is no record:
// changes are lost and questions get their defaults.
#pragma once

#include <span>

#include "scenario/progress/progress_record.h"

struct cMatrix;
struct cVec;

class cCoreSave {
public:
    void systemInit();
    void gameInit();
    void stageInit();

    // The full forms, for the memory card, add play time, options and the return jump, and set the next room.
    void setCheckPointData(bool full);
    void getCheckPointData(bool full);

    // Flags
    bool ckGameFlag(ProgressFlag flag) const;
    void setGameFlag(ProgressFlag flag, bool on = true);
    bool ckArenaBattle() const { return ckGameFlag(ProgressFlag::ArenaBattle); }
    // The same bits and 32 more, by number from the most significant bit.
    bool ckProgressFlag(u32 number) const;
    void setProgressFlag(u32 number, bool on = true);
    // A room that leads into the next stage asks for this; the game flow takes the request at the room release.
    void requestStageClear();
    bool takeStageClearReq();
    EventWork* getEventFlagAddr();

    // The game level: 1, 2, 3 or 5, driven by points that the fighting adds and takes away.
    s32 getGameLevel() const;
    f32 getGameLevelRate() const;  // how far the points have come within the level
    void setGameLevel(s32 level);
    void GameLevelUp();
    void GameLevelDown();
    void addGameLevelPoint(s32 points);
    s32 getGameLevelPoint() const;
    void setGameLevelPoint(s32 points);
    bool setGameDifficulty(eDifficulty difficulty);
    eDifficulty getGameDifficulty() const;

    // Money
    void setGold(s32 gold);
    s32 getGold();
    // Records the gain for the money counter, unless `reset` empties that list.
    void addGold(s32 gain, bool reset = false);
    void subGold(s32 cost);
    void initAddGold();
    s32 getAddGold(s32 index) const;
    s32 getAddGoldNum() const;
    bool ckMoneyFull() const;

    // Counters of 0..9
    void setKeyCardNum(s32 count);
    s32 getKeyCardNum() const;
    void addKeyCardNum(s32 count);
    void setKeyNum(s32 count);
    s32 getKeyNum() const;
    void addKeyNum(s32 count);
    void setPickupNum(u32 counter, s32 count);
    s32 getPickupNum(u32 counter) const;
    void addPickupNum(u32 counter, s32 count);
    void setCasinoTicketNum(s32 count);
    s32 getCasinoTicketNum() const;
    void addCasinoTicket(s32 count);

    // Kyr items and item levels
    void clearKyrItem();
    bool addKyrItem(u8 kind);  // false when no usable slot is empty
    s32 getKyrItemNum() const;
    void useKyrItem();
    u8 getKyrItem() const;
    void initVitalItem(u8 level);
    void addVitalItem(u8 levels);
    u8 getVitalItem();
    void initTensionItem(u8 level);
    void addTensionItem(u8 levels);
    u8 getTensionItem();
    void InitReelItem(u8 slots);
    void addReelItem(u8 slots);
    u8 getReelItem();
    bool addItemNum(s32 item, u8 count);  // false when the count overflows
    u8 getItemNum(s32 item) const;

    // Vital
    s32 getVital() const;
    s32 getVitalMax() const;
    void setVital(s32 vital);
    void updateVitalMax();
    // At least 1, and at most his own maximum.
    void giveVitalToHero() const;

    // Skills and combos
    void setSkill(PL_SKILL skill, s8 level);
    s8 getSkill(PL_SKILL skill) const;
    void setCombo(u32 string, u32 step, PL_SKILL skill, s8 level);
    PL_SKILL getCombo(u32 string, u32 step) const;
    s8 getComboLv(u32 string, u32 step) const;
    s32 getComboMax(u32 string) const;
    void setComboMax(u32 string, s32 length);
    void setComboST(u8 stock);
    void addComboST(u8 stock);
    u8 getComboST();
    void setSpareValue(s16 value);

    // Roulette moves
    void setKyrReel(eCommandNo command);  // also fills the first empty slot
    bool ckKyrReel(eCommandNo command) const;
    void setReelSlot(u8 slot, u8 command);
    u8 getReelSlot(u8 slot) const;
    bool ckReelSlot(eCommandNo command) const;
    s32 findFreeReelSlot() const;  // or -1

    // Tallies of the stage and of the whole game
    void clearKillEmNum();
    s32 getKillEmNum(s32 level) const;
    void addKillEmNum();
    void clearKillNpcNum();
    s32 getKillNpcNum() const;
    void addKillNpcNum();
    void initContinueNum();
    u16 getContinueNum() const;
    void setContinueNum(u16 count);
    void addContinueNum();
    s32 getAllKillEmNum(s32 level) const;
    s32 getAllKillNpcNum() const;
    s32 getAllContinueNum() const;
    void addAllStageTime(u32 time);
    void getAllStageTime(u32* hours, u32* minutes, u32* seconds) const;

    // Clears
    void setClearNum(u16 count);
    u16 getClearNum() const;
    void setClearStage(u16 stage);  // and every stage before it
    bool ckClearStage(u16 stage) const;
    s32 getNextStage() const;
    void SetFightingRingClearFlag(u32 battle, bool cleared);
    bool GetFightingRingClearFlag(u32 battle) const;
    void SetFightingRingEmListNo(s32 list);
    s32 GetFightingRingEmListNo() const;

    // Costumes, extras and options
    u8 getCostumeNo() const;
    u8 getOldCostumeNo() const;
    void setCostumeNo(u8 costume);
    void initCostumeNo(u8 costume);
    void SetMeraneCostumeNo(u32 costume);
    u32 GetMeraneCostumeNo() const;
    void setPaper();
    void clearPaper();
    bool ckPaper() const;
    void setPhotoView(u32 photo);
    bool ckPhotoView(u32 photo) const;
    void setOptionFlag();
    void clearOptionFlag();
    bool ckOptionFlag() const;

    // Items left in rooms. The rooms of stage 0 keep none. `entrySaveItem` answers the item's serial, or 0.
    u16 entrySaveItem(eObjId id, const cVec* pos, const cVec* rot, s32 param, const u8* byteParam);
    void updateSaveItem(u16 serial, const cVec* pos, const cVec* rot, s32 param, const u8* byteParam);
    void deleteSaveItem(u16 serial);
    void createSaveItem();
    void translateSaveItem(u16 newRoom, u16 oldRoom, const cMatrix& transform);

    ProgressRecord* record = nullptr;

private:
    // The record, or a blank stand-in while there is none.
    const ProgressRecord& view() const;
    ProgressRecord& edit();

    void changeGold(s64 change);
    u8 itemLevel(u8 ProgressRecord::*level, u8 full);
    bool isGameLevelFixed() const;
    std::span<SaveItem> saveItems() const;

    // The steps of a new game, which have a record to work on.
    void initCombo();
    void initReelSlot();
    void clearSaveItem();
    void clearStageTallies();
    void clearClearStage() { record->clearStage = 0; }
    void clearEventWork() { record->eventWork = {}; }
    void clearPhotoView() { record->photoView = 0; }
    void clearRingClear() { record->ringClear = {}; }
    void clearAllContinueNum() { record->allContinueNum = 0; }
    void clearAllKillEmNum() { record->allKillEmNum = {}; }
    void clearAllKillNpcNum() { record->allKillNpcNum = 0; }
    void clearAllStageTime() { record->allStageTime = 0; }
    void giveDebugStartItems();
};

extern cCoreSave CoreSave;
