// `g_EmSet` places a room's enemies. The first visit copies the room's "EMS" chunk into its save record, and every
// visit spawns from that record, so the dead stay dead and the wounded keep their wounds.
#pragma once

#include <array>

#include "base/bytes.h"
#include "enemy/placement_format.h"
#include "object/math/vec.h"
#include "object/obj_id.h"

class cEmBase;

// The saved form of a placement: position and angle are truncated.
EM_SET_SAVE ToSavedPlacement(const EMS_RECORD& record);

// All that spawns an enemy may sleep while its data load, so it must run in a task.
class cEmSetParam {
public:
    void roomInit();
    // Reads the chunk, which may be absent, and spawns.
    void setEmData(Bytes chunk);
    // Replaces the room's placements and spawns nothing.
    void rewriteDataSet(Bytes chunk);

    void setEmAll();
    // Brings in one enemy, which from now on also appears at room entry. Null when it is dead or there already.
    cEmBase* setEm(u8 setNo);
    // The next `setEmAll` does nothing.
    void stopEmSet1Time() { stopOnce = true; }

    // These do nothing for a set number without an entry.
    void updateSetDataPos(u32 setNo, const cVec& position);
    void updateSetDataRot(u32 setNo, f32 angle);
    void updateSetDataAppPattern(u32 setNo, u8 pattern);
    void updateSetDataFlag(u32 setNo, Flags<EmSetFlag> flags);
    void updateSetDataVital(u32 setNo, s32 vital);
    cVec getSetDataPos(u32 setNo) const;

    // For every enemy that is released.
    void saveVital(const cEmBase& enemy);
    void storeCarry(const cEmBase& enemy);

    bool stopOnce = false;

private:
    bool readEmData(Bytes chunk);
    cEmBase* entrySetData(const EM_SET_SAVE& entry);
    bool spawnWounded(const EM_SET_SAVE& entry);
    bool entryCarry();
    void clearCarry();
    void loadDemonData();

    // Living demons wait here during an extra game; a record is in use while its set number is not 0.
    std::array<EM_SET_SAVE, 2> carry{};
    eObjId carriedKind = kNoObjId;
};

extern cEmSetParam g_EmSet;
