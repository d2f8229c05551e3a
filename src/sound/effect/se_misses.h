// The records of the requests that fell on nothing: effects with no bank in their block or no sound at their number in
// the bank there, and music with no table or stream. A disc whose files hold what its rooms play leaves them empty.
// The sound manager writes them; tests read them.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "object/obj_id.h"
#include "sound/sound_ids.h"

// How many requests missed, and the first few different misses in the order they came.
template <typename MissRecord>
struct cMisses {
    using Miss = MissRecord;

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

struct cSeMiss {
    eSeBlk block = eSeBlk::None;
    s16 number = 0;
    eObjId owner = 0;         // the class of the object that asked, or 0
    bool bankLoaded = false;  // and only the number missing
    // False when an enemy asked in a block that holds another kind's bank: none was free for his own.
    bool ownBank = true;
    bool operator==(const cSeMiss&) const = default;
};

// A music or event part that was asked for while its table was not loaded, that its table does not hold, or whose
// stream its archive lacks.
struct cBgmMiss {
    s32 partition = -1;  // 128 music, 129 event sound, above them the streamed effects of a bank
    s32 number = 0;
    bool tableLoaded = false;  // and only the part or its stream missing
    bool operator==(const cBgmMiss&) const = default;
};

using cSeMisses = cMisses<cSeMiss>;
using cBgmMisses = cMisses<cBgmMiss>;

extern cSeMisses SeMisses;
extern cBgmMisses BgmMisses;

class cObj;

// The bank that serves an object's sounds in the enemies' blocks: its kind's, or its class's.
s32 enemyBankIdOf(const cObj& object);
