/*
 * Finds entries in a package that opens with a count, then that many offsets, then that many
 * four-byte tags. A search walks the tags and answers the entry with the same index, or empty
 * bytes when nothing matches.
 */
#include "core/package.h"

#include "core/sys.h"
#include "platform/kernel/log.h"

namespace {

constexpr std::size_t kFieldSize = 4;

template <typename Matches>
Bytes searchTags(Bytes package, u32 occurrence, Matches matches) {
    const std::size_t count = PackageCount(package);
    for (u32 index = 0; index < count; ++index) {
        // With a count of 3, the tag of index 1 is word 5, at byte 20.
        const Bytes field = package.sub((1 + count + index) * kFieldSize, kFieldSize);
        // The countdown runs only after a match, so occurrence 1 means the second matching tag.
        if (field && matches(field) && occurrence-- == 0) {
            return PackageEntry(package, index);
        }
    }
    return {};
}

u32 tagWord(std::string_view tag) {
    // Starting from zero pads a tag of fewer than four characters with zero bytes.
    u32 word = 0;
    tag.copy(reinterpret_cast<char*>(&word), kFieldSize);
    return word;
}

}  // namespace

u32 PackageCount(Bytes package) {
    const u32 count = package.read<u32>();
    // This checks the offsets only; `searchTags` tests each tag field as it reads it.
    if (count != 0 && !package.hasArray(kFieldSize, count, kFieldSize)) {
        platform::logBadData(package, "package directory");
        return 0;
    }
    return count;
}

Bytes PackageWord(Bytes package, u32 word) {
    // Words count from 1, since word 0 is the count itself.
    if (word == 0 || word > PackageCount(package)) {
        return {};
    }
    const u32 offset = package.read<u32>(word * kFieldSize);
    if (offset > package.size()) {
        platform::logBadData(package, "package directory");
    }
    return offset == 0 ? Bytes() : package.from(offset);
}

Bytes SearchData(Bytes package, std::string_view tag, u32 occurrence) {
    return searchTags(package, occurrence, [&](Bytes field) { return field.text(0) == tag; });
}

Bytes SearchData2(Bytes package, std::string_view tagA, std::string_view tagB, u32 occurrence) {
    return searchTags(package, occurrence, [a = tagWord(tagA), b = tagWord(tagB)](Bytes field) {
        return field.read<u32>() == a || field.read<u32>() == b;
    });
}

Bytes SearchCameraData(std::string_view name) {
    return SearchData(SearchData(Sys.roomPackage, "CMP"), name);
}
