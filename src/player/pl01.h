// `pl01`, the hero's costume: a model of swinging parts that hangs from one of his. `GetJacket` answers it.
#pragma once

#include "object/game_obj.h"

class pl01 : public cObjBase {
public:
    static constexpr eObjId kObjId = 0x101;

    bool Initialize() override;
    void move() override;
    bool isClip() override;

    // Does nothing when the parent or either part is missing.
    void SetParent(cGameObj* parent, s32 part);

    ObjRef<cGameObj> parentObj;
    s32 parentPart = 0;
};
