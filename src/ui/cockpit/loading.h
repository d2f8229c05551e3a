// The loading screen. The game flow's loading task calls `roomInit` once, and then `move` and `trans` every frame.
#pragma once

#include "ui/cockpit/widget.h"

class cCockLoading : public cCockBase {
public:
    static constexpr s16 kNoCaption = -1;

    void init() override;
    void roomInit() override;
    void move() override;
    void trans() override { cIDBase::trans(); }

    s16 caption = kNoCaption;  // a message number

private:
    // The texture coordinates of both strips' ends.
    f32 stripLeft = 2;
    f32 stripRight = 1;
    f32 sweepOffset = 0;
    f32 sweepWidth = 0;
};
