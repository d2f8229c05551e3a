// The rows of the object factory: which class an object id stands for and the heap that it comes from. Each actor
// family keeps a table of its own beside its classes (player/, enemy/, object/placed/, roomobj/, roomobj/scenery/);
// game/ joins them.
#pragma once

#include <initializer_list>
#include <span>

#include "core/memory/heap.h"
#include "core/sys_flags.h"
#include "object/obj_id.h"

class cObj;

struct IdRange {
    constexpr IdRange(eObjId id) : first(id), last(id) {}
    constexpr IdRange(eObjId first, eObjId last) : first(first), last(last) {}

    constexpr bool holds(eObjId id) const { return id >= first && id <= last; }

    eObjId first;
    eObjId last;
};

// Where a class's objects live, and the debug switch that keeps them from being created.
struct ClassHome {
    cHeap* heap;
    Flags<TestFlag> blockedBy;
};

inline constexpr ClassHome kSceneryHome{&ScrHeap, {}};
inline constexpr ClassHome kObjectHome{&ObjHeap, TestFlag::NoNewObjects};
inline constexpr ClassHome kRoomHome{&RoomHeap, TestFlag::NoNewEnemies};

using ClassConstructor = cObj* (*)(cHeap& heap);

template <typename Class>
cObj* makeObject(cHeap& heap) {
    return heap.create<Class>();
}

// A null constructor makes the row's ids answer null.
struct ClassRow {
    ClassConstructor construct;
    ClassHome home;
    std::initializer_list<IdRange> ids;
};

using ClassTable = std::span<const ClassRow>;

// Both answer a newly constructed object; null for an id that no row holds, a row without a constructor, a full heap or
// a blocking debug switch. game/ defines them over the families' tables. The event tables end in a row that holds every
// id, so there an id that no family claims becomes a simple figure, and an unbuilt class needs a null row.
cObj* createObjById(eObjId id);
cObj* createEventObjById(eObjId id);
