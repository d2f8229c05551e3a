/*
 * Changes scenery or room objects by display group, walking the live lists and writing to each
 * object that matches. The setting is stored in the objects alone, so one created later does not
 * take it over.
 */
#include "core/objects/scroll_layer.h"

#include "render/scroll_array.h"

namespace {

// The cast is unchecked. It relies on `scrArray` holding objects of id 0 only, which the class
// table builds as `objScroll`.
template <typename Change>
void forScenery(u32 group, Change change) {
    for (cObj* object : scrArray) {
        if (object->displayGroup == group) {
            change(static_cast<objScroll&>(*object));
        }
    }
}

// Writes both ways: groups missing from the set have the flag cleared.
void setByGroup(ObjFlag flag, const GroupBits& groups) {
    for (cObj* object : scrArray) {
        object->objFlag.set(flag, groups.has(object->displayGroup));
    }
}

}  // namespace

void displayScrollLayer(u32 group, bool show) {
    forScenery(group, [=](objScroll& scenery) { scenery.objFlag.set(ObjFlag::Hidden, !show); });
}

void setAlphaScrollLayer(u32 group, f32 alpha) {
    forScenery(group, [=](objScroll& scenery) { scenery.color.w = scenery.baseColor.w = alpha; });
}

void setColorScrollLayer(u32 group, f32 red, f32 green, f32 blue) {
    forScenery(group, [=](objScroll& scenery) {
        scenery.color.setXYZ({red, green, blue});
        scenery.baseColor.setXYZ({red, green, blue});
    });
}

void setScrollFlagScrollLayer(u32 group, objScroll::ScrollFlags flag, bool on) {
    forScenery(group, [=](objScroll& scenery) { scenery.scrollFlags.set(base::toNumber(flag), on); });
}

void displayOmLayer(u32 group, bool show) {
    for (cObj* object : objbaseArray) {
        // The list also holds players and enemies, which the id test leaves alone even when their
        // group matches.
        if (IsPlacedObjId(object->objId) && object->displayGroup == group) {
            object->objFlag.set(ObjFlag::Hidden, !show);
        }
    }
}

void SetSuspendScrollLayerAll(const GroupBits& suspended) {
    setByGroup(ObjFlag::Suspended, suspended);
}

void GetViewScrollIdAll(GroupBits& hidden) {
    for (const cObj* object : scrArray) {
        // One hidden object marks its whole group, so restoring the set hides the others of that
        // group too.
        if (object->objFlag.has(ObjFlag::Hidden)) {
            hidden.set(object->displayGroup);
        }
    }
}

void SetViewScrollIdAll(const GroupBits& hidden) {
    setByGroup(ObjFlag::Hidden, hidden);
}
