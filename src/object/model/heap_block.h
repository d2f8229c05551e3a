// A heap block for an owner that may outlive the heap: once the heap has been reset, the block simply reads as gone.
#pragma once

#include "core/memory/heap.h"
#include "core/memory/lifetime.h"

class HeapBlock {
public:
    // Frees what it held before. A null heap is the default one.
    void* alloc(cHeap* heap, std::size_t size, u32 alignment) {
        free();
        data_ = _MemoryAlloc(size, alignment, heap ? *heap : *MemDefalutHeapPtr);
        life_ = data_ ? Lifetime::begin(data_) : Lifetime();
        return data_;
    }

    void free() {
        cHeap::free(get());
        life_.end();
    }

    void* get() const { return life_.alive() ? data_ : nullptr; }
    Lifetime lifetime() const { return life_; }

private:
    void* data_ = nullptr;
    Lifetime life_;
};
