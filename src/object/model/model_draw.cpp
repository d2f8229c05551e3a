// Decides whether and where a model is drawn, and links its packets. A slot of the ordering table is sent in reverse,
// so what has to arrive first is linked last.
#include "core/sys.h"
#include "core/system/display_layout.h"
#include "core/system/screen.h"
#include "object/model/mesh.h"
#include "platform/gfx/packet_writer.h"
#include "render/camera/camera.h"
#include "render/light/world_light.h"
#include "render/mesh/model_packet.h"
#include "render/packet_area.h"

namespace {

constexpr s32 kDepthsPerUnit = 10;
constexpr s32 kDepthMargin = 50;  // lets a model that is a little behind the camera be drawn
constexpr u32 kOpaquePriority = 13;
constexpr u32 kHudPriority = 4;
constexpr u32 kScreenPriority = 5;

u8 linearFade(s32 depth, s32 limit, s32 band) {
    const s32 into = depth - (limit - band);
    if (into <= 0) {
        return 255;
    }
    return base::toInt<u8>((1 - base::divide(static_cast<f32>(into), static_cast<f32>(band))) * 255);
}

u8 smoothedFade(u8 alpha, bool shown) {
    const u8 next = base::toInt<u8>(alpha * 0.8f + (shown ? 255 : 0) * 0.2f);
    return next < 5 ? 0 : next >= 250 ? 255 : next;
}

u8 nearFade(f32 depth, f32 start) {
    constexpr f32 kLongestFade = 2;
    const f32 share = base::clamp((depth - start) / std::min(start, kLongestFade) + 1, 0, 1);
    return base::toInt<u8>(share * share * share * 255);
}

f32 fogFar(u32 fog) {
    return World_light_work.current.fogs[fog].range.farZ;
}

bool isBeyondFog(const cModel& model, const MESH_WORK& mesh) {
    const u32 fog = mesh.flags.has(MeshFlag::Fog2)   ? 2
                    : mesh.flags.has(MeshFlag::Fog1) ? 1
                    : mesh.flags.has(MeshFlag::Fog3) ? 3
                                                     : 0;
    return !mesh.flags.has(MeshFlag::NoFog) && !model.box.isInRange(model.worldMatrix, fogFar(fog));
}

bool isShown(const cModel& model, const MESH_WORK& mesh, bool far) {
    return !mesh.isHidden() &&
           (model.objFlag.has(ObjFlag::NoFarDetail) || mesh.entryHas(ScrMeshFlag::FarDetail) == far);
}

void shiftImage(cMatrix& projection, f32 x, f32 y) {
    for (cVec& row : projection.row) {
        row.x += x * row.w;
        row.y += y * row.w;
    }
}

// A screen-space model is seen from the origin, along -z, and its rotation offset moves it over the screen in pixels.
void setViewMatrices(const cModel& model, ModelMatrixBlock& block, cMatrix CameraView::*clipMatrix) {
    if (!model.objFlag.has(ObjFlag::ScreenSpace)) {
        block.toScreen = pCamWork->screenMatrix;
        block.toClip = pCamWork->*clipMatrix;
        return;
    }
    cCamera camera;
    camera.position = V0001;
    camera.target = -V0011;
    camera.fov = pCamWork->fov;
    camera.update();
    block.toScreen = camera.screenMatrix;
    block.toClip = camera.*clipMatrix;
    const cVec& shift = model.rotOffset;
    shiftImage(block.toScreen, shift.x, shift.y);
    shiftImage(block.toClip, base::divide(shift.x, ScreenMatrix[0].x), base::divide(shift.y, ScreenMatrix[1].y));
}

// Links the shown meshes and then the model's head. Of a run of meshes with one program, the last uploads it.
void linkMeshes(cModel& model, s32 depth, bool far, bool skinned) {
    const u32 parity = Sys.parity();
    ClearModelProgTag(model, parity);
    MESH_WORK* previous = nullptr;
    VuProgram previousProgram{};
    for (MESH_WORK& mesh : model.meshes()) {
        if (!isShown(model, mesh, far) || (skinned && isBeyondFog(model, mesh))) {
            continue;
        }
        if (!model.objFlag.has(ObjFlag::SkipTextureUpdate)) {
            model.updateMeshTextures(mesh);
        }
        if (model.objFlag.has(ObjFlag::RoomTextures)) {
            model.updateRoomMeshTextures(mesh);
        }
        const VuProgram program = skinned ? ChooseLitProgram(model, mesh) : ChooseUnlitProgram(model, mesh);
        MeshSetProgram(mesh, program);
        if (previous && previousProgram == program) {
            MeshSetProgram(*previous, program, ProgramLoad::StartOnly);
        }
        MeshHead& head = mesh.packets.heads[parity];
        model.linkBeside(mesh, depth, &head.first, &head.tail);
        previous = &mesh;
        previousProgram = program;
    }
    ModelHead& head = model.packets->heads[parity];
    model.linkBeside(*model.firstMesh, depth, &head.first, &head.tail);
}

// Draws the model's depth ahead of its colour, so that a see-through model does not show its own far side.
void linkDepthPass(cModel& model, s32 depth, bool far) {
    constexpr std::size_t kRestoreQuads = 3;
    constexpr std::size_t kSetupQuads = 8;
    const std::span<Quad> memory = GpPacketAllocQuads(kRestoreQuads + kSetupQuads);
    if (memory.empty()) {
        return;
    }
    const auto frame = [](u32 keepMask) {
        return gs::Frame{.page = kDrawPage, .bufferWidth = DISPLAY_W / gs::kWidthUnit, .keepMask = keepMask};
    };

    gs::PacketWriter restore(memory.first(kRestoreQuads));
    restore.beginDirect();
    restore.putGif(frame(0));
    restore.endDirect();
    model.linkBeside(*model.firstMesh, depth, &memory.front());

    for (MESH_WORK& mesh : model.meshes()) {
        if (isShown(model, mesh, far)) {
            model.meshDepthPass(mesh, static_cast<s16>(depth));
        }
    }

    const ModelHead& head = model.packets->heads[Sys.parity()];
    gs::PacketWriter setup(memory.last(kSetupQuads));
    setup.beginDirect();
    setup.putGif(frame(gs::kKeepColor | gs::kKeepAlpha),
                 gs::Test{.alpha = gs::AlphaTest::Greater, .reference = gs::kFull - 1, .depth = gs::DepthTest::GEqual},
                 gs::kBlendMix);
    setup.endDirect();
    setup.put(head.sendSkinMatrices);
    setup.put(head.first);
    setup.put(dma::end());
    model.linkBeside(*model.firstMesh, depth, &memory[kRestoreQuads], &memory.back());
}

template <typename Link>
void linkExtraPackets(const cModel& model, Link link) {
    for (const int slot : {1, 0}) {
        if (Quad* packet = model.extraPackets[slot][Sys.parity()]) {
            link(packet);
        }
    }
}

}  // namespace

bool cModel::isClip() {
    if (Sys.objFlags2.has(HideFlag::Models) || objFlag.has(ObjFlag::Hidden)) {
        return true;
    }
    return !objFlag.has(ObjFlag::NeverClipped) && !box.isVisible(worldMatrix);
}

void cModel::Trans() {
    if (otLayer == eOtType::Auto) {
        depthPriority = static_cast<s16>(std::min<u32>(OtGetDepthPrio(Ot_work, *pos), std::numeric_limits<s16>::max()));
    }
    if (isClip()) {
        return;
    }
    if (objFlag2.has(ObjFlag2::OwnLights)) {
        calcLights();
    }
    s32 depth = depthPriority + depthBias + kDepthMargin;
    Trans_Extra();
    objFlag.clear(ObjFlag::NotDrawn);
    if (!firstMesh || !packets) {
        return;
    }

    const bool fades = !firstMesh->flags.has(MeshFlag::NoDistanceFade);
    if (fades) {
        updateFades(depth);
    }
    const bool far = depth > lodDistance;
    if (!limitDepth(depth) || (fades && firstMesh->isLit() && depthPriority > kDepthsPerUnit * fogFar(0))) {
        return;
    }
    fillPackets(depth, far);
    linkExtraPackets(*this, [&](Quad* packet) { linkBeside(*firstMesh, depth, packet); });
}

void cModel::Trans_screen() {
    if (isClip()) {
        return;
    }
    objFlag.clear(ObjFlag::NotDrawn);
    if (firstMesh && packets) {
        drawingOnScreen_ = true;
        fillPackets(depthPriority, false);
        drawingOnScreen_ = false;
    }
    linkExtraPackets(*this, [](Quad* packet) { OtLinkPacket(Ot_work, eOtType::Screen, kScreenPriority, packet); });
}

void cModel::updateFades(s32 depth) {
    farAlpha = objFlag2.has(ObjFlag2::LinearDistanceFade) ? linearFade(depth, drawDistance, fadeBand)
                                                          : smoothedFade(farAlpha, depth < drawDistance);
    if (objFlag2.has(ObjFlag2::NearFade) && nearFadeDistance > 0) {
        nearAlpha = nearFade(static_cast<f32>(depthPriority) / kDepthsPerUnit, nearFadeDistance);
    }
}

// Brings the depth into the sorted layer. False when the model is too near or too far to be drawn.
bool cModel::limitDepth(s32& depth) {
    const bool culls = !Sys.debug.has(StartFlag::NoDistanceCulling);
    const bool fades = culls && !firstMesh->flags.has(MeshFlag::NoDistanceFade);
    if (fades && depth < -kDepthMargin) {
        return false;
    }
    if (!culls || Sys.eventFlags.has(EventFlag::Scene)) {
        farAlpha = 255;
    } else if (depth > drawDistance) {
        if (fades && farAlpha == 0) {
            return false;
        }
        depth = drawDistance;
    }
    depth = ClampSortedDepth(depth);
    return true;
}

void cModel::fillPackets(s32 depth, bool far) {
    if (firstMesh->isLit()) {
        Tag_set_rate(depth, far);
    } else {
        Tag_set_scr(depth, far);
    }
}

void cModel::Tag_set_scr(s32 depth, bool far) {
    fillMatrixBlock();
    for (MESH_WORK& mesh : meshes()) {
        MeshSetMatrixScr(*this, mesh);
    }
    linkMeshes(*this, depth, far, false);
}

// A see-through model writes the depth of its whole body before its colour, so whatever is drawn after it and lies
// behind that body is hidden, not seen through it. Sorted by where it stands, a faded body that leans or falls toward
// the camera over another would come first and cut him out; drawn as if it stood this much nearer, it comes after
// those it overlaps, and they show through it.
void cModel::Tag_set_rate(s32 depth, bool far) {
    constexpr s32 kSeeThroughLead = 2 * kDepthsPerUnit;
    const bool seeThrough = objFlag.has(ObjFlag::Translucent);
    setMeshTestRegAt(OpaqueTexelTest(drawAlpha(), seeThrough ? gs::AlphaFail::Keep : gs::AlphaFail::FrameOnly),
                     Sys.parity());
    fillSkinMatrixBlock();
    for (MESH_WORK& mesh : meshes()) {
        MeshSetMatrixRate(*this, mesh);
    }
    const s32 priority = seeThrough ? ClampSortedDepth(depth - kSeeThroughLead) : depth;
    linkMeshes(*this, priority, far, true);
    // With nothing of him left to see, the depth would only hide what lies behind him.
    if (seeThrough && drawAlpha() > 0) {
        linkDepthPass(*this, priority, far);
    }
}

void cModel::fillMatrixBlock() {
    ModelMatrixBlock& block = packets->blocks[Sys.parity()];
    setViewMatrices(*this, block, &CameraView::clipMatrix1);
    // The water program applies the world matrix itself.
    if (!(firstMesh->entryHas(ScrMeshFlag::Water) && Sys.envChunk)) {
        block.toScreen = worldMatrix * block.toScreen;
        block.toClip = worldMatrix * block.toClip;
    }
}

void cModel::fillSkinMatrixBlock() {
    const bool clips = objFlag.has(ObjFlag::ClippingProgram);
    setViewMatrices(*this, packets->blocks[Sys.parity()], clips ? &CameraView::clipMatrix1 : &CameraView::clipMatrix3);
    const std::span<cMatrix> matrices = packets->skinMatrices(Sys.parity());
    for (std::size_t i = 0; i < partsTable.size() && i < matrices.size(); ++i) {
        partsTable[i]->calcSkinMatrix(matrices[i]);
    }
}

void cModel::linkBeside(const MESH_WORK& mesh, s32 depth, Quad* head, Quad* tail) const {
    const auto link = [&](eOtType layer, s32 priority) { OtLinkPacketTail(Ot_work, layer, priority, head, tail); };
    if (otLayer != eOtType::Auto) {
        link(otLayer, depthPriority);
    } else if (drawingOnScreen_) {
        firstMesh->isLit() ? link(eOtType::Screen, kScreenPriority) : link(eOtType::Hud, kHudPriority);
    } else if (mesh.flags.has(MeshFlag::Blended | MeshFlag::DepthSorted)) {
        link(eOtType::Sorted, depth);
    } else {
        link(eOtType::Opaque, kOpaquePriority);
    }
}
