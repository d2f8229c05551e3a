/*
 * Fills in one emitter record through chained setters: the constructor gives the defaults, and
 * each setter writes its fields and returns the recipe. Setters that share fields overwrite one
 * another, so the last call wins and the order matters. The colour and opacity curves are gathered
 * in colors_ and copied whole into the record after each change, so setting one keeps the other.
 */
#include "disc/sample/effects/recipe.h"

namespace disc {

Recipe::Recipe(Art art, s16 life) {
    record_.lifeFrames = life;
    record_.texIndex = base::toNumber(art);
    record_.cellColumns = record_.cellRows = cellsAcross(art);
    record_.blendId = EspBlend::Add;
    // Matters only for art with several cells, where particles then differ in their picture.
    record_.spawnFlags.set(SpawnFlag::RandomCell);
}

// ---- What and when

Recipe& Recipe::as(eEspId id, const Overlay<96>& params) {
    record_.espId = id;
    record_.classParams = params;
    return *this;
}

Recipe& Recipe::emitter(EmitterKind kind, const Overlay<56>& params) {
    record_.emitterKind = kind;
    record_.kindParams = params;
    return *this;
}

Recipe& Recipe::count(s8 particles) {
    record_.spawnCount = particles;
    return *this;
}

Recipe& Recipe::every(u8 frames, s16 until) {
    record_.spawnInterval = frames;
    record_.endFrame = until;
    return *this;
}

Recipe& Recipe::delayed(s16 frames) {
    record_.startFrame += frames;
    // An endless emitter's end is a mark and not a frame, so it must not be shifted.
    record_.endFrame += record_.endFrame != kEndless ? frames : 0;
    return *this;
}

Recipe& Recipe::looping() {
    return with(MoveFlag::Loops | MoveFlag::LoopRestarts);
}

Recipe& Recipe::variant(u8 number) {
    record_.variant = number;
    return *this;
}

Recipe& Recipe::with(Flags<SpawnFlag> flags) {
    record_.spawnFlags.set(flags);
    return *this;
}

Recipe& Recipe::with(Flags<MoveFlag> flags) {
    record_.moveFlags.set(flags);
    return *this;
}

// ---- Where

Recipe& Recipe::on(s8 part) {
    record_.partsIndex = part;
    return with(MoveFlag::OwnerOrientation);
}

Recipe& Recipe::carried() {
    record_.detachFrame = -1;
    return *this;
}

Recipe& Recipe::at(const cVec& place, const cVec& scatter) {
    record_.translation = FileVec::from(place);
    record_.translationRandom = FileVec::from(scatter);
    return *this;
}

Recipe& Recipe::inFront(f32 distance) {
    record_.depthBias = distance;
    return *this;
}

// A little larger than the screen, which hides the texels that wrap round.
Recipe& Recipe::onScreen() {
    record_.partsIndex = EspBinding::Screen;
    // The middle of a 512 by 448 screen, covered by 540 by 472.5. Calling size() afterwards undoes
    // the aspect.
    return at({256, 224, 0}).size(540).stretched(0.875f).with(MoveFlag::FixedOnScreen | MoveFlag::RealTime);
}

Recipe& Recipe::lyingFlat() {
    // A sprite that faces the camera would not keep the quarter turn that lays it down. The depth
    // bias lifts it clear of the ground it lies on.
    record_.spawnFlags.clear(SpawnFlag::FaceCamera);
    record_.rotation.x = kHalfPi;
    return with(MoveFlag::Perspective).inFront(0.1f);
}

Recipe& Recipe::upright() {
    record_.spawnFlags.clear(SpawnFlag::FaceX | SpawnFlag::FaceZ);
    return *this;
}

// ---- How it moves

Recipe& Recipe::thrown(const cVec& direction, f32 speed, f32 spread, f32 variety) {
    record_.velocity = FileVec::from(direction);
    record_.speed = speed;
    record_.velocityParamB = spread;
    // The variety is a share of the speed, but the field takes an amount: 0.3 with a variety of 1
    // gives 0.3.
    record_.acceleration.x = speed * variety;
    return with(SpawnFlag::Spread);
}

Recipe& Recipe::falling(f32 gravity, f32 drag) {
    record_.velocityParamA = -gravity;
    record_.drag = drag;
    return *this;
}

Recipe& Recipe::fromRing(f32 radius, f32 speed, f32 rise) {
    // The rise is measured in radii: 3 with a radius of 0.9 gives 2.7. A later thrown() would
    // overwrite it.
    record_.velocity.y = rise * radius;
    record_.speed = speed;
    return emitter(EmitterKind::RingSpawn, RingSpawnParams{.radius = radius});
}

Recipe& Recipe::orbiting(const cVec& radii, f32 radiansPerFrame, s8 startAngle) {
    record_.orbitAmplitude = FileVec::from(radii);
    record_.orbitAxisRate = {1, 1, 1};
    // Stored in hundredths of a radian, so 0.12 becomes 12.
    record_.orbitSpeed = radiansPerFrame * 100;
    record_.orbitAngle = startAngle;
    return with(MoveFlag::Orbit);
}

Recipe& Recipe::tumbling(f32 radiansPerFrame) {
    record_.rotationRandom.z = kPi;
    record_.rotationSpeedRandom.z = radiansPerFrame;
    return *this;
}

Recipe& Recipe::spinning(const cVec& radiansPerFrame) {
    record_.rotationSpeed = FileVec::from(radiansPerFrame);
    return *this;
}

// ---- How it looks

Recipe& Recipe::size(f32 first, f32 last) {
    record_.scaleX = record_.scaleY = first;
    // The keys are factors of the first size, which must not be 0. From 0.1 to 0.7 the growth is 7
    // and the middle key 4.6, so 60% of the growth falls in the first 30% of the life.
    const f32 growth = last / first;
    return first == last ? *this : scaleKeys({{{0, 1}, {0.3f, base::lerp(1, growth, 0.6f)}, {1, growth}, {}}});
}

Recipe& Recipe::pulsing(f32 least, f32 most) {
    return swelling(least, most).looping();
}

Recipe& Recipe::swelling(f32 least, f32 most) {
    // It ends at the factor it starts with, which lets pulsing() loop it without a jump.
    return size(least).scaleKeys({{{0, 1}, {0.5f, most / least}, {1, 1}, {}}});
}

Recipe& Recipe::scaleKeys(const ValueKeys& keys) {
    record_.scaleMode = ScaleMode::Keys;
    record_.scaleCurve = keys;
    return *this;
}

Recipe& Recipe::stretched(f32 aspect) {
    // Works from the width, so it has to follow size().
    record_.scaleY = record_.scaleX * aspect;
    return *this;
}

Recipe& Recipe::mixed() {
    record_.blendId = EspBlend::Mix;
    return *this;
}

Recipe& Recipe::tint(const cVec& color) {
    colors_.color[0] = {1, FileVec::from(color)};
    record_.colorData = colors_;
    return *this;
}

Recipe& Recipe::tint(const cVec& first, const cVec& middle, const cVec& last) {
    colors_.color = {{{0, FileVec::from(first)}, {0.4f, FileVec::from(middle)}, {1, FileVec::from(last)}, {}}};
    record_.colorData = colors_;
    return *this;
}

Recipe& Recipe::opacity(f32 alpha) {
    colors_.alpha[0] = {1, alpha};
    record_.colorData = colors_;
    return *this;
}

Recipe& Recipe::fading(f32 peak, f32 peakAt) {
    // The opacity sinks slowly until `hold` and then runs out. fading(1, 0.3) gives 0 at the
    // start, 1 at 0.3, 0.85 at 0.51 and 0 at the end. With a peak at 0 it starts at full, and the
    // second key moves to hold / 2 so that two keys don't share time 0.
    const f32 hold = base::lerp(peakAt, 1, 0.3f);
    colors_.alpha = {
        {{0, peakAt > 0 ? 0 : peak}, {peakAt > 0 ? peakAt : hold / 2, peak}, {hold, 0.85f * peak}, {1, 0}}};
    record_.colorData = colors_;
    return *this;
}

// The V is flipped because the streak's head is at the top of its picture. Calling size() on the
// result drops the stretch, and another `as` drops `points`.
Recipe trail(s16 life, f32 width, s8 points) {
    return Recipe(Art::Streak, life)
        .as(eEspId::Trail, TrailParams{.pointCount = points})
        .with(SpawnFlag::FlipV)
        .size(width / 4)
        .stretched(2);
}

}  // namespace disc
