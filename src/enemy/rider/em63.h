// `cEm63`: the gunner that rides kind 0x264 on its part 38. It aims with its owner, shoots aimed and spray shots,
// taunts, waits between volleys, strikes its own owner in one of his reactions, and a strap on its part 19 swings.
#pragma once

#include "enemy/rider/em_rider.h"
#include "enemy/roster_body.h"

class cOmWeapon;

class cEm63 : public cEmRider {
public:
    static constexpr eObjId kGunId = 0x369;

    enum class Action : u8 { Idle, Shoot, Taunt, Reaction3, Reaction4, Reaction5, Reaction6, Reaction7, Strike };

    cEm63() { className = "cEm63"; }

    void Release() override;

    void setAct02() { startAct(2); }
    void setAct03() { startAct(3); }
    void setAct04() { startAct(4); }
    void setAct05(s32 type) { startAct(5, 0, type == 1 ? 1 : 0); }
    void setAct06(s32 type) {
        const bool high = type >= 3 && type <= 5;
        startAct(6, type >= 0 && type <= 5 ? static_cast<u8>((type % 3) * 2) : 0, high ? 1 : 0);
    }
    void setAct07(s32 type) { startAct(7, stepOf(type, 2)); }
    void setAct08(s32 type) { startAct(8, stepOf(type, 3)); }
    void setAct09(u8 subStep) { startAct(9, 0, subStep); }
    void setAct10(u8 subStep) { startAct(10, 0, subStep); }

    // Keeps it from shooting for at least that many frames.
    void raiseLimit(f32 frames) { holdFireTimer = std::max(holdFireTimer, frames); }

    // Where a shot of that type (0 aimed, 1 spray) goes from `muzzle`, times its speed.
    static cVec shotVelocity(const cVec& muzzle, const cVec& target, s32 type);

    ObjRef<cOmWeapon> gun;
    f32 holdFireTimer = 0;
    SwingPart strap;
    f32 aimAngle = 0;

private:
    MotionWords firstMotion() const override { return {4, 5}; }
    void setUpMore() override;
    void beforeActions() override;
    void afterActions() override { aim(); }
    void afterParts() override;
    void act() override;

    void idle();
    void shoot();
    void taunt();
    void strike();
    // At the end of each loop of the idle motion.
    void decideToShoot();
    void fire(s32 type);
    void aim();
};
