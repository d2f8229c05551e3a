// Particles that use their life and placement to drive something else: a light, further effects, the camera.
#pragma once

#include "effect/core/esp_base.h"
#include "effect/data/class_params.h"
#include "render/light/world_light.h"

// A light that stays where it was put, follows the particle, or circles the owner. It lasts until the particle's slot
// is freed.
class esp05 : public espBase {
public:
    ~esp05() override;

private:
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override;
    const char* fillLight();
    Flags<LightFlag> lightFlagsOf() const;
    void registerLight() const;
    void orbit();

    LIGHT_DATA_TBL light;
    const cParts* lightOwner = nullptr;  // only compared
    bool hasLight = false;
    // The switches C0 to C11 of the class parameters as the set-up leaves them: C8 less 1, C10 at least 1 and C5
    // clear for a light that orbits.
    std::array<u8, 12> lightFlags{};
    bool lightScaled = false;  // C8 from 1 to 128: the light flickers
    cVec lightOrbitAngles;     // only y turns
};

// Requests another effect, once or at intervals.
class esp16 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override {}
    void request(const SpawnerParams& spawner);

    f32 requestSize = 1;
};

// Shakes the camera for a number of frames, or for as long as it lives.
class esp24 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override {}
    bool isInRange();
};
