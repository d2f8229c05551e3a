// Walks a DMA source chain through the arena, one tag at a time, checking every address.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/faults.h"
#include "platform/gfx/tags.h"
#include "platform/kernel/arena.h"

namespace platform::gfx {

class DmaChain {
public:
    struct Link {
        std::array<u32, 2> codes{};
        std::span<const Quad> data;  // valid until the next call
    };

    DmaChain(BusAddress first, Faults& faults) : faults_(faults), place_{.tag = first} {}

    // Nothing once the chain has ended or has been abandoned.
    std::optional<Link> next();

private:
    // All that decides the rest of the walk, so meeting one again proves a cycle.
    struct Place {
        BusAddress tag = 0;
        std::array<BusAddress, 2> returns{};
        std::size_t depth = 0;

        bool operator==(const Place&) const = default;
    };

    std::span<const Quad> read(BusAddress address, std::size_t quadwords);
    void advance(const dma::Tag& tag);
    void watchForCycle();

    Faults& faults_;
    Place place_;
    bool ended_ = false;
    Place marker_;  // moves up at every power of two of `steps_`
    u64 steps_ = 0;
    std::vector<Quad> copy_;  // only under the sanitizer
};

}  // namespace platform::gfx
