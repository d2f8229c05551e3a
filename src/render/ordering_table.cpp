/*
 * Keeps the frame's draw order as arrays of DMA tags, one array per layer and parity. OtReset
 * makes each slot lead to the next and each layer to the following one; linking then splices
 * packets in behind a slot, and OtKick sends the whole from the first backdrop slot. Packets must
 * be linked after the reset, which drops earlier links.
 */
#include "render/ordering_table.h"

#include "core/memory/heap.h"
#include "core/sys.h"
#include "platform/gfx/device.h"
#include "platform/gfx/tags.h"
#include "platform/kernel/arena.h"
#include "platform/kernel/log.h"
#include "render/camera/camera.h"

using platform::busAddress;

OT_WORK Ot_work;

namespace {

// Indexed by layer. The count is also the highest priority with a slot of its own.
constexpr std::array<u32, kOtLayerCount> kSlotCounts = {2, 16, 1024, 6, 13, 1024, 9, 2, 3, 2};
constexpr u32 kSlotAlignment = 128;
constexpr f32 kPrioritiesPerUnit = 10;

OT_TABLE& currentTable(OT_WORK& work, eOtType layer) {
    return work.tables[base::toNumber(layer)][Sys.parity()];
}

}  // namespace

void OtCreate(OT_TABLE& table, u32 slotCount) {
    // The end tag lies behind the slots, where DMA reaches it too.
    auto* tags = static_cast<Quad*>(_MemoryAlloc((slotCount + 1) * sizeof(Quad), kSlotAlignment, SystemHeap));
    if (!tags) {
        platform::panic("no memory for the ordering tables");
    }
    table = {.slots = {tags, slotCount}, .end = tags + slotCount};
    OtRelink(table);
}

// The last slot leads to the end tag, which closes the chain again, so OtSetEnd must come
// afterwards.
void OtRelink(OT_TABLE& table) {
    u32 successor = busAddress(table.slots.data());
    for (Quad& slot : table.slots) {
        successor += sizeof(Quad);
        slot = dma::next(successor);
    }
    *table.end = dma::end();
}

void OtSetEnd(OT_TABLE& table, const OT_TABLE& following) {
    *table.end = dma::next(busAddress(following.slots.data()));
}

void OtAddPacket(OT_TABLE& table, u32 priority, Quad* head, Quad* tail) {
    const auto count = static_cast<u32>(table.slots.size());
    // With 16 slots, priority 16 or more takes slot 0 and is drawn first; 1 and 0 share slot 15.
    Quad& slot = table.slots[count - std::clamp(priority, 1u, count)];
    // The tail must take over the slot's old target before the slot is overwritten, or the packets
    // linked earlier are lost.
    dma::relink(*tail, dma::Tag::from(slot).address);
    slot = dma::next(busAddress(head));
}

void OtInit(OT_WORK& work) {
    for (u32 layer = 0; layer < kOtLayerCount; ++layer) {
        for (OT_TABLE& table : work.tables[layer]) {
            OtCreate(table, kSlotCounts[layer]);
        }
    }
    work.depthShift = 0;
}

void OtReset(OT_WORK& work) {
    // Outside PAL the chain closes after Debug; the Pal tables are still emptied but not reached.
    const u32 last = base::toNumber(Sys.videoMode == VideoMode::Pal ? eOtType::Pal : eOtType::Debug);
    for (u32 layer = 0; layer < kOtLayerCount; ++layer) {
        OT_TABLE& table = currentTable(work, eOtType{layer});
        OtRelink(table);
        if (layer < last) {
            OtSetEnd(table, currentTable(work, eOtType{layer + 1}));
        }
    }
    // Has to follow the loop, which sets the same end tag. Layers 1 to 3 still accept packets but
    // are not sent.
    if (Sys.gameFlags.has(GameFlag::SkipSceneLayers)) {
        OtSetEnd(currentTable(work, eOtType::Backdrop), currentTable(work, eOtType::Screen));
    }
}

void OtKick(OT_WORK& work) {
    platform::gfx::sendVif1Chain(busAddress(currentTable(work, eOtType::Backdrop).slots.data()));
}

bool OtLinkPacketTail(OT_WORK& work, eOtType layer, u32 priority, Quad* head, Quad* tail) {
    // The range check comes first because Auto would index past the tables.
    if (base::toNumber(layer) >= kOtLayerCount || currentTable(work, layer).slots.empty()) {
        return false;
    }
    OtAddPacket(currentTable(work, layer), priority, head, tail ? tail : head);
    return true;
}

u32 OtGetDepthPrio(const OT_WORK& work, const cVec& point) {
    const f32 depth = (point * pCamWork->screenMatrix).w;
    // A depth of 25.5 gives 255, or 127 with a shift of 1. Negative depths become 0 before the
    // cast, which would otherwise make them huge.
    return static_cast<u32>(std::max(base::toInt(depth * kPrioritiesPerUnit), 0)) >> work.depthShift;
}
