/*
 * Checks loaded effect chunks once and hands out views that point into them, so a chunk has to
 * stay in memory as long as its view. Binding works downwards: the offset table first, then the
 * records behind its offsets, then the floats in those records. The helpers report damage as
 * `std::nullopt`, and the binder of the chunk turns that into a log line and an empty view. Later
 * lookups go through the same tables and give empty bytes for an index that has no entry.
 */
#include "effect/data/effect_data.h"

#include "core/package.h"
#include "effect/data/class_params.h"
#include "platform/kernel/log.h"

namespace {

constexpr u32 kListStart = sizeof(EffectListHeader);

struct FloatRun {
    // In bytes, while `count` is in floats.
    std::size_t offset;
    std::size_t count;
};

// The floats that a record holds in all its modes. Integers and gaps end a run, since their bits
// may look like a broken float. A change to the fields of `EST_EMITTER` means counting again: the
// run of 22 is six `FileVec` and four single floats.
constexpr FloatRun kFloatRuns[] = {
    {.offset = offsetof(EST_EMITTER, quadSize), .count = 1},
    {.offset = offsetof(EST_EMITTER, pivotX), .count = 6},
    {.offset = offsetof(EST_EMITTER, rotation), .count = 6},
    {.offset = offsetof(EST_EMITTER, rotationRandom), .count = 22},
    {.offset = offsetof(EST_EMITTER, colorRandom), .count = 1},
    {.offset = offsetof(EST_EMITTER, depthBias), .count = 1 + kClassFloatCount},
    {.offset = offsetof(EST_EMITTER, emitterRotation), .count = 41},
    {.offset = offsetof(EST_EMITTER, haloSize), .count = 1},
    {.offset = offsetof(EST_EMITTER, orbitAmplitude), .count = 3},
    {.offset = offsetof(EST_EMITTER, orbitSpeed), .count = 1},
};

bool isPlausible(const EST_EMITTER& record) {
    // The 752 bytes seen as 188 floats. Integer fields turn up in there as meaningless values, so
    // only the runs may be tested.
    const auto floats = std::bit_cast<std::array<f32, sizeof record / sizeof(f32)>>(record);
    const auto runIsPlausible = [&](const FloatRun& run) {
        return std::ranges::all_of(std::span(floats).subspan(run.offset / sizeof(f32), run.count), IsPlausible);
    };
    // How many floats the overlays hold in this record's modes.
    const std::size_t scale = record.hasScaleKeys() ? 8 : record.scaleMode == ScaleMode::Growth ? 6 : 4;
    // Four alpha keys of 2 floats and four colour keys of 4 make 24; a fade is two groups of 4.
    const std::size_t color = record.colorMode == ColorMode::Keys ? 24 : 8;
    // For the other kinds the run is empty and passes.
    const std::size_t kind = record.emitterKind == EmitterKind::RotatingRing ? 5
                             : record.emitterKind == EmitterKind::RingSpawn  ? 2
                                                                             : 0;
    return std::ranges::all_of(kFloatRuns, runIsPlausible) &&
           runIsPlausible({offsetof(EST_EMITTER, scaleCurve), scale}) &&
           runIsPlausible({offsetof(EST_EMITTER, colorData), color}) &&
           runIsPlausible({offsetof(EST_EMITTER, kindParams), kind});
}

// A record without the magic is no damage to its block: each request for it is refused.
bool holdsSoundEffects(const OffsetTable& table) {
    for (u32 i = 0; i < table.size(); ++i) {
        const EstData effect(table[i]);
        const auto header = table[i].tryRead<EffectListHeader>();
        // Without the magic `emitters()` is empty, so this is false for a record with a count of
        // 3; the `hasMagic()` test below keeps such a record from failing the table.
        const bool whole = header && effect.emitters().size() == header->count;
        if (effect.hasMagic() && !(whole && std::ranges::all_of(effect.emitters(), isPlausible))) {
            return false;
        }
    }
    return true;
}

// A block may lack either "TBL".
std::optional<OffsetTable> bindIndexTable(Bytes chunk) {
    // The count comes first, the offsets follow it and are relative to the chunk. A chunk that is
    // absent gives an empty table, not `std::nullopt`, which tells it from a corrupt one.
    return chunk ? OffsetTable::bind(chunk, chunk.read<u32>(), sizeof(u32)) : OffsetTable();
}

// The list's own magic is not looked at here.
std::optional<OffsetTable> bindList(Bytes list, u32 base = 0) {
    const auto header = list.tryRead<EffectListHeader>();
    return header ? OffsetTable::bind(list, header->count, kListStart, base) : std::nullopt;
}

std::optional<EffectResource> bindResource(Bytes entry) {
    const auto record = entry.tryRead<EMD_RESOURCE>();
    if (!record) {
        return std::nullopt;
    }
    const auto subList = record->subList != 0 ? bindList(entry.from(record->subList)) : OffsetTable();
    if (!subList) {
        return std::nullopt;
    }
    // An offset of 0 must not reach `from`, which would take the entry itself for the part.
    const auto part = [&](u32 offset) { return offset != 0 ? entry.from(offset) : Bytes(); };
    return EffectResource{part(record->model), part(record->textures), *subList};
}

bool isPlausibleArea(const EAR_AREA& record) {
    const cArea& area = record.area;
    // `FileVec` only lends its test to three floats that form no vector.
    return FileVec{area.bottom, area.height, area.radius}.isPlausible() &&
           std::ranges::all_of(area.corners, [](cArea::Corner c) { return IsPlausible(c.x) && IsPlausible(c.z); });
}

template <typename View>
View reject(Bytes data, std::string_view what) {
    platform::logBadData(data, what);
    return {};
}

}  // namespace

std::optional<OffsetTable> OffsetTable::bind(Bytes data, u32 count, u32 first, u32 base) {
    OffsetTable table;
    table.base_ = data.from(base);
    table.offsets_ = data.array<const u32>(first, count);
    const auto leadsOutside = [&](u32 offset) { return offset >= table.base_.size(); };
    // A count that does not fit shows as a table of another size. Only the start of an entry is
    // tested: with 256 bytes behind the base, offset 255 passes and 256 fails. Whoever reads an
    // entry has to test its length.
    if (table.size() != count || std::ranges::any_of(table.offsets_, leadsOutside)) {
        return std::nullopt;
    }
    return table;
}

Bytes OffsetTable::operator[](u32 index) const {
    return index < size() && offsets_[index] != 0 ? base_.from(offsets_[index]) : Bytes();
}

std::span<const EST_EMITTER> EstData::emitters() const {
    return hasMagic() ? data_.array<const EST_EMITTER>(kListStart, data_.read<EffectListHeader>().count)
                      : std::span<const EST_EMITTER>();
}

ResourceList ResourceList::bind(Bytes chunk) {
    if (!chunk) {
        return {};
    }
    const auto entries = chunk.read<ChunkMagic>() == kEmdMagic ? bindList(chunk) : std::nullopt;
    bool sound = entries && entries->size() <= kMaxEntries;
    for (u32 i = 0; sound && i < entries->size(); ++i) {
        // A trial binding, whose result is dropped; `operator[]` binds again on request. An entry
        // with offset 0 is allowed.
        sound = !(*entries)[i] || bindResource((*entries)[i]);
    }
    if (!sound) {
        return reject<ResourceList>(chunk, "effect resources");
    }
    ResourceList list;
    list.entries_ = *entries;
    return list;
}

std::optional<EffectResource> ResourceList::operator[](u32 index) const {
    return bindResource(entries_[index]);
}

EffectBlock EffectBlock::bind(Bytes block) {
    const auto textures = bindIndexTable(SearchData(block, "TBL", 0));
    const auto effects = bindIndexTable(SearchData(block, "TBL", 1));
    // Damage to either table costs the whole block, whereas a corrupt "EMD" is rejected by its own
    // binder and costs only the resources.
    if (!textures || !effects || !holdsSoundEffects(*effects)) {
        return reject<EffectBlock>(block, "effect block");
    }
    return {*textures, *effects, ResourceList::bind(SearchData(block, "EMD"))};
}

SstList SstList::bind(Bytes chunk) {
    if (!chunk) {
        return {};
    }
    const auto header = chunk.read<SSD_HEADER>();
    const Bytes lists = chunk.from(sizeof header.gap);
    // The base skips the list's header: an offset of 0x20 leads to byte 0x30 of the list.
    const auto entries = bindList(lists.from(header.entryList), kListStart);
    const auto records = bindList(lists.from(header.recordList), kListStart);
    // Record i belongs to entry i, so there may be spare records but no entry without one.
    bool sound = entries && records && records->size() >= entries->size() && holdsSoundEffects(*records);
    for (u32 i = 0; sound && i < entries->size(); ++i) {
        sound = (*entries)[i].has(0, sizeof(SSD_ENTRY));
    }
    if (!sound) {
        return reject<SstList>(chunk, "area effects");
    }
    SstList list;
    list.entries_ = *entries;
    list.records_ = *records;
    return list;
}

EstData SstList::find(s32 number) const {
    for (u32 i = 0; i < size(); ++i) {
        // The first match wins. A negative number finds nothing, as the stored one is unsigned.
        if (entry(i).number == number) {
            return records_[i];
        }
    }
    return {};
}

std::span<const EAR_AREA> BindEffectAreas(Bytes chunk) {
    const u32 count = chunk.read<EAR_HEADER>().count;
    const auto areas = chunk.array<const EAR_AREA>(sizeof(EAR_HEADER), count);
    // One bad area discards them all.
    const bool sound = areas.size() == count && std::ranges::all_of(areas, isPlausibleArea);
    return sound ? areas : reject<std::span<const EAR_AREA>>(chunk, "effect areas");
}
