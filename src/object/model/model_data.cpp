/*
 * Reads the mesh table, the entries it leads to and the part records where they lie, so what these
 * functions hand out points into the data and lasts no longer than it does. Callers take the count
 * first, then an entry for each index below it.
 */
#include "object/model/model_data.h"

#include "platform/kernel/log.h"

namespace {

bool isSound(const SCR_MESH& entry) {
    return entry.scale.isPlausible() && entry.rotation.isPlausible() && entry.position.isPlausible() &&
           entry.spinSpeed.isPlausible() && IsPlausible(entry.farDistance);
}

}  // namespace

u32 MeshEntryCount(Bytes data) {
    const u32 count = data.read<SCR_HEADER>().meshCount;
    // Data that tests false skips the check, so a model without any is not logged as corrupt.
    if (data && !data.hasArray(sizeof(SCR_HEADER), count, sizeof(u32))) {
        platform::logBadData(data, "mesh table");
        return 0;
    }
    return count;
}

MeshEntry GetMeshEntry(Bytes data, u32 index) {
    // Index 3 reads its offset at byte 16 + 3 * 4 = 28; the offset counts from the header.
    const Bytes block = data.from(data.read<u32>(sizeof(SCR_HEADER) + index * sizeof(u32)));
    const auto* entry = block.at<const SCR_MESH>();
    if (!entry || !isSound(*entry) || !block.has(entry->geometryOffset, sizeof(SCR_GEOMETRY))) {
        platform::logBadData(data, "mesh entry");
        return {};
    }
    return {entry, block.from(entry->geometryOffset)};
}

std::optional<std::span<const SCR_PART>> GetPartRecords(Bytes geometry) {
    const auto header = geometry.read<SCR_GEOMETRY>();
    const auto records = geometry.array<const SCR_PART>(header.partsOffset, header.partCount);
    if (records.size() != header.partCount || records.size() > kMaxSkinnedParts ||
        !std::ranges::all_of(records, &FileVec::isPlausible, &SCR_PART::translation)) {
        platform::logBadData(geometry, "part table");
        return {};
    }
    return records;
}
