// `g_ActBtn`, the on-screen action prompts. Of all the requests of a frame it shows the best one that the hero's state
// allows, and runs its callback on the press. A request lasts one frame; a command list lasts until it is decided.
#pragma once

#include <array>

#include "base/bytes.h"
#include "collision/shape/unit_pool.h"
#include "scenario/progress/progress_record.h"
#include "scenario/prompt/action_types.h"

struct cMatrix;

// One entry of the command roulette.
struct COMMAND_LIST {
    Bytes caption;  // an image
    u16 command = 0;
    u8 disabled = 0;
};

// A node of the prompts' list: the head of a priority, or a prompt.
struct cOtTag : cUnit {
    static constexpr u32 kHead = 0;
    static constexpr u32 kPrompt = 1;

    u32 kind = kHead;
};

class cActionButtonUnit : public cOtTag {
public:
    cActionButtonUnit() {
        kind = kPrompt;
        flags = UnitFlag::Active;
    }

    // For a command list: forces the shown entry to be chosen; ends the list.
    void setOk();
    void setExit();

    void (*callback)(void*) = nullptr;  // null: the prompt is only shown
    void* arg = nullptr;
    eScePriority priority = 0;
    eActType actType = eActType::None;
    eActBtnType btnType = eActBtnType::Circle;
    eActFunc actFunc = eActFunc::Call;

    const cMatrix* listMatrix = nullptr;
    eCommandNo result = kNoCommand;
    bool resultReady = false;  // the unit is released two frames later
    u16 listReqNo = 0;
    s16 countdown = 0;
    u8 listNum = 0;
    u8 listState = kListClosed;
    // The three parallel arrays of the command list, which the prompts share.
    const Bytes* listCommand = nullptr;
    const s16* listValue = nullptr;
    const u8* listFlag = nullptr;

    static constexpr u8 kListClosed = 0;
    static constexpr u8 kListOpened = 1;  // by this unit

private:
    friend class cActionButton;

    // Also takes it out of the list.
    void releaseUnit();
};

class cActionButton {
public:
    static constexpr u32 kMaxCommands = 40;
    static constexpr eScePriority kPriorities = 16;

    cActionButton() { reset(); }
    cActionButton(const cActionButton&) = delete;

    // A request is dropped when all eight units are in use.
    void set(eScePriority priority, eActType type, eActBtnType button, void (*callback)(void*), void* arg,
             eActFunc func = eActFunc::Call);
    // Opens the roulette. The caller keeps the unit, which may be null, and reads its result.
    cActionButtonUnit* setCommandList(eScePriority priority, const cMatrix& placement, const COMMAND_LIST* list,
                                      u32 count);

    void reset();
    void move();
    // Whether a prompt was asked for since the last reset.
    bool hasRequest() const;

private:
    friend class cActionButtonUnit;

    cActionButtonUnit* takeUnit(eScePriority priority, eActType type, eActFunc func);
    cActionButtonUnit* findBest();
    void moveCommandList(cActionButtonUnit& unit);
    void cleanUp();
    void unlink(const cActionButtonUnit& unit);

    // Chained from the highest priority down, each followed by its prompts, the newest first.
    std::array<cOtTag, kPriorities> heads_{};
    std::array<cActionButtonUnit, 8> units_{};

    // Only one command list is held at a time.
    std::array<Bytes, kMaxCommands> commands_{};
    std::array<s16, kMaxCommands> values_{};
    std::array<u8, kMaxCommands> flags_{};
};

extern cActionButton g_ActBtn;
