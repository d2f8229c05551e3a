// `g_CollisionManager` owns the room's collision units and finds, once a frame, which attacking ones touch which
// receiving ones. The damage exchange creates the units and reads the result.
#pragma once

#include "collision/shape/collision_unit.h"

class cCollisionManager : public cManager<cCollisionUnit> {
public:
    static constexpr u32 kPoolSize = 400;

    // At room set-up; the last room's pool is gone by then.
    void Initialize();
    // First thing in a frame, so shapes are tested where the previous frame left them.
    void Move();

    // A live unit that keeps the address of `matrix`, or null when the pool is full.
    cCollisionUnit* createSphere(eCollisionLayer layer, const cMatrix& matrix, const cVec& offset, f32 radius);
    cCollisionUnit* createCylinder(eCollisionLayer layer, const cMatrix& matrix, const cVec& offset,
                                   const cVec& rotation, f32 height, f32 radius);
    cCollisionUnit* createRectbox(eCollisionLayer layer, const cMatrix& matrix, const cVec& offset,
                                  const cVec& rotation, const cVec& size);

    // The newest live unit that `layer` meets and whose origin lies within `radius` of `point`.
    cCollisionUnit* checkNearCollision(eCollisionLayer layer, const cVec& point, f32 radius) const;

    static bool isGiveLayer(eCollisionLayer layer);

private:
    static constexpr u32 kLayerCount = base::toNumber(eCollisionLayer::AllTake) + 1;

    template <typename Shape, typename... Sizes>
    cCollisionUnit* createUnit(eCollisionLayer layer, const ShapePlacement& placement, const Sizes&... sizes);
    void setPair(eCollisionLayer a, eCollisionLayer b);
    bool meets(eCollisionLayer a, eCollisionLayer b) const;
    void checkCollision();

    std::array<u32, kLayerCount> pairMasks_ = {};  // bit b of mask a: layer a meets layer b
};

extern cCollisionManager g_CollisionManager;
