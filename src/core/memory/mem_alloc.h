// Allocation in the style of the C library, for the sound test and the stream players.
#pragma once

#include "core/memory/heap.h"

inline void* MemAlloc(std::size_t size, u32 alignment = cHeap::kDefaultAlignment, cHeap& heap = *MemDefalutHeapPtr) {
    return _MemoryAlloc(size, alignment, heap);
}

// Null is ignored.
inline void MemFree(void* data) {
    cHeap::free(data);
}

// A block knows its heap, so the one given here is not needed.
inline void MemFree(void* data, cHeap&) {
    cHeap::free(data);
}
