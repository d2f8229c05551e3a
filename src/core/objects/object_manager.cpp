/*
 * Takes objects from creation to destruction. A new one comes from the class factory, gets its
 * serial, id and data, and then enters `objArray` and a second list chosen by its id. `MoveObj`
 * and `ObjTrans` walk `objArray`, and the drawing walk also moves released objects towards their
 * end. `ObjManagerReserve` has to come first, because a list without storage counts as full and
 * creation then answers null.
 */
#include "core/objects/object_manager.h"

#include "core/debug/debug_text.h"
#include "core/disc/data_manager.h"
#include "core/memory/heap.h"
#include "core/objects/class_table.h"
#include "core/objects/object_list.h"
#include "core/sys.h"
#include "object/model/mesh.h"
#include "object/obj.h"
#include "render/scroll_array.h"
#include "sound/snd.h"

s32 g_iObjCnt = 0;

namespace {

bool (*displayGroupShown)(u8 displayGroup) = nullptr;

}  // namespace

void SetDisplayGroupTest(bool (*shown)(u8 displayGroup)) {
    displayGroupShown = shown;
}

namespace {

constexpr eObjId kSceneryId = 0;
constexpr eObjId kEffectModelId = 0x500;
constexpr eObjId kBorrowingWeaponId = 0x390;  // has no file of its own
constexpr eObjId kLendingWeaponId = 0x37b;
constexpr u32 kMovingSceneryCapacity = 128;

// Wraps from 255 to 0, so objects 256 creations apart share a serial.
u8 nextSerial = 0;  // never reset

cObjPtrArrayWrapper& secondList(eObjId id) {
    if (id == kSceneryId) {
        return scrArray;
    }
    return objbaseArray;
}

// Both lists must have room, or an object could end up in one and be missing from the other.
bool canCreateObj(eObjId id) {
    return !objArray.full() && !secondList(id).full();
}

// The id whose file holds an object's data, or kNoObjId.
eObjId dataSourceOf(eObjId id, eObjId dataId) {
    // An object's own file wins; `dataId` counts only when the id has none.
    return GetDataIdFromObjId(id) != kNoDataId ? id : dataId;
}

// Looks for data that `g_EmdManager` already holds before it loads through `g_DataManager`, which
// may sleep. Having no data to attach counts as success; false means that the data was wanted and
// could not be had.
bool attachData(cObj& object, eObjId dataId) {
    if (dataId == kNoObjId) {
        return true;
    }
    object.bufferHeap = &RoomHeap;
    object.motionPack = g_EmdManager.getDataAddress(dataId);
    if (!object.motionPack) {
        object.motionPack = g_DataManager.loadWait(dataId, RoomHeap, true);
        object.objFlag.set(ObjFlag::SharedDataCache);
    }
    object.dataId = object.motionPack ? dataId : kNoObjId;
    return static_cast<bool>(object.motionPack);
}

// Answers the object, or destroys it when its data cannot be had.
cObj* setUp(cObj* object, eObjId id, eObjId dataId) {
    if (!object) {
        return nullptr;
    }
    object->objSerial = nextSerial++;
    object->setId(id);
    object->creationId = id;
    if (!attachData(*object, dataId)) {
        // It is in no list yet, so it can go at once without the release stages.
        delObj(object);
        return nullptr;
    }
    return object;
}

// Takes a released object one stage further. False once it has been destroyed and has left the lists.
bool advanceRelease(cObj* object) {
    // The first visit sets stage 1, the second sets stage 2, and the third takes the object out
    // and destroys it.
    if (!object->objFlag.has(ObjFlag::ReleaseStage2)) {
        object->objFlag.set(object->objFlag.has(ObjFlag::ReleaseStage1) ? ObjFlag::ReleaseStage2
                                                                        : ObjFlag::ReleaseStage1);
        return true;
    }
    // The list is found by `objId`, so the id must still lead to the list that `registObj` chose.
    secondList(object->objId).remove(object);
    if (object->objId == kSceneryId) {
        scrMoveArray.remove(object);
    }
    objArray.remove(object);
    delObj(object);
    return false;
}

void draw(cObj& object) {
    if (object.objFlag.has(ObjFlag::Suspended)) {
        return;
    }
    // Set before the group test, so an object whose group is not shown keeps the flag.
    // Screen-space objects skip that test.
    object.objFlag.set(ObjFlag::NotDrawn);
    if (object.objFlag.has(ObjFlag::ScreenSpace)) {
        object.Trans_screen();
    } else if (!displayGroupShown || displayGroupShown(object.displayGroup)) {
        object.Trans();
    }
}

}  // namespace

cObj* CreateObj(eObjId id, eObjId dataId) {
    if (!canCreateObj(id)) {
        return nullptr;
    }
    // The effect model gets no data here and the borrowing weapon uses the lender's file; `dataId`
    // is ignored for both.
    const eObjId source = id == kEffectModelId       ? kNoObjId
                          : id == kBorrowingWeaponId ? kLendingWeaponId
                                                     : dataSourceOf(id, dataId);
    cObj* object = setUp(createObjById(id), id, source);
    if (object && id == kEffectModelId) {
        // `attachData` returns early without data and leaves the buffer heap alone, so it is
        // chosen here.
        object->bufferHeap = &EffectHeap;
    }
    return registObj(object);
}

cObj* CreateEventObj(eObjId id, eObjId dataId) {
    cObj* object = canCreateObj(id) ? setUp(createEventObjById(id), id, dataSourceOf(id, dataId)) : nullptr;
    if (!object) {
        return nullptr;
    }
    bool even = true;
    for (MESH_WORK& mesh : object->meshes()) {
        // `exchange` answers the old value while flipping it, so meshes 0, 2, 4 and so on get the
        // flag.
        if (std::exchange(even, !even)) {
            mesh.flags.set(MeshFlag::NoDistanceFade);
        }
    }
    object->objFlag.set(ObjFlag::NeverClipped);
    return registObj(object);
}

cObj* registObj(cObj* object) {
    // Asked again although creation asked before: loading may have put the task to sleep while
    // others filled the lists.
    if (!object || !canCreateObj(object->objId)) {
        delObj(object);
        return nullptr;
    }
    objArray.add(object);
    secondList(object->objId).add(object);
    return object;
}

void ReleaseObj(cObj* object) {
    if (!object || object->isReleased()) {
        return;
    }
    Snd.SeObjRelease(object);
    object->Release();
    // The mark makes a second call return early, so the sound and `Release` steps run once for
    // each object.
    object->markReleased();
}

void delObj(cObj* object) {
    cHeap::destroy(object);
}

// The walks go by index, because an object's update or drawing may create others.
void MoveObj() {
    if (!Sys.objFlags.has(StopFlag::Scenery)) {
        // Reset before the objects move, so a factor written during their walk is still there when
        // `scrArray.move` runs.
        scrArray.speedFactor = 1;
    }
    if (!Sys.objFlags.has(StopFlag::AllObjects)) {
        // The size is read again each round, so an object appended during the walk is reached in
        // the same frame.
        for (u32 index = 0; index < objArray.size(); ++index) {
            cObj& object = *objArray[index];
            if (!object.objFlag.has(ObjFlag::Suspended | ObjFlag::Released)) {
                object.move();
                object.swingFlag.clear(SwingFlag::Reseat | SwingFlag::Shift);
            }
        }
    }
    if (!Sys.objFlags.has(StopFlag::Scenery)) {
        scrArray.move();
    }
    printf(100, 124, 0, 0, "obj     %d", static_cast<int>(objArray.size()));
}

void ObjTrans() {
    // The index stays put after a destruction, because closing the gap has moved the next object
    // into this place.
    for (u32 index = 0; index < objArray.size();) {
        cObj* object = objArray[index];
        if (!object->isReleased()) {
            draw(*object);
            ++index;
        } else if (advanceRelease(object)) {
            ++index;
        }
    }
}

void ReleaseAllObj() {
    for (u32 index = 0; index < objArray.size();) {
        cObj* object = objArray[index];
        // Released objects are ignored here but still advance below, so a fresh object is gone
        // after three calls.
        ReleaseObj(object);
        if (advanceRelease(object)) {
            ++index;
        }
    }
}

void ObjManagerReserve(u32 sceneryCount, u32 otherCount) {
    // Each object takes one place here and one in a second list, so this list needs the sum: 300
    // and 100 make 400.
    objArray.reserve(sceneryCount + otherCount);
    scrArray.reserve(sceneryCount);
    scrMoveArray.reserve(kMovingSceneryCapacity);
    objbaseArray.reserve(otherCount);
}

void ObjManagerRelease() {
    objArray.free();
    scrArray.free();
    scrMoveArray.free();
    objbaseArray.free();
    // This covers only objects from these two heaps; those made in RoomHeap are left to that heap.
    ObjHeap.clear();
    ScrHeap.clear();
}
