/*
 * Keeps an object's category in step with its id, and gives back its data reference when it is
 * destroyed.
 */
#include "object/obj.h"

#include "core/disc/data_manager.h"

namespace {

Flags<ObjCategory> categoryOf(ObjKind kind) {
    switch (kind) {
        case ObjKind::Player: return ObjCategory::Player;
        case ObjKind::Enemy: return ObjCategory::Enemy;
        case ObjKind::RoomObject:
        case ObjKind::StageObject: return ObjCategory::RoomObject;
        case ObjKind::Effect: return ObjCategory::Effect;
        case ObjKind::Event: return ObjCategory::Event;
        default: return {};
    }
}

}  // namespace

cObj::~cObj() {
    // The flag must still tell in which cache the reference was taken, or the release goes to the
    // other one.
    cDataManager& cache = objFlag.has(ObjFlag::SharedDataCache) ? g_DataManager : g_EmdManager;
    if (dataId != kNoObjId && cache.isLoadEnd(dataId)) {
        cache.release(dataId);
    }
}

void cObj::setId(eObjId id) {
    objId = id;
    category = categoryOf(KindOf(id));
}
