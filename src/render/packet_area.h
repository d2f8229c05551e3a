// Memory for packets that live for one frame. There is an area for each frame parity, and nothing is ever freed: the
// frame loop starts an area afresh two frames later. When it is full, whatever asked is simply not drawn.
#pragma once

#include <new>
#include <span>

#include "platform/gfx/bit_fields.h"

inline constexpr std::size_t kPacketAreaSize = 0x60000;

void GpPacketInit();
// Right after the frame counter has advanced.
void GpPacketFlip();

// `bytes` is a multiple of 16. Null when there is no room.
void* GpPacketAlloc(std::size_t bytes);

// Empty when there is no room.
inline std::span<Quad> GpPacketAllocQuads(std::size_t count) {
    auto* first = static_cast<Quad*>(GpPacketAlloc(count * sizeof(Quad)));
    return {first, first ? count : 0};
}

// A packet that is laid out as a struct of quadwords, with `extraQuads` more behind it.
template <typename Packet>
Packet* GpPacketNew(std::size_t extraQuads = 0) {
    static_assert(sizeof(Packet) % sizeof(Quad) == 0);
    void* memory = GpPacketAlloc(sizeof(Packet) + extraQuads * sizeof(Quad));
    return memory ? ::new (memory) Packet : nullptr;
}
