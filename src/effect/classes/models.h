// Particles whose body is a model. Each owns an object, which the object manager draws, and hands it its placement and
// colour in every update.
#pragma once

#include "effect/classes/bounce.h"

class cObjTestSet;

// The object of one such particle. Its failures are reported under the particle's class.
class EspModel {
public:
    EspModel() = default;
    EspModel(const EspModel&) = delete;
    ~EspModel() { release(); }

    explicit operator bool() const { return object_.get() != nullptr; }
    cObjTestSet* operator->() const { return object_; }
    cObjTestSet& operator*() const { return *object_; }

    // From that entry of the resource table, with other textures if they are given.
    bool create(espBase& esp, s32 resource, Bytes textures = {});
    void release();

    // Starts the records of the particle's own effect that have this variant, on the model.
    void attachEffect(const espBase& esp, u8 variant, f32 size) const;
    // The blend and the layer. False for a blend that models do not have.
    bool takeLook(const espBase& esp) const;
    // `number` counts from 1; 0 is none.
    void takeMotion(const espBase& esp, s32 resource, s8 number) const;
    // The last step of a set-up.
    void start(espBase& esp) const;

    // Hands over placement and colour, or hides the model of a particle that has ended.
    void follow(espBase& esp) const;
    void followOwner(const espBase& esp) const;

private:
    void place(espBase& esp) const;

    ObjRef<cObjTestSet> object_;
};

template <typename Particle>
class espWithModel : public Particle {
protected:
    void forgetData() override {
        Particle::forgetData();
        model.release();
    }

    EspModel model;
};

// A shard or a stone, which bounces.
class esp04 : public espWithModel<esp02> {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override { model.followOwner(*this); }

    u32 resourceNumber = 0;  // the record's `texIndex`
};

// Its textures scroll, wobble, turn and scale.
class esp20 : public espWithModel<espBase> {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override { model.followOwner(*this); }
    void moveTextures();
    cMatrix stepUvMatrix(f32 u, f32 v);

    s32 resourceNo = 0;  // the record's `texIndex`
    f32 wobblePhaseU = 0;
    f32 wobblePhaseV = 0;
    bool uvMatrixOn = false;
    f32 uvAngle = 0;
};

// It plays its motion at a speed of its own.
class esp25 : public espWithModel<espBase> {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override {}
    void pose();

    s32 resourceNo = 0;  // the record's `texIndex`
    f32 lastFrame = 0;
    f32 motionPos = 0;  // 0 to 1, as the two below count
    f32 motionSpeed = 0;
    f32 motionAccel = 0;
};
