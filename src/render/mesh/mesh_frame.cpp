// What changes about a mesh's packets from frame to frame: its program and its constants.
#include "core/sys.h"
#include "core/system/screen.h"
#include "object/model/mesh.h"
#include "render/camera/camera.h"
#include "render/light/world_light.h"
#include "render/mesh/mesh_packet.h"
#include "render/mesh/model_packet.h"

// Writes the constants of unlit meshes (MeshSetMatrixScr) and lit ones (MeshSetMatrixRate) into
// the packet block of the current parity, and chooses their programs. Trans_Clipmatrix_set has to
// run first, because ScreenMatrix is copied into the blocks by value. The rows are shared between
// uses, so the order of writes matters: light matrices first, then what replaces parts of them,
// and the fog last, as it sits in the w of rows that the earlier steps overwrite.
cMatrix ClipMatrix;
cMatrix ScreenMatrix;

namespace {

// In the order in which they are tried.
constexpr struct {
    // The first flag that matches wins: a mesh with both Fog3 and Fog1 gets preset 3.
    MeshFlag flag;
    u32 fog;
} kFogPresets[] = {{MeshFlag::Fog3, 3}, {MeshFlag::Fog1, 1}, {MeshFlag::Fog2, 2}, {MeshFlag::Fog4, 4}};

constexpr LightFog kBlackFog{.color = {0, 0, 0}, .range = {0, 150}};
constexpr LightFog kWhiteFog{.color = {255, 255, 255}, .range = {0, 150}};

cVec timesAll(const cVec& a, const cVec& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}

cVec colorFactors(const cModel& model, const MESH_WORK& mesh) {
    // The w of the product is the mesh's final alpha, the model's draw alpha times the mesh's own.
    return timesAll({model.color.x, model.color.y, model.color.z, model.drawAlpha()}, mesh.colorFactor);
}

bool isWater(const MESH_WORK& mesh) {
    return mesh.entry && mesh.entry->flags.has(ScrMeshFlag::Water);
}

bool reflectsRoom(const MESH_WORK& mesh) {
    // Without an environment chunk the mesh falls back to the other lit programs.
    return mesh.flags.has(MeshFlag::EnvMapped) && Sys.envChunk;
}

bool isFogless(const MESH_WORK& mesh) {
    return mesh.flags.has(MeshFlag::NoFog) || Sys.debug.has(DebugFlag::NoFog);
}

cVec scrollOf(const MESH_WORK& mesh) {
    return {mesh.scrollU, mesh.scrollV, 0};
}

void setFogColor(cModel& model, u32 color) {
    if (model.packets) {
        // The colour sits in the model's head, not the mesh's, so among a model's meshes the one
        // filled last decides it for this parity.
        model.packets->heads[Sys.parity()].fogColor = gs::write(gs::FogCol{color});
    }
}

// ---- Unlit meshes

// Null for the room's own fog.
const LightFog* presetFog(const cModel& model, const MESH_WORK& mesh) {
    // The model's mode outranks the mesh's flags; even NoFog is heeded in Room mode alone.
    if (model.fogMode != ModelFog::Room) {
        return model.fogMode == ModelFog::Black ? &kBlackFog : &kWhiteFog;
    }
    for (const auto& preset : kFogPresets) {
        if (mesh.flags.has(preset.flag)) {
            return &World_light_work.current.fogs[preset.fog];
        }
    }
    return nullptr;
}

void fillUnlitFog(cModel& model, const MESH_WORK& mesh, MeshConstants& constants) {
    if (model.fogMode == ModelFog::Room && isFogless(mesh)) {
        // Far above clear air at any depth beyond the near plane.
        constants.fogBase() = -764.999939f;
        // The value passes 255 at a depth of about 1020 / 3.06e9, or 3.3e-7, so everything visible
        // counts as clear. The fog colour is left as it was.
        constants.fogSlope() = 3.06e9f;
        return;
    }
    u32 color = 0;
    if (const LightFog* preset = presetFog(model, mesh)) {
        // Presets bypass the easing: they use the current set's values directly and change at once
        // with the set, whereas calcFogCoeff gives the eased fog.
        SetFogCoeff(constants.first, preset->range);
        color = gs::rgba(preset->color.r, preset->color.g, preset->color.b, 0);
    } else {
        World_light_work.calcFogCoeff(constants.first, color);
    }
    setFogColor(model, color);
}

void fillUnlitColor(const cModel& model, const MESH_WORK& mesh, MeshConstants& constants) {
    const cVec factors = colorFactors(model, mesh);
    if (mesh.flags.has(MeshFlag::ConstantLight) || Sys.debug.has(StartFlag::UnlitScenery)) {
        // OtherLighting swaps the two kinds of light: unlit meshes normally take the ambient
        // matrix and lit ones the light matrix, and the flag gives each the other.
        constants.tint() = factors;
    } else if (model.objFlag.has(ObjFlag::OtherLighting)) {
        World_light_work.calcLightMatrix(constants.first, constants.second, factors);
    } else {
        World_light_work.calcAmbientMatrix(constants.first, constants.second, factors);
    }
    if (model.objFlag.has(ObjFlag::ScreenSpace)) {
        // Comes after the matrices, since the tint is the last row of `second`. The room's colours
        // thus do not reach things drawn in screen space.
        constants.tint() = factors;
    }
}

// ---- Lit meshes

void fillConstantLight(MeshConstants& constants, const cVec& factors, const cVec& ambient) {
    constants.first = {{V0001, V0001, V0001, factors}};
    constants.second = {{V0001, V0001, V0001, ambient}};
}

void fillLights(const cModel& model, const MESH_WORK& mesh, MeshConstants& constants, const cVec& factors) {
    if (mesh.flags.has(MeshFlag::ConstantLight)) {
        fillConstantLight(constants, factors, V1111);
    } else if (mesh.flags2.has(MeshFlag2::AmbientOnly)) {
        const cVec& ambient = World_light_work.current.ambientA;
        fillConstantLight(constants, factors, timesAll({ambient.x, ambient.y, ambient.z}, factors));
    } else if (model.objFlag.has(ObjFlag::OtherLighting)) {
        World_light_work.calcAmbientMatrix(constants.first, constants.second, factors);
    } else {
        World_light_work.calcLightMatrix(constants.first, constants.second, factors);
    }
    if (model.objFlag.has(ObjFlag::ScreenSpace)) {
        // Also zeroes the alpha that fillHighlight scales later, so the highlight vanishes as
        // well.
        constants.ambient() = {0, 0, 0, 0};
    }
}

// The highlight travels in the vertex alpha, which the texture function adds to the colour.
void fillHighlight(const cModel& model, const MESH_WORK& mesh, MeshConstants& constants) {
    constexpr f32 kFullStrength = 15;
    const SCR_MESH material = mesh.entry ? *mesh.entry : SCR_MESH{};
    const LightBeam& light = World_light_work.scratch.alpha;
    const f32 brightness = (light.color.x + light.color.y + light.color.z) / 3;

    constants.litScroll() = scrollOf(mesh);
    // The light's direction points away from the light, so subtracting it adds the way towards it.
    // With the eye straight above and the light shining straight down, (0, 1, 0) - (0, -1, 0)
    // gives the half vector (0, 1, 0). It is worked out once, at the model's position, for the
    // whole mesh.
    constants.halfVectorOrEye().setXYZ(VecUnit(VecUnit(pCamWork->position - *model.pos) - light.direction));
    // The program reads integer bits from this word; a numeric conversion would change them.
    constants.highlightWord() = std::bit_cast<f32>(u32{material.highlightPower});
    // Scales what fillLights has put there, so that must run first. Strength 15 under a light of
    // brightness 0.5 halves the alpha; strength 3 leaves a tenth.
    constants.ambient().w *= material.highlightStrength / kFullStrength * brightness;
}

void fillLitFog(cModel& model, const MESH_WORK& mesh, MeshConstants& constants) {
    constexpr f32 kUnitsPerPriority = 0.1f;
    u32 color = 0;
    if (isFogless(mesh)) {
        constants.fogValue() = gs::kClearAir;
    } else {
        // A lit mesh has one fog value for all its vertices, taken at a depth that stems from the
        // model's priority: 250 stands for 25 units.
        World_light_work.calcFogValue(constants.first, color, model.depthPriority * kUnitsPerPriority);
    }
    setFogColor(model, color);
}

}  // namespace

VuProgram ChooseUnlitProgram(const cModel& model, const MESH_WORK& mesh) {
    if (model.drawProgram != VuProgram::PerMesh) {
        return model.drawProgram;
    }
    if (isWater(mesh) && Sys.envChunk) {
        return VuProgram::Water;
    }
    if (model.objFlag.has(ObjFlag::ClippingProgram)) {
        return VuProgram::Empty;
    }
    // unlitForm picks the position format by the same flag, so program and data must keep agreeing
    // on it.
    return mesh.flags.has(MeshFlag::ShortPositions) ? VuProgram::UnlitNoClip : VuProgram::UnlitFloat;
}

VuProgram ChooseLitProgram(const cModel& model, const MESH_WORK& mesh) {
    if (reflectsRoom(mesh)) {
        return VuProgram::EnvMap;
    }
    // The highlight occupies the vertex alpha, which a translucent model needs for itself.
    if (mesh.flags.has(MeshFlag::Highlight) && model.drawAlpha() == 1) {
        return VuProgram::Highlight;
    }
    return model.objFlag.has(ObjFlag::ClippingProgram) ? VuProgram::Empty : VuProgram::Lit;
}

void MeshSetMatrixScr(cModel& model, MESH_WORK& mesh) {
    if (mesh.isHidden()) {
        return;
    }
    MeshConstants& constants = mesh.packets.blocks[Sys.parity()].constants;
    constants.third = ScreenMatrix;
    fillUnlitColor(model, mesh, constants);
    if (isWater(mesh)) {
        constants.waterEye().setXYZ(pCamWork->position);
        // Replaces the light rows that fillUnlitColor may have written, so it has to follow that
        // call. The fog then goes into the w column of the world matrix.
        constants.first = model.worldMatrix;
    }
    // These two programs keep a texture matrix in x and y of the first three rows of `second`; the
    // scroll would overwrite its third row.
    if (model.drawProgram != VuProgram::UvMatrixFloat && model.drawProgram != VuProgram::UvMatrix) {
        constants.unlitScroll() = scrollOf(mesh);
    }
    if (mesh.flags.has(MeshFlag::FixedTexture4)) {
        constants.first = {};
    }
    fillUnlitFog(model, mesh, constants);
}

void MeshSetMatrixRate(cModel& model, MESH_WORK& mesh) {
    if (mesh.isHidden()) {
        return;
    }
    MeshConstants& constants = mesh.packets.blocks[Sys.parity()].constants;
    const cVec factors = colorFactors(model, mesh);
    fillLights(model, mesh, constants, factors);

    // The half vector and the eye share one row, so a mesh gets one or the other.
    if (mesh.flags.has(MeshFlag::Highlight) && factors.w == 1) {
        fillHighlight(model, mesh, constants);
    } else if (reflectsRoom(mesh)) {
        constants.halfVectorOrEye().setXYZ(pCamWork->position);
    } else if (!mesh.flags.has(MeshFlag::TextureMatrix)) {
        constants.litScroll() = scrollOf(mesh);
    }
    if (model.objFlag.has(ObjFlag::ClippingProgram)) {
        // Takes up the whole of `third`, including the rows of the scroll and half vector above.
        // Written earlier, it would be left with foreign rows.
        constants.third = ScreenMatrix;
    }
    fillLitFog(model, mesh, constants);
}

void Trans_Clipmatrix_set() {
    constexpr f32 kVirtualWidth = 640;
    constexpr f32 kGuardWidth = 512;  // of clip matrix 1, in virtual pixels
    constexpr f32 kGuardHeight = 448;
    constexpr f32 kCentre = gs::kScreenCentre;
    const f32 nearestDepth = CameraView::nearDepthAt(pCamWork->fov);

    ClipMatrix = pCamWork->clipMatrix1;
    // Vectors are rows here, so the last row holds the offsets. Depth -1 to 1 after the division
    // becomes nearestDepth to 1: for 0.1 the scale is 0.45 and the offset 0.55, which gives 0.1
    // and 1. The depth term follows the camera's field of view, so the matrix must be rebuilt when
    // that changes.
    ScreenMatrix = {{{kGuardWidth * static_cast<f32>(DISPLAY_W) / kVirtualWidth, 0, 0, 0},
                     {0, kGuardHeight * ScreenHeightRatio, 0, 0},
                     {0, 0, (1 - nearestDepth) / 2, 0},
                     {kCentre, kCentre, (nearestDepth + 1) / 2, 1}}};
}
