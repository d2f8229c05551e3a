// A fixed pool of units in the default heap, with a list of those in use. A released unit is not handed out again for
// two sweeps, so that pointers to it from the last pass stay harmless.
#pragma once

#include <memory>
#include <span>

#include "base/flags.h"
#include "core/memory/heap.h"

enum class UnitFlag : u32 {
    Allocated = 0x1,
    Active = 0x2,
    Released = 0x200,
    Swept = 0x400,  // released, and freed by the next sweep
};

struct cUnit {
    bool isFree() const { return flags.none(); }
    bool isAllocated() const { return flags.has(UnitFlag::Allocated) && !flags.has(UnitFlag::Released); }
    bool isLive() const { return isAllocated() && flags.has(UnitFlag::Active); }
    void setActive(bool active) { flags.set(UnitFlag::Active, active); }

    Flags<UnitFlag> flags;
    cUnit* next = nullptr;
};

// Every element is a whole `Unit` for as long as the pool exists, so its flags can be read in any state.
template <typename Unit>
class cManager {
    static_assert(std::is_base_of_v<cUnit, Unit> && std::is_trivially_destructible_v<Unit>);

public:
    // Forgets the pool without freeing it.
    void reset() {
        pool_ = {};
        active_ = nullptr;
    }

    // Without memory there is no pool.
    void create(u32 capacity) {
        release();
        pool_ = MemDefalutHeapPtr->createArray<Unit>(capacity);
    }

    // Frees the pool; false when there was none.
    bool release() {
        Unit* const units = pool_.data();
        reset();
        cHeap::free(units);
        return units != nullptr;
    }

    // A fresh, live unit at the head of the list; null when the pool is full.
    Unit* alloc() {
        const auto element = std::ranges::find_if(pool_, &cUnit::isFree);
        if (element == pool_.end()) {
            return nullptr;
        }
        Unit* const unit = std::construct_at(&*element);
        unit->flags = UnitFlag::Allocated | UnitFlag::Active;
        unit->next = active_;
        active_ = unit;
        return unit;
    }

    void releaseUnit(Unit* unit) {
        if (!unit || !unit->isAllocated()) {
            return;
        }
        cUnit** link = &active_;
        while (*link != unit) {
            link = &(*link)->next;
        }
        *link = unit->next;
        unit->flags.set(UnitFlag::Released);
    }

    void releaseAll() {
        while (active_) {
            releaseUnit(static_cast<Unit*>(active_));
        }
    }

    // The sweep.
    void update() {
        for (Unit& unit : pool_) {
            if (unit.flags.has(UnitFlag::Swept)) {
                unit.flags.reset();
            } else if (unit.flags.has(UnitFlag::Released)) {
                unit.flags.set(UnitFlag::Swept);
            }
        }
    }

    u32 freeCount() const { return static_cast<u32>(std::ranges::count_if(pool_, &cUnit::isFree)); }

protected:
    // The allocated units, newest first.
    Unit* first() const { return static_cast<Unit*>(active_); }
    static Unit* after(const Unit* unit) { return static_cast<Unit*>(unit->next); }

private:
    std::span<Unit> pool_;
    cUnit* active_ = nullptr;
};
