#include "enemy/rider/em_rider.h"

#include "enemy/em00/em00.h"

void cEmRider::setParentPart(cEm00* owner, s32 part, const cVec& offsetPos, const cVec& offsetRot) {
    if (!owner || !owner->getPart(part) || !getPart(0)) {
        return;
    }
    parent = owner;
    parentPartNo = part;
    parentOfsPos = offsetPos;
    parentOfsRot = offsetRot;
    scale = owner->scale;
}

void cEmRider::followParentPart() {
    const cParts* part = parent ? parent->getPart(parentPartNo) : nullptr;
    if (!part) {
        return;
    }
    pos->setXYZ(parentOfsPos * part->worldMatrix);
    rot = parent->rot;
    alpha() = parent->alpha();
    objFlag.set(ObjFlag::Translucent, parent->objFlag.has(ObjFlag::Translucent));
}
