// `cEm00`: the generic human enemy.
#pragma once

#include "enemy/em_base.h"

// TODO: It has no body, brain or actions yet.
class cEm00 : public cEmBase {
public:
    // Whether this is enemy 0x264 and its linked object is in the state that needs the wider camera.
    bool ckEm64State() const { return false; }
};
