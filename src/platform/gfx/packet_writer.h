// Writes a packet front to back and fills in the counts of its tags:
//
//     gs::PacketWriter packet(memory);
//     packet.beginDirect();
//     packet.beginGif({.prim = gs::Prim{.shape = gs::Shape::Sprite}});
//     packet.set(gs::Rgbaq{color}, gs::Xyz3{left, top, z}, gs::Xyz2{right, bottom, z});
//     packet.endGif();
//     packet.endDirect();
//
// It never writes past its memory: what does not fit is dropped, and `overflowed` says so. Header-only.
#pragma once

#include <cstddef>
#include <span>

#include "platform/gfx/tags.h"

namespace gs {

class PacketWriter {
public:
    constexpr PacketWriter() = default;
    // Registers that exist per context go to `context`.
    constexpr explicit PacketWriter(std::span<Quad> memory, Context context = Context::First)
        : memory_(memory), context_(context) {}

    constexpr void put(const Quad& quad) { store(size_++, quad); }

    // Appends an address + data quadword for each register value.
    template <class... Registers>
    constexpr void set(const Registers&... values) {
        (put(write(values, context_)), ...);
    }
    constexpr void setBits(Reg reg, u64 value) { put(write(reg, value, context_)); }

    // Opens a GIF tag; `endGif` sets its loop count from what was written in between.
    constexpr void beginGif(const gif::Tag& tag = {}) {
        gifTag_ = tag;
        gifAt_ = size_++;
    }
    constexpr void endGif() {
        gifTag_.loops = countAfter(gifAt_) / (gifTag_.registerCount ? gifTag_.registerCount : 1);
        store(gifAt_, gifTag_.quad());
    }

    // A whole GIF packet that sets these registers.
    template <class... Registers>
    constexpr void putGif(const Registers&... values) {
        put(gif::Tag{.loops = sizeof...(values)}.quad());
        set(values...);
    }

    // Opens a DMA tag whose codes, `first` and a DIRECT, hand everything up to `endDirect` to the GIF.
    constexpr void beginDirect(dma::Id id = dma::Id::Cnt, vif::Code first = vif::kFlush) {
        dmaTag_ = {.id = id, .first = first};
        dmaAt_ = size_++;
    }
    constexpr void endDirect() {
        dmaTag_.quadwords = countAfter(dmaAt_);
        dmaTag_.second = dmaTag_.quadwords ? vif::direct(dmaTag_.quadwords) : vif::kNop;
        store(dmaAt_, dmaTag_.quad());
    }

    constexpr std::size_t size() const { return size_; }  // in quadwords, dropped ones included
    constexpr bool overflowed() const { return size_ > memory_.size(); }
    constexpr std::span<Quad> written() const { return overflowed() ? memory_ : memory_.first(size_); }

private:
    constexpr void store(std::size_t index, const Quad& quad) {
        if (index < memory_.size()) {
            memory_[index] = quad;
        }
    }
    constexpr Number countAfter(std::size_t index) const { return static_cast<Number>(size_ - index - 1); }

    std::span<Quad> memory_;
    Context context_ = Context::First;
    std::size_t size_ = 0;
    gif::Tag gifTag_;
    std::size_t gifAt_ = 0;
    dma::Tag dmaTag_;
    std::size_t dmaAt_ = 0;
};

}  // namespace gs
