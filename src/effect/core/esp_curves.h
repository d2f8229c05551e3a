// The three things about a particle that follow curves of their own: its scale, its colour and its orbit. Each is
// started from the emitter record, with the particle's own random sequence, and reads that record again at every step.
#pragma once

#include "effect/core/esp_time.h"
#include "effect/data/effect_format.h"

// A particle's time in one update.
struct EspMoment {
    EspTimer ageTimer;
    s32 life = 0;         // negative: endless
    bool scaled = false;  // by the time rate
    f32 rate = 1;
    bool wholeStep = true;  // false between two whole frames of scaled time
};

class EspScale {
public:
    // Both answer the scale.
    cVec start(const EST_EMITTER& record, f32 size, u32& seed);
    cVec step(const EST_EMITTER& record, const cVec& scale, const EspMoment& now);

private:
    struct Axis {
        f32 base = 0;
        f32 speed = 0;
        f32 limit = 0;
        s16 amplitude = 0;
        s32 phase = 0;

        f32 grow(f32 scale, f32 rate) const;
        f32 wobble(f32 decay, u16 phaseStep);
    };

    std::array<Axis, 2> axes_{};
};

class EspColor {
public:
    // Answers the first colour.
    cVec start(const EST_EMITTER& record, const cVec& requestColor, u32& seed);
    // For `ColorMode::Keys`.
    void followKeys(const EST_EMITTER& record, cVec& color, const EspMoment& now) const;
    // For `ColorMode::Fade`. False when nothing is left to see.
    bool fade(const EST_EMITTER& record, cVec& color, const EspMoment& now);

private:
    cVec baseColor = V1111;
    cVec tint = V1111;
    std::array<f32, 4> decrement{};
    u8 colorPhase = 0;
};

class EspOrbit {
public:
    // `size` is negative for a mirrored request. Both answer how far the particle moves.
    cVec start(const EST_EMITTER& record, f32 size, u32& seed);
    cVec step(const EST_EMITTER& record, const EspMoment& now);

private:
    cVec offsetNow(const EST_EMITTER& record) const;

    cVec orbitAngle;
    cVec orbitStep;    // of the last whole frame
    cVec orbitOffset;  // the share of the particle's position that is due to the orbit
    f32 orbitRadius = 0;
    f32 orbitSpeed = 0;
};
