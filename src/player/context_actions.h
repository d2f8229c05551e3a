// The button prompts that the world offers the hero. Each call offers its prompt for one frame.
#pragma once

#include "object/math/vec.h"

class cGameObj;
class pl00;

// Signs only: press repeatedly to break free, or to pummel.
void SetActionBtn19();
void SetActionBtn20();

void SetActionStamp(cGameObj* enemy);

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
