/*
 * Models the I/O processor's heap and the sound RAM in host memory. Sound data takes two steps:
 * iopCopy brings it into a heap allocation, and soundCall moves it from there into sound RAM. Both
 * copy before they return, so questions about progress are answered with "done".
 */
#include "platform/audio/iop_memory.h"

#include <map>

namespace platform::audio {

namespace {

constexpr IopAddress kHeapStart = 0x1000;
constexpr u32 kAlignment = 16;

// Each allocation is host memory of its own, so that the sanitizer watches its ends.
std::map<IopAddress, std::vector<u8>> allocations;
u32 lastCopyId = 0;
alignas(16) std::array<u8, kSoundRamSize> soundMemory;

bool copyBytes(Bytes destination, Bytes source) {
    // A copy is all or nothing: a source that does not fit leaves the destination untouched.
    if (source.empty() || !destination.has(0, source.size())) {
        return false;
    }
    std::memcpy(destination.data(), source.data(), source.size());
    return true;
}

}  // namespace

IopAddress iopAllocate(u32 size) {
    // The upper limit also keeps `address + size` below from overflowing.
    if (size == 0 || size > kIopHeapSize) {
        return 0;
    }
    // Takes the first gap that is large enough, relying on the map's ascending order. With 20
    // bytes in use at 0x1000, the next candidate is 0x1020, since 20 is rounded up to 32.
    IopAddress address = kHeapStart;
    for (const auto& [start, bytes] : allocations) {
        if (start - address >= size) {
            break;
        }
        address = start + base::alignUp(static_cast<u32>(bytes.size()), kAlignment);
    }
    if (address + size > kHeapStart + kIopHeapSize) {
        return 0;
    }
    allocations[address].resize(size);
    return address;
}

void iopFree(IopAddress address) {
    allocations.erase(address);
}

u32 iopBytesInUse() {
    u32 total = 0;
    for (const auto& [start, bytes] : allocations) {
        total += static_cast<u32>(bytes.size());
    }
    return total;
}

Bytes iopBlock(IopAddress address) {
    // Only the exact start of an allocation is found; an address inside one is not.
    const auto found = allocations.find(address);
    return found == allocations.end() ? Bytes() : Bytes(found->second);
}

u32 iopCopy(IopAddress destination, Bytes source) {
    copyBytes(iopBlock(destination), source);
    return ++lastCopyId;
}

bool iopCopyDone(u32 /*copyId*/) {
    return true;
}

Bytes soundRam() {
    return soundMemory;
}

s32 soundCall(SoundCall function, IopAddress source, SoundAddress destination, u32 size) {
    if (function == SoundCall::TransferStatus) {
        return kTransferFinished;
    }
    return copyBytes(soundRam().from(destination), iopBlock(source).sub(0, size)) ? static_cast<s32>(size) : -1;
}

}  // namespace platform::audio
