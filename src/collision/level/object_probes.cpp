#include "collision/level/level_query.h"
#include "object/game_obj.h"

namespace {

constexpr cVec kWallHeight{0, 0.8f, 0};
// The highest step that an object climbs.
constexpr f32 kStepHeight = 1;

constexpr LineQuery floorQuery(cVec* hitPos) {
    return {.hitPos = hitPos, .categories = SurfaceCategory::Floor, .ignore = SurfaceKind::Water};
}

// The height from which to look for the object's floor. After a long move that is one step above the floor that it
// followed on the way, so that it neither falls through stairs nor lands on something overhead.
f32 probeHeight(const cGameObj& object, f32 depth) {
    constexpr f32 kStride = 1.5f;
    constexpr f32 kMaxProbes = 1024;

    const cVec& from = object.prevPos;
    const f32 distance = kelVu0MagnitudeXZ(*object.pos, from);
    if (distance < kStride) {
        return object.pos->y + kStepHeight;
    }
    const cVec direction = VecUnit({object.pos->x - from.x, 0, object.pos->z - from.z});
    const f32 stride = std::max(kStride, distance / kMaxProbes);
    f32 height = from.y + kStepHeight;
    f32 along = stride;
    do {
        const cVec p = from + direction * along;
        cVec floor;
        if (ChkLineScroll({p.x, height, p.z}, {p.x, height - depth, p.z}, floorQuery(&floor))) {
            height = floor.y + kStepHeight;
        }
        along += stride;
    } while (along < distance);
    return height;
}

}  // namespace

bool ChkCollScrWall(cGameObj& object, f32 radius, cVec* result, Flags<SurfaceKind> ignore, AK_HIT_INFO** hits,
                    u32 hitCapacity, u32* hitCount) {
    if (object.emFlag.has(EmFlag::NoLevelCollision)) {
        return false;
    }
    // The segment keeps a fast object on its side of a thin wall; the sphere then settles it against all walls around.
    cVec centre = *object.pos + kWallHeight;
    const cVec margin = VecUnit(*object.pos - object.prevPos) * (radius / 2);
    const cVec start = object.prevPos + kWallHeight - margin;
    cVec wall;
    if (ChkLine(start, centre + margin, {.hitPos = &wall, .categories = SurfaceCategory::Wall, .ignore = ignore})) {
        centre = wall + VecUnit(start - wall) * (radius / 2);
    }
    return ChkSphereScroll(&object, centre, result, SurfaceCategory::Wall, ignore, hits, hitCapacity, radius, hitCount);
}

bool ChkCollScrGround(cGameObj& object, f32 depth, cVec* groundPos, cVec* groundNormal, AK_HIT_INFO** floor) {
    LineQuery query = floorQuery(groundPos);
    query.hitNormal = groundNormal;
    query.hits = {floor, floor ? 1u : 0u};
    const cVec& p = *object.pos;
    return ChkLine({p.x, probeHeight(object, depth), p.z}, {p.x, p.y - depth, p.z}, query);
}
