/*
 * Runs a prop that can be struck, broken into pieces or lifted. While it stands, damage leads from
 * waiting() to hitReaction() if vital is left, and otherwise to breaking(), which shows the broken
 * model and throws its parts. onLift() hands the per-frame work to cOmThrow through the NoTarget
 * status, and setBreak() takes it back by clearing that status.
 */
#include "roomobj/stage/liftable.h"

#include "object/model/mesh.h"
#include "roomobj/om_common.h"

namespace {

constexpr u32 kIntactLayer = 0;
constexpr u32 kBrokenLayer = 64;
// For the props that swap meshes instead.
constexpr s32 kIntactMesh = 1;
constexpr s32 kBrokenMesh = 0;

constexpr f32 kHitSpeedShare = 0.01f;
constexpr f32 kLaunchLift = 0.1f;

}  // namespace

cStageLiftable::~cStageLiftable() {
    ReleaseTake(dmgTake);
}

bool cStageLiftable::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    dmgTake = CreateShapedTake(*this, DMG_KIND::Object, worldMatrix, row_.take);
    vital = vitalMax = 1;
    showIntact(true);
    HoldPieceParts(*this, 1, pieceEnd(), true);
    return true;
}

// The end is exclusive and the pieces start at 1, so part 0 is not launched: with 6 parts and a
// row that says 4, parts 1 to 3 fly.
s32 cStageLiftable::pieceEnd() const {
    return std::min<s32>(partsCount, row_.pieces);
}

void cStageLiftable::showIntact(bool intact) {
    if (!row_.meshSwap) {
        setMeshDispFromLayer(kIntactLayer, intact);
        setMeshDispFromLayer(kBrokenLayer, !intact);
        return;
    }
    // The swap needs both meshes; with fewer, the display stays as it is.
    if (getMeshNum() < 2) {
        return;
    }
    getMeshPtr(kIntactMesh)->setDisplay(intact);
    getMeshPtr(kBrokenMesh)->setDisplay(!intact);
}

void cStageLiftable::move() {
    if (!moveCheck()) {
        return;
    }
    // First, so that a fade of its own holds.
    calcCamFade();
    if (omStatus.has(OmStatus::NoTarget)) {
        cOmThrow::move();
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Wait: waiting(); break;
        case Mode::Hit: hitReaction(); break;
        case Mode::Break: breaking(); break;
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
}

void cStageLiftable::waiting() {
    if (!checkDamage(dmgTake)) {
        return;
    }
    if (vital > 0) {
        setAction(Mode::Hit, 0);
        return;
    }
    setAction(Mode::Break, 0);
    omStatus.set(OmStatus::OM_ST_BREAKING);
}

void cStageLiftable::hitReaction() {
    if (step == HitStep::Start) {
        timer = kHitFrames;
        if (row_.hitSe >= 0) {
            PlayRoomSe(*this, row_.hitSe);
        }
        step = HitStep::Wait;
    }
    // The frame that sets the timer counts too. Damage is not checked in this mode, only once
    // waiting() runs again.
    if (--timer <= 0) {
        setAction(Mode::Wait, 0);
    }
}

void cStageLiftable::breaking() {
    if (action == BreakTail::Start) {
        SetEffectPos(eEffDataType::Core, row_.breakEffect, nullptr, *getPos(), 1.0f, kNoEffectKey);
        PlayRoomSe(*this, row_.breakSe);
        launchPieces();
        releaseCollision();
        StartBreakTail(*this, timer);
    } else if (MoveBreakTail(*this, timer)) {
        setAction(Mode::Die, 0);
    }
    // Runs on the launch frame as well, so it must follow launchPieces(), which fills the records.
    MovePieces(*this, records_, 1, pieceEnd(), StageSpeedRate());
}

void cStageLiftable::launchPieces() {
    if (dmgTake) {
        dmgTake->SetDamageCollActive(false);
    }
    showIntact(false);
    if (!row_.meshSwap) {
        setMeshFadeFromLayer(kIntactLayer, false);
        setMeshFadeFromLayer(kBrokenLayer, false);
    } else if (getMeshNum() >= 2) {
        getMeshPtr(kIntactMesh)->flags.set(MeshFlag::NoDistanceFade);
        getMeshPtr(kBrokenMesh)->flags.set(MeshFlag::NoDistanceFade);
    }
    objFlag.set(ObjFlag::NeverClipped);
    RecalcPieceParts(*this, 1, pieceEnd());
    // A hitVec of 10 along x gives a speed of 0.1 along x and 0.1 upwards.
    const PieceLaunch launch{
        .speed = hitVec * kHitSpeedShare + cVec{0, kLaunchLift, 0},
        .spin = {0, 0, 0},
        .speedSpread = {0.2f, row_.spreadY, 0.2f},
        .spinSpread = 0.1f,
    };
    for (s32 part = 1; part < pieceEnd(); ++part) {
        LaunchPiece(*this, part, records_[part], launch);
    }
}

void cStageLiftable::setBreak() {
    if (omStatus.has(OmStatus::OM_ST_DEAD)) {
        return;
    }
    // The prop's own last movement takes the place of a hit, so the pieces carry on the way it was
    // going.
    hitVec = *getPos() - prevPos;
    setAction(Mode::Break, 0);
    omStatus.set(OmStatus::OM_ST_BREAKING);
    // While this status is set, move() goes to cOmThrow and does not reach breaking().
    omStatus.clear(OmStatus::NoTarget);
}

void cStageLiftable::onLift() {
    omStatus.clear(OmStatus::OM_ST_CARRY);
    omStatus.set(OmStatus::NoTarget);
    if (dmgTake) {
        dmgTake->SetDamageCollActive(false);
    }
    setScrSollEnable(false);
    cOmThrow::Initialize();
}
