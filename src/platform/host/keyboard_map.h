// Which key stands for which button or stick. Keys go by their place on the keyboard, so the names are a US layout's.
#pragma once

#include <SDL_scancode.h>

#include "platform/pad/controller.h"

namespace platform {

// One row pairs a physical key with a button. Scancodes name positions, so the layout holds
// whatever letters the player's keyboard prints there.
struct KeyButton {
    SDL_Scancode key;
    Button button;
};

// Keys don't repeat here but a button may: K and Space both stand for Cross.
inline constexpr KeyButton kKeyButtons[] = {
    {SDL_SCANCODE_UP, Button::Up},
    {SDL_SCANCODE_DOWN, Button::Down},
    {SDL_SCANCODE_LEFT, Button::Left},
    {SDL_SCANCODE_RIGHT, Button::Right},
    {SDL_SCANCODE_I, Button::Triangle},
    {SDL_SCANCODE_J, Button::Square},
    {SDL_SCANCODE_K, Button::Cross},
    {SDL_SCANCODE_SPACE, Button::Cross},
    {SDL_SCANCODE_L, Button::Circle},
    {SDL_SCANCODE_Q, Button::L1},
    {SDL_SCANCODE_E, Button::R1},
    {SDL_SCANCODE_1, Button::L2},
    {SDL_SCANCODE_3, Button::R2},
    {SDL_SCANCODE_Z, Button::L3},
    {SDL_SCANCODE_C, Button::R3},
    {SDL_SCANCODE_RETURN, Button::Start},
    {SDL_SCANCODE_BACKSPACE, Button::Select},
};

// Two opposite keys for one stick axis. The pointer to member lets a row name a field of
// ControllerInput without having an instance.
struct KeyAxis {
    s8 ControllerInput::*axis;
    SDL_Scancode negative;
    SDL_Scancode positive;
};

// Up and right are the positive keys, as in input files: W raises leftY, S lowers it.
inline constexpr KeyAxis kKeyAxes[] = {
    {&ControllerInput::leftX, SDL_SCANCODE_A, SDL_SCANCODE_D},
    {&ControllerInput::leftY, SDL_SCANCODE_S, SDL_SCANCODE_W},
    {&ControllerInput::rightX, SDL_SCANCODE_F, SDL_SCANCODE_H},
    {&ControllerInput::rightY, SDL_SCANCODE_G, SDL_SCANCODE_T},
};

inline constexpr SDL_Scancode kHalfTiltKey = SDL_SCANCODE_LSHIFT;

// Written by hand from the tables above, so a changed key must be changed here too.
inline constexpr char kKeyboardHelp[] =
    "Keyboard:\n"
    "  W A S D  left stick     T F G H  right stick    Left Shift  half tilt     arrows  directional pad\n"
    "  I  triangle   J  square   K or Space  cross     L  circle   Enter  START  Backspace  SELECT\n"
    "  Q  L1   E  R1   1  L2   3  R2   Z  L3   C  R3";

}  // namespace platform
