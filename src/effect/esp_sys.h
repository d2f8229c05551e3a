// `EspSys`, the registry of effect data blocks. Whoever loads a block registers it, and releases it before it goes.
#pragma once

#include "effect/data/effect_data.h"
#include "effect/effect_types.h"

// The models of all registered blocks. Their numbers are shared: the block that was registered last has a number.
class espResTable {
public:
    static constexpr u32 kTypeCount = 1250;

    // False for a type that is out of range or has resources already.
    bool regist(eEffDataType type, const ResourceList& list);
    // Clears the type's numbers, even those that a later block has taken over.
    void release(eEffDataType type);

    bool getResource(s32 index, Bytes* model, Bytes* texture) const;
    bool getResourceSub(s32 index, s32 sub, Bytes* item) const;
    // The block that a resource lies in.
    eEffDataType typeOf(s32 index) const;

private:
    struct Entry {
        EffectResource resource;
        eEffDataType type = eEffDataType::Invalid;
    };

    const Entry& entry(s32 index) const;

    std::array<Entry, ResourceList::kMaxEntries> byIndex{};
    std::array<u64, kTypeCount> byType{};  // a bit for each number
};

extern espResTable EspResTable;

struct EFF_DATA_SLOT {
    eEffDataType type = eEffDataType::Invalid;
    OffsetTable estTable;
    OffsetTable t32Table;
    s32 useCount = 0;
};

class espSys {
public:
    enum class ReleaseMode { LastUse, Always };

    // Room set-up: forgets everything and registers the core's and the room's blocks.
    void init();
    // Room release.
    void allKill();

    // False when every slot is in use. A type that is registered already only gains a use.
    bool effDataRegist(eEffDataType type, Bytes block);
    // True when the slot was freed, which also ends the type's effects.
    bool effDataRelease(eEffDataType type, ReleaseMode mode = ReleaseMode::LastUse);

    EstData getEstData(eEffDataType type, eEffId id) const;
    Bytes getEffT32Addr(eEffDataType type, s32 index) const;

    // Ends the area-driven effects; the next update starts those that apply.
    void sstClearSetFlag();
    void updateSst();

    // By effect number and by area bit, from the least significant bit.
    u32 sstSetMask = ~0u;
    u32 areaEnableMask = ~0u;
    u32 areaInsideMask = 0;
    u32 sstActiveMask = 0;
    bool inFlaggedArea = false;
    bool eventDataRegistered = false;
    f32 speedRate = 1;  // for this frame

private:
    void testAreas();
    bool isSstWanted(const SSD_ENTRY& entry) const;
    void switchSst(u16 number, bool on);

    std::array<EFF_DATA_SLOT, 64> dataSlot{};
    SstList ssdData;
    std::span<const EAR_AREA> earData;
};

extern espSys EspSys;
