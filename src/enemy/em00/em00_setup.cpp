// Making a main enemy of his placement: model, size, hit points, choosers, first action, bodies and what he carries.
#include "enemy/em00/em00.h"

#include "core/memory/heap.h"

// TODO: the set-up of the kind's numbers follows.
bool cEm00::initEm(const SET_EM_DATA& order, cEmBase* parent) {
    setData = order;
    kind = order.variant;
    return cEmBase::initEm(order, parent);
}

void cEm00::freePenInfo() {
    penInfo = nullptr;
}
