// The two effect blocks of the core data: what the hero's code, the enemy framework and the motions ask for.
#include "disc/formats/image_writer.h"
#include "disc/sample/effects/enemy_blocks.h"
#include "disc/sample/effects/motion_effects.h"
#include "disc/sample/effects/room_effects.h"
#include "disc/sample/figure/human.h"
#include "disc/sample/sample_disc.h"
#include "enemy/enemy_effects.h"
#include "player/pl_effects.h"

namespace disc {

namespace {

constexpr u8 kDefaultTexture = 255;
constexpr s8 kFist = joint::hand(kRight);

constexpr cVec kGold{1.3f, 0.9f, 0.3f};
constexpr cVec kCrimson{1.4f, 0.25f, 0.15f};
constexpr cVec kIce{0.35f, 0.7f, 1.4f};
constexpr cVec kViolet{0.8f, 0.35f, 1.4f};
constexpr cVec kDust{0.95f, 0.88f, 0.76f};

// Asked for by the arena's ring barrier.
constexpr eEffId kBarrierStrike = 87;

EmitterList operator+(EmitterList first, const EmitterList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A flash, a ring and flying sparks.
EmitterList impact(const cVec& color, f32 size, s8 part = EspBinding::None) {
    const cVec hot = color + V1111 * 0.7f;
    return {
        Recipe(Art::Burst, 5)
            .on(part)
            .size(0.55f * size, size)
            .tumbling()
            .tint(hot, color, color)
            .fading()
            .inFront(0.6f),
        Recipe(Art::Ring, 7).on(part).size(0.2f * size, 1.1f * size).tint(color).fading(0.6f).inFront(0.6f),
        trail(10, 0.04f * size, 4)
            .on(part)
            .count(10)
            .thrown({}, 0.17f * size, 1)
            .falling(0.008f, 0.88f)
            .tint(hot, color, color)
            .fading(1.5f),
    };
}

Recipe dust(s16 life, f32 size) {
    return Recipe(Art::Puff, life).on().mixed().size(0.4f * size, size).tumbling(0.05f).tint(kDust).fading(0.55f);
}

// Dust that is kicked up, and the air that he leaves behind. `away` is against his movement.
EmitterList dodge(const cVec& away) {
    return {
        dust(16, 0.8f)
            .every(1, 5)
            .at({0, 0.14f, 0}, {0.2f, 0, 0.2f})
            .thrown(away + V0101 * 0.35f, 0.05f, 0.4f)
            .falling(0, 0.88f),
        trail(7, 0.035f, 6)
            .on()
            .every(1, 4)
            .count(2)
            .at({0, 1, 0}, {0.3f, 0.6f, 0.3f})
            .thrown(away, 0.16f)
            .fading(0.5f),
    };
}

// Dust that rolls away along the ground.
Recipe groundDust(s8 puffs, f32 size, f32 speed) {
    return dust(22, size).count(puffs).at({0, 0.2f * size, 0}).fromRing(0.3f, speed, 0.1f).falling(0, 0.88f);
}

EmitterList shockWave(const cVec& color, f32 size) {
    return {Recipe(Art::Ring, 14).on().at({0, 0.05f, 0}).lyingFlat().size(0.2f * size, size).tint(color).fading(0.8f),
            groundDust(12, 1, 0.04f * size)};
}

// A glow in the fist, and the air drawn into it.
// The arena's barrier where it strikes: a blue flash on the wall and a shock that spreads from it.
EmitterList barrierStrike() {
    return impact(kIce, 1.4f) + shockWave(kIce, 2) +
           EmitterList{Recipe(Art::Energy, 14).size(1.8f, 2.4f).tint(kIce + V1111 * 0.4f, kIce, kIce).fading()};
}

EmitterList charge(const cVec& color, f32 size) {
    return {
        Recipe(Art::Glow, 6).on(kFist).carried().pulsing(0.6f * size, 0.75f * size).tint(color).inFront(0.3f),
        Recipe(Art::Ring, 10)
            .on(kFist)
            .carried()
            .every(6)
            .size(1.2f * size, 0.1f)
            .tint(color)
            .fading(0.7f, 0.5f)
            .inFront(0.3f),
        Recipe(Art::Glint, 9)
            .on(kFist)
            .carried()
            .every(2)
            .fromRing(0.5f * size, -0.05f * size)
            .at({}, {0, 0.2f, 0})
            .size(0.2f)
            .tint(color + V1111 * 0.5f)
            .fading(1, 0.3f),
    };
}

// His right arm shines while the gauge is full.
EmitterList readyAura(const cVec& color) {
    return {
        Recipe(Art::Energy, 30).on().carried().looping().as(eEspId::LimbTube).tint(color).opacity(0.3f),
        Recipe(Art::Glint, 16)
            .on(kFist)
            .every(4)
            .at({}, V1111 * 0.12f)
            .thrown(V0101, 0.02f)
            .size(0.2f, 0.05f)
            .tint(color)
            .fading(),
    };
}

EmitterList heatAura(const cVec& color) {
    const auto tongues = [&](s8 part, f32 width) {
        return flames(V0101 * (-0.3f * width), width)
            .on(part)
            .tint(color, color * 0.8f, color * 0.4f)
            .fading(0.4f, 0.15f);
    };
    return readyAura(color) + shockWave(color, 4) +
           EmitterList{
               tongues(joint::kBelly, 0.85f).every(2).inFront(-0.3f), tongues(kFist, 0.35f),
               Recipe(Art::Glow, 12).on(joint::kBelly).carried().pulsing(2.2f, 2.5f).tint(color).opacity(0.25f)};
}

// Three of them circle the head.
EmitterList stars() {
    EmitterList all;
    for (const s8 angle : {-67, 0, 67}) {
        all.push_back(Recipe(Art::Star, Recipe::kEndless)
                          .on(joint::kHead)
                          .carried()
                          .at({0, 0.33f, 0})
                          .orbiting({0.26f, 0.03f, 0.26f}, 0.2f, angle)
                          .spinning({0, 0, 0.15f})
                          .size(0.17f)
                          .mixed()
                          .tint({1, 0.95f, 0.3f}));
    }
    return all;
}

// An arrow that points down at the target, and bobs.
EmitterList targetMark(f32 height, f32 size) {
    return {Recipe(Art::Arrow, Recipe::kEndless)
                .on()
                .carried()
                .at({0, height, 0})
                .orbiting({0, 0.15f * size, 0}, 0.25f)
                .size(size)
                .mixed()
                .tint({1, 0.3f, 0.2f})};
}

Recipe screenFlash(const cVec& color, s16 life, f32 strength) {
    return Recipe(Art::Solid, life).onScreen().tint(color).fading(strength);
}

EmitterList bigHit() {
    return {screenFlash(V1111, 4, 0.25f),
            Recipe(Art::Solid, 1)
                .as(eEspId::CameraShake,
                    ShakeParams{.channels = {{{0.03f, 1.9f, 0.8f}, {0.06f, 2.4f, 0.8f}}}, .framesA = 9, .framesB = 9})};
}

EmitterList darkWorld() {
    return {screenFlash(kViolet, 15, 0.6f),
            Recipe(Art::Vignette, Recipe::kEndless).onScreen().mixed().tint({0.1f, 0, 0.18f}).opacity(0.8f)};
}

EmitterList burning() {
    return {flames({0, -0.5f, 0}, 0.7f).on(joint::kBelly).every(1, 40).inFront(0.45f),
            flames({}, 0.45f).on(joint::kChest).every(2, 40).inFront(0.3f)};
}

// Rings that spread over the ground from his feet. Rings that rose about him read, from a camera far and high behind
// him, as rings lying on the ground a step or two beyond him.
EmitterList powerUp() {
    return {Recipe(Art::Ring, 24)
                .on()
                .carried()
                .every(12)
                .at({0, 0.1f, 0})
                .lyingFlat()
                .size(0.6f, 1.5f)
                .tint(kCrimson)
                .fading(0.8f, 0.2f)};
}

// A last gleam on the fist, whenever the heat has gone.
EmitterList coolingDown() {
    return {Recipe(Art::Glint, 14)
                .on(kFist)
                .carried()
                .size(0.1f, 0.45f)
                .tumbling(0.1f)
                .tint(kGold)
                .fading(0.8f, 0.3f)
                .inFront(0.2f)};
}

// The mortar's shell in flight burns and leaves smoke behind it, so that one sees where it comes from and where it
// comes down (19); it bursts as wide as its blast (20).
EmitterList shellTrail() {
    // A new flame each frame and a new smoke puff every other, each living its own life: a puff that lived its life
    // over and over would pile up while the shell waits, until the effects and the frame's packets ran out and the
    // cockpit went undrawn.
    return {Recipe(Art::Puff, 14).every(1).carried().size(0.9f, 0.3f).tint(kFlameCore, kFlameBody, kFlameTip).fading(),
            Recipe(Art::Puff, 36).every(2).size(0.5f, 1.4f).tint({0.4f, 0.4f, 0.4f}).fading(0.5f)};
}

EmitterList shellBlast() {
    return impact(kFlameBody, 2.5f) + shockWave(kDust, 2.5f);
}

Blob coreBlock() {
    using enum PlEffect;
    const std::pair<PlEffect, EmitterList> heroEffects[] = {
        {Hurt, impact(kCrimson, 0.9f)},
        {Spark, impact(kIce, 0.6f)},
        {Stars, stars()},
        {Burn, burning()},
        {Dash, dodge(-V0011)},
        {DodgeBack, dodge(V0011)},
        {DodgeLeft, dodge(-V1001)},
        {DodgeRight, dodge(V1001)},
        {Landing, shockWave(kDust, 3)},
        {NormalAura, coolingDown()},
        {ReadyAura, readyAura(kGold)},
        {ReadyAuraOdd, readyAura(kViolet)},
        {HeatAura, heatAura({1.3f, 0.6f, 0.15f})},
        {HeatAuraOdd, heatAura(kViolet)},
        {PowerUp, powerUp()},
        {Charge, charge(kIce, 0.8f)},
        {ChargeRelease, impact(kIce, 1, kFist)},
        {ChargeAttack, charge(kCrimson, 0.9f)},
        {ChargeAttackRelease, impact(kCrimson, 1.1f, kFist)},
        {GreatCharge, charge(kGold, 1.3f)},
        {GreatRelease, impact(kGold, 1.6f, kFist) + shockWave(kGold, 5)},
        {TargetMark, targetMark(2.15f, 0.26f)},
        {GiantTargetMark, targetMark(3, 0.8f)},
    };
    EffectBlockWriter block;
    for (u8 art = 0; art < base::toNumber(Art::Count); ++art) {
        block.texture(art, writeTim2(paintArt(Art{art})));
    }
    block.texture(kDefaultTexture, writeTim2(paintArt(Art::Glow)));
    for (const auto& [id, emitters] : heroEffects) {
        block.effect(base::toNumber(id), emitters);
    }
    return block.effect(EmEffect::BigHit, bigHit())
        .effect(base::toNumber(MotionEffect::Stamp), {groundDust(7, 0.6f, 0.07f)})
        .effect(base::toNumber(MotionEffect::BodyFall), {groundDust(12, 0.9f, 0.12f)})
        .effect(EmEffect::DarkWorld, darkWorld())
        .effect(EmEffect::DarkWorldEnd, {screenFlash(V1111, 30, 0.8f)})
        // The breaks of the building's props (7, 17) and liftable pots (203).
        .effect(7, {groundDust(10, 0.8f, 0.1f)})
        .effect(17, {groundDust(16, 1.4f, 0.14f)})
        .effect(203, {groundDust(8, 0.6f, 0.08f)})
        // A pane's shatter.
        .effect(28, impact(kIce, 0.8f))
        .effect(19, shellTrail())
        .effect(20, shellBlast())
        .effect(kBarrierStrike, barrierStrike())
        .build();
}

// A dark glow that hangs about the body while the world is dark: a glow every three frames that swells and shrinks
// once over its twelve, so that some four are seen at a time.
EmitterList darkAura(const cVec& color) {
    return {Recipe(Art::Glow, 12).on(joint::kBelly).carried().every(3).swelling(1.6f, 2.0f).tint(color).opacity(0.3f),
            Recipe(Art::Energy, 30).on().carried().looping().as(eEspId::LimbTube).tint(color).opacity(0.2f)};
}

// A body that goes: a puff of dust and a pale glow that rises.
EmitterList vanishing(const cVec& color) {
    return {groundDust(14, 1.1f, 0.05f), Recipe(Art::Glow, 30)
                                             .on(joint::kChest)
                                             .size(0.8f, 1.6f)
                                             .thrown(V0101, 0.03f)
                                             .tint(color)
                                             .fading(0.6f)
                                             .inFront(0.3f)};
}

EmitterList blast(f32 size) {
    return impact(kCrimson, 1.6f * size) + shockWave(kCrimson, 3 * size) + bigHit();
}

Blob enemyBlock() {
    const cVec steel{1.2f, 1.2f, 1.3f};
    const std::pair<s32, EmitterList> effects[] = {
        // Looks: the stun's stars, the power-up's glow and burst, the auras of the dark world by kind group.
        {3, stars()},
        {7, powerUp()},
        {15, impact(kCrimson, 1.2f)},
        {0xb, darkAura(kViolet)},
        {0xc, darkAura(kCrimson)},
        {0xd, darkAura(kIce)},
        {0xe, darkAura(kGold)},
        {0x6d, darkAura({0.4f, 1.2f, 0.5f})},
        // Hits: the spark where a blow lands, on a big body, by the hero's dress, on metal; the broken guard.
        {11, impact(kGold, 0.7f)},
        {12, impact(kGold, 1.0f)},
        {0x10, impact(kIce, 0.8f)},
        {0x12, impact(kCrimson, 0.9f)},
        {0x40, impact(kViolet, 0.8f)},
        {0x4c, impact(kIce, 1.3f) + shockWave(kIce, 1.5f)},
        {0x9e, impact(steel, 0.8f)},
        {0x9f, impact(steel, 1.3f)},
        // Falls, spins and landings; the flying body's trail.
        {4, {groundDust(6, 0.5f, 0.04f)}},
        {9, vanishing(kIce)},
        {8, shockWave(kDust, 1.5f)},
        {0x2f, dodge(-V1001)},
        {0x30, dodge(V1001)},
        // The deaths: the body goes, waits for the count, burns out or blows up.
        {10, vanishing(V1111)},
        {62, vanishing(kGold)},
        {0x3d, blast(1)},
        {0x3e, vanishing(kGold)},
        {0xb1, burning()},
        {0xb2, blast(1.3f)},
        // The moves: the rush's dust and streaks, the combination's trails, the seated smoke, the landing.
        {26, dodge(-V0011)},
        {28, {groundDust(10, 0.9f, 0.08f)}},
        {40, dodge(-V0011)},
        {41, charge(kCrimson, 0.9f)},
        {56, dodge(-V0011)},
        {0x69, shockWave(kDust, 3)},
        {0x47, {dust(40, 1.2f).every(6).thrown(V0101, 0.01f)}},
        {17, impact(kGold, 0.6f)},
        {0x9c, shockWave(kDust, 2)},
        {124, charge(kGold, 0.6f)},
        {125, impact(kGold, 1.1f, kFist)},
        {129, charge(kCrimson, 0.7f)},
        {130, impact(kCrimson, 1.3f, kFist)},
    };
    EffectBlockWriter block;
    for (u8 art = 0; art < base::toNumber(Art::Count); ++art) {
        block.texture(art, writeTim2(paintArt(Art{art})));
    }
    block.texture(kDefaultTexture, writeTim2(paintArt(Art::Glow)));
    for (const auto& [id, emitters] : effects) {
        block.effect(static_cast<eEffId>(id), emitters);
    }
    return block.effect(EmEffect::BystanderHit, impact(kGold, 0.85f)).build();
}

}  // namespace

void addMainEnemyKindEffects(EffectBlockWriter& block) {
    // The rage of 0x256 (and the pop of a copy of 0x21F), the metal ring of 0x275 and 0x276, the aura of the ringed
    // summoner and the blast in which 0x223 goes.
    for (u8 art = 0; art < base::toNumber(Art::Count); ++art) {
        block.texture(art, writeTim2(paintArt(Art{art})));
    }
    block.texture(kDefaultTexture, writeTim2(paintArt(Art::Glow)));
    block.effect(static_cast<eEffId>(1), heatAura(kCrimson))
        .effect(static_cast<eEffId>(12), darkAura(kViolet))
        .effect(static_cast<eEffId>(0x16), impact({1.2f, 1.2f, 1.3f}, 0.9f))
        .effect(static_cast<eEffId>(0x95), blast(1.2f));
}

Blob mainEnemyKindEffects() {
    EffectBlockWriter block;
    addMainEnemyKindEffects(block);
    return block.build();
}

void addCoreEffects(SampleDisc& disc) {
    disc.coreDat().add("EFF", coreBlock()).add("EFF", enemyBlock());
}

}  // namespace disc
