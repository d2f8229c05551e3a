// The lists of live objects, in creation order. Room set-up fixes their capacities; the object manager fills them.
#pragma once

#include <span>

#include "base/types.h"

class cGameObj;
class cObj;

class cObjPtrArrayWrapper {
public:
    // Takes its storage from the default heap. It never shrinks, and stays as it is when the heap is full.
    void reserve(u32 count);
    void free();

    // Both answer the object's slot, or null when the list is full.
    cObj** add(cObj* object) { return insert(end(), object); }
    cObj** insert(cObj** position, cObj* object);
    // Closes the gap. Does nothing for an object that is not listed.
    void remove(const cObj* object);

    u32 size() const { return size_; }
    u32 capacity() const { return static_cast<u32>(slots_.size()); }
    bool full() const { return size_ == capacity(); }
    cObj* operator[](u32 index) const { return slots_[index]; }
    cObj** begin() const { return slots_.data(); }
    cObj** end() const { return slots_.data() + size_; }

private:
    std::span<cObj*> slots_;
    u32 size_ = 0;
};

class cObjBaseArray : public cObjPtrArrayWrapper {
public:
    // The first room or stage object with that placement key.
    cGameObj* SearchOM(u64 key) const;
};

// Every object is in `objArray`, and in either `objbaseArray` or, for scenery, `scrArray` (render/scroll_array.h).
extern cObjPtrArrayWrapper objArray;
extern cObjBaseArray objbaseArray;
extern cObjPtrArrayWrapper scrMoveArray;  // the scenery that moves every frame
