// The button prompts that the world offers the hero. Each call offers its prompt for one frame.
#pragma once

#include "object/math/vec.h"

class cGameObj;
class pl00;

// Signs only: press repeatedly to break free, or to pummel.
void SetActionBtn19();
void SetActionBtn20();

void SetActionStamp(cGameObj* enemy);

// TODO: the finishing prompts on an enemy come with the hero's finishers; until then they offer nothing. Each offers
// its prompt on `enemy` for one frame: the common finisher, the helpers' finisher, the turn to one behind him (the
// second form for kind 0x20F), the seize and the rider prompt.
inline void SetActionFinish(void* /*enemy*/) {}
inline void SetActionBtn17(void* /*enemy*/) {}
inline void SetActionBtn12A(void* /*enemy*/) {}
inline void SetActionBtn12B(void* /*enemy*/) {}
inline void SetActionBtn12C(void* /*enemy*/) {}
inline void SetActionBtn33(void* /*enemy*/) {}

// TODO: these come with ledge moves, weapons, bombs and fires; until then they offer and find nothing.
inline void SetActionJumpUp() {}
inline void SetActionJumpDown() {}
inline void SetActionWeapon(const cVec&) {}
inline void SetActionWeaponDraw(const cVec&) {}
inline void SetActionLift(const cVec&) {}
inline void OfferBombAndFirePrompts(pl00&) {}
inline void OfferRoomPrompt(pl00&) {}
inline void KickBombsAhead(pl00&) {}
inline void PutOutFireAhead(pl00&) {}

// The burning fire in reach, or else where he stands.
cVec LeapLandingPoint(const pl00& hero);
