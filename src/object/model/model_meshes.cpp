// A model's mesh list, and the choice of its textures.
#include <utility>

#include "core/sys.h"
#include "object/model/mesh.h"
#include "object/model/pools.h"
#include "platform/kernel/log.h"

// An index outside the list, negative ones included, gives the first mesh, or null for a model
// without meshes.
MESH_WORK* cModel::getMeshPtr(s32 index) const {
    for (MESH_WORK& mesh : meshes()) {
        if (index-- == 0) {
            return &mesh;
        }
    }
    return firstMesh;
}

// Only the first eight characters count, and the first match wins. A mesh without an entry has no
// name to match.
MESH_WORK* cModel::getMeshPtr(std::string_view name) const {
    const u64 key = PackName(name);
    for (MESH_WORK& mesh : meshes()) {
        if (mesh.entry && mesh.entry->nameKey() == key) {
            return &mesh;
        }
    }
    return nullptr;
}

// Appends at the end, so that indices for getMeshPtr follow the order of adding. The first mesh
// replaces the box instead of merging with what it held.
void cModel::addMesh(MESH_WORK* mesh, const cBoundingBox& meshBox) {
    box = firstMesh ? box.merge(meshBox) : meshBox;
    MESH_WORK** end = &firstMesh;
    while (*end) {
        end = &(*end)->nextMesh;
    }
    *end = mesh;
    ++meshCount;
    // Lets removeMesh tell whether the pool that owns the meshes still exists.
    meshPool_ = MeshPoolLifetime();
}

void cModel::removeMesh() {
    // Once the pool is gone its meshes are too, so the list is then dropped without being touched.
    // The exchange moves firstMesh on before the mesh is freed, as the link lies inside the mesh.
    while (firstMesh && meshPool_.alive()) {
        MeshPoolFree(std::exchange(firstMesh, firstMesh->nextMesh));
    }
    firstMesh = nullptr;
    meshCount = 0;
    box = {};
}

bool cModel::setMeshDisplay(std::string_view name, bool show) {
    MESH_WORK* mesh = getMeshPtr(name);
    if (mesh) {
        mesh->setDisplay(show);
    }
    return mesh != nullptr;
}

void cModel::setLayerDisplay(s32 layer, bool show) {
    for (MESH_WORK& mesh : meshes()) {
        if (mesh.layer == layer) {
            mesh.setDisplay(show);
        }
    }
}

void cModel::ScrollTexture(f32 rate) {
    for (MESH_WORK& mesh : meshes()) {
        MeshScrollTexture(mesh, rate);
    }
}

void cModel::setMeshAlphaReg(const gs::Alpha& alpha, u32 parity) {
    for (MESH_WORK& mesh : meshes()) {
        SetMeshAlphaReg(mesh, alpha, parity);
    }
}

void cModel::setMeshTestRegAt(const gs::Test& test, u32 parity) {
    for (MESH_WORK& mesh : meshes()) {
        SetMeshTestReg(mesh, test, parity);
    }
}

void cModel::setMeshTestReg(const gs::Test& test) {
    // Each parity has its own packets, so a lasting change has to reach both.
    setMeshTestRegAt(test, 0);
    setMeshTestRegAt(test, 1);
}

void cModel::setDrawTypeFromMesh() {
    drawProgram = firstMesh && firstMesh->isLit() ? VuProgram::EmptyLit : VuProgram::UvMatrixFloat;
}

void cModel::updateMeshTextures(MESH_WORK& mesh) {
    // A model that is even slightly faded loses its highlight.
    const bool highlighted = mesh.isLit() && mesh.flags.has(MeshFlag::Highlight) && drawAlpha() == 1;
    const auto function = highlighted ? gs::TexFunction::Highlight2 : gs::TexFunction::Modulate;
    if (mesh.flags.has(MeshFlag::EnvMapped) && Sys.envChunk) {
        MeshSetEnvTexture(mesh, texturePool, Sys.envChunk, function);
    } else {
        MeshSetTextures(mesh, texturePool, objFlag2.has(ObjFlag2::TextureExchange) ? &textureExchange : nullptr,
                        function);
    }
}

void cModel::updateRoomMeshTextures(MESH_WORK& mesh) {
    if (mesh.entryHas(ScrMeshFlag::Water) && Sys.envChunk) {
        MeshSetEnvTexture(mesh, texturePool, Sys.envChunk, gs::TexFunction::Modulate);
    } else {
        MeshSetRoomTextures(mesh, texturePool);
    }
}

// Fills only the table; updateMeshTextures uses it while ObjFlag2::TextureExchange is set. On
// false the previous table is left as it was.
bool cModel::setTextureExchange(Bytes textures, Bytes exchangeChunk, s32 set) {
    const auto header = exchangeChunk.tryRead<TXE_HEADER>();
    if (!textures || !header || header->tag != TXE_HEADER().tag || set < 0 || set >= header->setCount) {
        return false;
    }
    const Bytes names = exchangeChunk.sub(sizeof(TXE_HEADER), header->nameCount * sizeof(u64));
    std::size_t offset = sizeof(TXE_HEADER) + header->nameCount * sizeof(u64);
    // Sets vary in length, so those before have to be walked. With 2 names they start at 8 + 16 =
    // 24; if set 0 has 3 pairs, set 1 starts at 24 + 1 + 6 = 31.
    for (s32 skipped = 0; skipped < set; ++skipped) {
        offset += 1 + exchangeChunk.read<u8>(offset) * sizeof(TXE_PAIR);
    }
    const u8 pairCount = exchangeChunk.read<u8>(offset);
    if (!exchangeChunk.hasArray(offset + 1, pairCount, sizeof(TXE_PAIR))) {
        platform::logBadData(exchangeChunk, "texture exchange");
        return false;
    }

    // Clears the replacements of an earlier set, which would otherwise stay for textures that this
    // one does not name.
    textureExchange.fill(kNoExchange);
    for (const TXE_PAIR& pair : exchangeChunk.array<const TXE_PAIR>(offset + 1, pairCount)) {
        const auto name = names.tryRead<u64>(pair.name * sizeof(u64));
        // A pair whose name is outside the table, or whose texture is not found, is skipped
        // without failing the set. If two pairs name one texture, the later wins.
        const s32 index = name ? GetTm3IndexByTag(textures, *name) : -1;
        if (index >= 0 && index < std::ssize(textureExchange)) {
            textureExchange[index] = pair.replacement;
        }
    }
    return true;
}
