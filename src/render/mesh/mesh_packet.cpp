/*
 * Builds the DMA chains that draw a mesh, one for each parity, so that one can be changed while
 * the other is being sent. The caller asks for the size, provides a buffer and has it filled:
 * buildParity writes the head, buildSubMesh the texture and links, buildBatch the vertex
 * transfers. Lit and unlit meshes share this path and differ in their MeshForm. The chains refer
 * to the vertex arrays instead of copying them, so model data and buffer must stay in place while
 * the packets are in use. Afterwards the setters at the end patch single quadwords of the heads.
 */
#include "render/mesh/mesh_packet.h"

#include "object/model/mesh.h"
#include "platform/kernel/arena.h"
#include "render/mesh/constants_tag.h"
#include "render/texture/texture_slots.h"
#include "render/vu/memory_map.h"

using platform::busAddress;

namespace {

// A strip's triangle needs the two vertices before it, so without the overlap the triangles across
// a batch border would be missing.
constexpr u32 kOverlap = 2;     // vertices that one batch shares with the next
constexpr u32 kVertexStep = 8;  // so many vertices fill whole quadwords in every array

constexpr gs::Tex1 kMeshFilter{
    .magnify = gs::Filter::Linear, .minify = gs::Filter::LinearMipmapLinear, .autoMipBase = true, .lodBias = -200};

// Sizes are powers of two and the buffer width counts 64 texels: 4 * 64 = 256 = 2^8.
constexpr gs::Tex0 kCapturedTexture{
    .block = vram::kCapturedImage, .bufferWidth = 4, .widthLog2 = 8, .heightLog2 = 8, .useAlpha = true};
// A 4-bit texture needs its palette, and clutLoad 1 has it loaded whenever this register is
// written.
constexpr gs::Tex0 kSheetTexture{.block = vram::kFixedSheet,
                                 .bufferWidth = 8,
                                 .format = gs::Format::T4,
                                 .widthLog2 = 9,
                                 .heightLog2 = 9,
                                 .useAlpha = true,
                                 .clutBlock = vram::kFixedSheetClut,
                                 .clutLoad = 1};

// One array of a sub-mesh, and how it is spread into the vertices of a batch.
struct VertexStream {
    // The member holds an offset from the start of the sub-mesh's data, not a pointer.
    u32 SCR_SUBMESH::*array = nullptr;
    u32 bytesPerVertex = 0;
    vif::Elements elements{};
    // Bytes from 0 to 255 need this; with sign extension a colour of 200 would arrive as -56.
    bool isUnsigned = false;
    int field = 0;
    int quads = 1;  // that it fills in each vertex
};

// clang-format off
constexpr VertexStream kPositions{&SCR_SUBMESH::positions, sizeof(ScrPosition), vif::Elements::V4x32, false, vu::kPosition};
// Reads the same array as kPositions and fills the same field, but in 16-bit elements, so a form
// may hold one of the two, not both.
constexpr VertexStream kShortPositions{&SCR_SUBMESH::positions, sizeof(ScrShortPosition), vif::Elements::V4x16, false, vu::kPosition};
constexpr VertexStream kNormals{&SCR_SUBMESH::normals, sizeof(ScrNormal), vif::Elements::V4x8, false, vu::kNormal};
constexpr VertexStream kColors{&SCR_SUBMESH::colors, sizeof(u32), vif::Elements::V4x8, true, vu::kColor};
constexpr VertexStream kTexCoords{&SCR_SUBMESH::texCoords, sizeof(ScrTexCoord), vif::Elements::V2x16, false, vu::kTexCoords};
constexpr VertexStream kWeights{&SCR_SUBMESH::weights, sizeof(ScrWeights), vif::Elements::V4x8, true, vu::kBones, 2};
// clang-format on

constexpr VertexStream kLitStreams[] = {kPositions, kNormals, kColors, kTexCoords, kWeights};
constexpr VertexStream kUnlitStreams[] = {kPositions, kColors, kTexCoords};
// Has to stay as long as kUnlitStreams, whose length MeshPacketSizeUnlit uses for both.
constexpr VertexStream kShortStreams[] = {kShortPositions, kColors, kTexCoords};

// Its batches follow it.
struct SubMeshPacket {
    // The order of these four is part of the chain: the head transfers the two quadwords behind
    // it, and a call returns to what follows them, which is `onward`.
    Quad head;
    Quad gifTag;
    Quad tex0;
    Quad onward;  // where the chain goes after the batches
};

// What differs between the packets of lit and unlit meshes.
struct MeshForm {
    const vu::MeshLayout& layout;
    std::span<const VertexStream> streams;
    gs::Test test;
    gs::Alpha alpha;
    bool fogged = true;
    bool callsBatches = false;  // and returns from them; otherwise it jumps there and back
    std::optional<gs::Tex0> fixedTexture{};
};

MeshForm litForm(const MESH_WORK& mesh) {
    const bool blended = mesh.flags.has(MeshFlag::Blended);
    return {.layout = vu::kLit,
            .streams = kLitStreams,
            .test = {.alpha = blended ? gs::AlphaTest::Greater : gs::AlphaTest::Off, .depth = gs::DepthTest::GEqual},
            .alpha = blended ? gs::kBlendMix : gs::kBlendNone,
            .callsBatches = true};
}

}  // namespace

gs::Test UnlitMeshTest(Flags<MeshFlag> flags) {
    const gs::DepthTest depth = flags.has(MeshFlag::NoDepthTest) ? gs::DepthTest::Always : gs::DepthTest::GEqual;
    // Blended is tested first and outranks NoAlphaTest. Its reference of 1 drops pixels with alpha
    // 0 or 1.
    if (flags.has(MeshFlag::Blended)) {
        return {.alpha = gs::AlphaTest::Greater, .reference = 1, .depth = depth};
    }
    if (flags.has(MeshFlag::NoAlphaTest)) {
        return {.alpha = gs::AlphaTest::OffGreater, .reference = 1, .depth = depth};
    }
    // The test is a strict greater-than, so pixels pass from an alpha of kFull upwards and cut-out
    // edges stay hard.
    return {.alpha = gs::AlphaTest::Greater, .reference = gs::kFull - 1, .depth = depth};
}

namespace {

MeshForm unlitForm(const MESH_WORK& mesh) {
    MeshForm form{.layout = vu::kUnlit,
                  .streams = mesh.flags.has(MeshFlag::ShortPositions) ? kShortStreams : kUnlitStreams,
                  .test = UnlitMeshTest(mesh.flags),
                  .alpha = gs::kBlendMix,
                  .fogged = !mesh.flags.has(MeshFlag::Unfogged)};
    if (mesh.flags.has(MeshFlag::FixedTexture4)) {
        form.fixedTexture = kSheetTexture;
    } else if (mesh.flags.has(MeshFlag::FixedTexture32)) {
        form.fixedTexture = kCapturedTexture;
    }
    return form;
}

bool takeSubMeshCount(MESH_WORK& mesh) {
    mesh.packets.subMeshCount = static_cast<u8>(mesh.subMeshCount());
    // Beyond the limit the size becomes 0 and the builders answer null, so a caller has to expect
    // both.
    return mesh.subMeshCount() <= kMaxSubMeshes;
}

// It counts with the short batches of lit meshes, so it is never too small.
std::size_t packetSize(MESH_WORK& mesh, std::size_t streams) {
    constexpr u32 kAdvance = vu::kLit.batchVertices - kOverlap;
    // The four are the unpack tag, the strip tag, the fan tag and the closing tag that starts the
    // program; they must match what buildBatch writes.
    constexpr u32 kBatchTags = 4;
    if (!takeSubMeshCount(mesh)) {
        return 0;
    }
    std::size_t quads = 0;
    for (u32 i = 0; i < mesh.subMeshCount(); ++i) {
        // Rounds up, as the loop in buildSubMesh does: with an advance of 18, 50 vertices give
        // batches at 0, 18 and 36, and 67 / 18 = 3.
        const u32 batches = (mesh.subMesh(i).vertexCount + kAdvance - 1) / kAdvance;
        // The extra quadword is the link behind the batches. Three batches of three streams take 4
        // + 3 * 7 + 1 = 26 quadwords, and both parities together 832 bytes.
        quads += kQuadsOf<SubMeshPacket> + batches * (kBatchTags + streams) + 1;
    }
    return 2 * quads * sizeof(Quad);
}

Quad primitiveTag(gs::Shape shape, u32 vertices, bool fogged) {
    // Blending is on in the primitive for opaque meshes too, so the alpha register alone decides
    // whether anything is mixed.
    const gs::Prim prim{.shape = shape, .gouraud = true, .textured = true, .fogged = fogged, .blended = true};
    return gif::Tag{.loops = vertices, .prim = prim, .registerCount = 3, .registers = gif::kVertexRegisters}.quad();
}

// Each of these builders answers the first quadword behind what it wrote.
Quad* buildBatch(Quad* out, const MeshForm& form, Bytes data, u32 first, u32 count) {
    const auto subMesh = data.read<SCR_SUBMESH>();
    *out++ = dma::cnt(2, vif::stcycl(4, 4), vif::unpack({.count = 2, .address = vu::kStripTag, .relative = true}));
    *out++ = primitiveTag(gs::Shape::Strip, count, form.fogged);
    *out++ = primitiveTag(gs::Shape::Fan, count, form.fogged);

    // A transfer moves whole quadwords: 13 colours of 4 bytes would fill 3.25, 16 fill exactly 4.
    // The tags above keep the true count, so the surplus is sent but not drawn. The arrays must be
    // readable up to that rounded end.
    const u32 sent = base::alignUp(count, kVertexStep);
    // The write cycle interleaves the arrays: each stream fills its own field of a vertex, then
    // skips ahead by the vertex size to the same field of the next.
    for (const VertexStream& stream : form.streams) {
        const vif::Unpack unpack{.elements = stream.elements,
                                 .count = sent * stream.quads,
                                 .address = vu::kFirstVertex + stream.field,
                                 .relative = true,
                                 .isUnsigned = stream.isUnsigned};
        *out++ = dma::ref(busAddress(data.data()) + subMesh.*stream.array + first * stream.bytesPerVertex,
                          sent * stream.bytesPerVertex / sizeof(Quad),
                          vif::stcycl(form.layout.vertexQuads, stream.quads), vif::unpack(unpack));
    }
    *out++ = dma::ref(0, 0, vif::kMscnt, vif::stcycl(4, 4));
    // The closing tag moves no data; its codes start the program on this batch and restore the
    // plain 4, 4 write cycle.
    return out;
}

Quad* buildSubMesh(Quad* out, const MeshForm& form, MESH_WORK& mesh, u32 index, u32 parity) {
    auto& packet = *new (out) SubMeshPacket;
    // Room for the packet is set aside first, because `onward` needs the address behind the
    // batches, which is known only at the end.
    out += kQuadsOf<SubMeshPacket>;

    const SCR_SUBMESH subMesh = mesh.subMesh(index);
    const u64 tex0 = form.fixedTexture ? gs::bits(*form.fixedTexture) : TextureSlots[subMesh.texture].tex0;
    // The flush lets earlier drawing finish before the texture changes. With Call the batches
    // return by themselves to the quadword behind the two sent here; with Next they need the
    // explicit link to `onward` below.
    packet.head =
        dma::Tag{form.callsBatches ? dma::Id::Call : dma::Id::Next, 2, busAddress(out), vif::kFlush, vif::direct(2)}
            .quad();
    packet.gifTag = gif::Tag{.loops = 1}.quad();
    packet.tex0 = gs::write(gs::Reg::Tex0, tex0);
    // Kept so that the texture register can be found again inside the chain.
    mesh.packets.tex0[parity][index] = &packet.tex0;

    const u32 batchVertices = form.layout.batchVertices;
    // DMA addresses must be multiples of 16 bytes. For arrays of 4 bytes per vertex the advance
    // therefore has to be a multiple of 4.
    for (u32 first = 0; first < subMesh.vertexCount; first += batchVertices - kOverlap) {
        out =
            buildBatch(out, form, mesh.subMeshData(index), first, std::min(subMesh.vertexCount - first, batchVertices));
    }
    *out++ = form.callsBatches ? dma::ret() : dma::next(busAddress(&packet.onward));
    // The last sub-mesh returns to the mesh's head, which called the first. In lit meshes the
    // batches are a second call inside that one, and the DMA controller can nest no more than two.
    packet.onward = index + 1 < mesh.subMeshCount() ? dma::next(busAddress(out)) : dma::ret();
    return out;
}

Quad* buildParity(Quad* out, const MeshForm& form, MESH_WORK& mesh, u32 parity) {
    MeshMatrixBlock& block = mesh.packets.blocks[parity];
    block = {.unpack = UnpackConstants(form.layout.constants, MeshConstants::kQuads)};
    // Five quadwords follow the `direct` tag: the GIF tag and four registers. Another register
    // means raising both fives and the loop count of 4. The program tags stay empty transfers
    // until SetMeshProgTag fills them, and a mesh without sub-meshes gets an empty transfer in
    // place of the call.
    mesh.packets.heads[parity] = {.first = dma::ref(busAddress(&block), kQuadsOf<MeshMatrixBlock>),
                                  .direct = dma::cnt(5, vif::kNop, vif::direct(5)),
                                  .gifTag = gif::Tag{.loops = 4}.quad(),
                                  .test = gs::write(form.test),
                                  .tex1 = gs::write(kMeshFilter),
                                  .alpha = gs::write(form.alpha),
                                  .clamp = gs::write(gs::Clamp{}),
                                  .programUpload = dma::cnt(0),
                                  .programStart = dma::cnt(0),
                                  .callSubMeshes = mesh.subMeshCount() != 0 ? dma::call(busAddress(out)) : dma::cnt(0),
                                  .tail = dma::end(0, vif::kNop, vif::kFlush)};
    for (u32 i = 0; i < mesh.subMeshCount(); ++i) {
        out = buildSubMesh(out, form, mesh, i, parity);
    }
    return out;
}

// The buffer must hold at least what the matching size function answered. The result points behind
// both chains, so further packets can follow there.
void* buildPackets(MESH_WORK& mesh, const MeshForm& form, void* buffer) {
    mesh.scrollU = 0;
    mesh.scrollV = 0;
    mesh.colorFactor = V1111;
    if (!takeSubMeshCount(mesh)) {
        return nullptr;
    }
    Quad* rest = buildParity(static_cast<Quad*>(buffer), form, mesh, 0);
    return buildParity(rest, form, mesh, 1);
}

}  // namespace

std::size_t MeshPacketSizeLit(MESH_WORK& mesh) {
    return packetSize(mesh, std::size(kLitStreams));
}

std::size_t MeshPacketSizeUnlit(MESH_WORK& mesh) {
    return packetSize(mesh, std::size(kUnlitStreams));
}

void* MeshPacketInitLit(MESH_WORK& mesh, void* buffer) {
    return buildPackets(mesh, litForm(mesh), buffer);
}

void* MeshPacketInitUnlit(MESH_WORK& mesh, void* buffer) {
    return buildPackets(mesh, unlitForm(mesh), buffer);
}

void SetMeshProgTag(MESH_WORK& mesh, VuProgram program, u32 parity, ProgramLoad load) {
    MeshHead& head = mesh.packets.heads[parity];
    // Changes the chain of one parity, so the caller picks the one that is not being sent.
    GetProgTags(head.programUpload, head.programStart, program, load);
}

void SetMeshTestReg(MESH_WORK& mesh, const gs::Test& test, u32 parity) {
    // Replaces the test chosen at build time and lasts until the next write; the other parity
    // keeps its own.
    mesh.packets.heads[parity].test = gs::write(test);
}

void SetMeshAlphaReg(MESH_WORK& mesh, const gs::Alpha& alpha, u32 parity) {
    mesh.packets.heads[parity].alpha = gs::write(alpha);
}
