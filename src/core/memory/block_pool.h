// A pool of equal blocks over a buffer that its owner supplies, for records that come and go quickly.
#pragma once

#include "base/types.h"

class cBlockPool {
public:
    // The bytes that a pool needs. `alignment` is a power of two.
    static std::size_t calcSize(u32 blockSize, u32 count, u32 alignment);

    // Without a buffer or with a count of 0 the pool is empty.
    void init(void* buffer, u32 blockSize, u32 count, u32 alignment);
    // Forgets the buffer and every block.
    void clear() { *this = {}; }

    // Null when none is left. The memory is not cleared.
    void* alloc();
    // Null is ignored.
    void free(void* block);

    // Walks the blocks in use, newest first; start with null.
    void* next(void* block) const;

    void* buffer() const { return buffer_; }
    u32 blockCount() const { return blockCount_; }

private:
    // Follows each block's payload.
    struct Link {
        Link* prev = nullptr;
        Link* next = nullptr;
    };

    static void push(Link*& head, Link* link);
    static void unlink(Link*& head, Link* link);
    Link* linkOf(void* block) const;
    void* blockOf(Link* link) const;

    void* buffer_ = nullptr;
    u32 blockSize_ = 0;  // rounded up so that the link is aligned
    u32 blockCount_ = 0;
    Link* freeHead = nullptr;
    Link* usedHead = nullptr;
};
