// Checked views of loaded effect data. Binding tests every count, offset and float; what is corrupt is logged and
// binds as empty.
#pragma once

#include "base/bytes.h"
#include "effect/data/effect_format.h"

// A table of offsets, in which 0 means no entry.
class OffsetTable {
public:
    OffsetTable() = default;
    // `count` offsets lie at `first` in `data`, and count from `base`.
    static std::optional<OffsetTable> bind(Bytes data, u32 count, u32 first, u32 base = 0);

    u32 size() const { return static_cast<u32>(offsets_.size()); }
    Bytes operator[](u32 index) const;

private:
    Bytes base_;
    std::span<const u32> offsets_;
};

// One effect: a list of emitter records.
class EstData {
public:
    EstData(Bytes data = {}) : data_(data) {}

    explicit operator bool() const { return static_cast<bool>(data_); }
    bool hasMagic() const { return data_.read<ChunkMagic>() == kEstMagic; }
    std::span<const EST_EMITTER> emitters() const;

private:
    Bytes data_;
};

struct EffectResource {
    Bytes model;
    Bytes textures;
    OffsetTable subList;
};

// An "EMD" chunk.
class ResourceList {
public:
    static constexpr u32 kMaxEntries = 64;

    static ResourceList bind(Bytes chunk);

    u32 size() const { return entries_.size(); }
    std::optional<EffectResource> operator[](u32 index) const;

private:
    OffsetTable entries_;
};

struct EffectBlock {
    OffsetTable t32Table;
    OffsetTable estTable;
    ResourceList resources;

    static EffectBlock bind(Bytes block);
};

// An "SSD" chunk: the room's area-driven effects.
class SstList {
public:
    static SstList bind(Bytes chunk);

    u32 size() const { return entries_.size(); }
    SSD_ENTRY entry(u32 index) const { return entries_[index].read<SSD_ENTRY>(); }
    EstData find(s32 number) const;

private:
    OffsetTable entries_;
    OffsetTable records_;
};

std::span<const EAR_AREA> BindEffectAreas(Bytes chunk);
