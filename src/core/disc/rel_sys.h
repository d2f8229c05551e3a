// `cRelSys`: one slot for each kind of module, and its cycle of loading, linking, unlinking and freeing.
#pragma once

#include <array>

#include "base/bytes.h"
#include "core/sys.h"

namespace platform {
struct Module;
}

// The room table, which a room module's link fills in. The game hands it over at boot; until then no room has a module.
struct RoomTableLinks {
    bool (*hasModule)(RoomId room) = nullptr;
    void (*bind)(RoomId room, const platform::Module& module) = nullptr;
    void (*unbind)() = nullptr;
};

class cRelSys {
public:
    enum class eRelType { Room, Spare, Event };

    void init() { slots_ = {}; }
    void setRoomTable(const RoomTableLinks& links) { roomTable_ = links; }

    // Links the room's module, if it has one, and binds its entries in the room table.
    void linkRoom(RoomId room);
    void unlinkRoom() { release(eRelType::Room); }

    // Reads the file into the room heap and links it. On failure the slot stays empty.
    bool load(std::string_view path, eRelType type);
    void release(eRelType type);
    // Frees only the images that `load` read.
    void releaseAll();

    // For an image that the caller owns.
    bool linkNoAlloc(Bytes image, const char* name, eRelType type);
    // False when nothing was linked.
    bool unlinkNoFree(eRelType type);

    // Null while the slot is empty.
    const platform::Module* module(eRelType type) const { return slots_[base::toNumber(type)].module; }

private:
    struct Slot {
        platform::Module* module = nullptr;
        Bytes ownedImage;
    };

    std::array<Slot, 3> slots_{};
    RoomTableLinks roomTable_;
};

extern cRelSys RelSys;
