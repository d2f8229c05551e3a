// The game's heaps: first-fit allocators over fixed regions of main memory. A failed allocation answers null and says
// nothing. Resetting a heap forgets its blocks without running destructors, so nothing in one may own host memory.
#pragma once

#include <new>
#include <utility>

#include "base/bytes.h"

// Objects are larger on the host than on the console, so every main-memory heap size is multiplied by this.
inline constexpr u32 kHeapScale = 4;

class cHeap {
public:
    static constexpr u32 kHeaderSize = 32;
    static constexpr u32 kDefaultAlignment = 16;

    constexpr cHeap() = default;
    cHeap(void* start, u32 size, u32 tag = 0) { init(start, size, tag); }
    // Blocks point back at their heap.
    cHeap(const cHeap&) = delete;
    cHeap& operator=(const cHeap&) = delete;

    // Takes over a 16-byte aligned region. Without one the heap is empty and refuses everything.
    void init(void* start, u32 size, u32 tag = 0);
    // Forgets every block.
    void reset();
    // Gives the region up.
    void clear();

    // `alignment` is a power of two. The memory is not cleared.
    void* alloc(std::size_t size, u32 alignment = kDefaultAlignment);
    // A block knows its heap. Answers the bytes given back; null is ignored.
    static u32 free(void* data);
    // Null when the block would have to grow.
    static void* shrink(void* data, std::size_t size);

    Bytes allocBytes(std::size_t size, u32 alignment = kDefaultAlignment) { return {alloc(size, alignment), size}; }

    template <typename T, typename... Args>
    T* create(Args&&... args) {
        void* memory = alloc(sizeof(T), alignmentFor<T>());
        return memory ? ::new (memory) T(std::forward<Args>(args)...) : nullptr;
    }

    // Empty on failure. Give it back with `free`.
    template <typename T>
    std::span<T> createArray(u32 count) {
        auto* first = static_cast<T*>(alloc(sizeof(T) * count, alignmentFor<T>()));
        const std::span<T> elements(first, first ? count : 0);
        for (T& element : elements) {
            ::new (&element) T();
        }
        return elements;
    }

    // Undoes `create`; null is ignored.
    template <typename T>
    static void destroy(T* object) {
        if (object) {
            object->~T();
            free(object);
        }
    }

    u32 size() const { return size_; }
    u32 tag() const { return tag_; }
    // Headers included.
    u32 usedBytes() const;
    // True while the blocks and their gaps tile the region exactly.
    bool isConsistent() const;

private:
    struct Header;

    template <typename T>
    static constexpr u32 alignmentFor() {
        return std::max<u32>(alignof(T), kDefaultAlignment);
    }

    void forgetBlocks();

    Header* base_ = nullptr;  // a block without data at the start of the region
    u32 size_ = 0;
    u32 tag_ = 0;
};

extern cHeap SystemHeap;  // the only one that survives a soft reset
extern cHeap SoundHeap;
extern cHeap SubScrHeap;
extern cHeap RoomHeap;

// Carved out of RoomHeap at room set-up, and empty between rooms.
extern cHeap EffectHeap;
extern cHeap ObjHeap;
extern cHeap ScrHeap;

extern cHeap* MemDefalutHeapPtr;

enum class HeapSetupMode { All, KeepSystem };

void HeapSetup(HeapSetupMode mode);

// Lays the regions out first if that has not happened yet.
void* _MemoryAlloc(std::size_t size, u32 alignment, cHeap& heap);
