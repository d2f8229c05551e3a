// The lists that describe a row of equal hanging chains, such as the tails of a coat, to the pendulum solver. The
// model has the chains' parts one chain after another, each from its top down.
#pragma once

#include <array>

#include "object/physics/pendulum.h"

// Room for the nodes of any skinned model.
using PenNodes = std::array<PEN_INFO, 48>;

class ChainLists {
public:
    static constexpr u32 kMaxEntries = 40;

    constexpr ChainLists(u8 first, u8 chains, u8 links) : firstPart(first), chainCount(chains), chainLength(links) {
        constexpr f32 kLimitDegrees[] = {10, 30, 50};
        for (u8 entry = 0; entry < count(); ++entry) {
            const u8 part = first + entry;
            const u8 link = entry % links;
            parts_[entry] = part;
            neighbours_[entry] = entry + links < count() ? part + links : kNoPenPart;
            parents_[entry] = link > 0 ? part - 1 : kNoPenPart;
            children_[entry] = link + 1 < links ? part + 1 : kNoPenPart;
            angleLimits_[entry] = base::radians(kLimitDegrees[std::min<u8>(link, 2)]);
            windPhases_[entry] = 0.7f * static_cast<f32>(entry / links) - 0.5f * link;
            windWeights_[entry] = static_cast<f32>(link + 1) / links;
        }
    }

    constexpr u32 count() const { return chainCount * chainLength; }

    // A chain set with the usual coefficients that points into these lists. With `tied`, springs join each chain to
    // the next.
    CLOTH_INFO describe(bool tied) const {
        const auto used = [&](const auto& list) { return std::span(list).first(count()); };
        return {
            .parts = used(parts_),
            .springA = tied ? used(neighbours_) : std::span<const u8>(),
            .parents = used(parents_),
            .children = used(children_),
            .angleLimits = used(angleLimits_),
            .windPhases = used(windPhases_),
            .windWeights = used(windWeights_),
            .gravity = 0.015f,
            .damping = 0.8f,
            .iterations = 1,
            .stiffness = 0.8f,
            .flags = PenFlag::NoFloor,
            .phaseJitter = base::radians(60),
        };
    }

    u8 firstPart;
    u8 chainCount;
    u8 chainLength;

private:
    std::array<u8, kMaxEntries> parts_{}, neighbours_{}, parents_{}, children_{};
    std::array<f32, kMaxEntries> angleLimits_{}, windPhases_{}, windWeights_{};
};
