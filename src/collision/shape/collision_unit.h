// An element of the collision manager's pool: a shape, its layer, and the units that it touched in the last pass.
#pragma once

#include <span>
#include <variant>

#include "collision/shape/shape.h"
#include "collision/shape/unit_pool.h"

class cDamageUnit;

// Give layers attack and take layers receive.
enum class eCollisionLayer : s32 {
    None,
    PlayerGive,
    PlayerTake,
    EnemyGive,
    EnemyTake,
    ObjectGive,
    ObjectTake,
    AllGive,
    AllTake,
};

enum class CollisionUserKey : s32 { Free, DamageRecord };

class cCollisionUnit : public cUnit {
public:
    struct Partner {
        cCollisionUnit* unit = nullptr;
        f32 distanceSq = 0;  // between the two shapes' origins
    };

    template <typename Shape, typename... Args>
    void setShape(const Args&... args) {
        shape_ = &storage_.emplace<Shape>(args...);
    }
    cCollisionShape& shape() const { return *shape_; }

    void setLayer(eCollisionLayer layer);
    eCollisionLayer layer() const { return layer_; }
    bool isGive() const { return give_; }

    // False when all slots hold other keys.
    bool setUserData(CollisionUserKey key, cDamageUnit* value);
    cDamageUnit* getUserData(CollisionUserKey key) const;

    // Starts a pass: forgets the partners and brings the shape up to date.
    void update();
    // A full list gives up the first entry that is farther away.
    void addPartner(cCollisionUnit& other, f32 distanceSq);
    // Nearest first; none unless this unit is live. A partner may have been switched off or released since the pass.
    std::span<const Partner> sortedPartners();

    bool unlisted = false;  // never entered as another unit's partner

private:
    struct UserSlot {
        CollisionUserKey key = CollisionUserKey::Free;
        cDamageUnit* value = nullptr;
    };

    bool give_ = false;
    eCollisionLayer layer_ = eCollisionLayer::None;
    std::array<UserSlot, 4> userSlots_;
    cCollisionShape* shape_ = nullptr;
    std::array<Partner, 20> partners_;
    u32 partnerCount_ = 0;
    std::variant<std::monostate, cCollisionShapeSphere, cCollisionShapeCylinder, cCollisionShapeRectbox> storage_;
};
