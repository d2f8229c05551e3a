// A room's time of day: the sky, and the light that is baked into the scenery, which the game draws unlit.
#pragma once

#include "collision/geometry.h"
#include "disc/formats/image.h"
#include "disc/formats/light_writer.h"
#include "disc/formats/model_writer.h"

namespace disc {

struct Daylight {
    cVec sunDirection;  // the way that it shines
    cVec sunColor;
    cVec skyColor;  // of what only the sky lights
    Rgba zenith;
    Rgba horizon;
    Rgba clouds;
    FogRange haze;
};

inline constexpr Daylight kAfternoon{.sunDirection = {-0.45f, -0.72f, 0.53f},
                                     .sunColor = {0.78f, 0.68f, 0.5f},
                                     .skyColor = {0.56f, 0.61f, 0.72f},
                                     .zenith = {58, 116, 204},
                                     .horizon = {196, 216, 232},
                                     .clouds = {252, 250, 246},
                                     .haze = {20, 220}};

inline constexpr Daylight kEvening{.sunDirection = {0.3f, -0.42f, 0.856f},
                                   .sunColor = {0.78f, 0.48f, 0.26f},
                                   .skyColor = {0.5f, 0.48f, 0.66f},
                                   .zenith = {46, 52, 122},
                                   .horizon = {236, 158, 122},
                                   .clouds = {255, 188, 156},
                                   .haze = {18, 200}};

Image skyTexture(const Daylight& light);
// The dome, with that texture, and the hills in front of it.
Mesh skyMesh(const Daylight& light, u8 skyTextureIndex, u8 plainTextureIndex);

// As a vertex colour; a factor of 1 leaves the texture as it is, and 2 is the most.
u32 vertexColor(const cVec& factors);

class LightBaker {
public:
    explicit LightBaker(const Daylight& light) : daylight(light) {}

    void addOccluder(const cAabb& box) { occluders_.push_back(box); }
    void addLamp(const cVec& position, const cVec& color, f32 reach) { lamps_.push_back({position, color, reach}); }

    cVec lightAt(const cVec& point, const cVec& normal) const;
    // The same light, for the figures.
    RoomLights roomLights() const;

    Daylight daylight;

private:
    struct Lamp {
        cVec position;
        cVec color;
        f32 reach;
    };

    f32 sunlitShare(const cVec& point) const;
    f32 openShare(const cVec& point, const cVec& normal) const;

    std::vector<cAabb> occluders_;
    std::vector<Lamp> lamps_;
};

}  // namespace disc
