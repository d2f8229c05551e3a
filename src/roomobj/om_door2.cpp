/*
 * Moves a gate vertically between a closed and an open place. setOpen() and setClose() select a
 * mode, whose first frame hands a slide or a gravity drop to mover; later frames advance it until
 * it reports the end, and then the open flag flips. The Fix variants jump straight to the end
 * place. The moving flag is up from the start of a motion to its end.
 */
#include "roomobj/om_door2.h"

#include "collision/level/collision_scroll.h"
#include "roomobj/om_common.h"
#include "sound/snd.h"

namespace {

constexpr s16 kOpenSe = 186;
constexpr f32 kEase = 0.2f;

}  // namespace

cOmDoor2::~cOmDoor2() {
    if (collBox) {
        g_CollScr.DelSolid(collBox);
        collBox = nullptr;
    }
}

bool cOmDoor2::Initialize() {
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    return true;
}

void cOmDoor2::setObjCollision() {
    if (collBox) {
        g_CollScr.DelSolid(collBox);
    }
    // The gate's origin is the middle of its bottom edge, so the centre is raised by half the
    // height and nothing else.
    collBox = AddObjBox(*this, {0, 0.5f * doorSize.y, 0}, doorSize, BoxFacesOf());
}

void cOmDoor2::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Idle: moving = 0; break;
        case Mode::Opening: opening(); break;
        case Mode::Closing: closing(); break;
        case Mode::Die: dieCommon(); break;
    }
    calcCamFade();
    moveCommon();
}

void cOmDoor2::slide(f32 direction) {
    mover.initMove1_pos(this, -1, kSlideFrames, {0, openLength * direction, 0}, kEase, kEase);
}

void cOmDoor2::drop(f32 bounceShare) {
    mover.initMove3_y(this, -1, {}, kGravity, -openLength, bounceShare);
}

void cOmDoor2::opening() {
    // Action 0 is the set-up frame. It falls through to the mover, so motion starts in that same
    // frame.
    if (action == 0) {
        if (isOpen()) {
            setAction(Mode::Idle, 0);
            return;
        }
        // Opening upwards is an eased slide of 30 frames; opening downwards is a drop without a
        // bounce.
        openType == eOpenType::Rise ? slide(1) : drop(0);
        Snd.SeCall(eSeBlk::Room, kOpenSe);
        action = 1;
        moving = 1;
    }
    if (!mover.move()) {
        // open changes at the end of the motion, so setClose() does nothing while the gate is
        // still opening.
        open = 1;
        moving = 0;
        setAction(Mode::Idle, 0);
    }
}

void cOmDoor2::closing() {
    if (action == 0) {
        if (!isOpen()) {
            setAction(Mode::Idle, 0);
            return;
        }
        // A risen gate falls back and bounces; a sunk one slides back up.
        openType == eOpenType::Rise ? drop(kCloseBounce) : slide(1);
        action = 1;
        moving = 1;
    }
    if (!mover.move()) {
        // Until this point isOpen() stays true, so setOpen() is ignored during closing.
        open = 0;
        moving = 0;
        setAction(Mode::Idle, 0);
    }
}

void cOmDoor2::setOpen() {
    if (!isOpen()) {
        setAction(Mode::Opening, 0);
    }
}

void cOmDoor2::setClose() {
    if (isOpen()) {
        setAction(Mode::Closing, 0);
    }
}

void cOmDoor2::setOpenFix() {
    if (isOpen()) {
        return;
    }
    // With a length of 3, a rising gate goes up 3 and a sinking one down 3; setCloseFix() takes
    // the same offset away again.
    setPos(*pos + cVec{0, openLength * openDirection(), 0});
    open = 1;
    setAction(Mode::Idle, 0);
}

void cOmDoor2::setCloseFix() {
    if (!isOpen()) {
        return;
    }
    setPos(*pos - cVec{0, openLength * openDirection(), 0});
    open = 0;
    setAction(Mode::Idle, 0);
}

void cOmDoor2::setOpenType(eOpenType type) {
    if (type == openType) {
        return;
    }
    openType = type;
    if (isOpen()) {
        setCloseFix();
        setOpenFix();
    }
}
