/*
 * Each update lets the timer decide whether the model is up, then copies the source's part
 * matrices, if there is one, before computing its own.
 */
#include "object/placed/obj_cock.h"

#include "core/sys.h"

bool objCock::isClip() {
    return objFlag.has(ObjFlag::Hidden) || Sys.debug.has(DebugFlag::HideEventFigures);
}

bool objCock::Initialize() {
    source = nullptr;
    setAction(Mode::Idle, {});
    objFlag.set(ObjFlag::ScreenSpace);
    return true;
}

void objCock::move() {
    constexpr u16 kShowFrames = 300;
    if (mode == Mode::Start) {
        showTimer_ = kShowFrames;
        mode = Mode::Shown;
        pos->setXYZ({0, 0, -150});
        rotOffset = {-180, -30, 0};
    }
    // The old value is tested: set to 300, it reads 0 exactly 300 updates later. `Ending` then
    // steps on to `Ended`, where the count rests.
    if (mode == Mode::Ending || (mode == Mode::Shown && showTimer_-- == 0)) {
        ++mode;
        objFlag.set(ObjFlag::Hidden);
    }
    if (source) {
        copyPose(*source);
        calcPartsSimple();
    }
}

void objCock::copyPose(const cModel& from) {
    for (s32 i = 0; i < std::min(partsCount, from.partsCount); ++i) {
        cParts& part = *getPart(i);
        part.localMatrix = from.getPart(i)->localMatrix;
        part.partsFlag.set(PartsFlag::KeepLocalMatrix);
    }
}
