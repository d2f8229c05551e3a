// `MESH_WORK`: one mesh of a model, with its packets and what changes about it at run time. It comes from the mesh
// pool, belongs to its model, and points into the model data.
#pragma once

#include "object/model.h"
#include "object/model/model_format.h"
#include "platform/gfx/registers.h"
#include "render/mesh/mesh_packet.h"

enum class MeshFlag : u32 {
    Hidden = 0x1,
    Fog1 = 0x2,
    FirstTextureOnly = 0x4,
    Unfogged = 0x10,  // its primitives are built with fog off
    Blended = 0x80,   // and depth-sorted
    NoAlphaTest = 0x200,
    FixedTexture32 = 0x800,  // it samples a fixed place in video memory
    OfModel = 0x1000,
    NoDistanceFade = 0x2000,  // on the first mesh: nor is the model culled by distance
    DepthSorted = 0x4000,
    FixedTexture4 = 0x8000,
    TextureMatrix = 0x10000,
    Fog3 = 0x20000,
    Fog2 = 0x40000,
    NoDepthTest = 0x80000,
    NoFog = 0x200000,
    ConstantLight = 0x800000,
    ShortPositions = 0x1000000,
    RawTextures = 0x2000000,     // the texture data is a package of single images,
    TextureBlock = 0x4000000,    // a pack that is registered as a whole,
    SingleTextures = 0x8000000,  // or a pack whose images are registered one by one
    Fog4 = 0x10000000,
    Highlight = 0x20000000,
    EnvMapped = 0x40000000,
};

enum class MeshFlag2 : u32 {
    AmbientOnly = 0x20000000,
    NoTextureExchange = 0x40000000,
    NoTextureScroll = 0x80000000,
};

struct alignas(128) MESH_WORK {
    ~MESH_WORK() { packetBuffer.free(); }

    bool isHidden() const { return flags.has(MeshFlag::Hidden); }
    void setDisplay(bool show) { flags.set(MeshFlag::Hidden, !show); }
    bool isLit() const { return partCount >= 2; }
    bool entryHas(Flags<ScrMeshFlag> bits) const { return entry && entry->flags.has(bits); }

    u32 subMeshCount() const { return geometry.read<SCR_GEOMETRY>().subMeshCount; }
    // Sub-mesh `index`; its record's offsets count from the start of this view. The set-up has checked that each array
    // fits and is aligned for DMA.
    Bytes subMeshData(u32 index) const;
    SCR_SUBMESH subMesh(u32 index) const { return subMeshData(index).read<SCR_SUBMESH>(); }

    MeshPackets packets;
    Flags<MeshFlag> flags;
    Flags<MeshFlag2> flags2;
    u8 partCount = 0;
    u8 layer = 0;
    s8 paletteOffset = 0;  // added to the colour-table block of each texture
    f32 scrollU = 0;
    f32 scrollV = 0;
    cVec colorFactor = V1111;

    const SCR_MESH* entry = nullptr;
    Bytes geometry;
    Bytes textures;
    HeapBlock packetBuffer;
    MESH_WORK* nextMesh = nullptr;
};

struct MeshRange : LinkedRange<MESH_WORK, &MESH_WORK::nextMesh> {
    using LinkedRange::LinkedRange;
};

inline MeshRange cModel::meshes() const {
    return MeshRange(firstMesh);
}

// Builds the packets and measures the box. False for corrupt geometry or a full heap; a null heap is the default one.
bool MeshSetup(MESH_WORK& mesh, Bytes geometry, Bytes textures, Flags<MeshFlag> flags, cBoundingBox& box,
               cHeap* heap = nullptr);
// Answers what is left of `buffer`, or nothing when the set-up failed.
std::optional<std::span<Quad>> MeshSetupInBuffer(MESH_WORK& mesh, Bytes geometry, Bytes textures, Flags<MeshFlag> flags,
                                                 cBoundingBox& box, std::span<Quad> buffer);

// These register the textures for this frame and point the packets at them.
void MeshSetTextures(MESH_WORK& mesh, VramPool pool, const std::array<u8, 16>* exchange, gs::TexFunction function);
void MeshSetEnvTexture(MESH_WORK& mesh, VramPool pool, Bytes image, gs::TexFunction function);
void MeshSetRoomTextures(MESH_WORK& mesh, VramPool pool);

// One of the eight blend modes that data can name; any other index is ignored.
void MeshSetBlend(MESH_WORK& mesh, u32 index);

// For this frame's packets.
void SetMeshUvMatrix(MESH_WORK& mesh, const cMatrix& matrix);
void MeshSetProgram(MESH_WORK& mesh, VuProgram program, ProgramLoad load = ProgramLoad::UploadAndStart);

void MeshScrollTexture(MESH_WORK& mesh, f32 rate);

// The test that only the fully opaque texels of a model with this alpha pass.
inline gs::Test OpaqueTexelTest(f32 alpha, gs::AlphaFail others) {
    const s32 reference = std::max(base::toInt<u8>(alpha * gs::kFull) - 1, 0);
    return {.alpha = gs::AlphaTest::Greater, .reference = reference, .onFail = others, .depth = gs::DepthTest::GEqual};
}
