// Plain copies of the textures that the renderer draws with again and again, so that a texel scattered anywhere in one
// is a single load instead of its way through the swizzle and the palette. A copy is found again by what the texture
// holds, so a place that several meshes share in turn keeps a copy for each. The renderer owns the cache and asks it
// only between batches, while nothing draws.
#pragma once

#include <vector>

#include "platform/gfx/raster/batch.h"

namespace platform::gfx {

class TextureCache {
public:
    // The texture's decoded copy, from memory as it is now, or null where none is worth making. `changes` is a count
    // that grows whenever the texture's pages are written. A copy stays valid until the next call.
    const u32* decodedFor(const Texture& texture, const LocalMemory& memory, u64 changes, TexelDecoder decode);

private:
    static constexpr std::size_t kEntries = 96;
    static constexpr int kVersionsOfAPlace = 8;     // entries that hold different contents of one place
    static constexpr int kLargestArea = 256 * 256;  // texels; a larger copy would not stay in the caches anyway
    // Uses of a texture before it is copied. One that is used only once or twice, as a movie's picture or that of the
    // frame before, would cost more to copy than its drawing saves.
    static constexpr int kUsesBeforeCopy = 3;
    // Nor is one copied before the cache has served this many uses, of any texture, since it was met: a picture drawn
    // anew in each frame, which a few batches then read, changes before its copy would pay.
    static constexpr u64 kUsesBeforeLasting = 16;

    struct Entry {
        Surface surface;
        TextureAxis u;
        TextureAxis v;
        Palette palette{};     // of an indexed format
        std::vector<u32> raw;  // the words of the texture's pages
        u64 changes = 0;       // the count when `raw` was last found in memory
        int uses = 0;
        u64 firstUse = 0;  // of all the cache's uses, the one that met what `raw` holds
        u64 lastUse = 0;
        std::vector<u32> texels;  // empty until the texture has been used kUsesBeforeCopy times
    };

    static bool worthCopying(const Texture& texture);
    Entry& entryFor(const Texture& texture, const LocalMemory& memory, const PageSet& pages, u64 changes);
    Entry& placeFor(const Surface& surface);

    std::vector<Entry> entries_;
    u64 uses_ = 0;
};

}  // namespace platform::gfx
