/*
 * Packs meshes, skeletons and texture swaps into binary blocks that refer to each other by offset.
 * A surface becomes a submesh, the submeshes and parts of a mesh become its geometry, and
 * writeMeshes joins the meshes behind a table. Each level has its own ByteWriter, so an offset
 * counts from the start of the block that holds it and stays right when that block is copied into
 * a larger one. writeModel and writeScenery share this path and differ in the vertex form and the
 * parts they pass.
 */
#include "disc/formats/model_writer.h"

#include <stdexcept>
#include <utility>

#include "disc/formats/package_writer.h"

namespace disc {
namespace {

// The alignment is relative to the writer in use, so a nested block keeps its arrays aligned only
// if it is itself placed on a multiple of 16.
constexpr u32 kDmaAlignment = 16;

// Scenery has short positions, the other two float positions. Lit alone adds normals and skin
// weights.
enum class VertexForm { Scenery, Unlit, Lit };

// Takes the value wide, so that it is tested before it is narrowed; a plain cast would wrap
// silently.
template <typename Int>
Int checked(s64 value, const char* what) {
    if (!std::in_range<Int>(value)) {
        throw std::invalid_argument(std::string(what) + " out of range");
    }
    return static_cast<Int>(value);
}

// The range is tested after rounding: for s16, 32767.4 steps still fit, while 32767.5 round to
// 32768 and throw.
template <typename Int>
Int quantize(f32 value, f32 perUnit, const char* what) {
    return checked<Int>(std::llround(value * perUnit), what);
}

ScrShortPosition shortPositionOf(const cVec& point, u16 strip) {
    const auto store = [](f32 value) { return quantize<s16>(value, ScrShortPosition::kPerUnit, "scenery position"); };
    return {store(point.x), store(point.y), store(point.z), strip};
}

ScrNormal normalOf(const Vertex& vertex) {
    // Brought to unit length first, so the length of the given normal does not matter and the
    // components suit the signed byte.
    const cVec unit = VecUnit(vertex.normal);
    const auto store = [](f32 value) { return quantize<s8>(value, ScrNormal::kPerUnit, "normal"); };
    return {store(unit.x), store(unit.y), store(unit.z)};
}

ScrTexCoord texCoordOf(const Vertex& vertex) {
    // 8 itself is one step beyond the format, and the natural end of a repeating texture.
    const auto store = [](f32 value) {
        // The other end needs no such case, since -8 is exactly the lowest s16.
        return value == 8 ? s16{0x7fff} : quantize<s16>(value, ScrTexCoord::kPerUnit, "texture coordinate");
    };
    return {store(vertex.u), store(vertex.v)};
}

ScrWeights weightsOf(const Vertex& vertex) {
    ScrWeights weights;
    for (int i = 0; i < 3; ++i) {
        // The part number is stored as an address, and the product has to fit a byte. The
        // percentages are copied as given.
        weights.address[i] = checked<u8>(vertex.skin.parts[i] * ScrWeights::kAddressPerPart, "skin part");
        weights.percent[i] = vertex.skin.percent[i];
    }
    return weights;
}

// One record for each vertex, made from the vertex and its strip word.
template <typename MakeRecord>
u32 putVertexArray(ByteWriter& out, const Surface& surface, MakeRecord make) {
    const u32 offset = out.align(kDmaAlignment);
    for (const Surface::Strip& strip : surface.strips) {
        for (std::size_t i = 0; i < strip.size(); ++i) {
            // The first two vertices of a strip complete no triangle and carry the restart mark,
            // which also separates the strip from the one before. After them every odd vertex is
            // flipped, because the winding alternates along a strip. Five vertices get restart,
            // restart, 0, flip, 0.
            out.put(make(strip[i], i < 2 ? kStripRestart : i % 2 != 0 ? kStripFlip : u16{0}));
        }
    }
    return offset;
}

Blob writeSubMesh(const Surface& surface, VertexForm form) {
    ByteWriter out;
    SCR_SUBMESH record{.texture = surface.texture};
    // Reserves the record's place; it is patched once the offsets are known. All arrays walk the
    // strips in the same order, so one index means the same vertex in each.
    out.put(record);
    // Drops the strip word, which only the positions carry.
    const auto putArray = [&](auto make) {
        return putVertexArray(out, surface, [&](const Vertex& vertex, u16) { return make(vertex); });
    };
    if (form == VertexForm::Scenery) {
        record.positions = putVertexArray(
            out, surface, [](const Vertex& vertex, u16 strip) { return shortPositionOf(vertex.position, strip); });
    } else {
        record.positions = putVertexArray(out, surface, [](const Vertex& vertex, u16 strip) {
            return ScrPosition{FileVec::from(vertex.position), strip};
        });
    }
    record.colors = putArray([](const Vertex& vertex) { return vertex.color; });
    // Must come before the next array, whose alignment could add padding to the size. 96 bytes of
    // colours are 24 vertices.
    record.vertexCount = checked<u16>((out.size() - record.colors) / sizeof(u32), "vertex count");
    record.texCoords = putArray(texCoordOf);
    if (form == VertexForm::Lit) {
        record.normals = putArray(normalOf);
        record.weights = putArray(weightsOf);
    }
    out.patch(0, record);
    return out.take();
}

// Appends aligned blocks behind a table of their offsets.
void putWithOffsets(ByteWriter& out, const std::vector<Blob>& blocks) {
    // With 16 bytes already written and blocks of 20 and 40 bytes, the table lies at 16, the
    // blocks at 32 and 64, and the end is padded from 104 to 112.
    u32 slot = out.putZeros(static_cast<u32>(blocks.size() * sizeof(u32)));
    for (const Blob& block : blocks) {
        out.patch(slot, out.align(kDmaAlignment));
        out.putAll(block);
        slot += sizeof(u32);
    }
    out.align(kDmaAlignment);
}

Blob writeGeometry(const Mesh& mesh, VertexForm form, std::span<const SCR_PART> parts) {
    std::vector<Blob> subMeshes;
    for (const Surface& surface : mesh.surfaces) {
        subMeshes.push_back(writeSubMesh(surface, form));
    }
    // Tested before the count is narrowed to a byte in the header.
    if (subMeshes.size() > kMaxSubMeshes) {
        throw std::invalid_argument("too many surfaces in mesh " + mesh.name);
    }
    ByteWriter out;
    SCR_GEOMETRY header{.partCount = static_cast<u8>(parts.size()), .subMeshCount = static_cast<u8>(subMeshes.size())};
    out.put(header);
    putWithOffsets(out, subMeshes);
    header.partsOffset = out.putAll(parts);
    out.patch(0, header);
    return out.take();
}

Blob writeMeshes(const std::vector<Mesh>& meshes, VertexForm form, std::span<const SCR_PART> parts) {
    constexpr f32 kNeverFades = 3000;
    std::vector<Blob> entries;
    for (const Mesh& mesh : meshes) {
        SCR_MESH entry = mesh.entry;
        // The geometry directly follows its entry, and the offset counts from the entry's start.
        entry.geometryOffset = sizeof entry;
        // No closing zero is written, and the bytes behind a shorter name keep what the given
        // entry had there.
        mesh.name.copy(entry.name.data(), entry.name.size());
        // Applies to scenery only; a model's zero is stored as it is.
        if (form == VertexForm::Scenery && entry.farDistance == 0) {
            entry.farDistance = kNeverFades;
        }
        ByteWriter out;
        out.put(entry);
        out.putAll(writeGeometry(mesh, form, parts));
        entries.push_back(out.take());
    }
    ByteWriter out;
    out.put(SCR_HEADER{.meshCount = checked<u16>(std::ssize(meshes), "mesh count")});
    putWithOffsets(out, entries);
    return out.take();
}

}  // namespace

u8 Skeleton::add(const cVec& position, s16 parent) {
    if (parts_.size() == kMaxSkinnedParts) {
        throw std::invalid_argument("too many parts");
    }
    // Parts store the distance from their parent, while positions_ keeps the places in the model:
    // a joint at height 1.3 under one at 1 is stored as 0.3. The parent must have been added
    // before, or at() throws before either list has grown, which keeps the two in step.
    const cVec origin = parent == kModel ? V0001 : positions_.at(parent);
    parts_.push_back({.translation = FileVec::from(position - origin), .parent = parent});
    positions_.push_back(position);
    return static_cast<u8>(parts_.size() - 1);
}

void Skeleton::pair(u8 left, u8 right) {
    parts_.at(left).mirror = right;
    parts_.at(right).mirror = left;
}

Blob writeModel(const std::vector<Mesh>& meshes, const Skeleton& skeleton) {
    // An empty skeleton is replaced by one default part. With a single part the form is Unlit, so
    // the normals and skin weights of the surfaces are not written.
    const std::vector<SCR_PART> parts = skeleton.parts().empty() ? std::vector<SCR_PART>(1) : skeleton.parts();
    return writeMeshes(meshes, parts.size() >= 2 ? VertexForm::Lit : VertexForm::Unlit, parts);
}

Blob writeScenery(const std::vector<Mesh>& meshes) {
    return writeMeshes(meshes, VertexForm::Scenery, {});
}

Blob writeSceneryPackage(const std::vector<Mesh>& meshes, Blob textures, std::string_view textureTag) {
    return PackageWriter().add("SCR", writeScenery(meshes)).add(textureTag, std::move(textures)).build();
}

// All sets share one list of names, in order of first use, and each pair refers to it by index.
// Sets {a, b} and {b} give the names a, b and the indices 0, 1 and 1. The pairs are gathered in a
// writer of their own because the names precede them and are complete only at the end.
Blob writeTextureExchange(const std::vector<std::vector<TextureSwap>>& sets) {
    std::vector<u64> names;
    ByteWriter pairs;
    for (const std::vector<TextureSwap>& set : sets) {
        pairs.put(checked<u8>(std::ssize(set), "texture swap count"));
        for (const TextureSwap& swap : set) {
            const s64 index = std::ranges::find(names, PackName(swap.name)) - names.begin();
            if (index == std::ssize(names)) {
                names.push_back(PackName(swap.name));
            }
            // The index is a byte, which limits all sets together to 256 different names.
            pairs.put(TXE_PAIR{swap.replacement, checked<u8>(index, "texture name count")});
        }
    }
    ByteWriter out;
    out.put(TXE_HEADER{.setCount = static_cast<u16>(sets.size()), .nameCount = static_cast<u16>(names.size())});
    out.putAll(names);
    out.putAll(pairs.take());
    return out.take();
}

}  // namespace disc
