/*
 * Arranges a room object's blobs as package words: the model and textures first, then the numbered
 * blocks, then the exchange block, whose word depends on the highest one used.
 */
#include "disc/formats/object_pack_writer.h"

#include <algorithm>

namespace disc {

Blob writeObjectPack(const ObjectPack& pack) {
    constexpr u32 kFirstFreeWord = 3;
    PackageWriter out;
    out.set(1, "MD", pack.model);
    out.set(2, pack.textureTag, pack.textures);
    u32 next = kFirstFreeWord;
    std::vector<std::pair<u32, Blob>> words = pack.words;
    std::ranges::sort(words, {}, &std::pair<u32, Blob>::first);
    for (const auto& [word, data] : words) {
        out.set(word, pack.wordTag, data);
        // Blocks at words 3 and 6 put the exchange block at 7; 4 and 5 stay absent.
        next = std::max(next, word + 1);
    }
    if (!pack.exchange.empty()) {
        out.set(next, "TXE", pack.exchange);
    }
    return out.build();
}

}  // namespace disc
