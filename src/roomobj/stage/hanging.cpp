/*
 * Hangs model parts on a cloth simulation: placing the object rebuilds the cloth at rest, and each
 * frame in Hang mode relaxes it and lays the parts along it.
 */
#include "roomobj/stage/hanging.h"

// `cloth` is built from the parameter because `row_` is declared after it and is not yet bound.
// Only a reference is kept, so the row must outlive the object.
cClothHanging::cClothHanging(const HangingRow& row) : cloth(row.lastColumn, row.lastRow, nodes, springs), row_(row) {}

cOl0c::cOl0c() : cClothHanging(kOl0cHanging) {}
cOl1c::cOl1c() : cClothHanging(kOl1cHanging) {}
cOl30::cOl30() : cClothHanging(kOl30Hanging) {}

bool cClothHanging::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    SetInitialPosition(*getPos(), rot);
    DetachStrandParts(*this, row_.layout);
    return true;
}

void cClothHanging::setPos(const cVec& position) {
    prevPos.setXYZ(position);
    SetInitialPosition(position, rot);
}

void cClothHanging::setRot(const cVec& angles) {
    SetInitialPosition(*getPos(), angles);
}

void cClothHanging::SetInitialPosition(const cVec& position, const cVec& angles) {
    pos->setXYZ(position);
    rot.setXYZ(angles);
    ReadStrandRestPose(*this, cloth, row_.layout);
    if (row_.middleBetween) {
        for (u32 row = 0; row <= row_.lastRow; ++row) {
            cloth.node(1, row).position = VecLerp(cloth.node(0, row).position, cloth.node(2, row).position, 0.5f);
        }
    }
    cloth.setup(row_.weightSum, row_.masses, row_.springs, kTotalMass);
}

void cClothHanging::move() {
    if (!moveCheck()) {
        return;
    }
    // First, so that a fade of its own holds.
    calcCamFade();
    switch (mode.as<Mode>()) {
        case Mode::Hang: hang(); break;
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
}

void cClothHanging::hang() {
    calcParts();
    // The roots are pinned after calcParts() and before Relax(), so that the cloth follows this
    // frame's placing of the object.
    PinStrandRoots(*this, cloth, row_.layout);
    cloth.Relax(kStepSeconds);
    LayStrands(*this, cloth, row_.layout, row_.turnsWithObject ? std::optional<f32>(rot.y) : std::nullopt);
}
