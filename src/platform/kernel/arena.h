// The console's main memory: one arena that holds the heaps and everything that DMA reads. A bus address is an offset
// into it.
#pragma once

#include <new>

#include "base/bytes.h"

namespace platform {

using BusAddress = u32;

inline constexpr std::size_t kArenaSize = std::size_t{160} << 20;

// Bus address 0 is never handed out, so it stands for null.
extern u8 arenaMemory[kArenaSize];

inline bool inArena(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer) - reinterpret_cast<std::uintptr_t>(arenaMemory) < kArenaSize;
}

[[noreturn]] void panicOutsideArena();

// `pointer` is null or lies in the arena.
inline BusAddress busAddress(const void* pointer) {
    if (inArena(pointer)) {
        return static_cast<BusAddress>(static_cast<const u8*>(pointer) - arenaMemory);
    }
    if (pointer) {
        panicOutsideArena();
    }
    return 0;
}

// Absent unless the whole range lies in the arena.
inline Bytes busBytes(BusAddress address, std::size_t size) {
    return Bytes(arenaMemory, kArenaSize).sub(address, size);
}

// Sets zeroed memory aside for the rest of the run: the heap regions, and what would be static data if DMA did not
// have to reach it. Call it once for each use.
Bytes reserveMemory(std::size_t size, std::size_t alignment = 64);

template <typename T>
T& reserveObject() {
    static_assert(std::is_trivially_destructible_v<T>);
    return *new (reserveMemory(sizeof(T), std::max<std::size_t>(alignof(T), 64)).data()) T{};
}

}  // namespace platform
