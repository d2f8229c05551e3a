#include "object/model.h"

#include "core/memory/heap.h"

cModel::~cModel() {
    life_.end();
    cHeap::free(packetBuffer);
}

void cModel::markReleased() {
    objFlag.set(ObjFlag::Released | ObjFlag::Hidden);
    life_.end();
}
