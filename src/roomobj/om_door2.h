// `cOmDoor2`: a gate that slides up or sinks down by its open length, moved by the room module through `cOmSub`. A
// box of the level collision follows it. Children set the size and length, call `setObjCollision`, then this
// `Initialize`.
#pragma once

#include "roomobj/om_base.h"
#include "roomobj/om_sub.h"

class cCollisionScrollBox;

class cOmDoor2 : public cOmBase {
public:
    enum class eOpenType : u32 { Rise, Sink };
    enum class Mode : u8 { Idle, Opening, Closing, Die };

    static constexpr u32 kSlideFrames = 30;
    static constexpr f32 kGravity = -0.02f;
    static constexpr f32 kCloseBounce = 0.2f;

    ~cOmDoor2() override;
    bool Initialize() override;
    void move() override;

    void setOpen();
    void setClose();
    void setOpenFix();
    void setCloseFix();
    void setOpenType(eOpenType type);
    void setObjCollision();
    void setOpenLength(f32 length) { openLength = length; }
    bool isOpen() const { return open != 0; }
    bool isMove() const { return moving != 0; }

    cVec doorSize = V0001;
    cOmSub mover;
    f32 openLength = 0;
    u8 open = 0;
    u8 moving = 0;
    eOpenType openType = eOpenType::Rise;
    cCollisionScrollBox* collBox = nullptr;

private:
    void opening();
    void closing();
    // Up for a rising gate, down for a sinking one.
    f32 openDirection() const { return openType == eOpenType::Rise ? 1.0f : -1.0f; }
    void slide(f32 direction);
    void drop(f32 bounce);
};
