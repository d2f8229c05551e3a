/*
 * Pairs the giving units with the taking ones that they touch. Once a frame Move empties the
 * partner lists and updates the shapes, then tests each live give against each live take: bounding
 * spheres first, then the layer masks, then the shapes themselves. A touching pair is offered to
 * both units, so that either can be asked for its partners. Initialize has to run before this,
 * since it makes the pool and fills the masks that meets() reads.
 */
#include "collision/shape/collision_manager.h"

#include "collision/shape/pair_tests.h"

cCollisionManager g_CollisionManager;

namespace {

using enum eCollisionLayer;

// No side hits itself, except the one that belongs to nobody.
constexpr struct {
    eCollisionLayer give;
    eCollisionLayer take;
} kLayerPairs[] = {
    {PlayerGive, EnemyTake},  {PlayerGive, ObjectTake}, {PlayerGive, AllTake},  //
    {EnemyGive, PlayerTake},  {EnemyGive, ObjectTake},  {EnemyGive, AllTake},   //
    {ObjectGive, PlayerTake}, {ObjectGive, EnemyTake},  {ObjectGive, AllTake},  //
    {AllGive, PlayerTake},    {AllGive, EnemyTake},     {AllGive, ObjectTake}, {AllGive, AllTake},
};

// What the pair pass needs of a unit until two bounding spheres overlap, packed to stay in the cache.
struct Candidate {
    cVec centre;
    f32 radius = 0;
    eCollisionLayer layer = None;
    cCollisionUnit* unit = nullptr;
};

Candidate candidateOf(cCollisionUnit* unit) {
    return {unit->shape().getCentre(), unit->shape().boundRadius(), unit->layer(), unit};
}

void pairIfTouching(cCollisionUnit& give, cCollisionUnit& take) {
    if (cCollisionUtils::checkShapes(give.shape(), take.shape())) {
        // Measured between the origins, not the surfaces or the bounding centres. One side may
        // still stay without an entry, because addPartner refuses an unlisted unit.
        const f32 distanceSq = kelVu0LengthSq(give.shape().position() - take.shape().position());
        give.addPartner(take, distanceSq);
        take.addPartner(give, distanceSq);
    }
}

}  // namespace

void cCollisionManager::Initialize() {
    reset();
    create(kPoolSize);
    for (const auto& pair : kLayerPairs) {
        setPair(pair.give, pair.take);
    }
}

void cCollisionManager::setPair(eCollisionLayer a, eCollisionLayer b) {
    // Written both ways, so meets() gives the same answer in either order. PlayerGive is 1 and
    // EnemyTake is 4: mask 1 gains bit 4 (value 16) and mask 4 gains bit 1 (value 2). Setting a
    // pair again changes nothing, so Initialize can run for every room.
    pairMasks_[base::toNumber(a)] |= 1u << base::toNumber(b);
    pairMasks_[base::toNumber(b)] |= 1u << base::toNumber(a);
}

bool cCollisionManager::meets(eCollisionLayer a, eCollisionLayer b) const {
    // As u32 a negative layer becomes a huge number, so the one range test covers both ends before
    // the array access and the shift.
    const auto row = static_cast<u32>(a);
    const auto column = static_cast<u32>(b);
    return row < kLayerCount && column < kLayerCount && (pairMasks_[row] >> column & 1) != 0;
}

bool cCollisionManager::isGiveLayer(eCollisionLayer layer) {
    // None counts as giving, which keeps such a unit out of the list of takes; as it is in no
    // pair, it then meets nothing.
    return layer == None || layer == PlayerGive || layer == EnemyGive || layer == ObjectGive || layer == AllGive;
}

template <typename Shape, typename... Sizes>
cCollisionUnit* cCollisionManager::createUnit(eCollisionLayer layer, const ShapePlacement& placement,
                                              const Sizes&... sizes) {
    cCollisionUnit* const unit = alloc();
    if (unit) {
        unit->setLayer(layer);
        // The sizes go on in the order of the shape's constructor: for a cylinder, height before
        // radius.
        unit->setShape<Shape>(placement, sizes...);
    }
    return unit;
}

cCollisionUnit* cCollisionManager::createSphere(eCollisionLayer layer, const cMatrix& matrix, const cVec& offset,
                                                f32 radius) {
    return createUnit<cCollisionShapeSphere>(layer, {&matrix, offset, ZeroVec}, radius);
}

cCollisionUnit* cCollisionManager::createCylinder(eCollisionLayer layer, const cMatrix& matrix, const cVec& offset,
                                                  const cVec& rotation, f32 height, f32 radius) {
    return createUnit<cCollisionShapeCylinder>(layer, {&matrix, offset, rotation}, height, radius);
}

cCollisionUnit* cCollisionManager::createRectbox(eCollisionLayer layer, const cMatrix& matrix, const cVec& offset,
                                                 const cVec& rotation, const cVec& size) {
    return createUnit<cCollisionShapeRectbox>(layer, {&matrix, offset, rotation}, size);
}

void cCollisionManager::Move() {
    update();
    // This loop must finish before the pairing. addPartner writes to both units, so a later
    // update() would empty a list that is already in use, and a shape not yet updated would be
    // tested in its old place.
    for (cCollisionUnit* unit = first(); unit; unit = after(unit)) {
        unit->update();
    }
    checkCollision();
}

void cCollisionManager::checkCollision() {
    std::array<Candidate, kPoolSize> takes;
    u32 takeCount = 0;
    for (cCollisionUnit* unit = first(); unit && takeCount < takes.size(); unit = after(unit)) {
        if (unit->isLive() && !unit->isGive()) {
            takes[takeCount++] = candidateOf(unit);
        }
    }

    for (cCollisionUnit* unit = first(); unit; unit = after(unit)) {
        if (!unit->isLive() || !unit->isGive()) {
            continue;
        }
        const Candidate give = candidateOf(unit);
        for (const Candidate& take : std::span(takes).first(takeCount)) {
            // checkShapes relies on this overlap: for two spheres it answers yes without looking
            // again.
            if (cCollisionUtils::checkBoundingSphere(give.centre, give.radius, take.centre, take.radius) &&
                meets(give.layer, take.layer)) {
                pairIfTouching(*give.unit, *take.unit);
            }
        }
    }
}

cCollisionUnit* cCollisionManager::checkNearCollision(eCollisionLayer layer, const cVec& point, f32 radius) const {
    for (cCollisionUnit* unit = first(); unit; unit = after(unit)) {
        // The distance runs to the shape's origin, so a large shape may cover the point and still
        // be passed over.
        if (unit->isLive() && meets(layer, unit->layer()) &&
            kelVu0LengthSq(unit->shape().position() - point) < radius * radius) {
            return unit;
        }
    }
    return nullptr;
}
