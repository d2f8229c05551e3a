// Inverse kinematics: bends the two-bone chains that a motion declares, usually the legs, so that each reaches its
// animated target, fitted to the floor. A chain is three consecutive parts: start, middle and end.
#pragma once

#include "base/bytes.h"
#include "object/math/vec.h"

class cObjBase;
class cParts;

class IK {
public:
    // At every motion start.
    void SetupChains(cObjBase* object, Bytes motion);

    // Between `calcParts` and `calcWorldParts`.
    void InverseKinematics(cObjBase* object) const;

    // Turns the world matrices of `start` and `middle` so that the chain reaches the position of `end`.
    static void SolveTwoBone(cParts& start, cParts& middle, const cParts& end);
    // Places `end` so that the part after it lies on the target.
    static void PlaceEndByChild(const cObjBase& object, cParts& end, const cVec& target);

    f32 reach = 0;  // how far below the object the floor is looked for
};
