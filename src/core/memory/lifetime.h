// A ticket that tells whether something in a heap is still alive without touching its memory. The answer is kept in a
// table outside the heaps, so tickets can be copied freely and need no destructor. `ObjRef` is built on this.
#pragma once

#include "base/types.h"

class Lifetime {
public:
    // A default ticket has already ended.
    constexpr Lifetime() = default;

    static Lifetime begin(const void* address);

    bool alive() const { return slots[slot_].generation == generation_; }

    // Ends it for every copy. Harmless when it has ended already.
    void end();

    // Ends all that began in a region. A heap calls this when it forgets its blocks.
    static void endAllWithin(const void* start, std::size_t size);

private:
    struct Slot {
        const void* address = nullptr;  // null while free
        u32 generation = 0;             // goes up whenever a life in this slot ends
        u32 nextFree = 0;
    };

    // More than the heaps have room for. Slot 0 is never given out.
    static constexpr u32 kSlotCount = 1 << 17;
    static Slot slots[kSlotCount];

    static void freeSlot(u32 slot);

    u32 slot_ = 0;
    u32 generation_ = 1;
};
