// The object manager: creates objects by id, gives them their data, updates and draws them, and destroys a released
// object two draw walks later, when no packet points into it any more.
#pragma once

#include "object/obj_id.h"

class cObj;

// Null when a list or heap is full, the id has no class, or its data cannot be loaded. `dataId` serves ids without a
// data file of their own. Loading sleeps the calling task. The caller runs `Initialize`.
cObj* CreateObj(eObjId id, eObjId dataId = kNoObjId);

// For event scenes, where most ids give a `cObjSimple` with that id's model.
cObj* CreateEventObj(eObjId id, eObjId dataId = kNoObjId);

// Lists an object that has its id. When a list is full it destroys the object and answers null.
cObj* registObj(cObj* object);

// Null and released objects are ignored.
void ReleaseObj(cObj* object);

// Destroys an object that is in no list, at once.
void delObj(cObj* object);

// Whether the objects of a display group are drawn where the hero stands; the game hands in the area triggers' answer
// at boot. Until then every group is drawn.
void SetDisplayGroupTest(bool (*shown)(u8 displayGroup));

void MoveObj();
void ObjTrans();

// Releases every object and takes each one step towards its destruction.
void ReleaseAllObj();

void ObjManagerReserve(u32 sceneryCount, u32 otherCount);
// Frees the lists and gives up ObjHeap and ScrHeap. Objects that are left go without their destructors.
void ObjManagerRelease();

// For modules to count in; zeroed every frame.
extern s32 g_iObjCnt;
