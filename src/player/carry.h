// What the hero's carrying routines share with his prompts and with others: boxes in his own frame, and the search for
// a free weapon that enemies and creatures walk to.
#pragma once

#include "object/math/vec.h"

class cOmWeapon;
class pl00;

// A box in the hero's frame: x to his side, y up, z ahead, from his feet.
struct HeroBox {
    cVec min;
    cVec max;
};

// `point` as seen from the hero's feet, turned with him.
cVec ToHeroFrame(const pl00& hero, const cVec& point);
bool InHeroBox(const pl00& hero, const cVec& point, const HeroBox& box);

// The first free weapon in the object list within `range` of `point` (only on the ground), with a clear line to it.
// Without `includeReserved` none that another character has set its sights on.
cOmWeapon* SearchGetWeapon(const cVec& point, bool includeReserved, f32 range);
