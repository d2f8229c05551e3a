/*
 * Checks mesh geometry, measures its box and has draw packets built for it, then changes those
 * packets as the mesh is drawn. Both setup functions go through `bindGeometry`, which must succeed
 * before `buildPackets` may read the vertex arrays. The texture functions register images in video
 * memory and write the resulting TEX0 values into the packets of the current parity. Blend modes
 * go to both parities, while UV matrices and programs go to the current one, so those have to be
 * set again for the other.
 */
#include "object/model/mesh.h"

#include "collision/geometry.h"
#include "core/package.h"
#include "core/sys.h"
#include "object/math/half_float.h"
#include "platform/kernel/log.h"

namespace {

// An array that DMA can read in place; it is short when it does not fit or is not aligned.
template <typename Element>
std::span<const Element> vertexArray(Bytes subMesh, u32 offset, u32 count) {
    // Asking for zero quads tests the offset and its alignment without demanding that the vertices
    // fill whole quads. The real request then uses the element's own size.
    return subMesh.array<const Quad>(offset, 0).data() ? subMesh.array<const Element>(offset, count)
                                                       : std::span<const Element>();
}

template <typename Element>
bool hasVertexArray(Bytes subMesh, u32 offset, u32 count) {
    // A count of 0 passes, since an empty span has the wanted size.
    return vertexArray<Element>(subMesh, offset, count).size() == count;
}

cVec pointOf(const ScrPosition& position) {
    return position.point;
}

cVec pointOf(const ScrShortPosition& position) {
    // Held as f32 so that the divisions keep their fractions.
    constexpr f32 kPerUnit = ScrShortPosition::kPerUnit;
    return {position.x / kPerUnit, position.y / kPerUnit, position.z / kPerUnit};
}

// Checks a sub-mesh and grows `bounds` round its vertices.
template <typename Position>
bool measureSubMesh(Bytes data, bool lit, cAabb& bounds) {
    const auto record = data.tryRead<SCR_SUBMESH>();
    if (!record) {
        return false;
    }
    const u32 count = record->vertexCount;
    for (const Position& position : vertexArray<Position>(data, record->positions, count)) {
        const cVec point = pointOf(position);
        // Tested before the merge, so that one broken coordinate rejects the mesh instead of
        // stretching its box.
        if (!FileVec::from(point).isPlausible()) {
            return false;
        }
        bounds.merge({point, point});
    }
    // The loop above sees only what `vertexArray` returned, so a short array is caught here.
    // Normals and weights are demanded of lit meshes only.
    return hasVertexArray<Position>(data, record->positions, count) &&
           hasVertexArray<u32>(data, record->colors, count) &&
           hasVertexArray<ScrTexCoord>(data, record->texCoords, count) &&
           (!lit || (hasVertexArray<ScrNormal>(data, record->normals, count) &&
                     hasVertexArray<ScrWeights>(data, record->weights, count)));
}

bool measure(const MESH_WORK& mesh, cBoundingBox& box) {
    const bool isShort = mesh.flags.has(MeshFlag::ShortPositions);
    // The offset table has to fit before the loop below, because `subMeshData` reads from it. Lit
    // meshes with short positions are refused.
    if (mesh.subMeshCount() > kMaxSubMeshes || (isShort && mesh.isLit()) ||
        !mesh.geometry.hasArray(sizeof(SCR_GEOMETRY), mesh.subMeshCount(), sizeof(u32))) {
        return false;
    }
    constexpr f32 kHuge = 1e9f;
    // Starts inside out, so that the first vertex sets both ends.
    cAabb bounds{V1111 * kHuge, V1111 * -kHuge};
    const auto measureOne = isShort ? measureSubMesh<ScrShortPosition> : measureSubMesh<ScrPosition>;
    for (u32 i = 0; i < mesh.subMeshCount(); ++i) {
        if (!measureOne(mesh.subMeshData(i), mesh.isLit(), bounds)) {
            return false;
        }
    }
    // Reached only when every sub-mesh passed; on failure the caller's box keeps its old value.
    box.setMinMax(bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y, bounds.min.z, bounds.max.z);
    return true;
}

// Answers the bytes that the packets need; 0 when there is nothing sound to draw.
std::size_t bindGeometry(MESH_WORK& mesh, Bytes geometry, Bytes textures, Flags<MeshFlag> flags, cBoundingBox& box) {
    // These fields are set before `measure`, which reads the geometry and flags through the mesh.
    // The mesh therefore stays bound to the new data even when the check fails.
    mesh.geometry = geometry;
    mesh.textures = textures;
    mesh.flags = flags;
    mesh.flags2.reset();
    mesh.partCount = geometry.read<SCR_GEOMETRY>().partCount;
    // Packets from an earlier setup are dropped here, also when the new ones will go into a
    // caller's buffer.
    mesh.packetBuffer.free();
    if (!measure(mesh, box)) {
        platform::logBadData(geometry, "mesh geometry");
        return 0;
    }
    return mesh.isLit() ? MeshPacketSizeLit(mesh) : MeshPacketSizeUnlit(mesh);
}

void* buildPackets(MESH_WORK& mesh, void* buffer) {
    return mesh.isLit() ? MeshPacketInitLit(mesh, buffer) : MeshPacketInitUnlit(mesh, buffer);
}

u64 registerImage(Bytes image, VramPool pool, u32 picture = 0) {
    return VramGetTexTag(cVram_work, VramEntryTexture(cVram_work, image, pool) + picture);
}

Bytes singleImage(const MESH_WORK& mesh, Bytes textures, u32 index) {
    return mesh.flags.has(MeshFlag::RawTextures) ? SearchData2(textures, "T32", "TM2", index)
                                                 : GetTm3Image(textures, index);
}

u64 restyled(u64 bits, const MESH_WORK& mesh, gs::TexFunction function) {
    auto tex0 = gs::decode<gs::Tex0>(bits);
    // Shifts the palette address by the mesh's own offset, so that meshes sharing an image can use
    // different palettes.
    tex0.clutBlock += mesh.paletteOffset;
    tex0.function = function;
    return gs::bits(tex0);
}

u64& tex0Of(MESH_WORK& mesh, u32 subMesh) {
    // A reference into the packet itself: assigning to it changes what is drawn for this parity
    // and leaves the other copy alone.
    return mesh.packets.tex0[Sys.parity()][subMesh]->low;
}

f32 fractionOf(f32 value) {
    // Truncation keeps the sign, so -1.25 gives -0.25.
    return value - std::trunc(value);
}

}  // namespace

Bytes MESH_WORK::subMeshData(u32 index) const {
    // The table of u32 offsets follows the geometry header directly, and each offset counts from
    // the start of the geometry.
    return geometry.from(geometry.read<u32>(sizeof(SCR_GEOMETRY) + index * sizeof(u32)));
}

bool MeshSetup(MESH_WORK& mesh, Bytes geometry, Bytes textures, Flags<MeshFlag> flags, cBoundingBox& box, cHeap* heap) {
    // The size is an argument, so the mesh is bound and checked before `alloc` runs.
    void* buffer = mesh.packetBuffer.alloc(heap, bindGeometry(mesh, geometry, textures, flags, box), sizeof(Quad));
    return buffer && buildPackets(mesh, buffer);
}

std::optional<std::span<Quad>> MeshSetupInBuffer(MESH_WORK& mesh, Bytes geometry, Bytes textures, Flags<MeshFlag> flags,
                                                 cBoundingBox& box, std::span<Quad> buffer) {
    const std::size_t size = bindGeometry(mesh, geometry, textures, flags, box);
    if (size == 0 || size > buffer.size_bytes()) {
        return {};
    }
    // The builder returns the end of what it wrote. If it fills 30 of 100 quads, the caller gets
    // the remaining 70 for the next mesh. An exact fit gives an empty span, which is still a
    // success, unlike the empty optional above.
    return buffer.subspan(static_cast<Quad*>(buildPackets(mesh, buffer.data())) - buffer.data());
}

void MeshSetTextures(MESH_WORK& mesh, VramPool pool, const std::array<u8, 16>* exchange, gs::TexFunction function) {
    if (!mesh.textures) {
        return;
    }
    const bool exchanges = exchange && !mesh.flags2.has(MeshFlag2::NoTextureExchange);
    const bool oneByOne = mesh.flags.has(MeshFlag::RawTextures | MeshFlag::SingleTextures);
    for (u32 i = 0; i < mesh.subMeshCount(); ++i) {
        u8 texture = mesh.subMesh(i).texture;
        // This wins over the exchange table, and also gives image 0 to sub-meshes that have no
        // texture of their own.
        if (mesh.flags.has(MeshFlag::FirstTextureOnly)) {
            // If entry 3 holds 7, texture 3 is drawn with image 7. Indexes past the table and
            // entries of `kNoExchange` keep the model's own texture.
            texture = 0;
        } else if (exchanges && texture < exchange->size() && (*exchange)[texture] != cModel::kNoExchange) {
            texture = (*exchange)[texture];
        }
        if (texture != kNoTexture) {
            // Single images are registered one at a time; otherwise the whole package is
            // registered and the texture number selects a picture in it.
            const u64 tex0 = oneByOne ? registerImage(singleImage(mesh, mesh.textures, texture), pool)
                                      : registerImage(mesh.textures, pool, texture);
            tex0Of(mesh, i) = restyled(tex0, mesh, function);
        }
    }
}

void MeshSetEnvTexture(MESH_WORK& mesh, VramPool pool, Bytes image, gs::TexFunction function) {
    // Registered once, since every textured sub-mesh shares the same value.
    const u64 tex0 = restyled(registerImage(image, pool), mesh, function);
    for (u32 i = 0; i < mesh.subMeshCount(); ++i) {
        if (mesh.subMesh(i).texture != kNoTexture) {
            tex0Of(mesh, i) = tex0;
        }
    }
}

void MeshSetRoomTextures(MESH_WORK& mesh, VramPool pool) {
    if (!Sys.roomTexList) {
        return;
    }
    for (u32 i = 0; i < mesh.subMeshCount(); ++i) {
        if (const u8 texture = mesh.subMesh(i).texture; texture != kNoTexture) {
            // Stored without `restyled`, so neither the palette offset nor a chosen texture
            // function applies to room textures.
            tex0Of(mesh, i) = registerImage(singleImage(mesh, Sys.roomTexList, texture), pool);
        }
    }
}

void MeshSetBlend(MESH_WORK& mesh, u32 index) {
    using enum gs::BlendColor;
    using enum gs::BlendFactor;
    // The GS computes (first - second) * third + fourth. The entry {Zero, Source, SourceAlpha,
    // Dest} thus gives Dest - Source * alpha. The order matters, as `index` selects by position.
    constexpr gs::Alpha kBlends[] = {
        gs::kBlendMix,
        {Dest, Source, SourceAlpha, Dest, gs::kFull},  // more contrast
        {Dest, Zero, SourceAlpha, Dest, gs::kFull},    // brightens what is there
        {Dest, Source, Fixed, Zero, gs::kFull},        // subtracts
        {Dest, Zero, SourceAlpha, Source, gs::kFull},  // adds to a dimmed background
        gs::kBlendAddAlpha,
        {Zero, Source, SourceAlpha, Dest, gs::kFull},  // subtracts by its alpha
        {Zero, Dest, SourceAlpha, Source, gs::kFull},  // subtracts the background from itself
    };
    // An index past the table leaves the present blend as it is.
    if (index < std::size(kBlends)) {
        SetMeshAlphaReg(mesh, kBlends[index], 0);
        SetMeshAlphaReg(mesh, kBlends[index], 1);
    }
}

void SetMeshUvMatrix(MESH_WORK& mesh, const cMatrix& matrix) {
    mesh.packets.blocks[Sys.parity()].constants.setUvMatrix(matrix);
}

void MeshSetProgram(MESH_WORK& mesh, VuProgram program, ProgramLoad load) {
    SetMeshProgTag(mesh, program, Sys.parity(), load);
}

void MeshScrollTexture(MESH_WORK& mesh, f32 rate) {
    if (mesh.entry && !mesh.flags2.has(MeshFlag2::NoTextureScroll)) {
        // Keeping only the fraction stops the offset from growing and losing precision: 0.9 plus a
        // step of 0.3 becomes 0.2, the same place on a repeating texture.
        mesh.scrollU = fractionOf(mesh.scrollU + F16toF32(mesh.entry->scrollSpeedU) * rate);
        mesh.scrollV = fractionOf(mesh.scrollV + F16toF32(mesh.entry->scrollSpeedV) * rate);
    }
}
