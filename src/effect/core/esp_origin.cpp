/*
 * Decides, from what a particle kept of its request, whether it moves and draws now, whether an
 * event's end takes it, and which of the owner's parts it uses.
 */
#include "effect/core/esp_origin.h"

#include "core/sys.h"
#include "object/obj.h"

bool EspOrigin::runsNow() const {
    const cObj* object = owner;
    if (object && object->objFlag.has(ObjFlag::Suspended)) {
        return false;
    }
    if (!Sys.eventFlags.has(EventFlag::EffectsFrozen) || groupFlags.has(EffectFlag::EventTime)) {
        return true;
    }
    // Reached only while effects are frozen.
    if (groupFlags.has(EffectFlag::AreaDriven)) {
        return Sys.eventFlags.has(EventFlag::WorldFrozen);
    }
    // What has lost its owner runs on too, so that it can end.
    return object || owner.expired();
}

bool EspOrigin::endsWithEvent() const {
    constexpr eEffDataType kSurvivor = EnemyEffectType(0x7f);
    return groupFlags.has(EffectFlag::EventTime) && dataType != kSurvivor;
}

const cParts* EspOrigin::ownerPart(s32 index) const {
    return owner ? owner->getPart(index) : nullptr;
}

s32 EspOrigin::mirroredPart(s32 index) const {
    const cParts* part = isMirrored() ? ownerPart(index) : nullptr;
    // A null part skips the loop and a partner that is not found falls through it, so either way
    // the index comes back unchanged.
    for (s32 other = 0; part && other < owner->partsCount; ++other) {
        if (owner->getPart(other) == part->mirrorParts) {
            return other;
        }
    }
    return index;
}
