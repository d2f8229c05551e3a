// `cOm4f`: a door leaf that swings between two angles (rotation x of part 0) when the hero presses the action button in
// front of it, inside a short soft event with a camera of its own unless the room module turns that off. It can be
// locked, set open or shut at once, and linked to a `cOm5f`, a sliding door that follows its state. `cOm54` is a
// hinged door that takes no damage.
#pragma once

#include <array>

#include "roomobj/move_work.h"
#include "roomobj/om_door.h"
#include "roomobj/om_door2.h"
#include "roomobj/om_sub.h"
#include "roomobj/scenery/gimmick.h"

class cDamageGive;
class cDamageTake;

namespace OmId {
inline constexpr eObjId SwingDoor = 0x34f;
inline constexpr eObjId SolidDoor = 0x354;
inline constexpr eObjId LinkedDoor = 0x35f;
}  // namespace OmId

// A sliding door that opens and closes through the `cOm4f` linked to it.
class cOm5f : public cOmDoor2 {
public:
    static constexpr cVec kSize{1.5f, 2.4f, 0.1f, 0};
    static constexpr f32 kOpenLength = 2.5f;

    cOm5f();
    bool Initialize() override;
};

// A hinged door without damage intake.
class cOm54 : public cOmDoor {
public:
    static constexpr cVec kSize{2.5f, 3.7f, 0.2f, 0};

    cOm54();
    bool Initialize() override;

private:
    std::array<MoveWork, 2> pieces_{};  // one break piece, on part 1
};

class cOm4f : public cOmBase {
public:
    enum class Mode : u8 { Idle, Open, Close, Remove };
    enum class SwingAction : u8 { Start, Sound, Turn, Settle };

    static constexpr s32 kLeaf = 0;  // the part that swings
    static constexpr s16 kDoorVital = 9999;
    static constexpr f32 kTakeRadius = 0.5f;
    static constexpr cVec kLockOnOffset{0, 0, 0.7f, 0};
    static constexpr f32 kLockOnDrop = 1.0f;
    static constexpr f32 kOpenRot = kPi / 3;
    static constexpr f32 kCloseRot = -kPi / 3;
    static constexpr u32 kSwingFrames = 12;
    static constexpr f32 kSwingAccel = 0.2f;
    static constexpr s16 kSoundDelay = 7;    // updates
    static constexpr s16 kSettleDelay = 15;  // updates
    static constexpr s16 kSwingSe = 133;     // room sound
    static constexpr f32 kPromptHeight = 2.0f;
    static constexpr f32 kPromptReach = 1.5f;
    static constexpr f32 kPromptCone = 1.309f;       // 75 degrees
    static constexpr cVec kCameraPoint{1, 1, 4, 0};  // in the door's frame

    cOm4f();
    ~cOm4f() override;

    bool Initialize() override;
    void move() override;
    const cVec* getLockOnPos() override { return &doorLockOnPos; }
    const cVec* getHitCheckPos() override { return &doorLockOnPos; }

    // 1 when locked or already open.
    int setOpen();
    // 1 when locked, 0 when already shut.
    int setClose();
    void setOpenFix();
    void setCloseFix();
    bool isOpen();
    bool isActive();
    void setEventMode(bool on);
    void setLock(bool lock);
    void connectDoor(cOm5f* door);
    void setOpenCloseRot(float open, float close);

    // Whether the soft event of a swing is running.
    bool eventRuns() const { return eventRuns_; }

    cOmSub doorSub;
    u8 doorMoving = 0;
    u8 doorOpen = 0;
    u8 doorLock = 0;
    u8 doorEvent = 1;
    cDamageTake* doorTake = nullptr;
    cDamageGive* doorGive = nullptr;
    cVec doorLockOnOfs = kLockOnOffset;
    cVec doorLockOnPos = V0001;
    ObjRef<cOm5f> doorLink;
    f32 doorOpenRot = kOpenRot;
    f32 doorCloseRot = kCloseRot;
    s16 doorTimer = 0;

private:
    static void openCallback(void* door);
    static void closeCallback(void* door);

    void modeIdle();
    void modeOpen() { swing(doorOpenRot - doorCloseRot, 1); }
    void modeClose() { swing(doorCloseRot - doorOpenRot, 0); }
    void modeRemove() { dieCommon(); }
    void swing(f32 change, u8 endsOpen);
    void offerPrompt();
    void followLink();
    void setLeaf(f32 angle);
    // The soft event and camera of a swing; it starts only when none runs, and ends exactly once.
    void startDoorEvent();
    void endDoorEvent();

    bool eventRuns_ = false;

    static constexpr GimmickHandler<cOm4f> kModes[] = {&cOm4f::modeIdle, &cOm4f::modeOpen, &cOm4f::modeClose,
                                                       &cOm4f::modeRemove};
};
