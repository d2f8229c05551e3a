// `cEm6c`: one of the twin riders of kind 0x26A, on its parts 9 and 14. The second is mirrored: it plays the first's
// motions as mirror images, or motions of its own where they are not symmetric. The twins do not shoot, and glow like
// the shooting rider.
#pragma once

#include "enemy/rider/em_rider.h"

class cEm6c : public cEmRider {
public:
    static constexpr u8 kSlowedAction = 14;

    cEm6c() { className = "cEm6c"; }

    void setMirror() { mirror = true; }

    void setAct00() { startAct(0); }
    void setAct01(u8 subStep) { startAct(1, 0, subStep); }
    void setAct02(u8 subStep) { startAct(2, 0, subStep); }
    void setAct03(s32 type, u8 subStep) { startAct(3, stepOf(type, 2), subStep); }
    void setAct04() { startAct(4); }
    void setAct05() { startAct(5); }
    void setAct06(s32 type) { startAct(6, stepOf(type, 2)); }
    void setAct07(u8 subStep) { startAct(7, 0, subStep); }
    void setAct08(u8 subStep) { startAct(8, 0, subStep); }
    void setAct09(s32 type) { startAct(9, stepOf(type, 3)); }
    void setAct10(u8 subStep) { startAct(10, 0, subStep); }
    void setAct11(u8 subStep) { startAct(11, 0, subStep); }
    void setAct12(u8 type) { startAct(12, type == 1 ? 2 : 0); }
    void setAct13(u8 type) { startAct(13, stepOf(type, 2)); }
    void setAct14(s32 type) { startAct(14, stepOf(type & 0xff, 2)); }

    bool mirror = false;

private:
    void setUpMore() override {
        mirror = false;
        setUpGlow();
    }
    f32 ownSpeed() const override;
    void beforeActions() override;
    void afterParts() override { pulseTexture(); }
    void act() override;
};
