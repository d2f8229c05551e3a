/*
 * Moves a particle and tests it against the level, by a ground height or by a line along its last
 * step. `update` picks the test by `groundMode`. On contact `hit` starts the impact effect and may
 * end the particle; if it goes on, `rebound` sets the new velocity. A rebound that is too slow
 * sets `Landed`, after which the collision tests stop and at most a fade is started.
 */
#include "effect/classes/bounce.h"

#include "collision/level/level_query.h"
#include "effect/classes/placed.h"
#include "effect/core/esp_pool.h"
#include "effect/esp_sys.h"

namespace {

constexpr s32 kLongestLife = 255;
constexpr u8 kDefaultFadeFrames = 30;

}  // namespace

bool esp02::setup(const tagEFF_PARAM&) {
    bounce = params<BounceParams>();
    // Both surfaces need a valid effect whatever `hitAction` is, so a record that only bounces is
    // refused as well if one of them is missing.
    if (bounce.groundMode > GroundMode::Collide || bounce.hitAction > HitAction::End || bounce.reservedByte != 0 ||
        !hasHitEffect(Surface::Ground) || !hasHitEffect(Surface::Wall)) {
        return false;
    }
    // A particle without a life of its own would otherwise have no end once it lies still, so it
    // gets a long life and a fade on landing.
    if (now.life <= 0 && record->colorMode == ColorMode::Keys) {
        now.life = kLongestLife;
        bounceFlags.set(BounceFlag::FadesOnLanding);
    }
    if (bounce.landFadeFrames != 0) {
        bounceFlags.set(BounceFlag::FadesOnLanding);
    }
    return true;
}

esp02::HitEffect esp02::hitEffectOf(Surface surface) const {
    return surface == Surface::Ground ? HitEffect{bounce.groundEffectType, bounce.groundEffectId, bounce.groundVariant}
                                      : HitEffect{bounce.wallEffectType, bounce.wallEffectId, bounce.wallVariant};
}

bool esp02::hasHitEffect(Surface surface) const {
    const bool ground = surface == Surface::Ground;
    const auto [type, number, variant] = hitEffectOf(surface);
    // The particle's own effect is told apart by variant, which must not be 0. Another effect must
    // have data with a valid mark.
    if (type == kOwnEffect) {
        const int byte = ground ? 5 : 6;
        if (variant == 0) {
            errors().print("esp%02d:[C%d] is invalid( C%d:%d )", classId, byte, byte, variant);
        }
        return variant != 0;
    }
    const EstData effect = EspSys.getEstData(eEffDataType{type}, number + 1);
    if (!effect.hasMagic()) {
        errors().print("esp%02d:%s EFF_NO[%d:%d] invalid %s", classId, ground ? "GND" : "WALL", type, number,
                       effect ? "EST data(old version?)" : "");
    }
    return effect.hasMagic();
}

void esp02::update() {
    espBase::update();
    if (!IsEspAlive(this)) {
        return;
    }
    if (bounceFlags.has(BounceFlag::Landed)) {
        if (bounceFlags.take(BounceFlag::FadesOnLanding)) {
            // A length of 0 gets here when the fade was turned on in `setup` by the missing life,
            // and then takes the default of 30.
            vanishFrames = bounce.landFadeFrames != 0 ? bounce.landFadeFrames : kDefaultFadeFrames;
        }
        return;
    }
    if (bounce.groundMode == GroundMode::Collide) {
        meetLevel();
        return;
    }
    if (bounce.groundMode == GroundMode::FindAlways) {
        if (const std::optional<cVec> ground = FindGroundUnder(getWorldTranslation())) {
            meetGround(ground->y);
        }
        return;
    }
    // The search is repeated until it finds ground and then stops. A particle that drifts over a
    // step afterwards still bounces at the height found first.
    if (!bounceFlags.has(BounceFlag::GroundKnown)) {
        if (const std::optional<cVec> ground = FindGroundUnder(getWorldTranslation())) {
            groundY = ground->y;
            bounceFlags.set(BounceFlag::GroundKnown);
        }
    }
    if (bounceFlags.has(BounceFlag::GroundKnown)) {
        meetGround(groundY);
    }
}

void esp02::meetGround(f32 height) {
    constexpr f32 kEffectHeight = 0.65f;
    constexpr f32 kSlowest = 0.1f;
    const cVec place = getWorldTranslation();
    const f32 radius = 0.5f * getLocalScale().y;
    // The height test comes first, so `hit` has its side effects only on contact. When `hit`
    // returns false the particle has been ended and must not be moved any more.
    if (place.y - radius >= height || !hit(Surface::Ground, {place.x, height + kEffectHeight, place.z})) {
        return;
    }
    const auto [horizontal, vertical] = bounce.bounceFactor;
    // Factors count in tenths: a vertical factor of 5 turns a fall of -2 into a rise of 1.
    rebound(velocity * cVec{horizontal, -vertical, horizontal} * 0.1f, kSlowest);
    // The lower edge is put exactly on the ground, which the test above takes as clear until the
    // particle sinks again.
    setWorldTranslation({place.x, height + radius, place.z});
}

void esp02::meetLevel() {
    constexpr f32 kClearance = 0.1f;
    constexpr f32 kFlatNormal = 0.98f;
    constexpr f32 kSlowest = 0.05f;
    constexpr f32 kSpinFactor = -0.8f;
    const cVec place = getWorldTranslation();
    // The start of the line is worked back from the velocity. A particle that does not move has no
    // line to test.
    const cVec before = place - velocity;
    cVec point;
    cVec normal;
    if (before == place || !ChkLine(before, place,
                                    {.hitPos = &point,
                                     .hitNormal = &normal,
                                     .categories = SurfaceCategory::Wall | SurfaceCategory::Floor,
                                     .ignore = SurfaceKind::Barrier | SurfaceKind::Vaultable})) {
        return;
    }
    // Moving off the surface along its normal keeps the next line from starting in it.
    point += normal * kClearance;
    setWorldTranslation(point);
    // With a unit normal, a slope of more than about 11 degrees counts as a wall, and so does a
    // ceiling.
    if (hit(normal.y > kFlatNormal ? Surface::Ground : Surface::Wall, point)) {
        // The outgoing speed goes with the square of the incoming one.
        const cVec mirrored = velocity - normal * (2 * VecDot(normal, velocity));
        spin *= kSpinFactor;
        // With a factor of 5, a speed of 2 leaves at 2 and a speed of 1 at 0.5, before `rebound`
        // limits it.
        rebound(mirrored * (VecLength(velocity) * bounce.bounceFactor.vertical * 0.1f), kSlowest);
    }
}

bool esp02::hit(Surface surface, const cVec& point) {
    const HitAction action = bounce.hitAction;
    if (action == HitAction::EffectAndEnd || action == HitAction::EffectAndBounce) {
        const auto [type, number, variant] = hitEffectOf(surface);
        tagEFF_PARAM request;
        // The velocity is still the incoming one here, so the effect faces the way the particle
        // was travelling.
        request.rot.y = kelVu0Atan2(velocity.x, velocity.z);
        request.pos = point;
        if (type == kOwnEffect) {
            request.variant = variant;
            SetEffect(origin.dataType, origin.effectId, nullptr, &request);
        } else {
            SetEffect(eEffDataType{type}, number + 1, nullptr, &request);
        }
    }
    if (action == HitAction::EffectAndEnd || action == HitAction::End) {
        espEnd();
        return false;
    }
    return true;
}

void esp02::rebound(const cVec& newVelocity, f32 slowest) {
    velocity = VecSaturate(newVelocity);
    if (VecLength(velocity) < slowest) {
        bounceFlags.set(BounceFlag::Landed);
        // Acceleration goes with the velocity, or the resting particle would pick up speed again.
        velocity = accel = spin = V0001;
    }
}
