// `g_RoomSave`: the state records of the stage's rooms, and the choice of the current room's.
#pragma once

#include <span>

#include "scenario/save/room_record.h"

class cRoomSave {
public:
    // Forgets every room.
    void systemInit();
    void setRoom(u16 room);

    // The current room's record: a scratch one when the room has no save slot.
    RoomRecord& record() { return hasSaveSlot() ? records[saveSlot_] : scratch_; }
    bool hasSaveSlot() const { return saveSlot_ < records.size(); }

    void setOmBreak(u64 key);
    bool isOmBreak(u64 key);
    // For any room of the current stage.
    bool isOmBreakRoom(u16 room, u64 key) const;

    void setEmSetNum(s32 count);
    u32 getEmSetNum();
    // Takes the first 64 spawns.
    void setEmSetData(u32 count, const EMS_RECORD* spawns);
    // These two answer null when there is none.
    EM_SET_SAVE* getEmSetData(u32 index);
    EM_SET_SAVE* searchEmSetData(s32 setNo);
    // These two answer whether the set number was found.
    bool setEmDeadFlag(u32 setNo) { return markDead(setNo, true); }
    bool clearEmDeadFlag(u32 setNo) { return markDead(setNo, false); }

    // One of the room module's sixteen words, or null.
    u32* getFree(u32 index);

    RoomRecords records{};

private:
    bool markDead(u32 setNo, bool dead);

    RoomRecord scratch_;
    u16 saveSlot_ = 0xffff;
};

extern cRoomSave g_RoomSave;
