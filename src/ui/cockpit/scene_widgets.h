// Widgets for event scenes. The cockpit does not hold them: a module that wants one owns it, and moves and draws it.
#pragma once

#include "ui/cockpit/widget.h"

// Black strips along the top and bottom of the picture, except in the title room.
class cCockEventEdge : public cCockBase {
public:
    void trans() override;
};

// The sign that a scene can be skipped. Its layout is a set of a package that the owner has registered.
class cCockSkipIcon : public cCockBase {
public:
    cCockSkipIcon(eIdData slot, eIdNo set) : slot_(slot), set_(set) {}

    void init() override;
    void roomInit() override { restartAnim(); }
    void move() override;
    void trans() override;

    bool requested = false;  // for one frame

private:
    eIdData slot_;
    eIdNo set_;
    bool shown_ = false;
};
