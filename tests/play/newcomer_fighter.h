// A newcomer's way of fighting, as the README tells it, played one frame at a time: he walks at the nearest foe who is
// up, strikes on a steady beat with a heavy blow now and then while the foe is within reach, dodges back when a foe
// beside him starts a blow (by how far he stands on the ground), and, if his style says so, wiggles the stick while
// he is held or dizzy, rests between bursts, stands idle a while as a player at the keys does, lets some blows come,
// and goes for a heal when he is low.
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
    int restFrames = 0;   // after each burst of `heavyEvery` presses he strikes nothing for this long
    int dodgeEvery = 1;   // he dodges every this many blows that he sees coming, and lets the others come
    // Below this share of his life, with no foe who is up near him, he goes for the nearest heal that lies out of
    // every foe's way; 0: he never does.
    f32 healsBelow = 0;
    // A player at the keys strikes in bursts of this many presses (0: without end), then stands idle for `idleFrames`,
    // neither striking, walking nor dodging.
    int burstPresses = 0;
    int idleFrames = 0;
    // Where he walks to reach `foe`: straight at him unless the room has a spot to keep out of.
    std::function<cVec(const cVec& hero, const cVec& foe)> goal = [](const cVec&, const cVec& foe) { return foe; };
};

class NewcomerFighter {
public:
    explicit NewcomerFighter(NewcomerStyle style = {}) : style_(std::move(style)) {}

    // What he holds on the controller in `frame`, fighting `foes`.
    platform::ControllerInput next(const pl00& hero, const std::vector<const cEmBase*>& foes, int frame);

private:
    bool wantsHeal(const pl00& hero, const cEmBase* nearest) const;

    NewcomerStyle style_;
    std::set<const cEmBase*> wasAttacking_;
    int dodging_ = 0;
    int untilDodge_ = -1;  // frames until he dodges the blow that he saw coming; -1: none
    int blowsSeen_ = 0;
    int pressesInBurst_ = 0;
    int resting_ = 0;
};

// The main enemies in the room who are still up: the foes that `NewcomerFighter::next` fights.
std::vector<const cEmBase*> mainEnemiesUp();
