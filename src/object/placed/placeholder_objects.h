// Two objects that only show a model, which whoever creates them sets up.
#pragma once

#include "object/obj_base.h"

// Stands still and is never clipped.
class objDummy : public cObjBase {
public:
    bool isClip() override { return false; }
    bool Initialize() override;
    void move() override {}
};

// For viewers: keeps its parts posed, under lights of its own.
class dbObj : public cObjBase {
public:
    bool Initialize() override;
    void move() override;
};
