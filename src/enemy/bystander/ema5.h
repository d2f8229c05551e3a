// `cEma5`: a civilian who stands where he was placed, flinches when hit, and dies.
#pragma once

#include "enemy/bystander/bystander.h"

class cEma5 : public cBystander {
public:
    enum class DeathAction : u8 { Fall, Fade };

    cEma5() { className = "cEma5"; }

    bool initEm(const SET_EM_DATA& order, cEmBase* parent) override;

private:
    MotionWords standMotion() const { return isWoman() ? Ema5Motion::StandWoman : Ema5Motion::Stand; }
    void receiveDamage() override;
    void act() override;
    void updateVisibility() override;
    void stand();
    void die();
};
