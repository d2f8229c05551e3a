// TODO: items, weapons and liftables are being built; until then these only keep their callers linked.
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"

bool cOmItem::Initialize() {
    return cOmBase::Initialize();
}
void cOmItem::move() {
    cOmBase::move();
}
void cOmItem::setPos(const cVec& position) {
    cOmBase::setPos(position);
}
// Goes through the virtual `setPos`, so a child's override still applies. Nothing here clears the
// flag again.
void cOmItem::setFixPos(const cVec& position) {
    setPos(position);
    itemFlags.set(ItemFlag::FixedPos);
}
// Records the attachment only: the item's own position and rotation stay as they are here. A
// second call replaces the earlier holder, part and offsets together.
void cOmItem::setHold(cGameObj* newHolder, s32 part, const cVec& offset, const cVec& angles) {
    holder = newHolder;
    holderPart = part;
    holdPos = offset;
    holdRot = angles;
}

cOmWeapon::cOmWeapon() = default;
cOmWeapon::~cOmWeapon() = default;
bool cOmWeapon::Initialize() {
    return cOmBase::Initialize();
}
void cOmWeapon::move() {
    cOmBase::move();
}
void cOmWeapon::setParent(cGameObj* newHolder, u32, const cVec&, const cVec&) {
    holder = newHolder;
}
void cOmWeapon::calcParentPos() {}
void cOmWeapon::setFall() {}
void cOmWeapon::setDiscard() {}
void cOmWeapon::setPutPL() {}
