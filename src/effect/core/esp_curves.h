// The three things about a particle that follow curves of their own: its scale, its colour and its orbit. Each is
// started from the emitter record, with the particle's own random sequence, and reads that record again at every step.
#pragma once

#include <variant>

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

// What scale mode 0 keeps beside `EspScale::scaleA` and `scaleB`, which hold the x growth a frame and its limit: those
// of y (a limit of 0 is none).
struct EspScaleGrowth {
    f32 growthY = 0;
    f32 limitY = 0;
};

// What scale mode 2 keeps, x then y: the record's speeds, decays, amplitudes and phase steps, with the speeds and the
// amplitudes taken to the request's size, and the phases that the steps turn.
struct EspScaleWobble : ScaleWobble {
    std::array<s16, 2> phase{};  // -1024 to 1024: -pi to pi

    // Moves `scale` on, and answers it with the wave.
    f32 advance(u32 axis, f32& scale);
};

class EspScale {
public:
    // Both answer the scale.
    cVec start(const EST_EMITTER& record, f32 size, u32& seed);
    cVec step(const EST_EMITTER& record, const cVec& scale, const EspMoment& now);

private:
    static f32 grow(f32 scale, f32 speed, f32 limit, f32 rate);

    f32 scaleA = 0;  // mode 0: the x growth a frame; else the x scale that the keys or the wobble start from
    f32 scaleB = 0;  // mode 0: the x limit; else the y scale
    std::variant<EspScaleGrowth, EspScaleWobble> scaleState;  // the keys are read from the record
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
    f32 colorRandomWeight = 0;  // not 0: the colour keys are left for `baseColor`
    bool tintOn = false;        // the request gave a colour
    std::array<u8, 4> tint{};   // 255: 1.0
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
