/*
 * Sets up two door types on top of their base classes and runs a third, cOm4f, in full. For cOm4f,
 * the idle mode offers a button prompt whose callback calls setOpen() or setClose(); these start
 * the soft event and switch the mode, and swing() then carries the leaf through sound, turn and
 * settling back to idle. doorOpen changes when the turn ends, not when it is asked for, and back
 * in idle followLink() passes the new state on to the linked door. startDoorEvent() and
 * endDoorEvent() are paired through eventRuns_, so a path that cuts a swing short must call the
 * latter.
 */
#include "roomobj/scenery/swing_door.h"

#include "collision/damage/damage_manage.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "scenario/prompt/action_button.h"
#include "scenario/scenario.h"
#include "sound/snd.h"

namespace {

constexpr eScePriority kPromptPriority = 4;

}  // namespace

// ---- cOm5f

cOm5f::cOm5f() {
    className = "cOm5f";
}

bool cOm5f::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    // The size is stored first, since setObjCollision() is given none of its own.
    doorSize = kSize;
    setObjCollision();
    cOmDoor2::Initialize();
    setOpenLength(kOpenLength);
    emFlag.set(EmFlag::HideBeforeCamera);
    return true;
}

// ---- cOm54

cOm54::cOm54() {
    className = "cOm54";
}

bool cOm54::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    vital = 1;
    vitalMax = 1;
    doorSize = kSize;
    setObjCollision();
    // The base class gets a raw pointer into this object's own array, so both fields must be set
    // before cOmDoor::Initialize() and the object must stay where it is in memory.
    pieceCount = static_cast<s8>(pieces_.size());
    pieces = pieces_.data();
    if (!cOmDoor::Initialize()) {
        return false;
    }
    omAttr.set(OmAttr::OM_AT_NO_DAMAGE);
    return true;
}

// ---- cOm4f

cOm4f::cOm4f() {
    className = "cOm4f";
}

cOm4f::~cOm4f() {
    // If the door is destroyed in mid-swing, this gives back the player camera and lifts the
    // freeze and the scenario stop, which would otherwise outlast it.
    endDoorEvent();
    if (doorTake) {
        g_DmgManage.ReleaseDamageTake(std::exchange(doorTake, nullptr));
    }
    if (doorGive) {
        g_DmgManage.ReleaseDamageGive(std::exchange(doorGive, nullptr));
    }
}

bool cOm4f::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    doorTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
    doorTake->AddDamageCollSphere(worldMatrix, kLockOnOffset, kTakeRadius);
    vital = kDoorVital;
    vitalMax = kDoorVital;
    doorLockOnOfs = kLockOnOffset;
    setOpenCloseRot(kOpenRot, kCloseRot);
    doorLock = 0;
    doorMoving = 0;
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    // Shut, without the test for an open leaf.
    setLeaf(doorCloseRot);
    doorOpen = 0;
    // Initialize() resets the lock, the angles and the event mode, so a caller's own settings must
    // come after it.
    setEventMode(true);
    return true;
}

// During the swing doorOpen still holds the old state; isActive() tells that a turn is under way.
int cOm4f::setOpen() {
    if (doorLock || doorOpen) {
        return 1;
    }
    doorMoving = 1;
    startDoorEvent();
    setAction(Mode::Open, SwingAction::Start);
    return 0;
}

int cOm4f::setClose() {
    if (doorLock) {
        return 1;
    }
    if (!doorOpen) {
        return 0;
    }
    doorMoving = 1;
    startDoorEvent();
    setAction(Mode::Close, SwingAction::Start);
    return 0;
}

// Does not look at the lock, so a locked door can be placed too. Called during an opening swing,
// it puts the leaf at its final angle, and the return to Idle stops swing() from turning it
// further.
void cOm4f::setOpenFix() {
    if (doorOpen) {
        return;
    }
    setLeaf(doorOpenRot);
    doorOpen = 1;
    doorMoving = 0;
    setAction(Mode::Idle, 0);
    endDoorEvent();
}

void cOm4f::setCloseFix() {
    if (!doorOpen) {
        return;
    }
    setLeaf(doorCloseRot);
    doorOpen = 0;
    doorMoving = 0;
    setAction(Mode::Idle, 0);
    endDoorEvent();
}

bool cOm4f::isOpen() {
    return doorOpen != 0;
}

bool cOm4f::isActive() {
    return doorMoving != 0;
}

void cOm4f::setEventMode(bool on) {
    doorEvent = on ? 1 : 0;
}

void cOm4f::setLock(bool lock) {
    doorLock = lock ? 1 : 0;
}

void cOm4f::connectDoor(cOm5f* door) {
    doorLink = door;
}

// Poses the leaf again at once, so that new angles show without a swing.
void cOm4f::setOpenCloseRot(float open, float close) {
    doorOpenRot = open;
    doorCloseRot = close;
    setLeaf(doorOpen ? doorOpenRot : doorCloseRot);
}

// Only the x angle varies; w is carried over from the old value. A model without the part is left
// untouched.
void cOm4f::setLeaf(f32 angle) {
    if (cParts* const leaf = getPart(kLeaf)) {
        leaf->rot = {angle, 0, 0, leaf->rot.w};
        omAttr.set(OmAttr::OM_AT_RECALC);
    }
}

// The event mode is read only here. endDoorEvent() goes by eventRuns_ alone, so turning the mode
// off during a swing still lets the running event end properly.
void cOm4f::startDoorEvent() {
    if (!doorEvent || eventRuns_) {
        return;
    }
    eventRuns_ = true;
    g_Sce->startSoftEvent(eSoftEventType::Freeze);
    Sys.objFlags.set(StopFlag::Scenario);
    CamManager.setSubScrCamera();
    CamManager.subScrCamera.target = *pos;
    CamManager.subScrCamera.position = PointOn(worldMatrix, kCameraPoint);
}

void cOm4f::endDoorEvent() {
    if (!eventRuns_) {
        return;
    }
    eventRuns_ = false;
    CamManager.setPlCamera();
    g_Sce->endSoftEvent();
    Sys.objFlags.clear(StopFlag::Scenario);
}

// The pointer must be the cOm4f that offerPrompt() registered, because the cast from void* checks
// nothing.
void cOm4f::openCallback(void* door) {
    static_cast<cOm4f*>(door)->setOpen();
}

void cOm4f::closeCallback(void* door) {
    static_cast<cOm4f*>(door)->setClose();
}

void cOm4f::move() {
    if (!moveCheck()) {
        return;
    }
    // The entries of kModes stand in the order of Mode, so a new mode needs its handler at the
    // same place in the table.
    runGimmickHandler<cOm4f>(*this, mode, kModes);
    doorLockOnPos = PointOn(worldMatrix, doorLockOnOfs);
    // The offset turns with the door, but this drop is along the world's y axis.
    doorLockOnPos.y -= kLockOnDrop;
    calcCamFade();
    moveCommon();
}

void cOm4f::modeIdle() {
    if (!doorMoving && !doorLock) {
        offerPrompt();
    }
    // Also runs while the door is locked, so the link still follows a state set by setOpenFix() or
    // setCloseFix().
    followLink();
}

void cOm4f::offerPrompt() {
    pl00* const hero = Getplayer();
    if (!hero) {
        return;
    }
    const cVec& at = *hero->getPos();
    // The horizontal distance is compared squared, against 1.5 * 1.5 = 2.25, which saves a square
    // root. The hero must also be less than 2 above or below the door and turned towards it within
    // the cone.
    if (std::abs(at.y - pos->y) >= kPromptHeight || DistXZ2(at, *pos) >= kPromptReach * kPromptReach ||
        !Dest_ck(at, hero->rot.y, *pos, kPromptCone)) {
        return;
    }
    if (doorOpen) {
        g_ActBtn.set(kPromptPriority, eActType::DoorClose, eActBtnType::Circle, &cOm4f::closeCallback, this);
    } else {
        g_ActBtn.set(kPromptPriority, eActType::DoorOpen, eActBtnType::Circle, &cOm4f::openCallback, this);
    }
}

void cOm4f::followLink() {
    cOm5f* const link = doorLink;
    if (!link) {
        return;
    }
    // An order goes out only when the states differ and the link is at rest, so it is not repeated
    // while the link is sliding.
    if (doorOpen && !link->isOpen() && !link->isMove()) {
        link->setOpen();
    } else if (!doorOpen && link->isOpen() && !link->isMove()) {
        link->setClose();
    }
}

// `change` is relative to the present angle: with the default angles, opening turns by pi/3 -
// (-pi/3), or 120 degrees, and closing by the same amount backwards. `endsOpen` is the value
// doorOpen takes at the end.
void cOm4f::swing(f32 change, u8 endsOpen) {
    switch (action.as<SwingAction>()) {
        case SwingAction::Start:
            if (doorOpen == endsOpen) {
                if (!endsOpen) {
                    doorMoving = 0;
                    endDoorEvent();
                    setAction(Mode::Idle, 0);
                }
                break;
            }
            doorSub.initMove1_ang(this, kLeaf, kSwingFrames, {change, 0, 0}, kSwingAccel, 0.0f, 0);
            doorSub.setVibration(3, 3, 4.0f, 0.0f, 4.0f);
            doorTimer = kSoundDelay;
            action = SwingAction::Sound;
            break;
        case SwingAction::Sound:
            // Tests below 0, so a delay of 7 plays the sound on the eighth update in this action;
            // the settle delay of 15 likewise ends on the sixteenth.
            if (--doorTimer < 0) {
                Snd.SeCall(eSeBlk::Room, kSwingSe, nullptr);
                action = SwingAction::Turn;
            }
            break;
        case SwingAction::Turn:
            if (!doorSub.move()) {
                doorOpen = endsOpen;
                // isActive() turns false here, while the event and its camera stay on until the
                // settling is over.
                doorMoving = 0;
                doorTimer = kSettleDelay;
                action = SwingAction::Settle;
            }
            break;
        case SwingAction::Settle:
            if (--doorTimer < 0) {
                endDoorEvent();
                setAction(Mode::Idle, 0);
            }
            break;
    }
}
