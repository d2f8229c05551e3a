/*
 * Pushes a sphere sideways out of the level's polygons and then out of the moving solids.
 * ChkSphereScroll keeps the state in one SpherePush, whose centre moves with each push, so later
 * faces meet the pushed sphere and the order of faces affects the result. The polygons come from a
 * walk over the cells that the sphere's box covers, the solids from the list in `g_CollScr`.
 * `result` and `hitCount` are written after both passes, and without a push they keep what the
 * caller had in them.
 */
#include "collision/level/collision_scroll.h"
#include "collision/level/level_query.h"

namespace {

// A sphere that is being pushed out of the level, one face after the other.
struct SpherePush {
    cAabb box() const { return cAabb::around(centre, radius); }

    void testPolygon(const cLevelBlock& block, const AK_POLY& poly) {
        if (block.bounds(poly).overlaps(box())) {
            const std::array corners = block.corners(poly);
            pushOutOf(std::span(corners).first(poly.cornerCount()), block.hitInfos[poly.hitInfo]);
        }
    }

    void testSolid(cCollisionScrollSolid& solid, cGameObj* mover) {
        if (!solid.flags.has(ScrollSolidFlag::Active) || !solid.bounds.overlaps(box())) {
            return;
        }
        for (ScrollSolidFace& face : solid.faces()) {
            // The filter has to come first, since pushOutOf moves the centre and lists the hit
            // itself.
            if (face.counts(categories, ignore) && pushOutOf(face.corners, face.info)) {
                solid.addTouched(mover);
            }
        }
    }

    bool isInFrontOf(std::span<const cVec> face) const {
        // back() is corner 0's other neighbour in a triangle and in a square alike. On a flat face
        // the corners all give the same answer; on a bent square one corner is enough.
        const cVec normal = VecUnit(VecCross(face[1] - face[0], face.back() - face[0]));
        return std::ranges::any_of(face, [&](const cVec& corner) { return VecDot(normal, corner - centre) < 0; });
    }

    bool touches(std::span<const cVec> face, cVec& contact) const {
        return face.size() == 3 ? SphereTriangle(centre, radius, face[0], face[1], face[2], &contact)
                                : SphereSquare(centre, radius, face[0], face[1], face[2], face[3], &contact);
    }

    // Leaves the centre at its height, one radius from the contact.
    bool pushOutOf(std::span<const cVec> face, AK_HIT_INFO& info) {
        cVec contact;
        if (!isInFrontOf(face) || !touches(face, contact)) {
            return false;
        }
        // A contact straight above or below, give or take rounding, has no side to push to.
        constexpr f32 kLeastSlant = 1e-3f;
        const f32 distance = kelVu0MagnitudeXZ(contact, centre);
        // With `<=`, a contact exactly at the centre (0 <= 0) is turned away too, so the divisor
        // below is above zero.
        if (distance <= kLeastSlant * std::fabs(contact.y - centre.y)) {
            return false;
        }
        contact.y = centre.y;
        // With radius 0.5, centre x 0 and contact x 0.3, x becomes 0.3 - 0.3 * (0.5 / 0.3) = -0.2.
        centre = contact - (contact - centre) * base::divide(radius, distance);
        // Once the list is full, or when the caller gave none, faces still push but go unlisted.
        if (hitCount < hits.size()) {
            hits[hitCount++] = &info;
        }
        pushed = true;
        return true;
    }

    cVec centre;
    f32 radius = 0;
    Flags<SurfaceCategory> categories;
    Flags<SurfaceKind> ignore;
    std::span<AK_HIT_INFO*> hits;
    u32 hitCount = 0;
    bool pushed = false;
};

}  // namespace

bool ChkSphereScroll(cGameObj* mover, const cVec& centre, cVec* result, Flags<SurfaceCategory> categories,
                     Flags<SurfaceKind> ignore, AK_HIT_INFO** hits, u32 hitCapacity, f32 radius, u32* hitCount) {
    const cLevelBlock* const block = g_CollScr.block();
    SpherePush sphere{centre, radius, categories, ignore, {hits, hits ? hitCapacity : 0}};
    std::optional<CellRange> cells = block ? block->cellsOf(sphere.box()) : std::nullopt;
    // Without a block or cells the solids are not tried either.
    if (!cells) {
        return false;
    }

    block->walk(*cells, categories, [&](const AK_POLY& poly) {
        if (block->hitInfos[poly.hitInfo].kind.has(ignore)) {
            return;
        }
        // The walk follows the sphere; in new cells, polygons that it has met already may push it again.
        const std::optional<CellRange> cellsNow = block->cellsOf(sphere.box());
        if (!cellsNow) {
            return;
        }
        if (*cellsNow != *cells) {
            *cells = *cellsNow;
            block->clearVisits(*cells, categories);
        }
        sphere.testPolygon(*block, poly);
    });
    for (cCollisionScrollSolid* solid = g_CollScr.firstSolid(); solid; solid = solid->next) {
        sphere.testSolid(*solid, mover);
    }

    if (sphere.pushed && result) {
        *result = sphere.centre;
    }
    if (sphere.pushed && hitCount) {
        *hitCount = sphere.hitCount;
    }
    return sphere.pushed;
}
