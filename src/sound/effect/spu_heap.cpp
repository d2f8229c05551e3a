/*
 * Keeps a list of blocks in address order, where each record also holds the size of the free gap
 * behind its block. `Alloc` cuts from the front of the first gap that fits, and `Free` hands a
 * block and its gap to the record before it, so free neighbours merge by themselves. A heap carved
 * out of another occupies one block of its parent until `Release`.
 */
#include "sound/effect/spu_heap.h"

#include <algorithm>

cSpuHeap SpuResidentHeap;
cSpuHeap SpuRoomHeap;
cSpuHeap SpuEnemyHeap;

void cSpuHeap::Init(u32 start, u32 size) {
    *this = {};
    blocks_[0] = {.freeAfter = size, .end = start};
    size_ = size;
}

void cSpuHeap::Init(cSpuHeap& parent, u32 size) {
    const u32 address = parent.Alloc(size);
    // Resets the whole object, so the parent can only be filled in afterwards.
    Init(address, address != 0 ? size : 0);
    parentAddress_ = address;
    parent_ = &parent;
}

void cSpuHeap::Release() {
    if (parent_) {
        parent_->Free(parentAddress_);
    }
    *this = {};
}

cSpuHeap::Block* cSpuHeap::findRecord(u32 start) {
    // Skips the first record: its `start` stays 0, and a search for an unused record would find
    // it.
    const auto found = std::ranges::find(blocks_.begin() + 1, blocks_.end(), start, &Block::start);
    return found != blocks_.end() ? &*found : nullptr;
}

u32 cSpuHeap::Alloc(u32 size) {
    if (size == 0 || size > size_) {
        return 0;
    }
    size = base::alignUp(size, 16);
    // From start 0x1000 with size 0x100, a request for 0x14 is rounded to 0x20 and answers 0x1000.
    // The new record ends at 0x1020 and takes over the remaining gap of 0xe0.
    Block* before = &blocks_[0];
    while (before && before->freeAfter < size) {
        before = before->next;
    }
    Block* block = findRecord(0);
    if (!before || !block) {
        return 0;
    }
    *block = {.prev = before,
              .next = before->next,
              .freeAfter = before->freeAfter - size,
              .end = before->end + size,
              .start = before->end,
              .size = size};
    if (block->next) {
        block->next->prev = block;
    }
    before->next = block;
    before->freeAfter = 0;
    return block->start;
}

void cSpuHeap::Free(u32 address) {
    Block* block = address != 0 ? findRecord(address) : nullptr;
    if (!block) {
        return;
    }
    block->prev->freeAfter += block->size + block->freeAfter;
    block->prev->next = block->next;
    if (block->next) {
        block->next->prev = block->prev;
    }
    *block = {};
}

u32 cSpuHeap::freeBytes() const {
    u32 total = 0;
    for (const Block& block : blocks_) {
        total += block.freeAfter;
    }
    return total;
}
