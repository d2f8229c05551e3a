// The button prompts that the world offers the hero. Each call offers its prompt for one frame, and only while he is
// free: alive, not busy, not stopped by a hit and not held (the item's prompt leaves out the last). A press checks
// again and then starts his action. The scans at the end are the input chooser's: they look for what offers a prompt.
#pragma once

#include "object/math/vec.h"

class cGameObj;
class pl00;

// Signs only: press repeatedly to break free, or to pummel.
void SetActionBtn19();
void SetActionBtn20();

void SetActionItem(void* item);
void SetActionKickBomb();
void SetActionLeap();
void SetActionStamp(cGameObj* enemy);
void SetActionWeapon(const cVec& position);
void SetActionConjure();
void SetActionWeaponDraw(const cVec& position);
void SetActionLift(const cVec& position);
void SetActionJumpUp();
void SetActionJumpDown();

// On an enemy: the finisher that its kind offers, the finisher of a summoned one, the strike at one behind him (the
// second form turns him first), the seize of a stunned one and the pull off a rider.
void SetActionFinish(void* enemy);
void SetActionBtn17(void* enemy);
void SetActionBtn12A(void* enemy);
void SetActionBtn12B(void* enemy);
void SetActionBtn12C(void* enemy);
void SetActionBtn33(void* enemy);

// Whether a point lies right in front of him: within sqrt(0.5), or within sqrt(2) and 15 degrees of his facing. Such
// pick-ups outrank those that are only near.
bool CkActionFront(const cVec& point);

// The kick's prompt, for a free bomb right ahead; true when it was offered.
bool OfferKickBombPrompt(pl00& hero);
void OfferBombAndFirePrompts(pl00& hero);
// The conjuring spot's prompt; true when it was offered.
bool OfferRoomPrompt(pl00& hero);
void KickBombsAhead(pl00& hero);
void PutOutFireAhead(pl00& hero);
// The burning fire in reach, or else where he stands.
cVec LeapLandingPoint(const pl00& hero);
