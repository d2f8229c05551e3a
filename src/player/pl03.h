// `pl03`, the second player object, which takes over while the hero is out of play.
#pragma once

#include "player/pl_base.h"

// TODO: its set-up, input and actions. The factory does not build it yet.
class pl03 : public cPlBase {
public:
    void setControl(bool on) { inControl = on; }

    bool inControl = false;
};
