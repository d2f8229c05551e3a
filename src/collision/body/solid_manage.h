// Keeps bodies from walking through each other. An object owns one unit of spheres in `g_CollSolidManage` and checks it
// each frame after it has moved; a check moves only that object, and only horizontally.
#pragma once

#include "base/flags.h"
#include "collision/geometry.h"
#include "object/math/matrix.h"
#include "object/obj_ref.h"

class cGameObj;

enum class BodySolidFlag : u32 {
    Active = 1,
    Contact = 2,  // until the solid's next update
};

struct cCollisionSolidSphere {
    void update();

    cCollisionSolidSphere* next = nullptr;
    Flags<BodySolidFlag> flags = BodySolidFlag::Active;
    const cMatrix* matrix = nullptr;
    cVec offset;
    cVec centre;
    f32 radius = 0;
};

struct cCollisionSolidManageUnit {
    // The body with the larger number gives way entirely.
    enum class ePRIORITY : s32 { Fixed = 0, Heavy = 1, Fighter = 5, Light = 6 };

    void update();

    cGameObj* owner = nullptr;
    cCollisionSolidSphere* solids = nullptr;
    ePRIORITY priority = ePRIORITY::Fixed;
    f32 pushShare = 0;  // of the overlap, each frame, for a body of the same priority
    cCollisionSolidManageUnit* next = nullptr;
    cAabb bounds;  // as of the owner's last check
};

// Every operation ignores an owner that has no unit.
class cCollisionSolidManage {
public:
    using ePRIORITY = cCollisionSolidManageUnit::ePRIORITY;

    void CreateUnit(cGameObj* owner, ePRIORITY priority, f32 pushShare);
    // The sphere follows `matrix` for as long as the unit exists.
    void CreateSphere(cGameObj* owner, const cMatrix& matrix, const cVec& offset, f32 radius);
    void CreateSphere(cGameObj*, cMatrix&&, const cVec&, f32) = delete;
    void ReleaseUnit(cGameObj* owner);
    void SetActive(cGameObj* owner, bool active);
    void SetPriority(cGameObj* owner, ePRIORITY priority);

    // Pushes `owner` out of the other bodies and tells whether it touched any. Fixed bodies must be checked too, or
    // they are never placed.
    bool ChkHit(cGameObj* owner);
    // Whom the last check touched, once for each pair of spheres.
    std::span<const ObjRef<cGameObj>> lastHits() const { return std::span(lastHits_).first(lastHitCount_); }

    // At room set-up: forgets the units, whose memory went with the room heap.
    void Reset() { *this = {}; }
    // Nothing to do: each body is moved by its own check.
    void Move() {}

    u32 unitCount() const { return unitCount_; }
    u32 solidCount() const { return solidCount_; }

private:
    using Unit = cCollisionSolidManageUnit;

    // The pointer that leads to the owner's unit, or the null one that ends the list.
    Unit*& linkTo(const cGameObj* owner);
    void pushOutOf(Unit& mover, cCollisionSolidSphere& sphere, Unit& other);

    Unit* units_ = nullptr;
    u32 unitCount_ = 0;
    u32 solidCount_ = 0;
    std::array<ObjRef<cGameObj>, 32> lastHits_;
    u32 lastHitCount_ = 0;
};

extern cCollisionSolidManage g_CollSolidManage;
