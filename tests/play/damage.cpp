/*
 * Picks places in a file's bytes and spoils them, or turns one into a length to cut at. Both entry
 * points put a Vandal over the file, which descends through nested packages to a chunk, hops along
 * offsets inside it and settles on a place. Its draws all come from one seeded generator, so
 * adding or reordering a draw changes the damage that a seed stands for.
 */
#include "play/damage.h"

#include <bit>
#include <limits>
#include <map>
#include <random>

namespace {

constexpr std::size_t kWord = sizeof(u32);

// The entries of a tagged package by their tags, each ending where the next begins. Empty for anything else.
std::map<u32, std::vector<Bytes>> entriesOf(Bytes package) {
    const std::size_t count = package.read<u32>();
    // A package is a count, that many offsets, then as many tags, so both tables must fit before
    // the loop reads them.
    if (!package.hasArray(kWord, count, 2 * kWord)) {
        return {};
    }
    std::map<std::size_t, u32> tagsByOffset;
    for (std::size_t word = 1; word <= count; ++word) {
        const u32 offset = package.read<u32>(word * kWord);
        // With 3 entries the tables fill 28 bytes: an offset from 1 to 24 refuses the whole
        // package, while 0 marks an entry to drop below.
        if (offset > package.size() || (offset != 0 && offset <= 2 * count * kWord)) {
            return {};
        }
        tagsByOffset[offset] = package.read<u32>((count + word) * kWord);
    }
    tagsByOffset.erase(0);
    // An entry at the very end would have no bytes, and drawing a place in it would divide by
    // zero.
    tagsByOffset.erase(package.size());
    std::map<u32, std::vector<Bytes>> entries;
    std::size_t end = package.size();
    // Runs from the last offset to the first: in 80 bytes with offsets 32 and 48, it cuts 48 to
    // 80, then 32 to 48.
    for (auto entry = tagsByOffset.rbegin(); entry != tagsByOffset.rend(); end = entry++->first) {
        entries[entry->second].push_back(package.sub(entry->first, end - entry->first));
    }
    return entries;
}

class Vandal {
public:
    Vandal(Bytes file, u32 seed) : file_(file), random_(seed) {}

    // The limit must not be zero.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    // Every order of magnitude is as likely as any other.
    std::size_t smallish(std::size_t limit) {
        // For a limit of 100 the shift is 0 to 6, so the caps are 8, 16, 32, 64 and three times
        // 100.
        return below(std::min(limit, std::size_t{8} << below(std::bit_width(limit))));
    }

    // Every tag is as likely as any other, however few its bytes are.
    Bytes anyChunk(Bytes data) {
        const auto entries = entriesOf(data);
        if (entries.empty() || below(12) == 0) {
            return data;
        }
        const std::vector<Bytes>& alike = std::next(entries.begin(), below(entries.size()))->second;
        // An entry starts behind its package's tables and is therefore shorter, which ends the
        // recursion.
        return anyChunk(alike[below(2) == 0 ? smallish(alike.size()) : below(alike.size())]);
    }

    std::size_t placeIn(Bytes chunk) {
        for (std::size_t hops = below(3); hops > 0; --hops) {
            chunk = followOffset(chunk);
        }
        // The place counts from the start of the file, not of the chunk.
        return chunk.data() - file_.data() + (below(3) == 0 ? below(chunk.size()) : smallish(chunk.size()));
    }

    void spoil(std::size_t place) {
        using Float = std::numeric_limits<f32>;
        constexpr u16 kHalves[] = {0, 1, 0x100, 0x7fff, 0x8000, 0xffff};
        constexpr u32 kWords[] = {0, 1, 0x10000, 0x7fffffff, 0x80000000, 0xfffffff0, 0xffffffff};
        constexpr f32 kFloats[] = {Float::quiet_NaN(),
                                   Float::infinity(),
                                   Float::max(),
                                   Float::lowest(),
                                   Float::min(),
                                   9e6f,
                                   -9e6f,
                                   1e-20f,
                                   1e20f,
                                   -1};
        u8& byte = file_.data()[place];
        switch (below(7)) {
            case 0: byte ^= 1 << below(8); break;
            case 1: byte += below(2) == 0 ? 1 : -1; break;
            case 2: byte = static_cast<u8>(smallish(64)); break;
            case 3: overwrite(place, kHalves); break;
            case 4: overwrite(place, kWords); break;
            case 5: overwrite(place, kFloats); break;
            default: byte = static_cast<u8>(random_()); break;
        }
    }

private:
    // Takes an early word that could be an offset for one.
    Bytes followOffset(Bytes chunk) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const u32 offset = chunk.read<u32>(smallish(chunk.size()) / kWord * kWord);
            if (offset >= 4 * kWord && offset < chunk.size() && offset % kWord == 0) {
                return chunk.from(offset);
            }
        }
        // After 16 misses the hop leads nowhere and the chunk stays as it is.
        return chunk;
    }

    template <typename T, std::size_t N>
    void overwrite(std::size_t place, const T (&values)[N]) {
        // Rounds down to a multiple of the value's size: a u32 at place 7 goes to bytes 4 to 7.
        file_.write(place / sizeof(T) * sizeof(T), values[below(N)]);
    }

    Bytes file_;
    std::mt19937 random_;
};

}  // namespace

std::size_t lengthWhenCut(Bytes file, u32 seed) {
    Vandal vandal(file, seed);
    return vandal.placeIn(vandal.anyChunk(file));
}

void changeBytes(Bytes file, u32 seed) {
    Vandal vandal(file, seed);
    std::vector<std::size_t> places;
    for (std::size_t chunks = 1 + vandal.below(12); chunks > 0; --chunks) {
        const Bytes chunk = vandal.anyChunk(file);
        // With many changes one nearly always gets the whole chunk refused, which hides the others.
        const std::size_t changes = 1 + vandal.below(std::size_t{1} << vandal.below(5));
        std::generate_n(std::back_inserter(places), changes, [&] { return vandal.placeIn(chunk); });
    }
    // Spoiling waits until all places are drawn, since changed tables would lead the later draws
    // astray.
    for (const std::size_t place : places) {
        vandal.spoil(place);
    }
}
