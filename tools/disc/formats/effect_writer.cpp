/*
 * Packs textures, emitter lists and models into blocks whose tables find each item by its offset.
 * EffectBlockWriter keeps finished items by index and lays them out only in build, so they may be
 * added in any order. A table starts with zeroed slots, which are patched as the items land behind
 * them.
 */
#include "disc/formats/effect_writer.h"

#include "disc/formats/package_writer.h"

namespace disc {

namespace {

constexpr u32 kAlignment = 16;

void place(std::vector<Blob>& list, std::size_t index, Blob item) {
    // Skipped indexes become empty items, and a second item for the same index replaces the first.
    list.resize(std::max(list.size(), index + 1));
    list.at(index) = std::move(item);
}

// Answers its offset; 0 for an empty one.
u32 append(ByteWriter& out, const Blob& item) {
    out.align(kAlignment);
    return item.empty() ? 0 : out.putAll(item);
}

// The header, an offset from `base` for each item, and the items.
Blob writeTable(const auto& header, const std::vector<Blob>& items, u32 base = 0) {
    ByteWriter out;
    out.put(header);
    u32 slot = out.putZeros(static_cast<u32>(items.size() * sizeof(u32)));
    for (const Blob& item : items) {
        // An empty item leaves its slot at 0, whatever the base. With two items behind a four-byte
        // header, the slots lie at 4 and 8, and the first item starts at 16.
        if (const u32 offset = append(out, item)) {
            out.patch(slot, offset - base);
        }
        slot += sizeof(u32);
    }
    return out.take();
}

Blob writeIndexTable(const std::vector<Blob>& items) {
    return writeTable(static_cast<u32>(items.size()), items);
}

Blob writeList(const std::vector<Blob>& items, ChunkMagic magic = {}, u32 base = 0) {
    return writeTable(EffectListHeader{magic, static_cast<u32>(items.size())}, items, base);
}

Blob writeEst(const EmitterList& emitters) {
    ByteWriter out;
    out.put(EffectListHeader{kEstMagic, static_cast<u32>(emitters.size())});
    out.putAll(emitters);
    return out.take();
}

}  // namespace

EffectBlockWriter& EffectBlockWriter::texture(u8 index, Blob image) {
    place(textures_, index, std::move(image));
    return *this;
}

EffectBlockWriter& EffectBlockWriter::effect(eEffId id, const EmitterList& emitters) {
    place(effects_, id - 1, writeEst(emitters));
    return *this;
}

EffectBlockWriter& EffectBlockWriter::resource(u8 number, const EffectModel& content) {
    ByteWriter out;
    out.put(EMD_RESOURCE{});
    // The blank header already fills the front, so the parts land behind it. Braces evaluate in
    // order: model, textures, then motions.
    out.patch(0, EMD_RESOURCE{.model = append(out, content.model),
                              .textures = append(out, content.textures),
                              .subList = append(out, writeList(content.motions))});
    place(resources_, number, out.take());
    return *this;
}

Blob EffectBlockWriter::build() const {
    PackageWriter block;
    // Both chunks carry the same name, so only their order tells textures from effects.
    block.add("TBL", writeIndexTable(textures_)).add("TBL", writeIndexTable(effects_));
    if (!resources_.empty()) {
        block.add("EMD", writeList(resources_, kEmdMagic));
    }
    return block.build();
}

Blob writeAreaEffects(const std::vector<AreaEffect>& effects) {
    constexpr u32 kBase = sizeof(EffectListHeader);
    std::vector<Blob> entries;
    std::vector<Blob> records;
    for (const AreaEffect& effect : effects) {
        ByteWriter entry;
        entry.put(effect.entry);
        entries.push_back(entry.take());
        records.push_back(writeEst(effect.emitters));
    }
    ByteWriter out;
    out.put(SSD_HEADER{});
    // Offsets count from kBase bytes into the file here, and from kBase bytes into the list within
    // each list. Even a list without effects has its header, so append answers a real offset to
    // subtract from, not 0.
    out.patch(0, SSD_HEADER{.entryList = append(out, writeList(entries, {}, kBase)) - kBase,
                            .recordList = append(out, writeList(records, {}, kBase)) - kBase});
    return out.take();
}

Blob writeEffectAreas(const std::vector<EAR_AREA>& areas) {
    ByteWriter out;
    out.put(EAR_HEADER{static_cast<u32>(areas.size())});
    out.putAll(areas);
    return out.take();
}

}  // namespace disc
