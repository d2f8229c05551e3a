/*
 * Prepares two display objects, one inert and one posed anew each update while visible.
 */
#include "object/placed/placeholder_objects.h"

bool objDummy::Initialize() {
    mode = 1;
    return true;
}

bool dbObj::Initialize() {
    objFlag2.set(ObjFlag2::OwnLights);
    kageFlag.set(KageFlag::IgnoresLightAreas);
    return true;
}

void dbObj::move() {
    if (objFlag.has(ObjFlag::Hidden)) {
        return;
    }
    calcParts();
    if (!ikFlag.has(IkFlag::Off)) {
        ik.InverseKinematics(this);
    }
    // Comes last so that the world matrices include the inverse kinematics.
    calcWorldParts();
}
