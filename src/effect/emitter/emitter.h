// An emitter is the live form of one emitter record: a node that follows what it is bound to, or moves by itself, and
// makes particles at the record's rate. Once stopped it lingers until its last attached particle has gone.
#pragma once

#include "effect/core/esp_origin.h"
#include "effect/core/esp_time.h"
#include "effect/core/node.h"

class espBase;

class espEmitter : public cNode {
public:
    // False when the binding is impossible.
    bool espEmitterInit(const EST_EMITTER& data, const EspOrigin& from, const tagEFF_PARAM& request);

    virtual bool start();
    virtual void move();
    virtual void extendLife(u16 frames, LifeExtension mode) { ExtendLifeLimit(lifeLimit, lifeTimer, frames, mode); }

    void stop() { stopping = true; }
    bool isStopping() const { return stopping; }
    // As far as the emitter's own request and record go.
    bool isOnScaledTime() const;

    EspOrigin origin;
    bool disabled = false;

protected:
    virtual void place();
    virtual void emit(s32 count);
    virtual void spawnInit(espBase& esp);

    // The steps of an emitter that moves by itself.
    virtual void launchStep();
    virtual void releaseStep();
    virtual void spinStep();
    virtual void travelStep();

    // Null when there is no slot for it, or its set-up failed.
    espBase* spawn();
    // Null once the owner has gone or the emitter has let go.
    const cParts* bindTarget() const;
    // True in the frame in which it does so; the caller still has the target to read.
    bool letsGo();
    void accelerateLaunch();
    void turnBySpin();

    EST_EMITTER record;  // a copy: a stopped emitter may outlive its block
    tagEFF_PARAM param;
    s32 boundPart = EspBinding::None;
    EspTimer timer;
    s32 startFrame = 0;
    s32 endFrame = 0;
    cVec launchVelocity;
    cVec spinVelocity;

private:
    bool bind();
    cMatrix requestPlacement() const;
    void watchOwner();
    void follow();
    bool runsScaled() const;
    s32 emissionCount();
    bool isIntervalOver();
    f32 lifeFraction() const;

    const EST_EMITTER* source = nullptr;  // in the block, for the particles
    bool stopping = false;
    bool placed = false;
    u32 seed = 0;
    u16 lifeLimit = 0;
    EspTimer lifeTimer;
    EspTimer intervalTimer;
    EspTimer accumulator = 1;
    s16 followFrames = 0;  // counts down in twos; below 0 it never lets go
    cVec followPos;
    cVec travelVelocity;
    cVec travelAccel;  // mirrored as the velocity is; the travel step reads the record's own
    cVec offset;
    cVec displacement;
    f32 launchPush = 0;  // along the launch, every frame
    // Its owner's when it started, when the record tracks the owner.
    u8 ownerMode = 0;
    u8 ownerAction = 0;
};

// Its particles start anywhere on a circle and fly outwards.
class espEmitter01 : public espEmitter {
    void spawnInit(espBase& esp) override;
};

// Each emission is an even ring, which turns and widens from one to the next.
class espEmitter02 : public espEmitter {
    bool start() override;
    void place() override;
    void emit(s32 count) override;
    void launchStep() override;
    void releaseStep() override;
    void spinStep() override;
    void travelStep() override {}

    cMatrix boundMatrix();
    f32 sizeFactor() const;
    void settle(espBase& esp, const cMatrix& centre) const;

    RotatingRingParams ring;
};

// Stops when its owner's state changes.
class espEmitter03 : public espEmitter {
    using State = std::array<u8, 4>;

    bool start() override;
    void move() override;
    State ownerState() const;

    State savedState{};
};
