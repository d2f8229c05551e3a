/*
 * Sets up and moves a model that has no actions of its own: each move follows the owner's part, if
 * there is an owner, and then works out the pose. Both ways of creating it end in `setUp`, which
 * clears the perch, so `setParent` has to be called afterwards.
 */
#include "enemy/creature/em3f.h"

#include "core/sys.h"
#include "enemy/roster_body.h"
#include "player/pl00.h"

bool cEm3f::Initialize() {
    return setUp({.setNo = kNoSetNo}, nullptr);
}

bool cEm3f::initEm(const SET_EM_DATA& order, cEmBase* parent) {
    return setUp(order, parent);
}

bool cEm3f::setUp(const SET_EM_DATA& order, cEmBase* parent) {
    SET_EM_DATA own = order;
    // The model setup copies the variant into `kind`, so a local copy carries the fixed kind while
    // the base class still gets the order as it came.
    own.variant = kKind;
    if (!setUpModel(own)) {
        return false;
    }
    cEmBase::initEm(order, parent);
    perchOwner = nullptr;
    perchPart = 0;
    calcPose();
    noLifeGauge = true;
    raderType = -1;
    setSolid(false);
    setRotationOrder(RotOrder::ZXY);
    vital = vitalMax = 1;
    gravity = 0.02f;
    fallSpeed = 0;
    notCombatant = false;
    return true;
}

void cEm3f::setParent(cEmBase* owner, s32 part, const cVec& offset) {
    perchOwner = owner;
    perchPart = part;
    perchOffset = offset;
}

const cVec* cEm3f::getLockOnPos() {
    const cParts* root = getPart(0);
    return root ? root->pos : pos;
}

void cEm3f::move() {
    if (Sys.objFlags.has(StopFlag::Enemies)) {
        return;
    }
    plDist2 = Sys.player ? kelVu0MagnitudeSqXZ(*pos, *Sys.player->pos) : base::kFloatLimit;
    if (perchOwner) {
        FollowOwnerPart(*this, *perchOwner, perchPart, perchOffset);
    }
    calcPose();
    prevPos = *pos;
}
