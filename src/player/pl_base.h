// `cPlBase`: the base of the objects that the player steers.
#pragma once

#include "object/game_obj.h"

class cPlBase : public cGameObj {
public:
    cPlBase() { className = "cPlBase"; }
    ~cPlBase() override;

    bool Initialize() override { return true; }
    void move() override {}
};
