#include "platform/gfx/raster/texture_cache.h"

#include <algorithm>
#include <cstring>

namespace platform::gfx {

namespace {

constexpr std::size_t kPageWords = std::size_t{1} << (kPageShift - kWordShift);

bool sameAxis(const TextureAxis& a, const TextureAxis& b) {
    return a.mask == b.mask && a.low == b.low && a.high == b.high;
}

// The copy holds a texel where its coordinate lands after wrapping, so every coordinate of the extent must land on
// itself.
bool wrapsOntoItself(const TextureAxis& axis) {
    for (int texel = axis.low; texel <= axis.high; ++texel) {
        if (std::clamp(texel & axis.mask, axis.low, axis.high) != texel) {
            return false;
        }
    }
    return true;
}

std::size_t pageCount(const PageSet& pages) {
    std::size_t count = 0;
    pages.forEach([&](int) { ++count; });
    return count;
}

bool holds(const std::vector<u32>& raw, const LocalMemory& memory, const PageSet& pages) {
    if (raw.size() != pageCount(pages) * kPageWords) {
        return false;
    }
    const u32* at = raw.data();
    bool same = true;
    pages.forEach([&](int page) {
        same = same && std::memcmp(at, memory.words() + page * kPageWords, kPageWords * sizeof(u32)) == 0;
        at += kPageWords;
    });
    return same;
}

void copyPages(std::vector<u32>& raw, const LocalMemory& memory, const PageSet& pages) {
    raw.clear();
    pages.forEach([&](int page) {
        const u32* words = memory.words() + page * kPageWords;
        raw.insert(raw.end(), words, words + kPageWords);
    });
}

}  // namespace

// A texture that the frame itself draws into is read from a snapshot, which changes with each batch.
bool TextureCache::worthCopying(const Texture& texture) {
    const Rect extent = texture.extent();
    return !texture.fromSnapshot && !extent.empty() && extent.area() <= kLargestArea && wrapsOntoItself(texture.u) &&
           wrapsOntoItself(texture.v);
}

const u32* TextureCache::decodedFor(const Texture& texture, const LocalMemory& memory, u64 changes,
                                    TexelDecoder decode) {
    if (!worthCopying(texture)) {
        return nullptr;
    }
    Entry& entry = entryFor(texture, memory, texture.surface.pages(texture.extent()), changes);
    entry.lastUse = ++uses_;
    if (++entry.uses < kUsesBeforeCopy || entry.lastUse - entry.firstUse < kUsesBeforeLasting) {
        return nullptr;
    }
    if (entry.texels.empty()) {
        entry.texels.resize(texture.extent().area());
        decode(texture, memory, entry.texels.data());
    }
    return entry.texels.data();
}

// The entry to reuse for new contents of this place: the least recently used of its own once it has its share of them,
// so that a place drawn anew in every frame neither crowds out the other textures nor is searched through at length.
TextureCache::Entry& TextureCache::placeFor(const Surface& surface) {
    Entry* oldest = nullptr;
    int versions = 0;
    for (Entry& entry : entries_) {
        if (entry.surface == surface) {
            ++versions;
            oldest = !oldest || entry.lastUse < oldest->lastUse ? &entry : oldest;
        }
    }
    if (versions >= kVersionsOfAPlace) {
        return *oldest;
    }
    return entries_.size() < kEntries ? entries_.emplace_back()
                                      : *std::ranges::min_element(entries_, {}, &Entry::lastUse);
}

// The entry whose pages hold what memory holds now, or a new one.
TextureCache::Entry& TextureCache::entryFor(const Texture& texture, const LocalMemory& memory, const PageSet& pages,
                                            u64 changes) {
    const bool indexed = gs::isIndexed(texture.surface.format);
    const auto same = [&](const Entry& entry) {
        return entry.surface == texture.surface && sameAxis(entry.u, texture.u) && sameAxis(entry.v, texture.v) &&
               (!indexed || entry.palette == *texture.palette);
    };
    for (Entry& entry : entries_) {
        if (same(entry) && entry.changes == changes) {
            return entry;
        }
    }
    for (Entry& entry : entries_) {
        if (same(entry) && holds(entry.raw, memory, pages)) {
            entry.changes = changes;
            return entry;
        }
    }
    Entry& entry = placeFor(texture.surface);
    entry.surface = texture.surface;
    entry.u = texture.u;
    entry.v = texture.v;
    entry.palette = indexed ? *texture.palette : Palette{};
    copyPages(entry.raw, memory, pages);
    entry.changes = changes;
    entry.uses = 0;
    entry.firstUse = uses_ + 1;
    entry.texels.clear();
    return entry;
}

}  // namespace platform::gfx
