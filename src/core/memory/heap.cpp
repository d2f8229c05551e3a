/*
 * Divides reserved memory into heaps and serves allocations from them by first fit. Each heap is a
 * chain of headers in address order, starting at its base. A block's size plus the gap after it
 * reaches exactly to the next header or the heap's end, and `alloc`, `free` and `shrink` all keep
 * that rule. `HeapSetup` lays out the regions, and `_MemoryAlloc` calls it if nothing has done so
 * yet.
 */
#include "core/memory/heap.h"

#include "core/memory/lifetime.h"
#include "core/sys.h"
#include "platform/kernel/arena.h"
#include "platform/kernel/sanitizer.h"

// Lies just before its data. There is no free list: free space exists only as the gap after a block. Under the
// sanitizer headers stay poisoned, so that an overrun into one is reported.
struct cHeap::Header {
    cHeap* owner;
    Header* prev;
    Header* next;
    u32 freeAfter;
    u32 blockSize;  // with this header
};

cHeap SystemHeap;
cHeap SoundHeap;
cHeap SubScrHeap;
cHeap RoomHeap;
cHeap EffectHeap;
cHeap ObjHeap;
cHeap ScrHeap;

cHeap* MemDefalutHeapPtr = &RoomHeap;

namespace {

struct Region {
    cHeap* heap;
    u32 consoleSize;
    Bytes memory;
};

Region regions[] = {
    {.heap = &SystemHeap, .consoleSize = 0x6b0000},
    {.heap = &SoundHeap, .consoleSize = 0x1c0000},
    {.heap = &SubScrHeap, .consoleSize = 0xb0000},
    {.heap = &RoomHeap, .consoleSize = 0xe3b000},
};

bool regionsLaidOut = false;

std::uintptr_t addressOf(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

}  // namespace

void cHeap::init(void* start, u32 size, u32 tag) {
    static_assert(sizeof(Header) == kHeaderSize);
    // An unusable range leaves a size of 0, so `alloc` refuses every request.
    const bool usable = start && size >= kHeaderSize;
    base_ = usable ? static_cast<Header*>(start) : nullptr;
    size_ = usable ? size : 0;
    tag_ = tag;
    reset();
}

void cHeap::forgetBlocks() {
    Lifetime::endAllWithin(base_, size_);
    platform::poison(base_, size_);
}

PLATFORM_UNCHECKED_MEMORY void cHeap::reset() {
    if (!base_) {
        return;
    }
    forgetBlocks();
    base_->owner = this;
    base_->prev = nullptr;
    base_->next = nullptr;
    // The base header counts as a block without data, so every allocated block has a `prev` and
    // `free` need not test for one.
    base_->blockSize = kHeaderSize;
    base_->freeAfter = size_ - kHeaderSize;
}

void cHeap::clear() {
    forgetBlocks();
    base_ = nullptr;
    size_ = 0;
}

PLATFORM_UNCHECKED_MEMORY void* cHeap::alloc(std::size_t size, u32 alignment) {
    // The limit on `size` also keeps the sum with the header size from wrapping around.
    if (size == 0 || size > size_ || Sys.debug.has(TestFlag::AllocationLock)) {
        return nullptr;
    }
    alignment = std::max<u32>(alignment, alignof(Header));
    const std::size_t need = size + kHeaderSize;
    for (Header* before = base_; before; before = before->next) {
        u8* gap = reinterpret_cast<u8*>(before) + before->blockSize;
        const std::uintptr_t earliestData = addressOf(gap) + kHeaderSize;
        // With a 32-byte header, a gap at 0x1000 and an alignment of 64, data could start at
        // 0x1020 but moves to 0x1040, so the padding is 32.
        const std::size_t padding = base::alignUp(earliestData, alignment) - earliestData;
        if (before->freeAfter < need + padding) {
            continue;
        }
        auto* block = reinterpret_cast<Header*>(gap + padding);
        block->owner = this;
        block->prev = before;
        block->next = before->next;
        block->blockSize = need;
        // Must be worked out before the gap in `before` is overwritten. A gap of 1000 with a need
        // of 132 and a padding of 32 leaves 836 here and 32 in `before`.
        block->freeAfter = before->freeAfter - need - padding;
        if (block->next) {
            block->next->prev = block;
        }
        before->next = block;
        before->freeAfter = padding;
        platform::unpoison(block + 1, size);
        return block + 1;
    }
    return nullptr;
}

PLATFORM_UNCHECKED_MEMORY u32 cHeap::free(void* data) {
    if (!data) {
        return 0;
    }
    Header* block = static_cast<Header*>(data) - 1;
    const u32 freed = block->blockSize + block->freeAfter;
    block->prev->next = block->next;
    // The previous block's gap absorbs the block and the gap after it, so neighbouring free space
    // merges by itself. The returned count includes the header and that gap, and so exceeds the
    // size asked for.
    block->prev->freeAfter += freed;
    if (block->next) {
        block->next->prev = block->prev;
    }
    platform::poison(block, block->blockSize);
    return freed;
}

// The data never moves. Null, or a size above the present one, returns null and changes nothing.
PLATFORM_UNCHECKED_MEMORY void* cHeap::shrink(void* data, std::size_t size) {
    Header* block = data ? static_cast<Header*>(data) - 1 : nullptr;
    if (!block || size > block->blockSize - kHeaderSize) {
        return nullptr;
    }
    const u32 surplus = block->blockSize - kHeaderSize - size;
    block->blockSize -= surplus;
    block->freeAfter += surplus;
    platform::poison(static_cast<u8*>(data) + size, surplus);
    return data;
}

// Counts the blocks with their headers, but neither the gaps nor the base header.
PLATFORM_UNCHECKED_MEMORY u32 cHeap::usedBytes() const {
    u32 used = 0;
    for (const Header* block = base_ ? base_->next : nullptr; block; block = block->next) {
        used += block->blockSize;
    }
    return used;
}

PLATFORM_UNCHECKED_MEMORY bool cHeap::isConsistent() const {
    std::uintptr_t expected = addressOf(base_);
    const Header* previous = nullptr;
    for (const Header* block = base_; block; previous = block, block = block->next) {
        if (addressOf(block) != expected || block->prev != previous || block->owner != this) {
            return false;
        }
        expected += std::uintptr_t{block->blockSize} + block->freeAfter;
    }
    // A heap without memory passes too, as both sides are then 0.
    return expected == addressOf(base_) + size_;
}

void HeapSetup(HeapSetupMode mode) {
    for (cHeap* carved : {&EffectHeap, &ObjHeap, &ScrHeap}) {
        carved->clear();
    }
    for (Region& region : regions) {
        if (!region.memory) {
            region.memory = platform::reserveMemory(region.consoleSize * kHeapScale);
        }
        // In any other mode the system heap keeps its blocks while the other regions start empty.
        if (region.heap != &SystemHeap || mode == HeapSetupMode::All) {
            region.heap->init(region.memory.data(), region.memory.size());
        }
    }
    MemDefalutHeapPtr = &RoomHeap;
    regionsLaidOut = true;
}

void* _MemoryAlloc(std::size_t size, u32 alignment, cHeap& heap) {
    // Without this test every allocation would lay the heaps out again and drop their blocks.
    if (!regionsLaidOut) {
        HeapSetup(HeapSetupMode::All);
    }
    return heap.alloc(size, alignment);
}
