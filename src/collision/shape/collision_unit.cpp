/*
 * Keeps what one unit knows: its layer, a few values stored under keys, and its partners of the
 * current pass. update() empties the partner list, the manager's pass fills it through addPartner,
 * and sortedPartners puts it in order when asked.
 */
#include "collision/shape/collision_unit.h"

#include "collision/shape/collision_manager.h"

void cCollisionUnit::setLayer(eCollisionLayer layer) {
    layer_ = layer;
    give_ = cCollisionManager::isGiveLayer(layer);
}

bool cCollisionUnit::setUserData(CollisionUserKey key, cDamageUnit* value) {
    // The key's own slot is sought before a free one, so that a key never takes two slots.
    auto slot = std::ranges::find(userSlots_, key, &UserSlot::key);
    if (slot == userSlots_.end()) {
        slot = std::ranges::find(userSlots_, CollisionUserKey::Free, &UserSlot::key);
    }
    if (slot == userSlots_.end()) {
        return false;
    }
    *slot = {key, value};
    return true;
}

cDamageUnit* cCollisionUnit::getUserData(CollisionUserKey key) const {
    const auto slot = std::ranges::find(userSlots_, key, &UserSlot::key);
    return slot == userSlots_.end() ? nullptr : slot->value;
}

void cCollisionUnit::update() {
    partnerCount_ = 0;
    if (isLive()) {
        shape_->update();
    }
}

void cCollisionUnit::addPartner(cCollisionUnit& other, f32 distanceSq) {
    if (other.unlisted) {
        return;
    }
    if (partnerCount_ < partners_.size()) {
        partners_[partnerCount_++] = {&other, distanceSq};
        return;
    }
    // The list is not sorted yet: if 30 stands before 90, a newcomer at 20 replaces the 30. With
    // nothing farther, the newcomer is dropped.
    const auto farther = std::ranges::find_if(partners_, [&](const Partner& p) { return p.distanceSq > distanceSq; });
    if (farther != partners_.end()) {
        *farther = {&other, distanceSq};
    }
}

std::span<const cCollisionUnit::Partner> cCollisionUnit::sortedPartners() {
    const auto listed = std::span(partners_).first(isLive() ? partnerCount_ : 0);
    // Stable, and unlike std::stable_sort it allocates nothing.
    for (auto next = listed.begin(); next != listed.end(); ++next) {
        // Distances 9, 4, 1 become 1, 9, 4 and then 1, 4, 9.
        const auto nearest = std::ranges::min_element(next, listed.end(), {}, &Partner::distanceSq);
        std::rotate(next, nearest, nearest + 1);
    }
    return listed;
}
