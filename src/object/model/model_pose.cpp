// Composes the matrices of a model's parts.
#include "object/model.h"

namespace {

// The sum is made on a copy, so the part's own rot keeps its value without rotOffset.
cVec anglesOf(const cParts& part) {
    cVec angles = part.rot + part.rotOffset;
    Adjust_theta_vec(angles);
    return angles;
}

// The part turns in unscaled space, so that an unevenly scaled parent does not shear it.
void composeScaleCompensated(cParts& part, const cParts& parent) {
    const cVec& above = parent.accumulatedScale;
    part.accumulatedScale = above * part.scale;
    cMatrix& world = part.worldMatrix;
    MtxMulTransVec(world, parent.worldMatrix, *part.localPos);
    // The parent's world matrix carries its accumulated scale, so that is divided out after the
    // offset has used it. With a parent scale of 2, an offset of 3 lands 6 away, and the axes then
    // go back to length 1 before the turn.
    MtxMulScaleVec(world, world, {base::divide(1, above.x), base::divide(1, above.y), base::divide(1, above.z)});
    MtxMulRotVec(world, world, anglesOf(part));
    MtxMulScaleVec(world, world, part.accumulatedScale);
}

void rebuildLocalMatrix(cParts& part) {
    Adjust_theta_vec(part.rot);
    if (!part.partsFlag.has(PartsFlag::KeepLocalMatrix)) {
        part.calcLocalMatrix();
    }
}

void blendPose(cParts& part, f32 weight) {
    if (weight > 0 && !part.partsFlag.has(PartsFlag::NoPoseBlend)) {
        MtxBlend(part.localMatrix, part.localMatrix, part.blendMatrix, weight);
    }
}

}  // namespace

void cParts::calcLocalMatrix() {
    MtxInitCoord(localMatrix, *localPos, anglesOf(*this), scale);
}

void cParts::calcWorldMatrix(Flags<ObjFlag> modelFlags) {
    // Blending mixes local matrices, while the compensated path builds from the angles and would
    // lose the blend. The plain path leaves accumulatedScale as it was.
    if (modelFlags.has(ObjFlag::ScaleCompensated) && !modelFlags.has(ObjFlag::PoseBlending)) {
        composeScaleCompensated(*this, *parentParts);
    } else {
        MtxMultiply(worldMatrix, parentParts->worldMatrix, localMatrix);
    }
    if (partsFlag.has(PartsFlag::Spin)) {
        // The turn is applied after the whole world matrix, so it would also swing the part's
        // position; putting the row back makes the part turn in place.
        const cVec position = worldMatrix[3];
        MtxThenRotY(worldMatrix, worldMatrix, spinAngle);
        worldMatrix[3] = position;
    }
}

// Undoes the multiplication by the parent in calcWorldMatrix, so both world matrices must be
// current.
cMatrix cParts::worldToLocal() const {
    cMatrix intoParent;
    MtxInverse(intoParent, parentParts->worldMatrix);
    return worldMatrix * intoParent;
}

void cParts::calcSkinMatrix(cMatrix& out) const {
    MtxMulTransVec(out, worldMatrix, inverseBindOffset);
}

void cModel::calcNullPart() {
    if (!objFlag.has(ObjFlag::KeepRootMatrix)) {
        MtxInitCoord(worldMatrix, *pos, rot, scale, rotOrder);
        accumulatedScale = scale;
    }
}

void cModel::calcParts() {
    calcNullPart();
    objFlag.set(ObjFlag::PoseBlending, blendWeight > 0);
    // With WorldParts set, this pass gives the unblended pose for inverse kinematics, and
    // calcWorldParts blends afterwards. Blending here too would apply the weight twice.
    const f32 weight = objFlag.has(ObjFlag::WorldParts) ? 0 : blendWeight;
    // Parents must come before their children, since each part reads its parent's finished world
    // matrix. setupParts ensures this order.
    for (cParts& part : parts()) {
        rebuildLocalMatrix(part);
        blendPose(part, weight);
        if (!part.partsFlag.has(PartsFlag::KeepWorldMatrix)) {
            part.calcWorldMatrix(objFlag);
        }
    }
}

void cModel::calcWorldParts() {
    if (!objFlag.has(ObjFlag::WorldParts)) {
        return;
    }
    calcNullPart();
    for (cParts& part : parts()) {
        if (!part.partsFlag.has(PartsFlag::KeepWorldMatrix)) {
            // Local matrices are not rebuilt here, so changes made since calcParts survive. A
            // second call without calcParts would blend the blended result again.
            blendPose(part, blendWeight);
            part.calcWorldMatrix(objFlag);
        }
    }
}

void cModel::calcPartsSimple() {
    if (!objFlag.has(ObjFlag::KeepRootMatrix)) {
        MtxInitCoord(worldMatrix, *pos, rot, scale, rotOrder);
    }
    for (cParts& part : parts()) {
        rebuildLocalMatrix(part);
        if (!part.partsFlag.has(PartsFlag::KeepWorldMatrix)) {
            MtxMultiply(part.worldMatrix, part.parentParts->worldMatrix, part.localMatrix);
        }
    }
}
