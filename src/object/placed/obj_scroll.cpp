/*
 * Turns the flags of a scenery entry into mesh, fog, alpha-test and vertex program settings.
 * `Initialize` copies what stays fixed out of the entry; `move` then darkens, scrolls, spins and
 * pulses the piece, and picks the program late because that step reads the scroll values.
 * `moveLayer` is a separate pass for what faces the camera. Scrolling and spinning go by
 * `timeStep`, so they follow the game speed, while the pulse counts plain frames.
 */
#include "object/placed/obj_scroll.h"

#include "core/objects/player_place.h"
#include "object/math/half_float.h"
#include "object/math/steering.h"
#include "object/model/mesh.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "render/mesh/model_packet.h"
#include "render/scroll_array.h"

namespace {

using enum ScrMeshFlag;

f32 timeStep() {
    return Sys.gameSpeed * scrArray.speedFactor;
}

Flags<MeshFlag> meshFlagOf(ScrFog fog) {
    switch (fog) {
        case ScrFog::None: return MeshFlag::NoFog;
        case ScrFog::Fog1: return MeshFlag::Fog1;
        case ScrFog::Fog2: return MeshFlag::Fog2;
        case ScrFog::Fog3: return MeshFlag::Fog3;
        case ScrFog::Fog4: return MeshFlag::Fog4;
        default: return {};
    }
}

// Computed afresh from the frame counter, so nothing adds up. The counter is cut to 0..3599 and
// read as degrees; with speed and time step at 1, frame 0 gives 0.5 and frame 180 gives -0.5.
f32 swayed(u32 frame, f32 speed) {
    constexpr u32 kPeriod = 3600;
    return kelVu0Cos(Adjust_theta(base::radians(static_cast<f32>(frame % kPeriod)) * speed * timeStep())) * 0.5f;
}

// Takes off one whole repeat when the offset leaves -1..1, which a repeating texture does not
// show: 0.98 + 0.05 becomes 0.03. One repeat is enough as long as a step is no longer than 1.
f32 scrolled(f32 offset, f32 speed) {
    const f32 next = offset + speed * timeStep();
    return speed < 0 ? (next < -1 ? next + 1 : next) : (next > 1 ? next - 1 : next);
}

// Turns a texture about its centre.
cMatrix spinMatrix(f32 angle) {
    cMatrix back;
    cMatrix turn;
    cMatrix toCentre;
    MtxInitTrans2D(back, 0.5f, -0.5f);
    MtxInitRot2D(turn, angle);
    // Acts first, since vectors multiply from the left: it brings the centre (0.5, -0.5) to the
    // origin, the turn leaves it there, and `back` returns it.
    MtxInitTrans2D(toCentre, -0.5f, 0.5f);
    return toCentre * turn * back;
}

cVec forwardOf(const cVec& angles) {
    cVec forward;
    VecRotVec(forward, V0011, angles);
    return forward;
}

}  // namespace

bool objScroll::isClip() {
    constexpr u8 kAllHidden = 1;
    if (Sys.objFlags2.has(HideFlag::Scenery)) {
        return true;
    }
    if (Sys.debug.has(DebugFlag::ShowAllScenery)) {
        return false;
    }
    // During a fade neither kind is dropped, so day and night pieces can overlap. Once it is over,
    // a darkened room loses its `DayOnly` pieces and a lit one its `NightOnly` pieces.
    const bool wrongTime = scrArray.fadeLength <= 0 && has(scrArray.darkened ? DayOnly : NightOnly);
    if (wrongTime || scrArray.layerSet == kAllHidden || objFlag.has(ObjFlag::Hidden)) {
        return true;
    }
    return !objFlag.has(ObjFlag::NeverClipped) &&
           (!box.isVisible(worldMatrix) || Sys.debug.has(DebugFlag::HideScenery));
}

bool objScroll::Initialize() {
    setAction({}, {});
    // Leaves `initialized_` false, so that `move` runs this again once an entry has been given.
    if (!entry) {
        return true;
    }
    initialized_ = true;
    for (const u32 parity : {0, 1}) {
        setProgram(VuProgram::Unlit, parity);
    }
    setFog();
    applyEntryFlags();

    scrollSpeedU = F16toF32(entry->scrollSpeedU);
    scrollSpeedV = F16toF32(entry->scrollSpeedV);
    objFlag2.set(ObjFlag2::LinearDistanceFade | ObjFlag2::NearFade);
    drawDistance = base::toInt<s16>(entry->farDistance * 10);
    // The band is 15 percent of the draw distance: a far distance of 100 gives 1000 and 150. It
    // fits its byte up to a draw distance of 1706.
    fadeBand = static_cast<u8>(drawDistance * 15 / 100);
    nearFadeDistance = F16toF32(entry->nearFadeDistance);
    rotSpeed = cVec(entry->spinSpeed) * base::radians(1);
    scrollFlags.set(base::toNumber(ScrollFlags::Spinning), rotSpeed != V0001);
    baseColor.setXYZ(V1111);
    return true;
}

void objScroll::applyEntryFlags() {
    constexpr s16 kWaterPriority = 4;
    constexpr s16 kOverlayPriority = 3;
    Flags<MeshFlag>& meshFlags = firstMesh->flags;
    if (has(NeverClipped)) {
        objFlag.set(ObjFlag::NeverClipped);
        meshFlags.set(MeshFlag::NoDistanceFade);
    }
    if (has(DepthSorted)) {
        meshFlags.set(MeshFlag::DepthSorted);
        texturePool = VramPool::Alpha;
    }
    // Either flag is enough to draw the piece late. With both set, the overlay's priority wins.
    if (has(Water | Overlay)) {
        otLayer = eOtType::Late;
        depthPriority = has(Overlay) ? kOverlayPriority : kWaterPriority;
        texturePool = VramPool::Alpha;
    }
    if (has(ConstantLight)) {
        meshFlags.set(MeshFlag::ConstantLight);
    }
    if (has(Hidden)) {
        meshFlags.set(MeshFlag::Hidden);
    }
    if (has(FaceCamera | FaceCameraY | CameraPush)) {
        setBit(ScrollFlags::FollowsCamera);
    }
}

void objScroll::move() {
    if (!entry) {
        return;
    }
    if (!initialized_) {
        Initialize();
        calcParts();
    }
    updateAlphaTest();
    // Stopped scenery still gets its program for this frame's parity, so triangle clipping keeps
    // up with the camera. A `Frozen` piece skips even that.
    if (Sys.objFlags.has(StopFlag::Scenery)) {
        alphaByte = 255;
        setProgram(clippingProgram(), Sys.parity());
        return;
    }
    if (hasBit(ScrollFlags::Frozen)) {
        return;
    }
    darken();
    scrollTexture();
    alphaByte = 255;
    if (has(Panorama)) {
        followView();
    }
    if (hasBit(ScrollFlags::Spinning)) {
        spin();
    }
    if (!hasBit(ScrollFlags::NoPulse) && entry->pulseSpeed != 0 && entry->pulseDepth != 0) {
        pulse();
    }
    if (entry->blendIndex() != 0) {
        MeshSetBlend(*firstMesh, entry->blendIndex());
    }
    chooseProgram();
}

void objScroll::updateAlphaTest() {
    using gs::AlphaFail;
    if (has(SoftEdges) || !has(SkipClearTexels | Cutout | NoDepthWrite)) {
        // Texels that fail still colour the frame but write no depth, so a soft edge does not hide
        // what is drawn behind it later.
        Set_test(OpaqueTexelTest(alpha(), AlphaFail::FrameOnly));
    } else if (has(SkipClearTexels | Cutout)) {
        // Failing texels leave no trace here, neither colour nor depth.
        Set_test(OpaqueTexelTest(has(SkipClearTexels) ? 0 : alpha(), AlphaFail::Keep));
    } else {
        // No texel can pass, so each one takes the failure path: colour is written, depth never.
        Set_test({.alpha = gs::AlphaTest::Never, .onFail = AlphaFail::FrameOnly, .depth = gs::DepthTest::GEqual});
    }
}

void objScroll::darken() {
    const bool fading = scrArray.fadeLength > 0;
    // Runs from 0 to 1. With a counter of 15 in a fade of 60 it is 0.25, and an entry whose
    // darkening is 255 keeps 75 percent of its colour. Without a fade it is simply 1 or 0.
    const f32 darkness =
        fading ? static_cast<f32>(scrArray.fadeCounter) / static_cast<f32>(scrArray.fadeLength) : scrArray.darkened;
    color.setXYZ(baseColor * (1 - entry->darkening / 255.0f * darkness));
    if (fading || scrArray.darkened) {
        // `NightOnly` pieces fade in as the room darkens. In a lit room the alpha is left alone,
        // since `isClip` drops them there.
        alpha() = baseColor.w * (has(NightOnly) ? darkness : 1);
    }
}

void objScroll::scrollTexture() {
    constexpr u32 kSwayLagV = 180;
    if (scrollSpeedU == 0 && scrollSpeedV == 0) {
        return;
    }
    for (MESH_WORK& mesh : meshes()) {
        // For a spinning texture `scrollU` is an angle, not an offset, so it must not be wrapped
        // at 1; `chooseProgram` wraps it as an angle.
        if (has(SpinTexture)) {
            mesh.scrollU += scrollSpeedU * timeStep();
            mesh.scrollV += scrollSpeedV * timeStep();
        } else {
            mesh.scrollU = has(SwayU) ? swayed(Sys.frameCount, scrollSpeedU) : scrolled(mesh.scrollU, scrollSpeedU);
            mesh.scrollV =
                has(SwayV) ? swayed(Sys.frameCount + kSwayLagV, scrollSpeedV) : scrolled(mesh.scrollV, scrollSpeedV);
        }
    }
}

void objScroll::followView() {
    constexpr u32 kDriftPeriod = 256;
    f32 across = 0;
    f32 down = 0;
    Turn_dest_Y(pCamWork->position, pCamWork->rotation.x, pCamWork->rotation.y, *pos, kPi, kPi, across, down);
    // Replaces what `scrollTexture` left in the first mesh. An angle of pi shifts the picture by
    // one repeat, and V also drifts by one repeat in 256 frames, so the counter's wrap falls on a
    // whole repeat.
    firstMesh->scrollU = across / kPi;
    firstMesh->scrollV = -down / kPi + static_cast<f32>(Sys.frameCount % kDriftPeriod) / kDriftPeriod;
}

void objScroll::spin() {
    rot += rotSpeed * timeStep();
    Adjust_theta_vec(rot);
    poseIfDrawn();
}

void objScroll::poseIfDrawn() {
    setRotationOrder(RotOrder::ZXY);
    // An undrawn piece keeps its old matrices, though its angles go on changing.
    if (!objFlag.has(ObjFlag::NotDrawn)) {
        calcParts();
    }
}

void objScroll::pulse() {
    const u32 time = has(FastPulse) ? Sys.frameCount : Sys.frameCount / 16;
    // A pulse speed of 128 gives 0, a steady level; 144 gives pi / 8, a full cycle in 16 time
    // steps, which is 256 frames without `FastPulse`. A depth of 255 lets the level span 0 to 1.
    const f32 frequency = entry->pulseSpeed / 256.0f * kTwoPi - kPi;
    const f32 amplitude = entry->pulseDepth / 255.0f * 0.5f;
    const f32 level = base::clamp((kelVu0Cos(Adjust_theta(frequency * static_cast<f32>(time))) + 1) * amplitude, 0, 1);
    // `darken` has already read `baseColor` in this update, so the new level shows in the next
    // one.
    baseColor.setXYZ(V1111 * (has(SquarePulse) ? std::round(level) : level));
}

void objScroll::chooseProgram() {
    MESH_WORK& mesh = *firstMesh;
    drawProgram = clippingProgram();
    if (has(SpinTexture)) {
        mesh.flags.set(MeshFlag::TextureMatrix);
        mesh.scrollU = Adjust_theta(mesh.scrollU);
        SetMeshUvMatrix(mesh, spinMatrix(mesh.scrollU));
        drawProgram = VuProgram::UvMatrix;
    }
    // Stands last so that water wins over a spinning texture. Its `scrollU` becomes a whole number
    // from 0 to 255, whatever scrolling left there.
    if (has(Water) && Sys.envChunk) {
        constexpr u32 kWavePeriod = 256;
        mesh.scrollU = static_cast<f32>(base::toInt<u32>(timeStep() * static_cast<f32>(Sys.frameCount)) % kWavePeriod);
        drawProgram = VuProgram::Water;
        depthBias = -10;
    }
}

// Only scenery that is near the camera or the hero pays for having its triangles clipped.
VuProgram objScroll::clippingProgram() const {
    const f32 margin = Sys.roomDrawParam;
    const auto isNear = [&](const cVec& point) { return box.hitPoint(worldMatrix, point, margin, margin, margin); };
    const pl00* hero = Getplayer();
    const bool near =
        !hasBit(ScrollFlags::NeverClipTriangles) && (isNear(pCamWork->position) || (hero && isNear(*hero->pos)));
    // `AlwaysClipTriangles` wins over `NeverClipTriangles`, which only switches off the test for
    // nearness.
    return near || has(AlwaysClipTriangles) || Sys.debug.has(DebugFlag::AlwaysClipScenery) ? VuProgram::Unlit
                                                                                           : VuProgram::UnlitNoClip;
}

void objScroll::moveLayer() {
    // Must come before the posing below, which looks at this flag.
    objFlag.set(ObjFlag::NotDrawn, isClip());
    if (has(FaceCamera)) {
        rot.setXYZ(pCamWork->rotation);
    }
    if (has(FaceCamera | FaceCameraY)) {
        rot.y = pCamWork->rotation.y;
        poseIfDrawn();
    }
    if (has(CameraPush)) {
        const cVec forward = forwardOf(rot);
        const f32 facing = std::max(VecDot(forward, forwardOf(pCamWork->rotation)), 0.0f);
        // Starts from the entry's position each time, so the push does not pile up. Facing the
        // same way as the camera at a horizontal distance of 200, the piece moves 2 units forward;
        // at a right angle or beyond, it stays put.
        pos->setXYZ(cVec(entry->position) + forward * (0.01f * facing * kelVu0MagnitudeXZ(pCamWork->position, *pos)));
    }
}

void objScroll::Set_test(const gs::Test& test) {
    setMeshTestReg(test);
}

void objScroll::setProgram(VuProgram program, u32 parity) {
    for (MESH_WORK& mesh : meshes()) {
        SetMeshProgTag(mesh, program, parity, ProgramLoad::StartOnly);
    }
    SetModelProgTag(*this, program, parity);
}

void objScroll::setFog() {
    constexpr auto kAnyPreset = MeshFlag::NoFog | MeshFlag::Fog1 | MeshFlag::Fog2 | MeshFlag::Fog3 | MeshFlag::Fog4;
    const Flags<MeshFlag> preset = meshFlagOf(entry->fog());
    for (MESH_WORK& mesh : meshes()) {
        // A fog value outside the five presets gives an empty set, and then all five bits are
        // taken off. Otherwise the preset joins the bits already there.
        mesh.flags = preset.any() ? mesh.flags | preset : mesh.flags.without(kAnyPreset);
    }
}
