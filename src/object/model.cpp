/*
 * Both ways of retiring a model end its lifetime; only destruction frees its storage.
 */
#include "object/model.h"

cModel::~cModel() {
    life_.end();
    packetBuffer.free();
    removeMesh();
    releaseParts();
}

void cModel::markReleased() {
    objFlag.set(ObjFlag::Released | ObjFlag::Hidden);
    life_.end();
}
