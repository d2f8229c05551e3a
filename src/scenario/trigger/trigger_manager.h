// `g_SceAt`: the room's area triggers, in sixteen priority lists. They are visited from priority 15 down, and within a
// priority the one added last comes first. The scenario drives it.
#pragma once

#include <ranges>
#include <span>

#include "scenario/trigger/trigger.h"

class cSceAtManager {
public:
    void setRoomData();
    void roomRelease();
    // Once a frame each: at its start, and after the hero has moved.
    void age();
    void evaluate();

    void addUnitData(cSceAtUnit* unit, eScePriority priority, cObj* object = nullptr, s16 partIndex = -1);
    void delUnitData(cSceAtUnit* unit);
    // Numbers of "MEH" triggers are raised by 0x80, of "SCI" by 0x100 and of "SCL" by 0x180.
    cSceAtUnit* getUnit(u32 number) const;
    cSceAtUnit* getJumpPointAt(u32 jumpIndex) const;

    // These need the room to have an "SCA" chunk.
    bool SetEnable(cSceAtUnit* unit) const;
    bool SetEnable(u16 number) const { return SetEnable(getUnit(number)); }
    bool SetDisable(cSceAtUnit* unit) const;
    bool SetDisable(u16 number) const { return SetDisable(getUnit(number)); }
    void getCenterPos(u16 number, cVec& out) const;

    // Fires the trigger at once.
    bool AtExecute(cSceAtUnit* unit);
    bool AtExecute(u16 number) { return AtExecute(getUnit(number)); }

    // Arms the trigger to start a scenario task; a `trgType` other than none replaces its own until AtDataReset.
    static void AtDataSet_exec(cSceAtUnit* unit, int slot, cTaskWork::Body task, Flags<eAreaTrgType> trgType = {});
    void AtDataSet_exec(u16 number, int slot, cTaskWork::Body task, Flags<eAreaTrgType> trgType = {}) const {
        AtDataSet_exec(getUnit(number), slot, task, trgType);
    }
    static void AtDataReset(cSceAtUnit* unit);
    void AtDataReset(u16 number) const { AtDataReset(getUnit(number)); }
    static void SetDoorFunc(cSceAtUnit* unit, void (*func)(void*), void* arg = nullptr);

    bool isHit(u32 number, eScehitType question) const;
    bool AtHitCheckNo(const cVec& point, u32 number) const;

    // For the hero and the enemies: the first area of one kind that holds the point. The outputs may be null.
    bool getJumpPointHit(const cVec& point, cVec* target, f32* angle) const;
    bool getHitPosOfId0b(const cVec& point, cVec* target) const;
    bool getHitPosOfId0d(const cVec& point, cVec* target) const;
    cSceAtUnit* SearchUnitKind12(const cVec& point, cVec* centre, f32* radius) const;

    // False when the hero stands where this display group is hidden.
    bool ckObjDisp(u8 displayGroup) const {
        return !published.drawMask || !published.drawMask->hiddenGroups.has(displayGroup);
    }

    // What triggers have published in the last evaluation.
    struct Published {
        cSceAtUnit* marker = nullptr;
        std::optional<DrawMaskTriggerData> drawMask;
        std::optional<BlockTriggerData> block;
        u8 blockValue = 0;
    } published;

private:
    static constexpr u32 kChunkCount = 4;

    // The first trigger in walk order for which `test` holds.
    template <typename Test>
    cSceAtUnit* find(Test test) const {
        for (cSceAtUnit* const head : std::views::reverse(lists_)) {
            for (cSceAtUnit* unit = head; unit; unit = unit->next_) {
                if (test(*unit)) {
                    return unit;
                }
            }
        }
        return nullptr;
    }

    template <typename Action>
    void forEach(Action action) const {
        find([&](cSceAtUnit& unit) { return action(unit), false; });
    }

    cSceAtUnit* findHolding(eSceAt_id kind, const cVec& point, bool evenDisabled = false) const;

    void push(cSceAtUnit& unit, eScePriority priority);
    void loadChunk(u32 index);
    void buildJumpTriggers();

    std::array<cSceAtUnit*, kScePriorityCount> lists_{};
    std::array<std::span<cSceAtUnit>, kChunkCount> chunkUnits_{};  // in the default heap
    std::array<cSceAtUnit*, 8> jumpUnits_{};                       // likewise
    bool hasScaChunk_ = false;
};

extern cSceAtManager g_SceAt;
