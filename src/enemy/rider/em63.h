// `cEm63`: the gunner that rides kind 0x264 on its part 38.
#pragma once

#include "enemy/rider/em_rider.h"

// TODO: see cEmRider; its shooting and `holdFireTimer` come with it.
class cEm63 : public cEmRider {
public:
    cEm63() { className = "cEm63"; }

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

    f32 holdFireTimer = 0;
};
