/*
 * Hands out packet memory from the front of the current parity's half of one block.
 */
#include "render/packet_area.h"

#include "core/sys.h"
#include "platform/kernel/arena.h"

namespace {

Bytes freeSpace;  // what is left of the current area

}  // namespace

void GpPacketInit() {
    GpPacketFlip();
}

void GpPacketFlip() {
    static const Bytes areas = platform::reserveMemory(2 * kPacketAreaSize);
    freeSpace = areas.sub(Sys.parity() * kPacketAreaSize, kPacketAreaSize);
}

void* GpPacketAlloc(std::size_t bytes) {
    // A request that does not fit leaves the free space unchanged, so a smaller one may still
    // succeed.
    const Bytes taken = freeSpace.sub(0, bytes);
    if (taken) {
        freeSpace = freeSpace.from(bytes);
    }
    return taken.data();
}
