/*
 * Pushes bodies apart along the ground, one mover at a time. Units form a linked list keyed by
 * owner, each with its own list of spheres, and the public operations find a unit through
 * `linkTo`. `ChkHit` refreshes the mover's spheres and bounds, compares them with the bounds that
 * other units kept from their own last check, and passes overlapping units to `pushOutOf`, which
 * moves the owner and notes whom it touched. A unit must exist before its spheres are added.
 */
#include "collision/body/solid_manage.h"

#include "core/memory/heap.h"
#include "object/game_obj.h"

cCollisionSolidManage g_CollSolidManage;

namespace {

// How much of an overlap `mover` gives way to `other`.
f32 shareOf(const cCollisionSolidManageUnit& mover, const cCollisionSolidManageUnit& other) {
    // The smaller number stands firm: a Fighter (5) gives 0 to a Light body (6), which gives 1 in
    // return. Between equals the other body's `pushShare` decides, not the mover's own.
    if (mover.priority == cCollisionSolidManageUnit::ePRIORITY::Fixed || mover.priority < other.priority) {
        return 0;
    }
    return mover.priority == other.priority ? other.pushShare : 1;
}

}  // namespace

void cCollisionSolidSphere::update() {
    centre = cVec{offset.x, offset.y, offset.z} * *matrix;
    flags.clear(BodySolidFlag::Contact);
}

void cCollisionSolidManageUnit::update() {
    constexpr f32 kFar = 10000;
    // The box starts inside out, so the first sphere merged sets both corners. Inactive spheres
    // are merged too.
    bounds = {V1111 * kFar, V1111 * -kFar};
    for (cCollisionSolidSphere* solid = solids; solid; solid = solid->next) {
        solid->update();
        bounds.merge(cAabb::around(solid->centre, solid->radius));
    }
}

// Returns the link itself, so a caller can append at the null end or unlink a unit without
// treating the head apart.
cCollisionSolidManageUnit*& cCollisionSolidManage::linkTo(const cGameObj* owner) {
    Unit** link = &units_;
    while (*link && (*link)->owner != owner) {
        link = &(*link)->next;
    }
    return *link;
}

void cCollisionSolidManage::CreateUnit(cGameObj* owner, ePRIORITY priority, f32 pushShare) {
    Unit*& link = linkTo(owner);
    if (!owner || link) {
        return;
    }
    link = MemDefalutHeapPtr->create<Unit>(Unit{.owner = owner, .priority = priority, .pushShare = pushShare});
    unitCount_ += link != nullptr;
}

void cCollisionSolidManage::CreateSphere(cGameObj* owner, const cMatrix& matrix, const cVec& offset, f32 radius) {
    Unit* const unit = linkTo(owner);
    if (!unit) {
        return;
    }
    // Walking to the tail keeps the spheres in the order of their creation.
    cCollisionSolidSphere** tail = &unit->solids;
    while (*tail) {
        tail = &(*tail)->next;
    }
    *tail = MemDefalutHeapPtr->create<cCollisionSolidSphere>(
        cCollisionSolidSphere{.matrix = &matrix, .offset = offset, .radius = radius});
    solidCount_ += *tail != nullptr;
}

void cCollisionSolidManage::ReleaseUnit(cGameObj* owner) {
    Unit*& link = linkTo(owner);
    if (!link) {
        return;
    }
    while (link->solids) {
        cHeap::destroy(std::exchange(link->solids, link->solids->next));
        --solidCount_;
    }
    // The link is moved on to the next unit before the memory is freed, so the list never leads to
    // a destroyed unit.
    cHeap::destroy(std::exchange(link, link->next));
    --unitCount_;
}

void cCollisionSolidManage::SetActive(cGameObj* owner, bool active) {
    if (Unit* const unit = linkTo(owner)) {
        for (cCollisionSolidSphere* solid = unit->solids; solid; solid = solid->next) {
            solid->flags.set(BodySolidFlag::Active, active);
        }
    }
}

void cCollisionSolidManage::SetPriority(cGameObj* owner, ePRIORITY priority) {
    if (Unit* const unit = linkTo(owner)) {
        unit->priority = priority;
    }
}

bool cCollisionSolidManage::ChkHit(cGameObj* owner) {
    if (!owner || owner->emFlag.has(EmFlag::NoLevelCollision | EmFlag::Suspended)) {
        return false;
    }
    // The early return above leaves the previous hits readable; from here they are dropped, even
    // when the owner has no unit.
    lastHits_ = {};
    lastHitCount_ = 0;
    Unit* const mover = linkTo(owner);
    if (!mover) {
        return false;
    }
    mover->update();
    for (cCollisionSolidSphere* sphere = mover->solids; sphere; sphere = sphere->next) {
        if (!sphere->flags.has(BodySolidFlag::Active)) {
            continue;
        }
        for (Unit* other = units_; other; other = other->next) {
            if (other != mover && !other->owner->emFlag.has(EmFlag::Suspended) &&
                other->bounds.overlaps(mover->bounds)) {
                pushOutOf(*mover, *sphere, *other);
            }
        }
    }
    return lastHitCount_ != 0;
}

// The overlap is measured on the ground, but the direction in space: a body on a higher level is pushed less.
void cCollisionSolidManage::pushOutOf(Unit& mover, cCollisionSolidSphere& sphere, Unit& other) {
    for (cCollisionSolidSphere* obstacle = other.solids; obstacle; obstacle = obstacle->next) {
        const f32 overlap = sphere.radius + obstacle->radius - kelVu0MagnitudeXZ(sphere.centre, obstacle->centre);
        // Bodies that just touch (overlap 0) count as a contact, though nothing moves.
        if (!obstacle->flags.has(BodySolidFlag::Active) || overlap < 0) {
            continue;
        }
        // With centres 0.6 apart on the ground and 0.8 in height, an overlap of 0.3 at share 1
        // moves the owner 0.18.
        const cVec push = VecUnit(sphere.centre - obstacle->centre) * overlap * shareOf(mover, other);
        *mover.owner->pos += {push.x, 0, push.z};
        sphere.flags.set(BodySolidFlag::Contact);
        obstacle->flags.set(BodySolidFlag::Contact);
        // Beyond 32 pairs the push still happens, but the body is not listed.
        if (lastHitCount_ < lastHits_.size()) {
            lastHits_[lastHitCount_++] = other.owner;
        }
    }
}
