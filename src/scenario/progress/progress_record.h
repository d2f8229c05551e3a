// The progress record: everything about a play-through that outlives a room. It is saved byte for byte, so its layout
// is fixed. `cCoreSave` owns it; a loaded record is taken as it comes, so values are clamped where they index memory.
#pragma once

#include <array>

#include "base/flags.h"
#include "object/obj_id.h"
#include "player/skill_table.h"

inline constexpr s8 kSkillNotLearned = -1;

// A roulette move, below kNoCommand.
using eCommandNo = s32;
inline constexpr eCommandNo kNoCommand = 31;

enum class eDifficulty : u8 { Easy, Normal, Hard };

inline constexpr u32 kGameLevelCount = 5;
inline constexpr u32 kComboCount = 6;
inline constexpr u32 kComboSteps = 6;
inline constexpr u32 kReelSlotCount = 10;
inline constexpr u32 kKyrItemSlots = 6;
inline constexpr s32 kMaxGold = 999999;

// ProgressRecord::gameFlag. The other bits belong to the room modules.
enum class ProgressFlag : u32 {
    ArenaBonusPaid = 0x20000,
    ArenaExtraCleared = 0x400000,  // battle 51
    ArenaAllCleared = 0x800000,    // battles 1 to 50: battle 51 opens
    ArenaBattle = 0x4000000,
    FirstTicket = 0x8000000,  // the slot machines' first ticket has been told of
    KeptOnContinue = 0x10000000,
    UntilSceneEnd = 0x40000000,  // keeps the dark world off
    DarkWorld = 0x80000000,      // keeps it on
};

struct SavedJump {
    u8 entry = 0;
    u8 doorKind = 0;
    u16 room = 0;
    f32 x = 0, y = 0, z = 0;
    f32 yaw = 0;
    u32 flags = 0;
};

// The event module's share of the record.
struct EventWork {
    enum class Flag : u32 {
        HasRoom = 0x1,  // the map and the room music use `room` in place of the return jump's
    };

    Flags<Flag> flags;
    u32 reserved0 = 0;
    u16 room = 0;
    std::array<u8, 38> reserved1{};
};

struct ComboString {
    std::array<PL_SKILL, kComboSteps> skill{};
    std::array<s8, kComboSteps> level{};
    u16 reserved = 0;
    s32 length = 0;
};

// An item that the player has left lying in a room.
struct SaveItem {
    static constexpr u16 kFree = 0xffff;

    u16 room = 0;  // or kFree
    eObjId id = 0;
    u8 byteParam = 0;
    s8 yaw = 0;  // in steps of 2 degrees
    u16 serial = 0;
    s16 x = 0, y = 0, z = 0;  // in tenths
    u16 param = 0;
};

struct ProgressRecord {
    u32 globalTime = 0;
    u32 stageTime = 0;
    u32 checkPointNum = 0;
    u16 checkPointRoom = 0;
    u16 checkPointPrevRoom = 0;
    u16 clearNum = 0;
    u16 continueNum = 0;
    Flags<ProgressFlag> gameFlag;  // progress flags 0 to 31
    u32 gameFlag2 = 0;             // and 32 to 63
    s16 gameLevelPoint = 0;
    s8 gameLevelGrace = 0;  // drops of the game level that are still absorbed
    eDifficulty difficulty = eDifficulty::Easy;
    s32 gold = 0;
    s32 addGoldNum = 0;
    std::array<s32, 16> addGold{};  // gains that the money counter has yet to show
    s32 keyCardNum = 0;
    s32 keyNum = 0;
    std::array<s32, 4> pickupNum{};
    s32 vitalMax = 0;
    s32 vital = 0;
    s16 spareValue = 0;
    u8 comboST = 0;  // how many combo strings the skill screen offers
    u8 reserved0 = 0;
    std::array<s16, kGameLevelCount> killEmNum{};
    s16 killNpcNum = 0;
    std::array<u8, kReelSlotCount> reelSlot{};
    u16 reserved1 = 0;
    u32 clearStage = 0;
    std::array<u8, kKyrItemSlots> kyrItem{};  // slot 0 is used next; 0 is empty
    u8 costumeNo = 0;
    u8 oldCostumeNo = 0;
    std::array<s8, 128> skill{};
    u32 kyrReel = 0;
    std::array<u8, 32> itemNum{};
    u8 vitalItem = 0;
    u8 tensionItem = 0;
    u8 reelItem = 0;  // usable slots of `kyrItem`
    u8 paper = 0;
    SavedJump returnJump;
    u32 soundOutMode = 0;
    u32 vibration = 0;
    u32 spareOption = 0;  // carried along with the options
    u32 reserved2 = 0;
    EventWork eventWork;
    std::array<ComboString, kComboCount> combo{};
    u16 saveItemSerial = 0;
    std::array<SaveItem, 128> saveItem{};
    std::array<u8, 258> reserved3{};
    u32 stageClearReq = 0;  // bit 0
    u32 photoView = 0;
    s32 casinoTicket = 0;
    std::array<u32, 4> ringClear{};
    s32 ringEmListNo = 0;
    std::array<u16, kGameLevelCount> allKillEmNum{};
    u16 allKillNpcNum = 0;
    u16 allContinueNum = 0;
    u16 optionFlag = 0;
    u32 allStageTime = 0;  // in 1/30 s
    u32 meraneCostumeNo = 0;
    std::array<u8, 2268> reserved4{};
};

static_assert(sizeof(SavedJump) == 24 && sizeof(EventWork) == 48 && sizeof(ComboString) == 36 &&
              sizeof(SaveItem) == 16);
static_assert(sizeof(ProgressRecord) == 5280);
static_assert(offsetof(ProgressRecord, gameLevelPoint) == 28 && offsetof(ProgressRecord, vitalMax) == 128);
static_assert(offsetof(ProgressRecord, reelSlot) == 152 && offsetof(ProgressRecord, skill) == 176);
static_assert(offsetof(ProgressRecord, returnJump) == 344 && offsetof(ProgressRecord, eventWork) == 384);
static_assert(offsetof(ProgressRecord, saveItem) == 650 && offsetof(ProgressRecord, stageClearReq) == 2956);
static_assert(offsetof(ProgressRecord, allKillEmNum) == 2988 && offsetof(ProgressRecord, meraneCostumeNo) == 3008);
