#include "object/obj.h"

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

cObj::~cObj() = default;

void cObj::setId(eObjId id) {
    objId = id;
    category = categoryOf(KindOf(id));
}
