// The keyboard and any game controllers, worked together as the one controller. The window owns it and feeds it events.
#pragma once

#include <SDL.h>

#include <bitset>
#include <vector>

#include "platform/pad/controller.h"

namespace platform {

class InputDevices {
public:
    void handle(const SDL_Event& event);

    // A press counts even when it was over before this call.
    ControllerInput sample();

    void rumble(ControllerMotors motors);

private:
    void addKeyboard(ControllerInput& input) const;

    std::bitset<SDL_NUM_SCANCODES> heldKeys_;
    std::bitset<SDL_NUM_SCANCODES> tappedKeys_;
    Flags<Button> tappedButtons_;
    std::vector<SDL_GameController*> controllers_;
    ControllerMotors motors_;
};

}  // namespace platform
