// `espBase`: the default particle, a textured quad that is born from an emitter record, moves, spins, scales and
// changes colour. The other effect classes replace single steps of it. All live in the effect pool, which a room set-up
// wipes without running destructors.
#pragma once

#include "base/bytes.h"
#include "effect/core/esp_curves.h"
#include "effect/core/esp_origin.h"
#include "effect/core/node.h"
#include "effect/effect_debug.h"

class espEmitter;

// What the pool's frame passes and the emitters call.
class espWork : public cNode {
public:
    virtual void update() {}
    // After `espParticleSetup`. On false the caller ends the object.
    virtual bool setup(const tagEFF_PARAM&) { return false; }
    virtual void move() {}
    virtual void draw() {}
};

// The state of a particle that its record does not settle once and for all.
enum class EspFlag : u32 {
    ScaledTime = 0x100,
    OverScenery = 0x2000,  // these two move it to the late layer
    UnderScenery = 0x4000,
    WorldVelocity = 0x8000,
    Frozen = 0x10000,
    Hidden = 0x800000,
    InWorld = 0x1000000,  // else it lies on the screen
    FlipV = 0x8000000,
    FlipU = 0x10000000,
    FaceZ = 0x20000000,
    FaceY = 0x40000000,
    FaceX = 0x80000000,
};

// The blocks that a particle points into, which need not be the one that its effect came from.
struct EspBlocks {
    eEffDataType record = eEffDataType::Invalid;
    eEffDataType texture = eEffDataType::Invalid;
    eEffDataType model = eEffDataType::Invalid;

    bool include(eEffDataType type) const { return record == type || texture == type || model == type; }
};

class espBase : public espWork {
public:
    static constexpr s32 kEndless = -1;

    // `source` outlives the particle. Without an emitter it starts on its own, on unscaled time.
    void espParticleSetup(espEmitter* emitter, const EST_EMITTER& source, const EspOrigin& from,
                          const tagEFF_PARAM& param, u32 firstSeed);
    // May be called more than once.
    void espEnd();

    void update() override;
    bool setup(const tagEFF_PARAM&) override { return true; }
    void move() override;
    void draw() override;

    virtual void vanish(u8 frames) { vanishFrames = frames; }
    virtual void extendLife(u16 frames, LifeExtension mode) { ExtendLifeLimit(lifeLimit, emitterTimer, frames, mode); }
    // A block that it reads is about to go.
    virtual void forgetData() { espEnd(); }

    // False when the particle has ended.
    virtual bool lifeStep();
    virtual void detachStep();
    virtual void cellStep();
    virtual void scaleStep();
    virtual void rotateStep();
    virtual void translateStep();
    virtual void dragStep();
    virtual void drawSprite();

    template <typename Params>
    Params params() const {
        return record->classParams.as<Params>();
    }
    dbEffErr errors() const;

    s32 age() const { return now.ageTimer.whole(); }
    // Against the life limit that it took over from its emitter.
    s32 emitterAge() const { return emitterTimer.whole(); }
    s32 vanishAge() const { return vanishTimer.whole(); }
    bool isInWorld() const { return flags.has(EspFlag::InWorld); }
    bool isHidden() const { return flags.has(EspFlag::Hidden); }
    // Neither it nor the owner whose fade it takes is hidden.
    bool isShown() const;
    // The owner, unless the record ignores its fade and visibility.
    const cObj* fadingOwner() const;
    f32 vanishFade() const;
    // Of the vanish order and the request's link together.
    f32 orderedFade() const { return vanishFade() * origin.link.alpha(); }

    EspOrigin origin;
    const EST_EMITTER* record = nullptr;
    EspBlocks blocks;
    eEspId classId = eEspId::Sprite;
    Flags<EspFlag> flags;
    u32 seed = 0;

    EspMoment now{.ageTimer = {}, .life = kEndless};
    u16 lifeLimit = 0;  // taken over from the emitter
    EspTimer emitterTimer;
    s8 detachFrame = 0;
    u8 vanishFrames = 0;
    EspTimer vanishTimer;

    cVec velocity;
    cVec accel;
    cVec spin;
    cVec color = V1111;

    f32 quadSize = 1;
    Bytes texture;
    Bytes texture2;
    EspBlend blendId = EspBlend::Mix;
    s32 cell = 0;
    s32 cellCount = 1;
    EspTimer cellTimer;
    // Its owner's at its birth, when the record tracks the owner.
    u8 ownerMode = 0;
    u8 ownerAction = 0;

protected:
    // For the classes that draw it with another alpha, or somewhere else.
    void drawFaded(f32 factor);
    void drawAt(const cVec& localTranslation);

private:
    void setupLook(const tagEFF_PARAM& param);
    void setupRotation();
    void setupTranslation(const tagEFF_PARAM& param);
    void setupVelocity(f32 size);
    cVec randomOffset(RandomMode mode, const cVec& range, const std::array<SpawnFlag, 3>& axes);
    cVec randomPerAxis(const cVec& amplitudes);
    bool randomOr(SpawnFlag random, SpawnFlag fixed);

    bool timerStep();
    bool colorStep();
    void areaStep();

    EspScale scaleState;
    EspColor colorState;
    EspOrbit orbitState;
};

// Ends it when it was started by this kill owner under this key.
void espKillByOwner(espBase* esp, const cObj* killOwner, s32 key);
