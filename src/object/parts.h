// `cParts`: one node of a part hierarchy, with its matrices. It is the root of the object class tree: a model is the
// top node of its own parts. It points into itself, so it can be neither copied nor moved.
#pragma once

#include "base/flags.h"
#include "object/math/matrix.h"

enum class PartsFlag : u32 {
    KeepLocalMatrix = 0x8,  // someone else writes it
    KeepWorldMatrix = 0x10,
    Spin = 0x800,
    NoPoseBlend = 0x100000,
};

class cParts {
public:
    cParts() = default;
    cParts(const cParts&) = delete;
    cParts& operator=(const cParts&) = delete;
    virtual ~cParts() = default;

    void setRotationOrder(RotOrder order) { rotOrder = order; }

    cMatrix localMatrix;
    cMatrix blendMatrix;  // the earlier pose that pose blending starts from
    cMatrix worldMatrix;
    cVec inverseBindOffset;
    cVec* localPos = &localMatrix[3];
    cVec restPos;
    cVec* pos = &worldMatrix[3];
    cVec rot;  // Euler angles; y is an object's facing
    cVec scale = V1111;
    cVec accumulatedScale = V1111;  // along the chain of parents
    cVec rotOffset;                 // added to `rot` when the local matrix is built
    RotOrder rotOrder = RotOrder::XYZ;
    cParts* nextParts = nullptr;
    cParts* parentParts = nullptr;  // the model itself for a top-level part
    cParts* mirrorParts = nullptr;
    f32 spinAngle = 0;  // about the world's y axis, after the world matrix
    Flags<PartsFlag> partsFlag;
};
