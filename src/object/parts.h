// `cParts`: one node of a part hierarchy, with its matrices. It is the root of the object class tree: a model is the
// top node of its own parts. It points into itself, so it can be neither copied nor moved.
#pragma once

#include "base/flags.h"
#include "object/math/quaternion.h"
#include "object/motion/motion_keys.h"

enum class ObjFlag : u32;

enum class PartsFlag : u32 {
    NotAnimated = 0x1,
    KeepLocalMatrix = 0x8,  // someone else writes it
    KeepWorldMatrix = 0x10,
    Animated = 0x80,       // a track wrote it in this update
    HoldRotation = 0x100,  // motions leave these alone
    HoldPosition = 0x200,
    HoldScale = 0x400,
    Spin = 0x800,
    IkDisabled = 0x1000,  // on a chain's start
    IkStart = 0x2000,
    IkTargetsChild = 0x4000,  // the chain's target is for the part after its end
    IkEnd = 0x8000,
    IkBoneOnAxis = 0x10000,
    IkBoneOnX = 0x20000,
    IkBoneOnY = 0x40000,
    IkBoneOnZ = 0x80000,
    NoPoseBlend = 0x100000,
    IkEndAnimated = 0x200000,  // since the chain was last solved
    IkStartAnimated = 0x400000,
    NoMirror = 0x800000,
    NoMirrorRotation = 0x1000000,
    NoMirrorRotation2 = 0x2000000,
};

// What a two-bone chain keeps in its parts. The middle part uses only the length.
struct IkJoint {
    Quaternion reference;  // from the rest pose to a frame with z along the chain
    cVec bendAxis;         // in the rest pose
    f32 boneLength = 0;
    f32 floorOffset = 0;  // the smoothed height correction
};

class cParts {
public:
    cParts() = default;
    cParts(const cParts&) = delete;
    cParts& operator=(const cParts&) = delete;
    virtual ~cParts() = default;

    void setRotationOrder(RotOrder order) { rotOrder = order; }

    void calcLocalMatrix();
    // Needs a parent. The flags are those of the model.
    void calcWorldMatrix(Flags<ObjFlag> modelFlags);
    // The local matrix that would give the present world matrix.
    cMatrix worldToLocal() const;
    // Takes a vertex from the model's rest pose into the world.
    void calcSkinMatrix(cMatrix& out) const;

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

    IkJoint ikJoint;
    std::array<MOT_KEY_WORK, 3> keyCursors{};  // for a part's rotation, or an object's root translation
};
