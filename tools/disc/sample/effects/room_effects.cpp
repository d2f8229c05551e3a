/*
 * Builds the emitters for fires, a glowing shrine and a water spray out of chained Recipe steps.
 * flames and lightAt each give a single recipe; fireAt and shrineGlowAt gather recipes into a list
 * and end it with lightAt, so that the effect lights the figures too. Nothing is kept between
 * calls: the arguments settle the whole result.
 */
#include "disc/sample/effects/room_effects.h"

namespace disc {

// Lengths, speed and gravity scale with `width` while the life stays at 18 frames, so a wider fire
// keeps its shape. The negative gravity speeds the tongues up as they rise.
Recipe flames(const cVec& bed, f32 width) {
    return Recipe(Art::Flame, 18)
        .every(1)
        .at(bed + V0101 * (0.3f * width), cVec{0.28f, 0.04f, 0.28f} * width)
        .thrown(V0101, 0.022f * width, 0.15f)
        .falling(-0.003f * width)
        .size(0.75f * width, 0.35f * width)
        .stretched(1.4f)
        .with(SpawnFlag::RandomFlipU)
        .tint(kFlameCore, kFlameBody, kFlameTip)
        .fading(0.75f, 0.15f)
        .inFront(0.15f * width);
}

// The intensity falls with the square of `reach`: 2 gives 2 / 4 = 0.5, and 4 gives 0.125. It is a
// divisor, so it must not be zero.
Recipe lightAt(const cVec& place, const cVec& color, f32 reach) {
    return Recipe(Art::Glow, Recipe::kEndless)
        .as(eEspId::Light, LightParams{.lightIntensity = 2 / (reach * reach),
                                       .lightValueA = 0.15f,
                                       .lightValueB = 35,
                                       .lightWordB = 1,
                                       .C0 = 1,
                                       .C1 = 1,
                                       .C2 = 1,
                                       .C3 = 1,
                                       .C8 = 1,
                                       .C9 = 1})
        .at(place)
        .tint(color);
}

EmitterList fireAt(const cVec& bed, f32 width) {
    const cVec heart = bed + V0101 * (0.45f * width);
    return {
        flames(bed, width),
        Recipe(Art::Glow, 14).at(heart).pulsing(2 * width, 2.2f * width).tint(kFlameBody).opacity(0.35f).inFront(width),
        Recipe(Art::Glow, 45)
            .every(4)
            .at(heart, V1111 * (0.3f * width))
            .thrown(V0101, 0.05f, 0.5f)
            .falling(-0.0005f, 0.98f)
            .size(0.1f, 0.04f)
            .tint(kFlameCore, kFlameCore, kFlameBody)
            .fading(1.6f),
        Recipe(Art::Puff, 80)
            .every(8)
            .at(bed + V0101 * width, V1111 * (0.1f * width))
            .thrown({0.15f, 1, 0}, 0.035f, 0.12f)
            .size(0.5f * width, 1.3f * width)
            .tumbling(0.02f)
            .mixed()
            .tint(V1111 * 0.25f)
            .fading(0.35f, 0.25f),
        lightAt(heart, {0.9f, 0.42f, 0.12f}, 2 * width),
    };
}

EmitterList shrineGlowAt(const cVec& heart) {
    constexpr cVec kBlue{0.3f, 0.7f, 1.3f};
    return {
        Recipe(Art::Glow, 70).at(heart).pulsing(1.3f, 1.9f).tint(kBlue).opacity(0.7f).inFront(0.5f),
        Recipe(Art::Glint, 50)
            .at(heart)
            .pulsing(0.7f, 1.1f)
            .spinning({0, 0, 0.01f})
            .tint({0.8f, 1, 1.2f})
            .inFront(0.5f),
        Recipe(Art::Glint, 60)
            .every(6)
            .at(heart - V0101 * 0.6f, {0.5f, 0.3f, 0.5f})
            .thrown(V0101, 0.018f)
            .size(0.2f, 0.08f)
            .tint(kBlue + V1111 * 0.4f)
            .fading(1, 0.2f),
        lightAt(heart, kBlue * 0.5f, 1.8f),
    };
}

// Gravity uses up the speed of 0.11 in about 12 frames, some 0.67 units up, and the drops pass the
// spout again near frame 24. A life of 30 lets them fall a little below it.
EmitterList sprayAt(const cVec& spout) {
    return {Recipe(Art::Glow, 30)
                .every(1)
                .count(2)
                .at(spout)
                .thrown(V0101, 0.11f, 0.28f, 0.15f)
                .falling(0.009f)
                .size(0.1f, 0.2f)
                .stretched(1.5f)
                .tint({0.7f, 0.85f, 1})
                .fading(0.7f)};
}

}  // namespace disc
