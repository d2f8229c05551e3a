/*
 * Hands out slots of a fixed table as tickets and compares generations to tell whether a life goes
 * on. Ending a life raises its slot's generation, so every copy of the ticket stops matching at
 * once. Ended slots form a chain that `begin` uses up before it touches fresh ones.
 */
#include "core/memory/lifetime.h"

#include "platform/kernel/log.h"

namespace {

u32 firstUnusedSlot = 1;
u32 firstFreedSlot = 0;

}  // namespace

Lifetime::Slot Lifetime::slots[kSlotCount];

Lifetime Lifetime::begin(const void* address) {
    Lifetime ticket;
    if (firstFreedSlot != 0) {
        ticket.slot_ = firstFreedSlot;
        firstFreedSlot = slots[firstFreedSlot].nextFree;
    } else if (firstUnusedSlot < kSlotCount) {
        ticket.slot_ = firstUnusedSlot++;
    } else {
        platform::panic("more than %u objects are alive", kSlotCount);
    }
    slots[ticket.slot_].address = address;
    ticket.generation_ = slots[ticket.slot_].generation;
    return ticket;
}

void Lifetime::end() {
    if (alive()) {
        freeSlot(slot_);
    }
}

void Lifetime::endAllWithin(const void* start, std::size_t size) {
    for (u32 slot = 1; slot < firstUnusedSlot; ++slot) {
        const void* address = slots[slot].address;
        // For an address below `start` the unsigned difference wraps to a huge number, so one
        // comparison checks both ends.
        if (address && reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(start) < size) {
            freeSlot(slot);
        }
    }
}

void Lifetime::freeSlot(u32 slot) {
    // The generation must outlive the overwrite: a ticket of generation 3 stays dead because the
    // slot goes on with 4.
    slots[slot] = {.generation = slots[slot].generation + 1, .nextFree = firstFreedSlot};
    firstFreedSlot = slot;
}
