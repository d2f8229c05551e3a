// `cEmCreature`: what the small animals share: a model from the first "MD" and "TM3" of their package, a body that
// pushes but is never switched on, and perhaps a hurt sphere. They take no part in fights.
#pragma once

#include "enemy/em_base.h"

class cDamageTake;

class cEmCreature : public cEmBase {
public:
    ~cEmCreature() override;

    bool isClip() override;
    void Release() override;
    void emptyHook() override {}

    cDamageTake* dmgTake = nullptr;

protected:
    // `kind` := the order's variant; false when the package has no model.
    bool setUpModel(const SET_EM_DATA& order);
    // Hit points 1, the switched-off body, and a hurt sphere on part 1 unless `hurtable` is false.
    void setUpBody(bool hurtable);
    void setSolid(bool solid);
};
