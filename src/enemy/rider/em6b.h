// `cEm6b`: the shooting rider of kind 0x26A, on its part 16. It fires pairs of shots that straddle the hero, glows
// under lights of its own and draws far.
#pragma once

#include "enemy/rider/em_rider.h"

class cEm6b : public cEmRider {
public:
    enum class Action : u8 { Shoot = 5, ReactA = 11, ReactB = 12, Slowed = 17 };

    cEm6b() { className = "cEm6b"; }

    void Release() override;

    void setAct00() { startAct(0); }
    void setAct01(u8 subStep) { startAct(1, 0, subStep); }
    void setAct02(u8 subStep) { startAct(2, 0, subStep); }
    void setAct03(s32 type, u8 subStep) { startAct(3, stepOf(type, 2), subStep); }
    void setAct04() { startAct(4); }
    void setAct05() { startAct(5); }
    void setAct06() { startAct(6); }
    void setAct07(s32 type) { startAct(7, stepOf(type, 2)); }
    void setAct08(u8 subStep) { startAct(8, 0, subStep); }
    void setAct09(u8 subStep) { startAct(9, 0, subStep); }
    void setAct10(s32 type) { startAct(10, stepOf(type, 3)); }
    void setAct11() { startAct(11); }
    void setAct12() { startAct(12); }
    void setAct13(u8 subStep) { startAct(13, 0, subStep); }
    void setAct14(u8 subStep) { startAct(14, 0, subStep); }
    void setAct15(u8 type) { startAct(15, type == 1 ? 2 : 0); }
    void setAct16(u8 type) { startAct(16, stepOf(type, 2)); }
    void setAct17(s32 type) { startAct(17, stepOf(type & 0xff, 2)); }

    // One shot from side 0 (part 4) or 1 (part 5), aimed 0.4 to that side of the hero.
    void fire(s32 side);
    // Where that side's shot starts and goes, times its speed.
    cVec shotVelocity(s32 side, cVec* muzzle = nullptr) const;

private:
    void setUpMore() override;
    void onAttached() override;
    f32 ownSpeed() const override;
    void beforeActions() override;
    void afterParts() override { pulseTexture(); }
    void act() override;

    void shoot();
    void react();
};
