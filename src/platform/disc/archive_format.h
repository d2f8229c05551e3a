// The layout of an archive: a header, one record for each entry, then the entries, each starting on a sector. Entries
// have numbers, not names, and may be archives themselves. Shared with the archive's writer.
#pragma once

#include <array>

#include "base/types.h"

namespace platform {

inline constexpr u32 kSectorSize = 2048;

constexpr u32 sectorsFor(u32 bytes) {
    return bytes / kSectorSize + (bytes % kSectorSize != 0);
}

struct ArchiveHeader {
    static constexpr std::array<char, 4> kMagic{'V', 'A', 'R', 'C'};

    std::array<char, 4> magic = kMagic;
    u32 entryCount = 0;
};
static_assert(sizeof(ArchiveHeader) == 8);

struct ArchiveRecord {
    u32 offset = 0;  // from the start of the archive
    u32 size = 0;
};
static_assert(sizeof(ArchiveRecord) == 8);

}  // namespace platform
