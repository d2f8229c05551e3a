/*
 * Runs the room's darkening fade one step at a time, and picks the scenery out of lists of mixed
 * objects by dynamic cast.
 */
#include "render/scroll_array.h"

#include "core/sys.h"
#include "object/placed/obj_scroll.h"

cScrArray scrArray;

void cScrArray::move() {
    if (fadeLength < 1) {
        return;
    }
    // Reaching the end also clears fadeLength, so later calls return early: rising from 0 with
    // length 3 ends on the third call.
    const bool ended = darkened ? ++fadeCounter >= fadeLength : --fadeCounter < 0;
    if (ended) {
        fadeCounter = 0;
        fadeLength = 0;
    }
}

void cScrArray::moveLayers(const cObjPtrArrayWrapper& list) {
    if (Sys.objFlags.has(StopFlag::Scenery)) {
        return;
    }
    for (cObj* object : list) {
        if (auto* scenery = dynamic_cast<objScroll*>(object)) {
            scenery->moveLayer();
        }
    }
}

objScroll* cScrArray::SearchScroll(u64 name) const {
    for (cObj* object : *this) {
        auto* scenery = dynamic_cast<objScroll*>(object);
        if (scenery && scenery->entry && scenery->entry->nameKey() == name) {
            return scenery;
        }
    }
    return nullptr;
}
