// `cOmDoor`: a hinged door leaf. It swings open away from a character who keeps pushing it, closes again once the
// doorway is empty, can be locked, and breaks into flying pieces. A box of the level collision follows it. The
// children set the size, the pieces and their damage take in their `Initialize`, then call `setObjCollision` and this
// `Initialize`.
#pragma once

#include "roomobj/move_work.h"
#include "roomobj/om_base.h"

class cCollisionScrollBox;
class cDamageTake;

// cOmDoor::doorFlags
enum class DoorFlag : u32 {
    Open = 0x1,
    Locked = 0x2,
};

enum class eDoorOpenKind : u32 { Away, Towards };

class cOmDoor : public cOmBase {
public:
    enum class Mode : u8 { Idle, HitPause, Break, Die };
    enum class IdleAction : u8 { Wait, Opening, Closing };

    static constexpr s16 kPushFrames = 5;
    static constexpr s16 kHitPauseFrames = 15;

    ~cOmDoor() override;
    bool Initialize() override;
    void move() override;
    void setBreak() override;

    void setOpen(eDoorOpenKind kind, bool immediate);
    void setClose(bool immediate);
    void setLock(bool lock) { doorFlags.set(DoorFlag::Locked, lock); }
    void setObjCollision();
    void releaseObjCollision();

    bool isOpen() const { return doorFlags.has(DoorFlag::Open); }

    cDamageTake* dmgTake = nullptr;
    cVec doorSize = V0001;  // width, height, thickness; the leaf reaches from the hinge towards -x
    Flags<DoorFlag> doorFlags;
    s8 pieceCount = 0;           // parts 1 to count - 1 are pieces
    MoveWork* pieces = nullptr;  // by part index
    s16 timer = 0;
    s16 pushCount = 0;
    ObjRef<cGameObj> pusher;
    f32 closedAngle = 0;
    f32 openAngle = 0;
    cCollisionScrollBox* collBox = nullptr;

private:
    void readContacts();
    void idle();
    void waitForPush();
    void turn();
    void takeDamage();
    void hitPause();
    void breaking();
    void breakIntoPieces();
    bool blocksDoorway(const cGameObj& character, f32 radius2, f32 doorway) const;
    f32 openStep() const;
};
