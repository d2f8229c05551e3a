// Particles that collide with the level: they bounce, come to rest, and can start another effect at each impact.
#pragma once

#include "effect/core/esp_base.h"
#include "effect/data/class_params.h"

class esp02 : public espBase {
protected:
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;

private:
    enum class Surface { Ground, Wall };

    struct HitEffect {
        s8 type = kOwnEffect;
        u8 number = 0;  // the id - 1
        u8 variant = 0;
    };

    HitEffect hitEffectOf(Surface surface) const;
    bool hasHitEffect(Surface surface) const;
    void meetGround(f32 height);
    void meetLevel();
    // True when the particle goes on.
    bool hit(Surface surface, const cVec& point);
    void rebound(const cVec& newVelocity, f32 slowest);

    enum class BounceFlag : u32 {
        Landed = 0x1,
        GroundKnown = 0x2,  // `groundY`
        FadesOnLanding = 0x4,
    };

    BounceParams bounce;
    Flags<BounceFlag> bounceFlags;
    f32 groundY = 0;  // found once, under the start
};
