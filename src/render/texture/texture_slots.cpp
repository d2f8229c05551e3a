/*
 * Gives bundles a lasting place in local memory and sends them there at once. Loading first looks
 * for a slot that holds the image, then checks the room, fills slots with the final TEX0 values,
 * rewrites the bundle's own records into upload chains and sends them. The cursors in
 * `vram.permanent` move only after a load succeeds, so a refused bundle takes no room. Slots point
 * into the bundle, which must therefore stay in memory.
 */
#include "render/texture/texture_slots.h"

#include "platform/gfx/device.h"
#include "platform/kernel/arena.h"

using platform::busAddress;

std::array<TextureSlot, kTextureSlotCount> TextureSlots;

namespace {

// Closes every upload chain.
struct UploadTail {
    Quad head = dma::end(2, vif::kNop, vif::direct(2));
    Quad tag = gif::Tag{.loops = 1}.quad();
    Quad flush = gs::write(gs::TexFlush{});
};

u32 tailAddress() {
    // All chains share this one tail, reserved on the first call.
    static const u32 address = busAddress(&platform::reserveObject<UploadTail>());
    return address;
}

bool fits(const TextureBundle& bundle, u32 firstSlot, u32 block, u32 clutSlot) {
    const BundleHeader& header = bundle.header();
    // An offset past the entry count would fill a slot that the cursor later hands to another
    // bundle.
    const auto hasSlot = [&](const BundleEntry& entry) { return entry.slotOffset < header.entryCount(); };
    return firstSlot + header.entryCount() <= kTextureSlotCount && std::ranges::all_of(bundle.entries(), hasSlot) &&
           block + header.blockCount() <= gs::kBlockCount &&
           VramClutBlock(clutSlot + header.clutCount) <= vram::kClutsEnd;
}

void fillSlot(TextureSlot& slot, const TextureBundle& bundle, const BundleEntry& entry, u32 block, u32 clutSlot) {
    constexpr u32 kLoadClutIfChanged = 4;
    auto tex0 = gs::decode<gs::Tex0>(entry.tex0);
    slot.inUse = true;
    slot.hasChains = true;
    if (entry.clutCount != 0) {
        const bool indexed = tex0.format == gs::Format::T8 || tex0.format == gs::Format::T4;
        slot.clutCount = indexed ? static_cast<u8>(entry.clutCount) : 0;
    }
    // The stored table number counts from the bundle's first: with `clutSlot` 3 and a stored 2
    // this is slot 5, at block 7168 + 4 * 5 = 7188. It must be read before `clutBlock` is
    // overwritten below.
    slot.clutSlot = static_cast<u8>(clutSlot + tex0.clutBlock);
    slot.width = static_cast<u16>(1 << tex0.widthLog2);
    slot.height = static_cast<u16>(1 << tex0.heightLog2);
    slot.textureChain = bundle.textureRecords().data();
    slot.clutChain = bundle.clutRecords().empty() ? nullptr : bundle.clutRecords().data();
    slot.imageSlots = static_cast<u16>(bundle.entries().size());
    slot.blockCount = static_cast<u16>(bundle.header().blockCount());

    tex0.block += block;
    tex0.clutBlock = VramClutBlock(slot.clutSlot);
    tex0.clutLoad = kLoadClutIfChanged;
    tex0.useAlpha = true;
    slot.tex0 = gs::bits(tex0);
    slot.secondRegister = entry.secondRegister;
}

// Sends each block to the place that `placeOf` gives for its stored one, and ends the chain in the spare record.
template <typename PlaceOf>
void makeChain(const TextureBundle& bundle, std::span<Quad> records, PlaceOf placeOf) {
    for (const Quad& record : records) {
        Quad& destination = bundle.blockOf(record).destination;
        auto buffer = gs::decode<gs::BitBltBuf>(destination.low);
        buffer.block = placeOf(static_cast<u32>(buffer.block));
        destination = gs::write(buffer);
    }
    if (!records.empty()) {
        records.data()[records.size()] = dma::next(tailAddress());
    }
}

}  // namespace

s32 VramLoadTexture(cVram& vram, Bytes image) {
    if (!image) {
        return -1;
    }
    if (const s32 known = VramFindSlot(image); known >= 0) {
        return known;
    }
    cVram::Permanent& cursors = vram.permanent;
    const u32 first = cursors.nextSlot;
    if (!VramLoadBundle(first, image, cursors.nextBlock, cursors.nextClutSlot)) {
        return -1;
    }
    // Each slot filled for the bundle points at the same two chains, so sending one slot uploads
    // all its images.
    VramSendSlot(TextureSlots[first]);

    const auto header = image.read<BundleHeader>();
    ++cursors.imageCount;
    cursors.nextSlot += header.entryCount();
    cursors.nextClutSlot += header.clutCount;
    cursors.nextBlock += header.blockCount();
    return static_cast<s32>(first);
}

s32 VramFindSlot(Bytes image) {
    if (!image) {
        return 0;
    }
    const auto found = std::ranges::find(TextureSlots, image, &TextureSlot::image);
    return found != TextureSlots.end() ? static_cast<s32>(found - TextureSlots.begin()) : -1;
}

bool VramLoadBundle(u32 firstSlot, Bytes image, u32 block, u32 clutSlot) {
    const auto bundle = TextureBundle::bind(image);
    // Both checks come before the first write, so a refusal leaves the slots as they were.
    if (!bundle || !fits(*bundle, firstSlot, block, clutSlot)) {
        return false;
    }
    for (const BundleEntry& entry : bundle->entries()) {
        TextureSlot& slot = TextureSlots[firstSlot + entry.slotOffset];
        fillSlot(slot, *bundle, entry, block, clutSlot);
        slot.image = image;
    }
    // The records are changed in place, so this may happen once only: a stored block 64 becomes
    // 9728 + 64 = 9792, and a second pass would add the base again. A bundle already relocated
    // keeps the destinations it has.
    if (!bundle->header().isRelocated()) {
        bundle->relocate();
        makeChain(*bundle, bundle->textureRecords(), [&](u32 stored) { return stored + block; });
        makeChain(*bundle, bundle->clutRecords(), [&](u32 stored) { return VramClutBlock(clutSlot + stored); });
    }
    return true;
}

void VramSendSlot(const TextureSlot& slot) {
    if (!slot.hasChains) {
        return;
    }
    for (const Quad* chain : {slot.textureChain, slot.clutChain}) {
        if (chain) {
            platform::gfx::sendGifChain(busAddress(chain));
        }
    }
}
