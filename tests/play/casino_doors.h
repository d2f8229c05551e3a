// What a player sees of the casino hall's doors as he walks up to one: the door drawn before him and its prompt.
#pragma once

#include "base/types.h"
#include "support/picture.h"

// The door prompt shows in the cockpit.
bool doorPromptShown();

// Of the wall above the hero's head, the share that is the door's wood rather than the wine-red plaster.
f32 woodAboveHim(const Picture& picture);
