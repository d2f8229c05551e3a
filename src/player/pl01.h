// `pl01`, the hero's costume: a model of swinging parts that hangs from one of his. `GetJacket` answers it.
#pragma once

#include "object/obj_base.h"
#include "object/physics/garment.h"

class cGameObj;

class pl01 : public cObjBase {
public:
    static constexpr eObjId kObjId = 0x101;

    bool Initialize() override;
    void move() override;
    bool isClip() override;

    // Does nothing when the parent or either part is missing.
    void SetParent(cGameObj* parent, s32 part);

    cObj* parentObj() const { return swing.wearer; }
    s32 parentPart() const { return swing.wearerPart; }

    Garment swing;

private:
    bool isStopped() const;
    void raiseWind();
};
