// The save slots: what each holds, and moving the check-point image between them and the game.
#pragma once

#include "core/sys.h"
#include "platform/card/card.h"

struct SlotInfo {
    enum class State { Empty, Unusable, Saved };

    State state = State::Empty;
    RoomId room = 0;
    u32 playTime = 0;  // in thirtieths of a second
    s32 gold = 0;
};

using SlotList = std::array<SlotInfo, platform::card::kSlotCount>;

SlotList ReadSlotList();

// Takes a full check point and writes it.
bool SaveGame(u32 slot);

// Puts the slot's game into effect. When the slot is unusable nothing changes.
bool LoadGame(u32 slot);
