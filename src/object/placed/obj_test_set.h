// `cObjTestSet`: a model that plays one motion. The effect system shows its animated models with it.
#pragma once

#include "object/obj_base.h"

class cObjTestSet : public cObjBase {
public:
    static constexpr u32 kFaceCamera = 0x1;  // in `param`

    bool isClip() override;
    bool Initialize() override;
    void move() override;

    Bytes ownMotion;
    bool motionStopped = false;
};
