// Builds a model's parts, meshes and packets from its data.
#include <utility>

#include "core/sys.h"
#include "object/model/mesh.h"
#include "object/model/model_data.h"
#include "object/model/pools.h"
#include "platform/kernel/log.h"
#include "render/mesh/model_packet.h"

namespace {

// Returns false so that a caller can record the reason and leave in one statement.
bool fail(GameFlag reason) {
    Sys.gameFlags.set(reason);
    return false;
}

// Raw textures are taken on the caller's word; otherwise the header decides. Without a readable
// header, or with other letters in it, no texture flag is given.
Flags<MeshFlag> textureKindOf(Bytes textures, bool rawTextures) {
    if (textures && rawTextures) {
        return MeshFlag::RawTextures;
    }
    const auto pack = textures.tryRead<Tm3Header>();
    if (!pack || pack->magic[0] != 'T' || pack->magic[2] != '3') {
        return {};
    }
    return pack->pixelBytes != 0 ? MeshFlag::TextureBlock : MeshFlag::SingleTextures;
}

bool addMeshFrom(cModel& model, const MeshEntry& source, Flags<MeshFlag> flags) {
    MESH_WORK* mesh = MeshPoolAlloc();
    if (!mesh) {
        return fail(GameFlag::OutOfMeshes);
    }
    const SCR_MESH& entry = *source.entry;
    mesh->entry = &entry;
    cBoundingBox box;
    if (!MeshSetup(*mesh, source.geometry, model.textureData, flags, box, model.bufferHeap)) {
        // The model does not hold the mesh until addMesh, so a failed set-up has to give it back
        // here.
        MeshPoolFree(mesh);
        return fail(GameFlag::MeshSetupFailed);
    }
    if (entry.highlightPower != 0) {
        mesh->flags.set(MeshFlag::Highlight);
        model.objFlag2.set(ObjFlag2::HasAlphaMesh);
    }
    mesh->layer = entry.layer;
    mesh->flags.set(MeshFlag::EnvMapped, entry.flags.has(ScrMeshFlag::EnvMapped));
    mesh->flags.set(MeshFlag::ConstantLight, entry.flags.has(ScrMeshFlag::ConstantLight));
    mesh->flags2.set(MeshFlag2::AmbientOnly, entry.flags.has(ScrMeshFlag::AmbientOnly));
    mesh->setDisplay(!entry.flags.has(ScrMeshFlag::Hidden));
    model.addMesh(mesh, box);
    return true;
}

}  // namespace

// Empty data returns false with the old parts and meshes still in place and no failure flag set. A
// later failure leaves whatever has been built so far attached, and the next successful start of a
// set-up removes it.
bool cModel::setupModel(Bytes data, Bytes textures, bool, bool rawTextures) {
    // setupParts takes the rest offsets from world matrices, so the model's position must not
    // enter them.
    pos->setXYZ({});
    Sys.gameFlags.clear(GameFlag::MeshSetupFailed | GameFlag::OutOfMeshes | GameFlag::OutOfParts);
    texturePool = VramPool::Alpha;
    if (!data) {
        return false;
    }
    const u32 count = MeshEntryCount(data);
    // Accepts 1 to 255 entries.
    if (count == 0 || !std::in_range<u8>(count)) {
        platform::logBadData(data, "mesh count");
        return fail(GameFlag::MeshSetupFailed);
    }
    modelData = data;
    textureData = textures;
    packets = nullptr;
    removeMesh();
    releaseParts();

    const Flags<MeshFlag> flags = textureKindOf(textures, rawTextures) | MeshFlag::OfModel | MeshFlag::Blended;
    bool hasFarDetail = false;
    for (u32 i = 0; i < count; ++i) {
        const MeshEntry source = GetMeshEntry(data, i);
        if (!source) {
            return fail(GameFlag::MeshSetupFailed);
        }
        // The skeleton comes from the first entry's geometry alone, and is built before any mesh
        // is added.
        if ((i == 0 && !setupParts(source.geometry)) || !addMeshFrom(*this, source, flags)) {
            return false;
        }
        hasFarDetail |= source.entry->flags.has(ScrMeshFlag::FarDetail);
    }
    objFlag.set(ObjFlag::NoFarDetail, !hasFarDetail);
    // The first mesh decides for the whole model whether the packet has room for every part.
    return (firstMesh->isLit() ? setupPacketsSkinned() : setupPacketsOnePart()) || fail(GameFlag::MeshSetupFailed);
}

bool cModel::setupParts(Bytes geometry) {
    const auto records = GetPartRecords(geometry);
    if (!records) {
        return fail(GameFlag::MeshSetupFailed);
    }
    restPose = *records;
    // Taken before the first part, so that releaseParts can tell later whether the pool that owns
    // the list still exists.
    partsPool_ = PartsPoolLifetime();
    // The model is itself the head of the list, so the first part is linked into its own
    // nextParts.
    cParts* last = this;
    for (const SCR_PART& record : restPose) {
        cParts* part = PartsPoolAlloc();
        if (!part) {
            return fail(GameFlag::OutOfParts);
        }
        // partsCount does not yet include this part, so only earlier parts are found. For the
        // third record, parent 1 gives the second part, while -1, 2 or more falls back to the
        // model. This keeps parents ahead of children in the list.
        cParts* parent = getPart(record.parent);
        part->parentParts = parent ? parent : this;
        part->localPos->setXYZ(record.translation);
        last = last->nextParts = part;
        ++partsCount;
    }

    // Without a blend, calcParts composes the pure rest pose, which the offsets below are taken
    // from.
    blendWeight = 0;
    calcParts();
    const SCR_PART* record = restPose.data();
    for (cParts& part : parts()) {
        // Mirrors are looked up in this second pass because they may name a later part. A value of
        // -1 makes the part its own mirror, and any other index out of range gives null.
        part.mirrorParts = record->mirror == -1 ? &part : getPart(record->mirror);
        cMatrix inverse;
        MtxInverse(inverse, part.worldMatrix);
        part.inverseBindOffset = inverse[3];
        ++record;
    }
    return true;
}

// Uses the table once setupPackets has built it, and walks the list until then. An index out of
// range gives null.
cParts* cModel::getPart(s32 index) const {
    if (index < 0 || index >= partsCount) {
        return nullptr;
    }
    if (!partsTable.empty()) {
        return partsTable[index];
    }
    cParts* part = nextParts;
    while (part && index-- > 0) {
        part = part->nextParts;
    }
    return part;
}

const cParts& cModel::partOrSelf(s32 index) const {
    const cParts* part = getPart(index);
    return part ? *part : *this;
}

void cModel::releaseParts() {
    while (nextParts && partsPool_.alive()) {
        // The next pointer is read before the part is freed. When the pool has ended, its records
        // are already destroyed, so the list is dropped without being touched.
        PartsPoolFree(std::exchange(nextParts, nextParts->nextParts));
    }
    nextParts = nullptr;
    partsCount = 0;
    partsTable = {};
    restPose = {};
}

bool cModel::setupPacketsSkinned() {
    return setupPackets(true);
}

bool cModel::setupPacketsOnePart() {
    return setupPackets(false);
}

// One buffer holds the packet and, right behind it, the table of part pointers that getPart reads.
// Parts must be complete by now, since the table's size is fixed from partsCount.
bool cModel::setupPackets(bool skinned) {
    constexpr u32 kAlignment = 64;
    const u32 skinnedParts = skinned ? partsCount : 0;
    const std::size_t packetSize = ModelPacketSize(skinnedParts);
    // Both point into the old buffer, so they are cleared before it is replaced. If the allocation
    // fails, getPart still works by walking the list.
    packets = nullptr;
    partsTable = {};
    auto* buffer =
        static_cast<u8*>(packetBuffer.alloc(bufferHeap, packetSize + partsCount * sizeof(cParts*), kAlignment));
    if (!buffer) {
        return false;
    }
    packets = ModelPacketInit(buffer, skinnedParts);
    partsTable = {reinterpret_cast<cParts**>(buffer + packetSize), partsCount};
    auto slot = partsTable.begin();
    for (cParts& part : parts()) {
        *slot++ = &part;
    }

    const VuProgram program = skinned ? VuProgram::Lit : VuProgram::UnlitFloat;
    // Tags are written for both parities, as each has its own.
    for (const u32 parity : {0, 1}) {
        SetModelProgTag(*this, program, parity);
        for (MESH_WORK& mesh : meshes()) {
            SetMeshProgTag(mesh, program, parity, ProgramLoad::StartOnly);
        }
    }
    return true;
}
