// A particle's quad: how it is turned towards the camera, where it lands on the screen, and how it fades with depth.
#pragma once

#include "effect/draw/esp_packet.h"

// Below this a plain sprite is not drawn.
inline constexpr f32 kFaintestAlpha = 0.001f;

// Added to the sort depth of sprites and trails.
inline constexpr s32 kDepthOfEye = 50;

// The plane of the quad, as the current camera sees it.
class EspPlane {
public:
    explicit EspPlane(espBase& esp);

    // A point of the plane, in the particle's own units. With `flat` it stays at the depth of the centre.
    EspVertex project(f32 x, f32 y, bool flat = false) const;
    // The corners in the order of a strip; nothing when the quad is culled.
    std::optional<std::array<EspVertex, 4>> corners() const;
    // The pivot, as a fraction of the quad, after the flips.
    cVec pivot() const;

    s32 depth() const { return depth_; }
    // The near, far, vanish and link fades together; nothing where it is too near or too far.
    std::optional<f32> fade() const;

private:
    const espBase& esp_;
    cMatrix matrix_;  // into camera space, or onto the display
    f32 depthShift_ = 0;
    s32 depth_ = 1;
};

// A point of the world, moved along the line of sight by the record's depth bias.
cVec BiasedPoint(const espBase& esp, const cVec& point);

// The state of a plain sprite.
EspDrawState SpriteState(const espBase& esp);

// Gives a corner a colour of its own.
using CornerShader = u32 (*)(const espBase& esp, u32 color, u32 corner);

void DrawEspQuad(espBase& esp, const EspDrawState& state, CornerShader shade = nullptr);
