#include "card/slots.h"

#include <bit>

#include "core/disc/dvd.h"
#include "core/disc/file_names.h"
#include "object/math/file_vec.h"
#include "scenario/door/door.h"
#include "scenario/room_table.h"
#include "scenario/save/room_save.h"
#include "scenario/save/save_manager.h"

namespace {

using platform::card::ReadResult;

CheckPointImage readImage;

std::span<u8> bytesOf(CheckPointImage& image) {
    return {reinterpret_cast<u8*>(&image), sizeof image};
}

// A save has no checksum. These are the values that the game could not start from.
bool isUsable(const CheckPointImage& image) {
    const RoomId room = image.progress.checkPointRoom;
    const auto playerValues = std::bit_cast<std::array<f32, 8>>(image.player);
    return room != kStartRoom && cDvd::FileExist(RoomFileName(room, Sys.language)) &&
           std::ranges::all_of(playerValues, IsPlausible);
}

// Leaves the slot's contents in `readImage`.
SlotInfo readSlot(u32 slot) {
    const ReadResult result = platform::card::read(slot, bytesOf(readImage));
    if (result == ReadResult::Empty) {
        return {};
    }
    if (result != ReadResult::Ok || !isUsable(readImage)) {
        return {.state = SlotInfo::State::Unusable};
    }
    const ProgressRecord& progress = readImage.progress;
    return {.state = SlotInfo::State::Saved,
            .room = progress.checkPointRoom,
            .playTime = progress.globalTime,
            .gold = std::clamp(progress.gold, 0, kMaxGold)};
}

void takeFullCheckPoint() {
    if (!Sys.eventFlags.has(EventFlag::RoomJump)) {
        g_SaveManager->setCheckPoint(true, nullptr, nullptr);
        return;
    }
    // At the map the hero has not left the old room yet; the save belongs to where the door leads. On the way into a
    // loaded game the return jump is still that of the save, which may have been made anywhere.
    const DoorJump& arrival = Sys.gameFlags.has(GameFlag::SaveLoaded) ? Door.pending : Door.returnJump;
    const cVec pos = arrival.pos();
    const cVec rot{0, arrival.yaw, 0};
    g_SaveManager->setCheckPoint(true, &pos, &rot);
    g_SaveManager->image.progress.checkPointRoom = arrival.room;
}

}  // namespace

SlotList ReadSlotList() {
    SlotList slots;
    for (u32 slot = 0; slot < slots.size(); ++slot) {
        slots[slot] = readSlot(slot);
    }
    return slots;
}

bool SaveGame(u32 slot) {
    takeFullCheckPoint();
    return platform::card::write(slot, bytesOf(g_SaveManager->image));
}

bool LoadGame(u32 slot) {
    if (readSlot(slot).state != SlotInfo::State::Saved) {
        return false;
    }
    g_SaveManager->image = readImage;
    g_SaveManager->getCheckPoint(true);
    // What is released with the room that is being left must not write into the loaded room records.
    g_RoomSave.setRoom(SceRoomEntry::kEnd);
    Sys.gameFlags.set(GameFlag::SaveLoaded);
    return true;
}
