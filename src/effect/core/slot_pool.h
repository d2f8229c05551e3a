// The fixed pool behind particles and emitters. An object that asks to go is destroyed two passes later, so it may ask
// in the middle of its own move, and its packets outlive the frame in which they are read.
#pragma once

#include <bit>
#include <new>
#include <span>

#include "base/bit_set.h"
#include "platform/kernel/sanitizer.h"

// Room for one object of any of these classes.
template <typename... Classes>
struct alignas(Classes...) PoolSlot {
    u8 bytes[std::max({sizeof(Classes)...})];
};

// A pool's three bitmaps, one bit a slot: it holds an object; the object asked to go; it goes in the next pass.
template <u32 Count>
struct SlotBitmaps {
    BitSet<Count>& live;
    BitSet<Count>& killRequest;
    BitSet<Count>& killNow;
};

// Every object must start with its `Base`.
template <typename Base, u32 Count>
class SlotPool {
public:
    template <typename Slot>
    constexpr SlotPool(Slot (&slots)[Count], SlotBitmaps<Count> bitmaps)
        : memory_(slots),
          slotSize_(sizeof(Slot)),
          live_(bitmaps.live),
          killRequest_(bitmaps.killRequest),
          killNow_(bitmaps.killNow) {}

    // Forgets every object without destroying it.
    void clear() {
        live_ = killRequest_ = killNow_ = BitSet<Count>{};
        platform::poison(memory_, Count * slotSize_);
    }

    // `build(void*)` constructs an object there, or answers null. Null when the pool is full.
    Base* takeFirst(auto build) { return take(firstFree(), build); }
    Base* takeLast(auto build) { return take(lastFree(), build); }

    void requestKill(const Base* object) { killRequest_.set(indexOf(object)); }
    bool isActive(const Base* object) const { return isActive(indexOf(object)); }

    // Those that are on their way out count too.
    u32 liveCount() const {
        u32 count = 0;
        for (const u32 word : live_.words) {
            count += std::popcount(word);
        }
        return count;
    }

    void forEachLive(auto visit) {
        forEachIndex([&](u32 index) { visit(at(index)); });
    }

    void forEachActive(auto visit) {
        forEachIndex([&](u32 index) {
            if (isActive(index)) {
                visit(at(index));
            }
        });
    }

    // The frame pass: visits the active objects, and takes the others a step towards their destruction.
    void sweep(auto visit) {
        forEachIndex([&](u32 index) {
            if (killNow_.has(index)) {
                at(index).~Base();
                live_.clear(index);
                platform::poison(slot(index), slotSize_);
            } else if (killRequest_.has(index)) {
                killNow_.set(index);
            } else {
                visit(at(index));
            }
        });
    }

private:
    void* slot(u32 index) const { return static_cast<u8*>(memory_) + index * slotSize_; }
    Base& at(u32 index) const { return *std::launder(static_cast<Base*>(slot(index))); }
    bool isActive(u32 index) const { return live_.has(index) && !killRequest_.has(index); }

    // `Count` for a pointer outside the pool.
    u32 indexOf(const Base* object) const {
        const auto offset = reinterpret_cast<std::uintptr_t>(object) - reinterpret_cast<std::uintptr_t>(memory_);
        return static_cast<u32>(std::min<std::uintptr_t>(offset / slotSize_, Count));
    }

    // It also reaches the objects that a visit creates further on.
    void forEachIndex(auto visit) {
        for (u32 word = 0; word < live_.words.size(); ++word) {
            for (u32 index = word * 32; live_.words[word] != 0 && index < (word + 1) * 32; ++index) {
                if (live_.has(index)) {
                    visit(index);
                }
            }
        }
    }

    u32 firstFree() const {
        for (u32 word = 0; word < live_.words.size(); ++word) {
            if (~live_.words[word] != 0) {
                return word * 32 + std::countl_one(live_.words[word]);
            }
        }
        return Count;
    }

    u32 lastFree() const {
        for (u32 word = live_.words.size(); word-- > 0;) {
            if (~live_.words[word] != 0) {
                return word * 32 + 31 - std::countr_one(live_.words[word]);
            }
        }
        return Count;
    }

    Base* take(u32 index, auto build) {
        if (index == Count) {
            return nullptr;
        }
        platform::unpoison(slot(index), slotSize_);
        Base* object = build(slot(index));
        live_.set(index, object != nullptr);
        killRequest_.clear(index);
        killNow_.clear(index);
        return object;
    }

    void* memory_;
    std::size_t slotSize_;
    BitSet<Count>& live_;
    BitSet<Count>& killRequest_;
    BitSet<Count>& killNow_;
};
