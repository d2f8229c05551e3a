// A pointer to an object that may die first. It reads as null once the object is released, destroyed or swept away with
// its heap, stays safe after the memory is reused, and needs no destructor. Use it like a plain pointer, and test it.
#pragma once

#include "core/memory/lifetime.h"

template <typename T>
class ObjRef {
public:
    constexpr ObjRef() = default;
    constexpr ObjRef(std::nullptr_t) {}
    ObjRef(T* object) : pointer_(object), life_(object ? object->lifetime() : Lifetime()) {}

    // Refers to something that lives and dies with `owner`, such as one of its parts.
    template <typename Owner>
    ObjRef(const Owner& owner, T* member) : pointer_(member), life_(owner.lifetime()) {}

    T* get() const { return life_.alive() ? pointer_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    // True when it was given this very object, whether or not that has gone since.
    bool wasGiven(const T* object) const { return pointer_ == object; }
    // True when it was given an object and that object has gone.
    bool expired() const { return pointer_ && !life_.alive(); }

private:
    T* pointer_ = nullptr;
    Lifetime life_;
};
