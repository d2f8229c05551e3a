/*
 * Keeps pointers to objects packed and in order in an array from the default heap. The lists do
 * not own the objects: removing one or freeing a list destroys nothing.
 */
#include "core/objects/object_list.h"

#include "core/memory/heap.h"
#include "object/game_obj.h"

cObjPtrArrayWrapper objArray;
cObjBaseArray objbaseArray;
cObjPtrArrayWrapper scrMoveArray;

void cObjPtrArrayWrapper::reserve(u32 count) {
    if (count <= capacity()) {
        return;
    }
    // Old and new array exist side by side until the copy is done, so the heap needs room for
    // both.
    const std::span<cObj*> larger = MemDefalutHeapPtr->createArray<cObj*>(count);
    if (larger.empty()) {
        return;
    }
    std::copy(begin(), end(), larger.begin());
    cHeap::free(slots_.data());
    slots_ = larger;
}

void cObjPtrArrayWrapper::free() {
    cHeap::free(slots_.data());
    *this = {};
}

cObj** cObjPtrArrayWrapper::insert(cObj** position, cObj* object) {
    if (full()) {
        return nullptr;
    }
    // Copies from the back because the ranges overlap: inserting at 1 into a, b, c moves c to slot
    // 3 before b takes slot 2.
    std::copy_backward(position, end(), end() + 1);
    *position = object;
    ++size_;
    return position;
}

void cObjPtrArrayWrapper::remove(const cObj* object) {
    cObj** slot = std::find(begin(), end(), object);
    if (slot != end()) {
        std::copy(slot + 1, end(), slot);
        --size_;
    }
}

cGameObj* cObjBaseArray::SearchOM(u64 key) const {
    for (cObj* object : *this) {
        // Event scenes give such ids to simple objects too.
        auto* placed = IsPlacedObjId(object->objId) ? dynamic_cast<cGameObj*>(object) : nullptr;
        if (placed && placed->placementKey == key) {
            return placed;
        }
    }
    return nullptr;
}
