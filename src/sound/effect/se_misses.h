// The record of the effect requests that fell on nothing: no bank in their block, or no sound at their number in the
// bank there. A disc whose banks hold what its rooms play leaves it empty. The sound manager writes it; tests read it.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "object/obj_id.h"
#include "sound/sound_ids.h"

struct cSeMisses {
    struct Miss {
        eSeBlk block = eSeBlk::None;
        s16 number = 0;
        eObjId owner = 0;         // the class of the object that asked, or 0
        bool bankLoaded = false;  // and only the number missing
        // False when an enemy asked in a block that holds another kind's bank: none was free for his own.
        bool ownBank = true;
        bool operator==(const Miss&) const = default;
    };

    // How many requests missed, and the first few different misses in the order they came.
    u32 count = 0;
    std::array<Miss, 16> first{};
    u32 kinds = 0;

    void note(const Miss& miss) {
        ++count;
        const auto seen = std::span(first).first(kinds);
        if (kinds < first.size() && std::ranges::find(seen, miss) == seen.end()) {
            first[kinds++] = miss;
        }
    }
    void reset() { *this = {}; }
};

extern cSeMisses SeMisses;

class cObj;

// The bank that serves an object's sounds in the enemies' blocks: its kind's, or its class's.
s32 enemyBankIdOf(const cObj& object);
