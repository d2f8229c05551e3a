/*
 * Creates an object by id and initializes it before placing it, so the given position and rotation
 * replace whatever the set-up wrote; the parts are computed last, from the final placement.
 */
#include "player/spawn_place.h"

#include "core/objects/object_manager.h"

cGameObj* SpawnAndPlace(eObjId id, const cVec& position, const cVec& rotation) {
    cObj* created = CreateObj(id);
    auto* object = dynamic_cast<cGameObj*>(created);
    if (!object) {
        ReleaseObj(created);
        return nullptr;
    }
    if (!object->Initialize()) {
        ReleaseObj(object);
        return nullptr;
    }
    object->setPos(position);
    object->prevPos.setXYZ(position);
    object->setRot(rotation);
    object->calcParts();
    return object;
}
