// How the lights and the fog get into a mesh's constants.
#include "platform/gfx/registers.h"
#include "render/light/world_light.h"

namespace {

// The colour's own w is ignored; `alpha` takes its place.
cVec clampedColor(const cVec& color, f32 alpha) {
    return {base::clamp(color.x, 0, 1), base::clamp(color.y, 0, 1), base::clamp(color.z, 0, 1),
            base::clamp(alpha, 0, 1)};
}

}  // namespace

// Each column of normalLight points towards one light, so a normal multiplied as a row vector
// yields its three dot products at once. The rows of lightColor then weight the colours by them.
void cWorldLight::calcLightMatrix(cMatrix& normalLight, cMatrix& lightColor, const cVec& colorFactors) const {
    const cVec a = -VecUnit(scratch.lights[0].direction);
    const cVec b = -VecUnit(scratch.lights[1].direction);
    const cVec c = -VecUnit(scratch.lights[2].direction);
    normalLight = {{{a.x, b.x, c.x, 0},
                    {a.y, b.y, c.y, 0},
                    {a.z, b.z, c.z, 0},
                    {colorFactors.x, colorFactors.y, colorFactors.z, 1}}};
    for (int i = 0; i < 3; ++i) {
        lightColor[i] = clampedColor(scratch.lights[i].color, 0);
    }
    lightColor[3] = clampedColor(current.ambientB, colorFactors.w);
}

// Writes only the last rows; everything else in both matrices stays as the caller left it. The
// factors are already multiplied in here, and nothing is clamped.
void cWorldLight::calcAmbientMatrix(cMatrix& normalLight, cMatrix& lightColor, const cVec& colorFactors) const {
    normalLight[3].w = 1;
    lightColor[3] = current.ambientA * colorFactors;
    lightColor[3].w = colorFactors.w;
}

void SetFogCoeff(cMatrix& block, const FogRange& range) {
    const f32 span = range.farZ - range.nearZ;
    // Together they give block[0].w + depth * block[1].w. For a range of 100 to 600, depth 350
    // gives 1.2 - 0.7, half of kClearAir.
    block[0].w = base::divide(gs::kClearAir * range.farZ, span);
    block[1].w = base::divide(-gs::kClearAir, span);
}

void cWorldLight::calcFogCoeff(cMatrix& block, u32& fogColor) const {
    fogColor = easedFogColor();
    SetFogCoeff(block, fog_.range);
}

void cWorldLight::calcFogValue(cMatrix& block, u32& fogColor, f32 depth) const {
    fogColor = easedFogColor();
    const f32 clearness = base::divide(fog_.range.farZ - depth, fog_.range.farZ - fog_.range.nearZ);
    // One value for a single depth, in the place where calcFogCoeff puts its slope, so a block can
    // hold only one of the two.
    block[1].w = depth <= 0 ? gs::kClearAir : base::clamp(clearness, 0, 1) * gs::kClearAir;
}

u32 cWorldLight::easedFogColor() const {
    return gs::rgba(base::toInt<u8>(fog_.color.x), base::toInt<u8>(fog_.color.y), base::toInt<u8>(fog_.color.z), 0);
}
