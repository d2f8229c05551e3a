// A newcomer's way of fighting, as the README tells it, played one frame at a time: he walks at the nearest foe who is
// up, strikes on a steady beat with a heavy blow now and then while the foe is within reach, dodges back when a foe
// beside him starts a blow (by how far he stands on the ground), and, if his style says so, wiggles the stick while
// he is held or dizzy. He may pause between bursts of blows, as a player at the keys does.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "enemy/em_base.h"
#include "platform/pad/controller.h"

class pl00;

struct NewcomerStyle {
    int strikeEvery = 5;  // frames from one press of the strike button to the next
    int pressFrames = 2;  // how long each press is held
    int heavyEvery = 6;   // every this many presses is a heavy blow
    bool wiggles = true;  // out of holds and dizziness
    int reactFrames = 0;  // from seeing a foe start a blow to dodging it
    // A player at the keys strikes in bursts of this many presses (0: without end), then stands idle for `restFrames`,
    // neither striking, walking nor dodging.
    int burstPresses = 0;
    int restFrames = 0;
    // Where he walks to reach `foe`: straight at him unless the room has a spot to keep out of.
    std::function<cVec(const cVec& hero, const cVec& foe)> goal = [](const cVec&, const cVec& foe) { return foe; };
};

class NewcomerFighter {
public:
    explicit NewcomerFighter(NewcomerStyle style = {}) : style_(std::move(style)) {}

    // What he holds on the controller in `frame`, fighting `foes`.
    platform::ControllerInput next(const pl00& hero, const std::vector<const cEmBase*>& foes, int frame);

private:
    NewcomerStyle style_;
    std::set<const cEmBase*> wasAttacking_;
    int dodging_ = 0;
    int untilDodge_ = -1;  // frames until he dodges the blow that he saw coming; -1: none
    int pressesInBurst_ = 0;
    int resting_ = 0;
};

// The main enemies in the room who are still up: the foes that `NewcomerFighter::next` fights.
std::vector<const cEmBase*> mainEnemiesUp();
