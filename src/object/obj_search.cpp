/*
 * Searches `objArray` once, lowering the limit at each match, so of two objects at equal distance
 * the earlier one wins.
 */
#include "core/objects/object_list.h"
#include "object/obj.h"

cObj* GetNearObj(eObjId id, const cVec* position, f32 maxDistance) {
    constexpr auto kGone = ObjFlag::Released | ObjFlag::ReleaseStage1 | ObjFlag::ReleaseStage2;
    cObj* nearest = nullptr;
    // Distances must be below the limit, so with a position a `maxDistance` of 0 finds nothing.
    f32 limit = maxDistance < 0 ? std::numeric_limits<f32>::max() : maxDistance;
    for (cObj* object : objArray) {
        if (object->objId != id || object->objFlag.has(kGone)) {
            continue;
        }
        if (!position) {
            return object;
        }
        if (const f32 distance = kelVu0LengthAB(*position, *object->pos); distance < limit) {
            nearest = object;
            limit = distance;
        }
    }
    return nearest;
}
