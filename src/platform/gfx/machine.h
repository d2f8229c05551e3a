// The parts of the device, wired together. Private to platform/gfx; the game uses device.h and display.h.
#pragma once

#include "platform/gfx/display.h"
#include "platform/gfx/transfer/vif.h"

namespace platform::gfx {

struct Machine {
    explicit Machine(const Settings& settings) : renderer(settings) {}

    Renderer renderer;
    Faults faults;
    RegisterFile registers{renderer, faults};
    Gif gif{registers, faults};
    VectorUnit vectorUnit{registers, faults};
    Vif vif{vectorUnit, gif, faults};
    DisplayEnv display;
};

Machine& machine();

}  // namespace platform::gfx
