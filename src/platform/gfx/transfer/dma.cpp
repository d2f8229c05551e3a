/*
 * Each call of next() reads the tag at the current place, moves the place on, and then reads the
 * data that belongs to the tag just left. Moves that do not end the chain go through a cycle
 * check, since a chain linked back to itself would otherwise be walked for ever. A bad address, an
 * unknown tag or a cycle abandons the walk through the shared faults, and later calls then answer
 * nothing.
 */
#include "platform/gfx/transfer/dma.h"

#include <utility>

#include "platform/kernel/sanitizer.h"

namespace platform::gfx {

namespace {

// Transfers round their sizes up and come a frame late, so they may touch memory that is free. Volatile keeps the loop
// from becoming a library call, which the sanitizer would check.
[[maybe_unused]] PLATFORM_UNCHECKED_MEMORY void copyUnchecked(const volatile Quad* from, Quad* to, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        to[i].low = from[i].low;
        to[i].high = from[i].high;
    }
}

}  // namespace

std::optional<DmaChain::Link> DmaChain::next() {
    if (ended_ || faults_.abandoned()) {
        return std::nullopt;
    }
    const BusAddress address = place_.tag;
    const std::span<const Quad> tagMemory = read(address, 1);
    if (tagMemory.empty()) {
        return std::nullopt;
    }
    // Decoded to a value before the second read, which in a sanitizer build overwrites the same
    // copy_.
    const dma::Tag tag = dma::Tag::from(tagMemory.front());
    advance(tag);
    const auto data = read(tag.id == dma::Id::Ref ? tag.address : address + sizeof(Quad), tag.quadwords);
    // An empty span is normal for a tag without data, so only the fault state tells that a read or
    // the move failed.
    if (faults_.abandoned()) {
        return std::nullopt;
    }
    return Link{{tag.first, tag.second}, data};
}

std::span<const Quad> DmaChain::read(BusAddress address, std::size_t quadwords) {
    if (quadwords == 0) {
        return {};
    }
    const std::span<const Quad> memory = Bytes(arenaMemory, kArenaSize).array<Quad>(address, quadwords);
    if (memory.empty()) {
        faults_.abandon("a DMA chain reads at the bad address 0x%08x", address);
        return {};
    }
    if constexpr (kSanitizerBuild) {
        copy_.resize(quadwords);
        copyUnchecked(memory.data(), copy_.data(), quadwords);
        return copy_;
    }
    return memory;
}

void DmaChain::advance(const dma::Tag& tag) {
    // A tag at 0x1000 with 3 quadwords is followed by the next at 0x1000 + 4 * 16 = 0x1040.
    const auto afterData = static_cast<BusAddress>(place_.tag + (1 + tag.quadwords) * sizeof(Quad));
    switch (tag.id) {
        case dma::Id::Cnt: place_.tag = afterData; break;
        case dma::Id::Next: place_.tag = tag.address; break;
        case dma::Id::Ref: place_.tag += sizeof(Quad); break;
        case dma::Id::Call:
            if (place_.depth == place_.returns.size()) {
                return faults_.abandon("a DMA chain calls too deep at 0x%08x", place_.tag);
            }
            place_.returns[place_.depth++] = afterData;
            place_.tag = tag.address;
            break;
        case dma::Id::Ret:
            if (place_.depth > 0) {
                // The popped slot goes back to 0, because Place compares all of `returns` and a
                // stale address would hide a repeated place.
                place_.tag = std::exchange(place_.returns[--place_.depth], 0);
                break;
            }
            [[fallthrough]];
        // This tag's own data is still handed out; the call after it finds ended_ set.
        case dma::Id::End: ended_ = true; return;
        default: return faults_.abandon("unknown DMA tag at 0x%08x", place_.tag);
    }
    watchForCycle();
}

// Compares each place with one marker instead of storing them all. A loop over three tags sets the
// marker at the fourth call and meets it again at the seventh. The growing gaps between markers
// make room for a loop of any length.
void DmaChain::watchForCycle() {
    if (steps_ > 0 && place_ == marker_) {
        return faults_.abandon("a DMA chain never ends");
    }
    ++steps_;
    if ((steps_ & (steps_ - 1)) == 0) {  // a power of two, without a call for the bit count in this build
        marker_ = place_;
    }
}

}  // namespace platform::gfx
