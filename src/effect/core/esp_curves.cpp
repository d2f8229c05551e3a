/*
 * Computes the scale, colour and orbit of a particle over time. Each start() turns the emitter
 * record and the particle's seed into starting values, and the per-update methods combine these
 * with the record and the current EspMoment. Random draws advance the shared seed, so their number
 * and order decide what later draws give. Fractional time is handled differently by each: growth
 * takes a share of its step, the wobble waits for a whole frame, and the orbit extrapolates and
 * then corrects itself.
 */
#include "effect/core/esp_curves.h"

#include <utility>

#include "core/random.h"

namespace {

// Keeps a colour key that lies on a whole frame from being rounded to the frame before.
constexpr f32 kKeyBias = 0.0001f;

// Between the first two keys whose stretch reaches `frame`; `beyond` when there are none.
template <typename Key, typename Value>
Value interpolate(const std::array<Key, 4>& keys, f32 frame, f32 time, s32 life, f32 bias, const Value& beyond) {
    const auto length = static_cast<f32>(life);
    for (u32 i = 0; i + 1 < keys.size(); ++i) {
        const Key& from = keys[i];
        const Key& to = keys[i + 1];
        // The first stretch whose end has not been passed wins. With a life of 60 and keys at 0
        // and 0.5, that stretch ends at frame 30; frame 15 gives a share of 0.5, and frame 30
        // still belongs to it with a share of 1.
        if (std::trunc(to.position * length + bias) >= frame) {
            const f32 share = base::divide(base::divide(time, length) - from.position, to.position - from.position);
            return Value(from.value) + (Value(to.value) - Value(from.value)) * share;
        }
    }
    return beyond;
}

cVec withUniformity(const EST_EMITTER& record, f32 x, f32 y) {
    return {x, record.spawnFlags.has(SpawnFlag::UniformScale) ? x : y, 1};
}

}  // namespace

// ---- Scale

cVec EspScale::start(const EST_EMITTER& record, f32 size, u32& seed) {
    const std::array base{record.scaleX, record.scaleY};
    const std::array param{record.scaleParamA, record.scaleParamB};
    const std::array scales{&scaleA, &scaleB};
    std::array first{base[0] * size, base[1] * size};
    if (record.hasScaleKeys()) {
        for (u32 i = 0; i < 2; ++i) {
            *scales[i] = (base[i] + fRandSeed1_1(seed) * param[i]) * size;
            first[i] = base[i] * record.scaleCurve.as<ValueKey>().value;
        }
    } else if (record.scaleMode == ScaleMode::Growth) {
        const auto curve = record.scaleCurve.as<ScaleGrowth>();
        // Growth and limits are taken from the size before the random factors below change it, so
        // those vary only the starting scale. With a base of 2 and a size of 1.5, a limit factor
        // of 2 gives 6.
        scaleA = param[0] * first[0];
        scaleB = curve.limitX * first[0];
        scaleState = EspScaleGrowth{.growthY = param[1] * first[1], .limitY = curve.limitY * first[1]};
        first[0] *= frandSeed(seed, curve.lowX, curve.highX);
        first[1] *= frandSeed(seed, curve.lowY, curve.highY);
    } else if (record.scaleMode == ScaleMode::Wobble) {
        EspScaleWobble wobble{record.scaleCurve.as<ScaleWobble>()};
        for (u32 i = 0; i < 2; ++i) {
            first[i] = *scales[i] = (base[i] + fRandSeed1_1(seed) * param[i]) * size;
            wobble.speed[i] *= size;
            wobble.amplitude[i] = base::toInt<s16>(wobble.amplitude[i] * size);
        }
        scaleState = wobble;
    }
    constexpr f32 kSpeck = 0.00001f;
    const cVec scale = withUniformity(record, first[0], first[1]);
    return scale.x == 0 && scale.y == 0 ? cVec{kSpeck, kSpeck, 1} : scale;
}

cVec EspScale::step(const EST_EMITTER& record, const cVec& scale, const EspMoment& now) {
    if (record.hasScaleKeys()) {
        const auto frame = static_cast<f32>(now.ageTimer.whole());
        const f32 factor =
            interpolate(record.scaleCurve.as<ValueKeys>(), frame, now.ageTimer.value(), now.life, 0, 1.0f);
        return withUniformity(record, scaleA * factor, scaleB * factor);
    }
    // The record is read anew in each step, so the stored state is used only while its kind
    // matches the record's mode.
    if (const auto* growth = std::get_if<EspScaleGrowth>(&scaleState);
        growth && record.scaleMode == ScaleMode::Growth) {
        return withUniformity(record, grow(scale.x, scaleA, scaleB, now.rate),
                              grow(scale.y, growth->growthY, growth->limitY, now.rate));
    }
    auto* wobble = std::get_if<EspScaleWobble>(&scaleState);
    if (wobble && record.scaleMode == ScaleMode::Wobble && now.wholeStep) {
        // scaleA and scaleB hold the scale without the wave. The scale passed in already contains
        // it and would pile it up.
        const f32 x = wobble->advance(0, scaleA);
        return withUniformity(record, x, wobble->advance(1, scaleB));
    }
    return scale;
}

f32 EspScale::grow(f32 scale, f32 speed, f32 limit, f32 rate) {
    const f32 grown = scale + speed * rate;
    // The sign of the speed decides which side of the limit counts as passed. At a speed of 0.3
    // and a limit of 3, a scale of 2.9 becomes 3.2 and is cut to 3; a speed of 0 never passes.
    const bool passed = speed > 0 ? grown > limit : speed < 0 && grown < limit;
    return passed && limit != 0 ? limit : grown;
}

f32 EspScaleWobble::advance(u32 axis, f32& scale) {
    constexpr s32 kHalfTurn = 1024;
    scale = base::saturate(scale + speed[axis]);
    speed[axis] = base::saturate(speed[axis] * decay[axis]);
    // Shifted by half a turn for the remainder and back again: phase 1000 with a step of 100
    // becomes -948, the same angle as 1100.
    phase[axis] = static_cast<s16>((phase[axis] + phaseStep[axis] + kHalfTurn) % (2 * kHalfTurn) - kHalfTurn);
    // Amplitudes are in hundredths: 50 at phase 512, a quarter turn, adds 0.5.
    return scale +
           static_cast<f32>(amplitude[axis]) * 0.01f * kelVu0Sin(static_cast<f32>(phase[axis]) * (kPi / kHalfTurn));
}

// ---- Colour

cVec EspColor::start(const EST_EMITTER& record, const cVec& requestColor, u32& seed) {
    const bool keysOrFade = record.colorMode == ColorMode::Keys || record.colorMode == ColorMode::Fade;
    tintOn = keysOrFade && requestColor != V1111;
    if (tintOn) {
        for (int channel = 0; channel < 4; ++channel) {
            tint[channel] = base::toInt<u8>(requestColor[channel] * 255);
        }
    }
    if (record.moveFlags.has(MoveFlag::RandomColorPhase)) {
        colorPhase = base::toInt<u8>(Lcg1664525Float(seed) * 255);
    }
    if (record.colorMode == ColorMode::Keys) {
        const auto curve = record.colorData.as<ColorCurve>();
        // The braces guarantee evaluation from left to right, so a given seed yields the same red,
        // green and blue.
        const cVec random{Lcg1664525Float(seed), Lcg1664525Float(seed), Lcg1664525Float(seed)};
        colorRandomWeight = record.colorRandom;
        baseColor = VecLerp(curve.color[0].value, random, colorRandomWeight);
        // Set after the blend, so that the random colour has no influence on the alpha.
        baseColor.w = curve.alpha[0].value;
    } else if (record.colorMode == ColorMode::Fade) {
        baseColor = std::bit_cast<cVec>(record.colorData.as<ColorFade>().start);
    }
    return baseColor;
}

void EspColor::followKeys(const EST_EMITTER& record, cVec& color, const EspMoment& now) const {
    // An endless particle has no length to place the keys on, so its colour stays untouched.
    if (now.life <= 0) {
        return;
    }
    auto curve = record.colorData.as<ColorCurve>();
    const f32 time = now.ageTimer.value();
    color = baseColor;
    if (curve.color[0].position != 1 && colorRandomWeight <= 0) {
        // The phase makes the colour keys start elsewhere and wrap round: age 50 and phase 20 in a
        // life of 60 read frame 10. The alpha keys below ignore it.
        const f32 shifted = colorPhase != 0 ? static_cast<f32>((now.ageTimer.whole() + colorPhase) % now.life) : time;
        curve.color[0].value = FileVec::from(baseColor);
        color.setXYZ(VecSaturate(interpolate(curve.color, shifted, shifted, now.life, kKeyBias, V1111)));
    }
    if (curve.alpha[0].position != 1) {
        color.w = base::saturate(interpolate(curve.alpha, std::trunc(time), time, now.life, kKeyBias, 1.0f));
    }
    // Does not build up over the updates, since the colour was rebuilt from baseColor above.
    for (int channel = 0; tintOn && channel < 4; ++channel) {
        color[channel] *= static_cast<f32>(tint[channel]) / 255.0f;
    }
}

bool EspColor::fade(const EST_EMITTER& record, cVec& color, const EspMoment& now) {
    constexpr f32 kInvisible = 0.005f;
    const s64 age = now.ageTimer.whole();
    if (record.fadeInFrames != 0 && age <= record.fadeInFrames) {
        color.w = baseColor.w * std::min(now.ageTimer.value() / static_cast<f32>(record.fadeInFrames), 1.0f);
    }
    // Fade-in and hold always keep the particle alive, even at alpha 0. With 10 and 20 frames the
    // multipliers first apply at age 30. The sum is made in 64 bits to keep it from overflowing.
    if (age < s64{record.fadeInFrames} + record.holdFrames) {
        return true;
    }
    const auto multiplier = record.colorData.as<ColorFade>().multiplier;
    for (int i = 0; i < 4; ++i) {
        // The decrement is what a whole frame would take off, so that scaled time can take a share
        // of it. At colour 0.8 and multiplier 0.9 it is 0.08, and a rate of 0.5 leads to 0.76.
        const f32 faded = now.scaled ? color[i] - decrement[i] * now.rate : color[i] * multiplier[i];
        color[i] = base::clamp(faded, -base::kFloatLimit, 1);
        if (!record.moveFlags.has(MoveFlag::RealTime)) {
            decrement[i] = color[i] - color[i] * multiplier[i];
        }
    }
    // Only the alpha counts; a colour that has faded to black does not end the particle.
    return color.w >= kInvisible;
}

// ---- Orbit

cVec EspOrbit::start(const EST_EMITTER& record, f32 size, u32& seed) {
    // Angles are in hundredths of half a turn, so 50 is a quarter turn. All three axes start equal
    // and drift apart only through their rates.
    const f32 angle = (record.orbitAngle + record.orbitAngleRandom * fRandSeed1_1(seed)) * (kPi / 100);
    orbitAngle = {angle, angle, angle};
    orbitRadius = (1 + record.orbitRadiusRandom * 0.01f * fRandSeed1_1(seed)) * size;
    orbitSpeed = (0.01f + record.orbitSpeedRandom * 0.0001f * fRandSeed1_1(seed)) * record.orbitSpeed;
    return orbitOffset = offsetNow(record);
}

cVec EspOrbit::step(const EST_EMITTER& record, const EspMoment& now) {
    if (!now.wholeStep) {
        // Between whole frames the last whole step is continued in proportion, and the sum is kept
        // for the next whole frame to correct.
        orbitOffset += orbitStep * now.rate;
        return orbitStep * now.rate;
    }
    // Taken before radius, speed and angles change, so that orbitStep becomes the movement of one
    // full frame.
    const cVec before = offsetNow(record);
    if (!record.moveFlags.has(MoveFlag::RealTime)) {
        orbitRadius += record.orbitRadiusStep * 0.001f;
        orbitRadius = base::saturate(orbitRadius * (1 + record.orbitRadiusGrowth * 0.001f));
        orbitSpeed = base::saturate(orbitSpeed * (1 + record.orbitSpeedGrowth * 0.001f));
    }
    for (int axis = 0; axis < 3; ++axis) {
        orbitAngle[axis] = Adjust_theta(orbitAngle[axis] + record.orbitAxisRate[axis] * orbitSpeed);
    }
    // What was already moved in between is deducted. If the offset went from 1.0 to 1.1 by
    // extrapolation and the whole frame puts it at 1.18, the particle moves by 0.08, while
    // orbitStep becomes 0.18.
    const cVec applied = std::exchange(orbitOffset, offsetNow(record));
    orbitStep = orbitOffset - before;
    return record.moveFlags.has(MoveFlag::OrbitAccumulates) ? orbitOffset : orbitOffset - applied;
}

cVec EspOrbit::offsetNow(const EST_EMITTER& record) const {
    // With equal angles, sine on x against cosine on y and z gives a closed loop, not a line.
    const cVec turn{kelVu0Sin(orbitAngle.x), kelVu0Cos(orbitAngle.y), kelVu0Cos(orbitAngle.z)};
    return turn * record.orbitAmplitude * orbitRadius;
}
