// The list of the room's scenery objects, with the state that they share: their speed and the darkening of the room.
// The object manager fills the list, and the enemy manager drives the darkening.
#pragma once

#include "core/objects/object_list.h"

class objScroll;

class cScrArray : public cObjPtrArrayWrapper {
public:
    // One step of the darkening fade.
    void move();
    // Moves the scenery that follows the camera.
    static void moveLayers(const cObjPtrArrayWrapper& list);
    // The first object with this name, its eight characters read as one word; or null.
    objScroll* SearchScroll(u64 name) const;

    bool darkened = false;  // the counter runs up while it is set, and down while it is not
    u8 layerSet = 0;        // for modules: 1 hides all scenery
    s32 fadeLength = 0;     // 0: no fade runs
    s32 fadeCounter = 0;
    f32 speedFactor = 1;
};

extern cScrArray scrArray;
