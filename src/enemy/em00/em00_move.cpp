// The main enemy's frame: the damage intake, the timers, the mode's handler, then the body.
#include "enemy/em00/em00.h"

// TODO: the frame runs only the mode's handler and the ground under him; the intake, timers, looks and collision
// follow.
void cEm00::move() {
    if (mode == EmMode::Normal || mode == EmMode::Idle) {
        modeNormal();
    } else if (mode == EmMode::Damage) {
        modeDamage();
    } else if (mode == EmMode::Death) {
        modeDead();
    } else if (mode == EmMode::Scenario) {
        R0_scenario();
    }
}

void cEm00::modeNormal() {
    if (action.number() >= kEm00NormalActions) {
        action = {};
    }
    kEm00NormalTable[action.number()](*this);
}

void cEm00::modeDamage() {
    if (action.number() >= kEm00DamageActions) {
        action = {};
    }
    kEm00DamageTable[action.number()](*this);
}

void cEm00::modeDead() {
    if (action.number() >= kEm00DeathActions) {
        action = {};
    }
    kEm00DeathTable[action.number()](*this);
}
