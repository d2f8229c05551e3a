/*
 * Starts widgets from registered layout sets and reads layout files into the room heap, with
 * `data_` as the mark that a file is loaded.
 */
#include "ui/cockpit/widget.h"

#include "core/disc/dvd.h"
#include "core/memory/heap.h"
#include "core/sys.h"
#include "object/game_obj.h"
#include "ui/layout/id_manager.h"

void cCockBase::initSystemLayout(eIdNo set) {
    // Named by class, so that an `init` override can call this without calling itself.
    cCockBase::init();
    initialize(eIdData::System, set);
}

void cCockBase::Replay(cIDBase& layout, cIDWork& target) {
    target.show();
    layout.restartWorkAnim(&target);
}

bool cCockBase::InPlay() {
    return !Sys.gameFlags.has(GameFlag::GameOver) && !Sys.debug.has(DebugFlag::Halt);
}

eObjId IdentityOf(const cGameObj& object) {
    return KindOf(object.objId) == ObjKind::Enemy && object.kind != 0 ? static_cast<eObjId>(object.kind) : object.objId;
}

bool RoomLayoutPackage::load(cIDBase& layout) {
    if (data_) {
        return false;
    }
    cIDManager::FileName path;
    cIDManager::getLocalFileName(path, file_.name);
    Dvd.CheckWait(Dvd.ReadAlloc(path.data(), &data_, RoomHeap));
    IDSys->setIDData(file_.slot, data_);
    layout.initialize(file_.slot, 0);
    return true;
}

void RoomLayoutPackage::forget(cIDBase& layout) {
    // The layout goes first: its elements keep pointers to records inside the file, so the slot
    // must not be emptied under them.
    layout.release();
    layout.init();
    IDSys->setIDData(file_.slot, {});
    data_ = {};
}
