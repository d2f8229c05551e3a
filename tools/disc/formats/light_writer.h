// Writes a room's light sets ("LI3") and its lists of fog areas ("FAR") and light areas ("LAR").
#pragma once

#include "disc/formats/byte_writer.h"
#include "object/math/area.h"
#include "render/light/light_format.h"

namespace disc {

struct Fog {
    LightColor color{128, 128, 128};
    FogRange range{100, 600};  // skinned models are not drawn beyond the room fog's far end
};

struct RoomLights {
    cVec sceneryAmbient = V1111;          // multiplies the colours of scenery and one-part models
    cVec modelAmbient{0.5f, 0.5f, 0.5f};  // added to the lights of skinned models
    LightColor background{0, 0, 0, 0x80};
    Fog fog{};
    std::array<Fog, 4> presetFogs{};       // fogs 1 to 4
    std::vector<AreaFogEntry> areaFogs{};  // at most 16
    std::vector<LightRecord> lights{};
};

// Lights for every object in every group. `direction` is the way the light travels.
LightRecord directionalLight(const cVec& direction, const cVec& color);
// At full colour up to `reach`, and fading with the square of the distance beyond.
LightRecord pointLight(const cVec& position, const cVec& color, f32 reach);
// It only casts the blob shadows, and lights nothing.
LightRecord skyLight(const cVec& direction, f32 shadowStrength = 1);

// One to eight sets; those left out repeat the first. Set 1 is the darkened room.
Blob writeLights(const std::vector<RoomLights>& sets);

struct LightArea {
    u8 id = 0;  // the fog area, or the light group
    cArea area{};
    f32 lightScale = 1;
};

// "FAR" and "LAR" have the same layout.
Blob writeLightAreas(const std::vector<LightArea>& areas);

}  // namespace disc
