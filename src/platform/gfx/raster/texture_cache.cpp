#include "platform/gfx/raster/texture_cache.h"

#include <algorithm>

namespace platform::gfx {

namespace {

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
    Entry& entry = entryFor(texture);
    entry.lastUse = ++uses_;
    // A texture that changes between each two uses, as a movie or a sprite that is sent with each drawing, would
    // cost more to copy than its drawing saves.
    if (entry.changes != changes) {
        entry.changes = changes;
        entry.texels.clear();
        return nullptr;
    }
    if (entry.texels.empty()) {
        entry.texels.resize(texture.extent().area());
        decode(texture, memory, entry.texels.data());
    }
    return entry.texels.data();
}

TextureCache::Entry& TextureCache::entryFor(const Texture& texture) {
    const auto same = [&](const Entry& entry) {
        return entry.surface == texture.surface && sameAxis(entry.u, texture.u) && sameAxis(entry.v, texture.v) &&
               (!gs::isIndexed(texture.surface.format) || entry.palette == texture.palette);
    };
    if (const auto found = std::ranges::find_if(entries_, same); found != entries_.end()) {
        return *found;
    }
    if (entries_.size() < kEntries) {
        entries_.emplace_back();
    }
    Entry& entry =
        entries_.size() < kEntries ? entries_.back() : *std::ranges::min_element(entries_, {}, &Entry::lastUse);
    entry = {.surface = texture.surface,
             .u = texture.u,
             .v = texture.v,
             .palette = gs::isIndexed(texture.surface.format) ? texture.palette : nullptr,
             .changes = ~u64{0}};
    return entry;
}

}  // namespace platform::gfx
