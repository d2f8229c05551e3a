/*
 * Lists what the gallery shows: exhibits() pairs each name with the emitters that make it, as
 * Recipe chains written in place when short and built by a function above when longer. A chain
 * starts from an art and a life, sets place, motion and look, and picks its particle class with
 * `as` where it needs a special one. Emitters after the first support it, as an effect that it
 * sets off or as something to see it by. flareElements() is an effect of its own, which the lens
 * flare refers to by number.
 */
#include "disc/sample/effects/exhibits.h"

#include "disc/sample/effects/room_effects.h"
#include "disc/sample/figure/human.h"

namespace disc {

namespace {

using enum eEspId;

constexpr s16 kEndless = Recipe::kEndless;
constexpr cVec kMiddle{0, 1.3f, 0};
constexpr cVec kGold{1.3f, 0.9f, 0.3f};
constexpr cVec kBlue{0.3f, 0.7f, 1.4f};
constexpr cVec kGreen{0.3f, 1.2f, 0.5f};
constexpr cVec kPink{1.3f, 0.4f, 0.9f};

// A still ball of light, which the light, spawner and flare exhibits build on. A later at() or
// size() replaces what is set here.
Recipe orb(const cVec& color, f32 size) {
    return Recipe(Art::Glow, kEndless).at(kMiddle).size(size).tint(color);
}

Recipe model(ExhibitModel number, s16 life) {
    // A model's number goes in the field that otherwise holds the art, hence the cast:
    // kFlowerModel, 2, becomes texIndex 2. mixed() replaces the additive blend that the
    // constructor sets, so a model that is to be added must set Add afterwards, as the column
    // does.
    return Recipe(Art{number}, life).mixed().with(MoveFlag::IgnoresOwnerFade);
}

// The particle rides an emitter that turns on the spot.
Recipe& swung(Recipe&& recipe, const cVec& arm, const cVec& spin) {
    // `arm` is the particle's offset from the emitter, while the edit puts the emitter itself at
    // kMiddle and spins it. With an arm across the spin's axis, the particle goes round in a
    // circle as wide as the arm is long. The result refers to the recipe passed in, which may be a
    // temporary, so the chain must be finished within the same expression.
    return recipe.carried().at(arm).with(SpawnFlag::SelfMoving).edit([&](EST_EMITTER& record) {
        record.emitterOffset = FileVec::from(kMiddle);
        record.emitterSpin = FileVec::from(spin);
    });
}

// ---- Those that take more than a line or two

EmitterList haloedStar() {
    return {Recipe(Art::Star, kEndless)
                .at(kMiddle)
                .size(1.3f)
                .spinning({0, 0, 0.05f})
                .mixed()
                .as(ShadedSprite, ShadedSpriteParams{.cornerFactor = {1, 1, 0.2f, 0.2f}})
                .with(MoveFlag::Halo | MoveFlag::HaloFirst | MoveFlag::SecondTexture)
                .edit([](EST_EMITTER& record) {
                    // The halo has its own blend, texture and colour: the star is mixed, which
                    // lets its orange edge cover what is behind it, while the halo is added as
                    // light.
                    record.haloBlendId = EspBlend::Add;
                    record.tex2Index = base::toNumber(Art::Glow);
                    record.haloColor = {255, 170, 60, 160};
                    record.haloSize = 30;
                })};
}

EmitterList bouncingDrops() {
    // A drop every 4 frames, each with a life of 60, makes about 15 at a time at most. The hit
    // action asks for an effect besides the bounce, and that is the ring: variant 1 sets it apart
    // from the drops, and it lies flat and widens from 0.1 to 0.7.
    const BounceParams bounce{.bounceFactor = {8, 6}, .hitAction = HitAction::EffectAndBounce, .landFadeFrames = 8};
    return {Recipe(Art::Glow, 60)
                .every(4)
                .at(kMiddle)
                .thrown(V0101, 0.14f, 0.35f)
                .falling(0.018f)
                .size(0.3f)
                .tint(kGold)
                .opacity(1.6f)
                .as(Bouncing, bounce),
            Recipe(Art::Ring, 10).variant(1).at({0, -0.62f, 0}).lyingFlat().size(0.1f, 0.7f).tint(kGold).fading()};
}

EmitterList shards() {
    // A shard every 5 frames with a life of 70 keeps up to about 14 in play, and the landed ones
    // fade over 25 frames instead of vanishing at once.
    const BounceParams bounce{.bounceFactor = {7, 4}, .groundMode = GroundMode::FindAlways, .landFadeFrames = 25};
    return {model(kShardModel, 70)
                .every(5)
                .at(kMiddle)
                .thrown(V0101, 0.15f, 0.35f)
                .falling(0.016f)
                .size(0.3f)
                .spinning({0.2f, 0.1f, 0.15f})
                .as(BouncingModel, bounce)};
}

EmitterList orbitingLight() {
    const LightParams light{.lightIntensity = 0.4f, .lightWordB = 1, .C6 = 1, .C9 = 1, .C10 = 6, .C11 = 1};
    // There is no orbiting() here. The light hangs 0.8 off the hips and `on` gives it the owner's
    // orientation, so it goes round as the hero turns. at() has to replace orb's kMiddle, since
    // the place is now an offset from the part.
    return {orb(kGreen, 0.5f).on(joint::kHips).carried().at({0, 0.3f, 0.8f}).as(Light, light)};
}

// Only the left star writes the frame's alpha.
EmitterList glowingStar() {
    // The setters change a recipe in place, so this one stays const and each star below starts
    // from a copy. The two then differ in nothing but their place and the WritesAlpha flag, which
    // makes the right one the comparison.
    const Recipe star = Recipe(Art::Star, kEndless).size(0.9f).mixed().tint(kGold).opacity(1.1f);
    return {Recipe(Art::Solid, kEndless).opacity(1.9f).as(ScreenGlow),
            Recipe(star).at(kMiddle).with(MoveFlag::WritesAlpha), Recipe(star).at(kMiddle + V1001 * 1.6f)};
}

EmitterList spawner() {
    // spawnId 1 matches the variant of the trails below, so the orb drops two of them every 3
    // frames as it travels. With equal radii in x and z its path is a level circle, and at 0.12
    // radians a frame one lap takes about 52 frames.
    return {orb(kBlue, 1)
                .orbiting({1, 0, 1}, 0.12f)
                .as(Spawner, SpawnerParams{.spawnId = 1, .spawnInterval = 3, .groundDrop = 1, .keepsRotation = 1}),
            trail(16, 0.2f, 8).variant(1).count(2).thrown(V0101, 0.12f, 0.1f).tint(kBlue).fading(1.5f)};
}

EmitterList heatHaze() {
    // The haze needs something to distort, so it starts at height 1 over flames that burn at the
    // origin. A new sprite every 6 frames with a life of 25 makes four or five overlap, and fading
    // in and out hides where each begins and ends.
    const HazeParams haze{.ampX = 1.5f, .ampY = 2, .speedX = 6, .speedY = 8, .sourceMode = HazeSource::FreshCopy};
    return {Recipe(Art::Solid, 25)
                .every(6)
                .at({0, 1, 0}, {0.3f, 0, 0})
                .thrown(V0101, 0.04f)
                .size(1.8f)
                .mixed()
                .fading(1, 0.3f)
                .as(Haze, haze),
            flames({}, 0.8f)};
}

EmitterList lensFlare() {
    // The spread and the variety are 0 so that both emitters move exactly alike and the orb stays
    // on the flare's source. From x = -3.4 at 0.075 a frame the source passes x = 0 after about 45
    // frames. Its height of 2.6 is above the low wall's 1.5 and below the high wall's 4.5, so it
    // is hidden from there on.
    const auto drifting = [](Recipe recipe) { return recipe.at({-3.4f, 2.6f, -6}).thrown(V1001, 0.075f, 0, 0); };
    // `number` is one less than the number under which the block holds the elements.
    return {drifting(orb(V1111, 1))
                .as(Flare, FlareParams{.type = base::toNumber(eEffDataType::Room), .number = kFlareElements - 1}),
            drifting(orb(kGold, 0.7f))};
}

EmitterList homingSparks() {
    // The target is the very place where the sparks start, so they fly out and come back. Their
    // direction is zero, which leaves it to the spread of 1 to send them all ways, and with no
    // gravity only the drag of 0.8 slows them.
    const HomingParams homing{.targetOffset = FileVec::from(kMiddle), .arrivalFrame = 8};
    return {Recipe(Art::Glint, 30)
                .every(1)
                .at(kMiddle)
                .thrown({}, 0.3f, 1)
                .falling(0, 0.8f)
                .size(0.3f)
                .tint(kPink)
                .as(Homing, homing),
            orb(kPink, 0.8f)};
}

EmitterList whip() {
    // 20 points make 19 segments of at most 0.1, so the whip is up to 1.9 long and, hung from a
    // height of 2, just clears the ground when its upper end is level.
    const WhipParams chain{.maxSegment = 0.1f,
                           .spring = 0.25f,
                           .damping = 0.12f,
                           .gravity = {0, -0.004f, 0},
                           .pointCount = 20,
                           .extraSwirlPoints = 4,
                           .swirlAmplitude = 1,
                           .swirlSpeed = 30,
                           .swirls = 1};
    // `as` replaces the class and the parameters that trail() has set, so the 0 points given here
    // don't matter. The art, the flipped V and the width stay.
    return {trail(kEndless, 0.16f, 0)
                .at({0, 2, 0})
                .orbiting({1, 0.2f, 0}, 0.14f)
                .tint(kPink)
                .opacity(1.5f)
                .as(Whip, chain)};
}

EmitterList ribbon(eEspId id, Art art, const cVec& color) {
    // Both ribbon classes take the same parameters and the same movement, so the two exhibits
    // differ only in class, art and colour. At 0.3 radians a frame, a lap of radius 0.4 round
    // kMiddle takes about 21 frames.
    const RibbonParams rails{.railOffset = {70, 0, 0}, .extraSamples = 1, .pointCount = 24};
    return {swung(Recipe(art, kEndless), {0.4f, 0, 0}, {0, 0, 0.3f}).with(SpawnFlag::FlipV).tint(color).as(id, rails)};
}

EmitterList rotatingRing() {
    // Six glints every 2 frames, until frame 70. Their upward throw has neither spread nor
    // variety, which keeps each ring level as it rises. The end size of 0.7 is twice the size at
    // the start.
    return {Recipe(Art::Glint, 25)
                .every(2, 70)
                .count(6)
                .at({0, 0.1f, 0})
                .thrown(V0101, 0.08f, 0, 0)
                .size(0.35f)
                .tint(kGreen)
                .fading()
                .emitter(EmitterKind::RotatingRing,
                         RotatingRingParams{.radius = 0.3f, .radiusSpeed = 0.015f, .endSize = 0.7f})
                .with(SpawnFlag::SelfMoving)
                .edit([](EST_EMITTER& record) { record.emitterSpin.y = 0.1f; })};
}

}  // namespace

EmitterList flareElements() {
    const auto element = [](Art art, f32 x, f32 size, const cVec& color) {
        // onScreen() comes first because at() and size() then replace its place and size. size()
        // also sets both scales alike, which drops the screen's 0.875 aspect and leaves the
        // elements square. A life of 1 frame fits elements that are placed anew as the source
        // moves.
        return Recipe(art, 1).onScreen().at({x, 0, 0}).size(size).tint(color);
    };
    // The first two, at 0, lie on the source itself, and the others follow at growing distances.
    // Sizes and distances are in screen units, and the colours are dimmed because the elements are
    // added over one another.
    return {element(Art::Glint, 0, 200, V1111),
            element(Art::Glow, 0, 260, kGold * 0.6f),
            element(Art::Hexagon, 130, 30, kGreen * 0.3f),
            element(Art::Hexagon, 330, 50, kBlue * 0.3f),
            element(Art::Hexagon, 420, 26, kPink * 0.3f),
            element(Art::Ring, 520, 120, kGold * 0.25f)};
}

// The order counts: the gallery numbers effects and texts by position, not by the number in the
// name. "15: sprite in screen pixels" is the eleventh entry, so it is text 10 and effect 11. The
// array's length is part of the return type, so adding an entry without raising kExhibitCount
// doesn't compile.
std::array<Exhibit, effect_gallery::kExhibitCount> exhibits() {
    // A chain written out here either has an endless life or renews itself, with every() or
    // looping(). The radial push fades from 0 back to 0, so its loop has no visible seam. Entries
    // that call trail() and then `as` replace its point count, as the whip does.
    return std::to_array<Exhibit>({
        {"0: sprite", fireAt({}, 1.2f)},
        {"1: shaded sprite with a halo", haloedStar()},
        {"2: bouncing particle", bouncingDrops()},
        {"3: tube along a limb", {Recipe(Art::Energy, kEndless).on().carried().tint(kBlue).as(LimbTube)}},
        {"4: bouncing model", shards()},
        {"5: light", orbitingLight()},
        {"6: screen glow", glowingStar()},
        {"7: radial push",
         {Recipe(Art::Solid, 25)
              .looping()
              .at(kMiddle)
              .mixed()
              .fading(0.55f, 0.3f)
              .as(RadialPush, RadialPushParams{.pushAmount = 4, .extraPasses = 2})}},
        {"8: grid",
         {Recipe(Art::Energy, kEndless)
              .at(kMiddle)
              .size(0.22f)
              .tint(kGreen)
              .as(Grid, GridParams{.uvSpeedV = 0.2f, .extraCells = 5, .edgeFade = 2})}},
        {"9: trail",
         {trail(kEndless, 0.25f, 0)
              .at(kMiddle)
              .orbiting({1.2f, 0.7f, 0.5f}, 0.4f)
              .tint(kBlue)
              .opacity(1.5f)
              .as(Trail, TrailParams{.extraSamples = 2, .pointCount = 36})}},
        {"15: sprite in screen pixels",
         {Recipe(Art::Star, kEndless).at(kMiddle).orbiting({1, 0, 3}, 0.08f).size(48).mixed().as(ScreenSprite)}},
        {"16: spawner", spawner()},
        {"18: heat haze", heatHaze()},
        {"19: lens flare", lensFlare()},
        {"20: model with moving textures",
         {model(kColumnModel, kEndless)
              .tint(kBlue)
              .with(SpawnFlag::WritesDepth)
              .as(ScrollingModel, ScrollingModelParams{.scrollV = 3, .uvScaleU = 10})
              .edit([](EST_EMITTER& record) { record.blendId = EspBlend::Add; })}},
        {"21: ring of copies",
         {Recipe(Art::Star, 30)
              .every(15)
              .at({0, 0.3f, 0})
              .thrown({1, 1.6f, 0}, 0.14f, 0, 0)
              .falling(0.006f)
              .size(0.3f)
              .mixed()
              .fading()
              .as(Copies, CopiesParams{.count = 11})}},
        {"22: scattered copies",
         {Recipe(Art::Streak, kEndless)
              .count(2)
              .thrown(-V0101, 0.3f)
              .size(0.025f)
              .stretched(16)
              .with(SpawnFlag::FlipV)
              .tint({0.6f, 0.7f, 0.9f})
              .as(Scatter, ScatterParams{.boxScale = -0.41f, .extraCopies = 199})}},
        {"24: camera shake",
         {Recipe(Art::Solid, kEndless)
              .as(CameraShake, ShakeParams{.channels = {{{0.05f, 1.3f}, {0.08f, 2.1f}}},
                                           .framesA = ShakeParams::kHeld,
                                           .framesB = ShakeParams::kHeld})}},
        {"25: model with a motion",
         {model(kFlowerModel, kEndless)
              .at({0, 0.6f, 0})
              .size(1.3f)
              .spinning({0, 0.02f, 0})
              .as(MotionModel, MotionModelParams{.speed = 0.7f, .motionNo = 1})}},
        {"26: dropped onto the ground",
         {Recipe(Art::Sigil, kEndless)
              .at(kMiddle)
              .lyingFlat()
              .size(2.6f)
              .spinning({0, 0.03f, 0})
              .tint(kGold)
              .as(OnGround, OnGroundParams{.height = 0.03f})}},
        {"29: homing particle", homingSparks()},
        {"30: between two parts",
         {Recipe(Art::Glint, kEndless)
              .on(joint::hand(kRight))
              .carried()
              .size(0.9f)
              .spinning({0, 0, 0.05f})
              .tint(kGold)
              .inFront(0.4f)
              .as(BetweenParts, BetweenPartsParams{.secondPart = joint::hand(kLeft)})}},
        {"31: whip", whip()},
        {"32: ribbon", ribbon(Ribbon, Art::Streak, kGreen)},
        {"33: pulled towards the camera",
         {orb(kPink, 0.5f).as(TowardCamera, TowardCameraParams{.pullShare = 60}), orb(kBlue, 0.5f)}},
        {"35: weather",
         {Recipe(Art::Glow, kEndless)
              .every(1, 7)
              .count(120)
              .thrown({0.3f, -1, 0}, 0.012f, 0.3f)
              .size(0.035f)
              .opacity(1.5f)
              .as(Weather, WeatherParams{.boxHalf = 2.5f, .fadeBand = 0.3f})}},
        {"36: fading ribbon", ribbon(FadingRibbon, Art::Solid, kBlue)},
        {"37: growing tube",
         {Recipe(Art::Energy, kEndless)
              .tint(kGold)
              .as(Tube, TubeParams{.start = {0, 0.1f, 0},
                                   .far = {1.2f, 2.4f, 0},
                                   .growth = {0.04f, 0.08f, 0},
                                   .radii = {8, 8, 55, 55}})}},
        {"38: blob shadow",
         {Recipe(Art::Glow, kEndless)
              .lyingFlat()
              .size(2.6f)
              .mixed()
              .tint({0.5f, 0, 0})
              .opacity(1.2f)
              .as(BlobShadow, BlobShadowParams{.height = 0.03f})}},
        {"Emitter 0: moving by itself",
         {Recipe(Art::Glint, 25)
              .every(1)
              .count(2)
              .thrown({}, 0.015f, 1)
              .size(0.4f, 0.1f)
              .tint(kGold)
              .fading()
              .with(SpawnFlag::SelfMoving)
              .edit([](EST_EMITTER& record) {
                  // The emitter is thrown, not the particles: at a speed of only 0.015 they stay
                  // about where they appear and draw its arc. With 0.16 upwards and 0.005 lost
                  // each frame, it climbs for about 30 frames and then falls.
                  record.emitterOffset = {-1, 0.2f, 0};
                  record.launchDirection = {0.35f, 1, 0};
                  record.launchSpeed = 0.16f;
                  // Signed, unlike the argument of falling(): negative pulls down.
                  record.launchGravity = -0.005f;
              })}},
        {"Emitter 1: ring spawn",
         {Recipe(Art::Flame, 20)
              .every(1)
              .count(4)
              .at({0, 0.3f, 0})
              .fromRing(0.9f, 0.03f, 3)
              .size(0.5f, 0.3f)
              .stretched(1.5f)
              .tint(kBlue)
              .fading(0.8f, 0.2f)}},
        {"Emitter 2: rotating ring", rotatingRing()},
        {"Emitter 3: until its owner's state changes",
         {Recipe(Art::Star, 25)
              .on(joint::kHead)
              .every(3)
              .at({0, 0.3f, 0})
              .thrown(V0101, 0.06f, 0.6f)
              .falling(0.004f)
              .size(0.2f)
              .tumbling(0.2f)
              .mixed()
              .fading()
              .emitter(EmitterKind::OwnerState)}},
    });
}

}  // namespace disc
