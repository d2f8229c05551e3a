// Lookups in a tagged package: a count, that many offsets, that many four-byte tags, then the entries. An entry has no
// stored length, so its view runs to the end of the package. Whatever is missing or lies outside answers an absent
// view.
#pragma once

#include <string_view>

#include "base/bytes.h"

// The number of entries; 0 when the offsets do not fit in the package.
u32 PackageCount(Bytes package);

// The entry that a word of the offset table points to. Word 0 is the count, so the first entry is word 1.
Bytes PackageWord(Bytes package, u32 word);

// The same, counting the entries from 0.
inline Bytes PackageEntry(Bytes package, u32 index) {
    return PackageWord(package, index + 1);
}

// Entries with the same tag are told apart by their occurrence, in directory order.
Bytes SearchData(Bytes package, std::string_view tag, u32 occurrence = 0);

// Counts the entries whose whole tag field is either of two tags.
Bytes SearchData2(Bytes package, std::string_view tagA, std::string_view tagB, u32 occurrence = 0);

// The named entry of the current room's camera package.
Bytes SearchCameraData(std::string_view name);
