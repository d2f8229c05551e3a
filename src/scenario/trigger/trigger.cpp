/*
 * Sets up trigger areas and answers whether a point lies inside one and whether a heading faces
 * it. A trigger either stands in the room or hangs on a part of an object, and `anchor` tells the
 * two apart. For an attached one, area and facing are worked out from the part at each question,
 * so the stored area stays in the part's own coordinates.
 */
#include "scenario/trigger/trigger.h"

#include "object/obj.h"

void cSceAtUnit::AtInit(eSceAt_id newKind, Flags<eAreaHitType> newHitType, Flags<eAreaTrgType> newTrgType,
                        eActType newActType) {
    cSceAtUnit* const link = next_;  // it may be in a list already
    *this = {};
    next_ = link;
    kind = newKind;
    hitType = newHitType;
    trgType = newTrgType;
    actType = newActType;
}

void cSceAtUnit::AreaSet(const cVec& centre, f32 width, f32 height, eAreaType shape) {
    area.AreaSet(centre, shape, width, width, height);
}

void cSceAtUnit::ActTypeSet(eActType first, eActType second) {
    actType = first;
    actType2 = second;
}

void cSceAtUnit::getCenterPos(cVec& out) const {
    // A disabled trigger leaves `out` untouched, so the caller has to give it a value beforehand.
    if (isEnabled()) {
        area.AreaGetCenterPos(out);
        out.y += kChestHeight;
    }
}

bool cSceAtUnit::contains(const cVec& point) const {
    if (const cParts* node = anchor()) {
        return placedArea(*node).HitCheck(point);
    }
    // A trigger whose object is gone contains nothing. Its corners are relative to that object and
    // would mean a wrong place in the room.
    return !attached.expired() && area.HitCheck(point);
}

bool cSceAtUnit::isFacedBy(f32 heading) const {
    const cParts* const node = anchor();
    const f32 facing = TriggerAngle(yaw) + (node ? attachedYaw(*node) : 0);
    // The range reaches to either side: 30 accepts a span of 60 in all.
    return std::fabs(Adjust_theta(heading - facing)) <= TriggerAngle(facingRange);
}

const cParts* cSceAtUnit::anchor() const {
    return attached ? &attached->partOrSelf(partIndex) : nullptr;
}

f32 cSceAtUnit::attachedYaw(const cParts& node) const {
    return (state.has(TriggerState::IgnoreObjectYaw) ? 0 : node.rot.y) +
           (state.has(TriggerState::AddExtraYaw) ? TriggerAngle(extraYaw) : 0);
}

cArea cSceAtUnit::placedArea(const cParts& node) const {
    cMatrix placement = node.worldMatrix;
    // The part's rotation is replaced by a plain turn about Y, which drops its pitch and roll;
    // only its position is kept.
    if (state.has(TriggerState::IgnoreObjectYaw | TriggerState::AddExtraYaw)) {
        MtxInitRotY(placement, attachedYaw(node));
        MtxSetTransVec(placement, node.worldMatrix[3]);
    }

    cArea placed = area;
    for (cArea::Corner& corner : placed.corners) {
        const cVec point = cVec{corner.x, area.bottom, corner.z} * placement;
        corner = {point.x, point.z};
    }
    cVec centre;
    area.AreaGetCenterPos(centre);
    // An area has a single bottom for all corners, so on a tilted part the height is taken at the
    // centre.
    placed.bottom = (centre * placement).y;
    return placed;
}
