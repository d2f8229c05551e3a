// Checked access to the mesh entries of a model or a "SCR" chunk. What is corrupt gets logged and reads as absent.
#pragma once

#include "base/bytes.h"
#include "object/model/model_format.h"

struct MeshEntry {
    const SCR_MESH* entry = nullptr;
    Bytes geometry;

    explicit operator bool() const { return entry != nullptr; }
};

u32 MeshEntryCount(Bytes data);
MeshEntry GetMeshEntry(Bytes data, u32 index);

// The part records of a model's first geometry block.
std::optional<std::span<const SCR_PART>> GetPartRecords(Bytes geometry);
