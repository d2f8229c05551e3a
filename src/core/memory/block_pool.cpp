/*
 * Hands out equal blocks from one buffer without searching. Each payload is followed by a link
 * that sits in either the free or the used list, and `alloc` and `free` move it from one to the
 * other.
 */
#include "core/memory/block_pool.h"

#include <new>

#include "core/sys.h"
#include "platform/kernel/sanitizer.h"

// With 8-byte pointers, a block of 10 bytes is rounded up to 16, gets 16 more for the link, and at
// an alignment of 64 takes 64.
std::size_t cBlockPool::calcSize(u32 blockSize, u32 count, u32 alignment) {
    const std::size_t withLink = base::alignUp<std::size_t>(blockSize, alignof(Link)) + sizeof(Link);
    return count * base::alignUp(withLink, alignment);
}

void cBlockPool::init(void* buffer, u32 blockSize, u32 count, u32 alignment) {
    clear();
    buffer_ = buffer;
    blockSize_ = base::alignUp(blockSize, alignof(Link));
    blockCount_ = buffer ? count : 0;
    const std::size_t stride = calcSize(blockSize, 1, alignment);
    // Counting down leaves the lowest block at the head, so it is handed out first.
    for (u32 index = blockCount_; index-- > 0;) {
        u8* block = static_cast<u8*>(buffer) + index * stride;
        push(freeHead, new (linkOf(block)) Link);
        platform::poison(block, blockSize_);
    }
}

void* cBlockPool::alloc() {
    Link* link = freeHead;
    if (!link || Sys.debug.has(TestFlag::AllocationLock)) {
        return nullptr;
    }
    unlink(freeHead, link);
    push(usedHead, link);
    platform::unpoison(blockOf(link), blockSize_);
    return blockOf(link);
}

void cBlockPool::free(void* block) {
    if (block) {
        // The block must come from this pool and be in use, since `unlink` rewrites its neighbours
        // in the used list.
        unlink(usedHead, linkOf(block));
        push(freeHead, linkOf(block));
        platform::poison(block, blockSize_);
    }
}

// Fetch the next block before freeing the current one, whose link then belongs to the free list.
void* cBlockPool::next(void* block) const {
    Link* link = block ? linkOf(block)->next : usedHead;
    return link ? blockOf(link) : nullptr;
}

void cBlockPool::push(Link*& head, Link* link) {
    *link = {.next = head};
    if (head) {
        head->prev = link;
    }
    head = link;
}

void cBlockPool::unlink(Link*& head, Link* link) {
    (link->prev ? link->prev->next : head) = link->next;
    if (link->next) {
        link->next->prev = link->prev;
    }
}

cBlockPool::Link* cBlockPool::linkOf(void* block) const {
    return reinterpret_cast<Link*>(static_cast<u8*>(block) + blockSize_);
}

void* cBlockPool::blockOf(Link* link) const {
    return reinterpret_cast<u8*>(link) - blockSize_;
}
