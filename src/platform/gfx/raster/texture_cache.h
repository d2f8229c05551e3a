// Plain copies of the textures that the renderer draws with again and again, so that a texel scattered anywhere in one
// is a single load instead of its way through the swizzle and the palette. The renderer owns the cache and asks it only
// between batches, while nothing draws.
#pragma once

#include <memory>
#include <vector>

#include "platform/gfx/raster/batch.h"

namespace platform::gfx {

class TextureCache {
public:
    // The texture's decoded copy, from memory as it is now, or null where none is worth making. `changes` is a count
    // that grows whenever the texture's pages are written. A copy stays valid until the next call.
    const u32* decodedFor(const Texture& texture, const LocalMemory& memory, u64 changes, TexelDecoder decode);

private:
    static constexpr std::size_t kEntries = 48;
    static constexpr int kLargestArea = 512 * 512;  // texels; a larger copy would not stay in the caches anyway

    struct Entry {
        Surface surface;
        TextureAxis u;
        TextureAxis v;
        std::shared_ptr<const Palette> palette;
        u64 changes = 0;
        u64 lastUse = 0;
        std::vector<u32> texels;  // empty until the texture is met a second time unchanged
    };

    static bool worthCopying(const Texture& texture);
    Entry& entryFor(const Texture& texture);

    std::vector<Entry> entries_;
    u64 uses_ = 0;
};

}  // namespace platform::gfx
