// `cEm66`: the passenger of kind 0x265, on its part 32, with a swinging cloth. It has no will of its own: it plays the
// motion types that its owner gives, so the two move as one, until the owner sets it down; then it walks away.
#pragma once

#include "enemy/rider/em_rider.h"
#include "object/physics/pendulum.h"

class cEm66 : public cEmRider {
public:
    static constexpr u32 kChainNodes = 44;

    enum class Action : u8 { Ride, WalkOff };

    cEm66();

    // A type of 50 or more, or below 0, plays type 0.
    void setMotionType(s32 type);
    // Takes it off its owner and sets it down beside and behind him.
    void separate(cEm00* owner);

    s32 motionType = 0;
    CLOTH_INFO clothInfo;
    std::array<PEN_INFO, kChainNodes> penNodes{};

private:
    MotionWords firstMotion() const override { return {3, 0}; }
    void setUpMore() override;
    void onAttached() override;
    f32 ownSpeed() const override;
    void beforeActions() override;
    void afterParts() override;
    void act() override;
};
