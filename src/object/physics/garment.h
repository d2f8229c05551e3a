// `Garment`: the swinging state of a model that hangs from a part of a wearer, such as the hero's coat. The object that
// is the garment owns it. When the wearer is released the garment stays where it is.
#pragma once

#include "object/physics/chain_lists.h"

class Garment {
public:
    // Builds the model from the first two entries of the object's package, and its chains. False when that fails.
    bool setUp(cObj& self, const CLOTH_INFO& chains);

    // False, and no change, when the wearer, its part or the garment's root is missing.
    bool attach(cObj& self, cObj* newWearer, s32 part, std::span<const PEN_COLL> colliders);

    // Takes the wearer's place and opacity, and the rotation of the wearer or of its part; then computes the parts.
    void follow(cObj& self, bool turnWithPart);
    void swing(cObj& self) { PenMove(&self, &info, nodes); }

    // No wind without a vector.
    void setWind(const cVec* wind);

    ObjRef<cObj> wearer;
    s32 wearerPart = 0;
    CLOTH_INFO info;
    PenNodes nodes;
};
