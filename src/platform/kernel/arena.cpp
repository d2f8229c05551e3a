/*
 * Holds main memory and hands it out by moving one offset forward; nothing is given back.
 */
#include "platform/kernel/arena.h"

#include "platform/kernel/log.h"

namespace platform {

namespace {

constexpr std::size_t kPageSize = 4096;

// Starts one page in, which keeps bus address 0 free to mean null.
std::size_t reservedEnd = kPageSize;

}  // namespace

alignas(kPageSize) u8 arenaMemory[kArenaSize];

void panicOutsideArena() {
    panic("a pointer outside main memory has no bus address");
}

Bytes reserveMemory(std::size_t size, std::size_t alignment) {
    // An end of 4196 aligned to 64 starts at 4224.
    const std::size_t start = base::alignUp(reservedEnd, alignment);
    const Bytes memory = Bytes(arenaMemory, kArenaSize).sub(start, size);
    if (!memory) {
        panic("main memory has no room for %zu more bytes", size);
    }
    reservedEnd = start + size;
    return memory;
}

}  // namespace platform
