/*
 * Lays out a model's leading packet for both frame parities in one buffer and builds the extra
 * depth pass of a lit mesh. The two part-matrix blocks lie behind the fixed struct, so size, setup
 * and access all depend on the same part count. After ModelPacketInit, the program tag functions
 * rewrite one quadword of one parity's head.
 */
#include "render/mesh/model_packet.h"

#include "core/sys.h"
#include "object/model/mesh.h"
#include "platform/kernel/arena.h"
#include "render/mesh/constants_tag.h"
#include "render/packet_area.h"
#include "render/vu/memory_map.h"

using platform::busAddress;

namespace {

// The unpack code, then the matrices.
u32 skinBlockQuads(u32 parts) {
    return parts != 0 ? 1 + parts * kQuadsOf<cMatrix> : 0;
}

// Reads skinnedParts to find the second block, so that field must be set first.
Quad* skinBlock(ModelPackets& packets, u32 parity) {
    return reinterpret_cast<Quad*>(&packets + 1) + parity * skinBlockQuads(packets.skinnedParts);
}

// Draws a lit mesh's own batches once more, black and without fog.
struct DepthPassPacket {
    // This tag sends the quadwords right behind it and takes the next tag after them, so the
    // member order must stay.
    Quad head = dma::cnt(kQuadsOf<MeshMatrixBlock>);
    MeshMatrixBlock block{.unpack = UnpackConstants(vu::kLit.constants, MeshConstants::kQuads),
                          .constants = {.first = {{{1, 1, 1, 0}, {0, 0, 0, gs::kClearAir}, {0, 0, 0, 0}, V0001}},
                                        .second = {{V0001, V0001, V0001, V1111}}}};
    Quad programUpload;
    Quad programStart;
    Quad callSubMeshes;
    Quad tail;
};

}  // namespace

std::span<cMatrix> ModelPackets::skinMatrices(u32 parity) {
    return {reinterpret_cast<cMatrix*>(skinBlock(*this, parity) + 1), skinnedParts};
}

std::size_t ModelPacketSize(u32 skinnedParts) {
    return sizeof(ModelPackets) + 2 * skinBlockQuads(skinnedParts) * sizeof(Quad);
}

ModelPackets* ModelPacketInit(void* buffer, u32 skinnedParts) {
    auto* packets = new (buffer) ModelPackets{.skinnedParts = skinnedParts};
    const bool skinned = skinnedParts != 0;
    for (u32 parity = 0; parity < 2; ++parity) {
        ModelMatrixBlock& block = packets->blocks[parity];
        // The count leaves out the unpack quadword itself, which the DMA tag still sends.
        block.unpack = UnpackConstants((skinned ? vu::kLit : vu::kUnlit).modelMatrices, kQuadsOf<ModelMatrixBlock> - 1);

        ModelHead& head = packets->heads[parity];
        // The direct code covers the GIF tag and the fog register; its flush waits for running
        // programs first. Tags with a count of 0 send nothing and hold a place for later changes.
        head = {.first = dma::ref(busAddress(&block), kQuadsOf<ModelMatrixBlock>),
                .direct = dma::cnt(2, vif::kFlush, vif::direct(2)),
                .gifTag = gif::Tag{.loops = 1}.quad(),
                .fogColor = gs::write(gs::FogCol{}),
                .sendSkinMatrices = dma::cnt(0),
                .programUpload = dma::cnt(0),
                .programStart = dma::cnt(0),
                .tail = dma::end(0, vif::kNop, vif::kFlush)};
        if (skinned) {
            Quad* skin = skinBlock(*packets, parity);
            *skin = UnpackConstants(vu::kSkinMatrices, skinBlockQuads(skinnedParts) - 1);
            std::ranges::fill(packets->skinMatrices(parity), cMatrix{});
            head.sendSkinMatrices = dma::ref(busAddress(skin), skinBlockQuads(skinnedParts));
        }
    }
    return packets;
}

// The start tag is dropped, as the meshes' packets have their own. PerMesh has no table entry, so
// the head then uploads nothing.
void SetModelProgTag(cModel& model, VuProgram program, u32 parity) {
    if (model.packets) {
        Quad unusedStart;
        GetProgTags(model.packets->heads[parity].programUpload, unusedStart, program);
    }
}

void ClearModelProgTag(cModel& model, u32 parity) {
    if (model.packets) {
        model.packets->heads[parity].programUpload = dma::cnt(0);
    }
}

void cModel::meshDepthPass(MESH_WORK& mesh, s16 priority) {
    const VuProgram program = objFlag.has(ObjFlag::ClippingProgram) ? VuProgram::Empty : VuProgram::Lit;
    SetModelProgTag(*this, program, Sys.parity());

    auto* packet = GpPacketNew<DepthPassPacket>();
    if (!packet) {
        return;
    }
    packet->block.constants.litScroll() = {mesh.scrollU, mesh.scrollV, 0};
    GetProgTags(packet->programUpload, packet->programStart, program);
    // The copied call tag runs the mesh's existing batches, so its packets must be built already.
    packet->callSubMeshes = mesh.packets.heads[Sys.parity()].callSubMeshes;
    linkBeside(mesh, priority, &packet->head, &packet->tail);
}
