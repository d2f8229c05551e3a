// `cSpuHeap` shares out sound RAM, first fit. It only keeps addresses; `Snd` sets the three heaps up.
#pragma once

#include <array>

#include "base/types.h"

class cSpuHeap {
public:
    void Init(u32 start, u32 size);
    // Carves the heap out of another. It is empty when that one has no room.
    void Init(cSpuHeap& parent, u32 size);
    void Release();

    // Answers 0 when there is no room or no record left.
    u32 Alloc(u32 size);
    // Ignores an address that it did not hand out.
    void Free(u32 address);

    u32 size() const { return size_; }
    u32 freeBytes() const;

private:
    struct Block {
        Block* prev = nullptr;
        Block* next = nullptr;
        u32 freeAfter = 0;
        u32 end = 0;
        u32 start = 0;  // 0 while the record is unused
        u32 size = 0;
    };

    Block* findRecord(u32 start);

    std::array<Block, 32> blocks_{};  // the first stands for the region's start
    u32 size_ = 0;
    u32 parentAddress_ = 0;
    cSpuHeap* parent_ = nullptr;
};

extern cSpuHeap SpuResidentHeap;
extern cSpuHeap SpuRoomHeap;
extern cSpuHeap SpuEnemyHeap;  // carved out of the room's
