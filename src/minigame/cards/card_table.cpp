/*
 * Thin helpers that let a table read the pad, play sounds, aim the sub-screen camera and pay out
 * gold, working directly on the engine's global objects.
 */
#include "minigame/cards/card_table.h"

#include "core/sys.h"
#include "render/camera/cam_manager.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace card_table {

bool pressed(Flags<Key> keys) {
    return Sys.pad.key.keysPressed.has(keys);
}

bool repeated(Flags<Key> keys) {
    return Sys.pad.key.keysRepeatB.has(keys);
}

bool debugOn() {
    return Sys.debug.has(DebugFlag::MiniGameDebug);
}

void menuSe(s16 number) {
    Snd.SeCall(eSeBlk::Core, number);
}

void cardSe(cOmTrump* card, s16 number) {
    Snd.SeCallObj(eSeBlk::Room, number, card);
}

bool countOut(s32& count, bool skip) {
    // When the count has run out, the rest added here is 0: a count of 3 pays 10 on three frames
    // and ends on the fourth.
    if (skip || count <= 0) {
        CoreSave.addGold(count * kCountOutStep, false);
        count = 0;
        return true;
    }
    --count;
    CoreSave.addGold(kCountOutStep, false);
    return false;
}

cCamera* setCamera(const cVec& eye, const cVec& target) {
    CamManager.setSubScrCamera();
    cCamera& camera = CamManager.subScrCamera;
    camera.position.setXYZ(eye);
    camera.target.setXYZ(target);
    return &camera;
}

void clearCamera() {
    CamManager.setPlCamera();
}

}  // namespace card_table
