/*
 * Ties a damage record to the units that stand for it in the collision manager. Adding a shape
 * takes a free link from `g_DmgManage`, creates a unit on the layer chosen by the record's kind
 * and role, and hangs the link into the record's list. The unit carries a pointer back to its
 * record, and the setters reach the units by walking that list or searching it by id. The links
 * stay with the record until `releaseLinks` hands back both units and links.
 */
#include "collision/damage/damage_unit.h"

#include "collision/damage/damage_manage.h"
#include "collision/shape/collision_manager.h"

eCollisionLayer cDamageUnit::layer() const {
    using enum eCollisionLayer;
    constexpr struct {
        eCollisionLayer give;
        eCollisionLayer take;
    } kLayersBySide[] = {
        {PlayerGive, PlayerTake}, {EnemyGive, EnemyTake}, {ObjectGive, ObjectTake}, {AllGive, AllTake}};

    // Has to come before the table is read: `None` has the value 4, and the table ends at row 3.
    if (role_ == DamageRole::None || kind_ >= DMG_KIND::None) {
        return None;
    }
    const auto& layers = kLayersBySide[base::toNumber(kind_)];
    return role_ == DamageRole::Give ? layers.give : layers.take;
}

template <typename Create>
DamageCollId cDamageUnit::addColl(Create createUnit) {
    // The search leaves the link free until `unit` is written, so when `createUnit` fails there is
    // nothing to undo. A record without a layer stops here and creates no unit.
    DMG_COLL_LINK* const link = layer() == eCollisionLayer::None ? nullptr : g_DmgManage.findFreeLink(role_);
    cCollisionUnit* const unit = link ? createUnit() : nullptr;
    if (!unit) {
        return kNoDamageColl;
    }
    unit->setUserData(CollisionUserKey::DamageRecord, this);
    link->unit = unit;
    link->position = unit->shape().position();

    // Walks to the null pointer that ends the list, so the first link and a later one are stored
    // the same way.
    DMG_COLL_LINK** tail = &links_;
    while (*tail) {
        tail = &(*tail)->next;
    }
    *tail = link;
    return link->id;
}

DamageCollId cDamageUnit::AddDamageCollSphere(const cMatrix& matrix, const cVec& offset, f32 radius) {
    return addColl([&] { return g_CollisionManager.createSphere(layer(), matrix, offset, radius); });
}

DamageCollId cDamageUnit::AddDamageCollCylinder(const cMatrix& matrix, const cVec& offset, const cVec& rotation,
                                                f32 height, f32 radius) {
    return addColl(
        [&] { return g_CollisionManager.createCylinder(layer(), matrix, offset, rotation, height, radius); });
}

DamageCollId cDamageUnit::AddDamageCollRectbox(const cMatrix& matrix, const cVec& offset, const cVec& rotation,
                                               const cVec& size) {
    return addColl([&] { return g_CollisionManager.createRectbox(layer(), matrix, offset, rotation, size); });
}

void cDamageUnit::releaseLinks() {
    while (DMG_COLL_LINK* const link = links_) {
        // The head moves on first, because wiping the link clears its `next`. Wiping also clears
        // `unit`, which marks the link as free again.
        links_ = link->next;
        g_CollisionManager.releaseUnit(link->unit);
        *link = {};
    }
}

DMG_COLL_LINK* cDamageUnit::findLink(DamageCollId id) const {
    DMG_COLL_LINK* link = links_;
    while (link && link->id != id) {
        link = link->next;
    }
    return link;
}

cCollisionUnit* cDamageUnit::GetDamageColl(DamageCollId id) const {
    const DMG_COLL_LINK* const link = findLink(id);
    return link ? link->unit : nullptr;
}

void cDamageUnit::SetDamageCollActive(bool active) {
    forEachLink([&](DMG_COLL_LINK& link) { link.unit->setActive(active); });
}

void cDamageUnit::SetDamageCollActive(DamageCollId id, bool active) {
    if (cCollisionUnit* const unit = GetDamageColl(id)) {
        unit->setActive(active);
    }
}

void cDamageUnit::SetDamageCollFlashActive(bool active, s16 frames) {
    forEachLink([&](DMG_COLL_LINK& link) { SetDamageCollFlashActive(link.id, active, frames); });
}

void cDamageUnit::SetDamageCollFlashActive(DamageCollId id, bool active, s16 frames) {
    if (DMG_COLL_LINK* const link = findLink(id)) {
        link->unit->setActive(active);
        // Replaces a countdown that is still running. With 0 there is none, and the collision
        // keeps the state just set.
        link->flashFrames = frames;
    }
}

void cDamageUnit::countDownFlashes() {
    forEachLink([](DMG_COLL_LINK& link) {
        // With 2 frames, the first call leaves 1 and the second reaches 0 and switches off.
        // Testing for 0 first keeps links without a countdown from going below it.
        if (link.flashFrames != 0 && --link.flashFrames == 0) {
            link.unit->setActive(false);
        }
    });
}

void cDamageUnit::SetDamageCollRadius(DamageCollId id, f32 radius) {
    if (cCollisionUnit* const unit = GetDamageColl(id)) {
        unit->shape().setRadius(radius);
    }
}

void cDamageUnit::SetDamageCollOffset(const cVec& offset) {
    forEachLink([&](DMG_COLL_LINK& link) { link.unit->shape().setOffsetPos(offset); });
}

void cDamageUnit::SetDamageCollShapeParam(const cVec& size) {
    forEachLink([&](DMG_COLL_LINK& link) { link.unit->shape().setSize(size); });
}

void cDamageUnit::SetDamageKind(DMG_KIND kind) {
    // Stored before the walk, since `layer()` reads it to find the units' new layer.
    kind_ = kind;
    forEachLink([&](DMG_COLL_LINK& link) { link.unit->setLayer(layer()); });
}

void cDamageGive::SetDmgGiveHitVecDir(const cVec& rotation) {
    VecRotVec(hitVec, V0011, rotation);
}
