// A player who has no idea what he is doing. He holds sticks, hammers buttons, stands about, and now and then heads for
// one of the landmarks that he has been told of. The same seed gives the same input for the same game.
#pragma once

#include <random>
#include <span>

#include "object/math/vec.h"
#include "platform/pad/controller.h"

class RandomPlayer {
public:
    explicit RandomPlayer(u32 seed) : random_(seed) {}

    platform::ControllerInput nextInput();

    std::span<const cVec> landmarks;
    Flags<platform::Button> shunned;  // never pressed
    u32 resetOdds = 0;                // one whim in this many is the reset chord; 0: none
    bool leavingMenus = false;        // taps START now and then, as one who knows that it closes a page
    bool choosingWay = false;         // on a door's map, which only a choice closes, steps down a row and takes it

private:
    enum class Whim { Rest, Roam, Hammer, Flail, Seek, Reset };

    u32 below(u32 limit) { return random_() % limit; }
    s8 anyTilt();
    Flags<platform::Button> someButtons();
    void takeWhim();
    platform::ControllerInput seek();

    std::mt19937 random_;
    Whim whim_ = Whim::Rest;
    u32 framesLeft_ = 0;
    platform::ControllerInput held_;
    cVec goal_;
    u32 frames_ = 0;
    u32 framesChoosing_ = 0;
};
