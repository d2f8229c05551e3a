// `cEm3f`: a model without a will of its own. It may ride on a part of an owner enemy, copying his rotation, opacity
// and see-through drawing, and it offers the hero a point to lock on to. A reel move that locks on to it acts on its
// owner instead.
#pragma once

#include "enemy/creature/creature.h"

class cEm3f : public cEmCreature {
public:
    static constexpr eObjId kKind = 0x23f;

    cEm3f() { className = "cEm3f"; }

    // Its creator calls it; placed from a room's data it runs from `initEm`.
    bool Initialize() override;
    bool initEm(const SET_EM_DATA& order, cEmBase* parent) override;
    void Release() override {}
    void move() override;
    const cVec* getLockOnPos() override;

    // Hangs it on a part of `owner`, at `offset` in that part's frame. A null owner lets it go where it is.
    void setParent(cEmBase* owner, s32 part, const cVec& offset);
    // Null without an owner.
    cEmBase* getParent() const { return perchOwner; }

    ObjRef<cEmBase> perchOwner;
    s32 perchPart = 0;
    cVec perchOffset = V0001;
    cVec workVec0 = V0001, workVec1 = V0001, workVec2 = V0001;
    f32 gravity = 0;
    f32 fallSpeed = 0;

private:
    bool setUp(const SET_EM_DATA& order, cEmBase* parent);
};
