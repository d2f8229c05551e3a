/*
 * Checks the closest-point, segment and overlap helpers against cases worked out by hand, then the
 * shape classes pair by pair. The pair test builds the same shapes twice and shifts the second set
 * along x to just inside and just outside the expected reach. Each pair goes through the bounding
 * spheres before the exact test, so a bounding sphere that is too small fails it as well.
 */
#include "collision/geometry.h"

#include "collision/shape/pair_tests.h"
#include "support/level.h"

namespace {

constexpr std::array<cVec, 3> kTriangle = {{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}};
constexpr std::array<cVec, 4> kQuad = {{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}};

TEST(Geometry, ClosestPointOnTriangleInEveryRegion) {
    // Three points nearest a corner, three nearest an edge and one above the inside; (4, 4, 0)
    // falls on the slanted edge x + y = 4 at (2, 2, 0).
    const std::pair<cVec, cVec> cases[] = {
        {{-1, -1, 2}, {0, 0, 0}}, {{6, -1, 0}, {4, 0, 0}}, {{-1, 7, 0}, {0, 4, 0}}, {{1, -3, 1}, {1, 0, 0}},
        {{4, 4, 0}, {2, 2, 0}},   {{-2, 3, 0}, {0, 3, 0}}, {{1, 2, 5}, {1, 2, 0}},
    };
    for (const auto& [point, closest] : cases) {
        EXPECT_THAT(ClosestPointOnTriangle(point, kTriangle[0], kTriangle[1], kTriangle[2]), IsAt(closest));
    }
    // Two equal corners make a triangle without area, for which the result still has to be finite.
    EXPECT_THAT(ClosestPointOnTriangle({1, 1, 0}, {}, {}, {2, 0, 0}), testing::Truly(VecIsFinite));
}

TEST(Geometry, EdgesAreInsideButTheirExtensionsAreNot) {
    // A point 1e-7 outside an edge still counts as on it, but the tolerance must not run on along
    // the edge's line: (9, -1e-7, 0) lies beyond the end of the bottom edge, and (6, -2, 0) on the
    // extended slanted one.
    const struct {
        cVec point;
        bool inTriangle, inQuad;
    } cases[] = {
        {{1, 1, 0}, true, true},    {{2, 2, 0}, true, true},        {{0, 0, 0}, true, true},
        {{3, 3, 0}, false, true},   {{2, -1e-7f, 0}, true, true},   {{6, -2, 0}, false, false},
        {{-2, 6, 0}, false, false}, {{9, -1e-7f, 0}, false, false}, {{2, -0.01f, 0}, false, false},
    };
    for (const auto& [point, inTriangle, inQuad] : cases) {
        EXPECT_EQ(PointInTriangle(kTriangle, point), inTriangle) << testing::PrintToString(point);
        EXPECT_EQ(PointInQuad(kQuad, point), inQuad) << testing::PrintToString(point);
    }
}

TEST(Geometry, SegmentMeetsTheFrontOfATriangleWithBothEnds) {
    EXPECT_TRUE(SegmentTriangle({1, 1, 0}, {1, 1, -1}, kTriangle, nullptr));
    EXPECT_TRUE(SegmentTriangle({1, 1, 1}, {1, 1, 0}, kTriangle, nullptr));
    EXPECT_FALSE(SegmentTriangle({1, 1, -1}, {1, 1, 1}, kTriangle, nullptr));
    EXPECT_FALSE(SegmentTriangle({-1, 1, 0}, {1, 1, 0}, kTriangle, nullptr));
}

TEST(Geometry, SegmentEntersASphere) {
    cVec entry;
    ASSERT_TRUE(SegmentSphere({-5, 0, 0}, {0, 0, 0}, {}, 2, &entry));
    EXPECT_THAT(entry, IsAt({-2, 0, 0}));
    ASSERT_TRUE(SegmentSphere({0.5f, 0, 0}, {0.6f, 0, 0}, {}, 2, &entry)) << "short, and wholly inside";
    EXPECT_THAT(entry, IsAt({0.5f, 0, 0}));
    EXPECT_FALSE(SegmentSphere({-5, 0, 0}, {-3, 0, 0}, {}, 2, nullptr));
    EXPECT_FALSE(SegmentSphere({3, 0, 0}, {9, 0, 0}, {}, 2, nullptr));
}

TEST(Geometry, ClosestPointsOfSegmentsAndBoxes) {
    // The first segment runs from the origin to (4, 0, 0). Parallel segments have many nearest
    // pairs, and the one at the first segment's start is expected. In the last row the second
    // segment is 0.05 long and counts as a point, so its start is returned although its end is
    // nearer.
    const struct {
        cVec start, end, onFirst, onSecond;
    } cases[] = {
        {{1, 1, -1}, {1, 1, 1}, {1, 0, 0}, {1, 1, 0}},     // crossing
        {{-2, 1, 0}, {3, 1, 0}, {0, 0, 0}, {0, 1, 0}},     // parallel
        {{3, 2, 0}, {9, 8, 0}, {3, 0, 0}, {3, 2, 0}},      // leading away
        {{2, 1, 0}, {2, 0.95f, 0}, {2, 0, 0}, {2, 1, 0}},  // a point
    };
    for (const auto& row : cases) {
        cVec onFirst, onSecond;
        ClosestPointsOfSegments({}, {4, 0, 0}, row.start, row.end, &onFirst, &onSecond);
        EXPECT_THAT(onFirst, IsAt(row.onFirst));
        EXPECT_THAT(onSecond, IsAt(row.onSecond));
    }
    EXPECT_THAT(ClosestPointOnBox({9, 0.5f, -9}, {.centre = {1, 0, 0}, .halfSize = {1, 2, 3}}), IsAt({2, 0.5f, -3}));
}

TEST(Geometry, OrientedBoxesAreSeparatedByAPairOfEdges) {
    // Two bars turned onto their edges, one across the other: only the cross product of those edges lies between them.
    const cOrientedBox lower{.axes = {{{1, 0, 0}, {0, 1, 1}, {0, -1, 1}}}, .halfSize = {5, 1, 1}};
    cOrientedBox upper{.centre = {0, 2.9f, 0}, .axes = {{{1, 1, 0}, {-1, 1, 0}, {0, 0, 1}}}, .halfSize = {1, 1, 5}};
    // The slanted axes are not unit vectors. Scaled to length 1, they let each bar reach the
    // square root of 2 along y, so the boxes part at about 2.83, between the two heights tried
    // here.
    EXPECT_FALSE(OrientedBoxOverlap(lower, upper));
    upper.centre.y = 2.8f;
    EXPECT_TRUE(OrientedBoxOverlap(lower, upper));
}

// One shape of each type that can have a width, all standing on y = 0 and reaching 0.5 to each side at y = 1.
struct ShapeSet {
    explicit ShapeSet(f32 x, f32 lift = 0) : base{.offsetPos = {x, lift, 0}}, middle{.offsetPos = {x, 1 + lift, 0}} {
        rectbox.update();
    }

    static BoxCorners corners() {
        BoxCorners all;
        for (u32 i = 0; i < all.size(); ++i) {
            // Bit 0 of the index picks x, bit 1 z and bit 2 y, so corner 5 is (0.5, 2, -0.5).
            all[i] = {i & 1 ? 0.5f : -0.5f, i & 4 ? 2.0f : 0.0f, i & 2 ? 0.5f : -0.5f};
        }
        return all;
    }

    // The shapes below are built from these two, so they must stay declared first.
    ShapePlacement base, middle;
    cCollisionShapeSphere sphere{middle, 0.5f};
    cCollisionShapeCapsule capsule{base, 2, 0.5f};
    cCollisionShapeCylinder cylinder{base, 2, 0.5f};
    cCollisionShapeBox box{base, corners()};
    cCollisionShapeRectbox rectbox{base, {1, 2, 1}};
    cCollisionShapeLine line{base, {0, 2, 0}};
    cCollisionShapePoint point{middle};
    // The order must follow ShapeType, since the pair test compares positions in this array with
    // its values.
    std::array<const cCollisionShape*, 7> all = {&sphere, &capsule, &cylinder, &box, &rectbox, &line, &point};
};

bool touch(const cCollisionShape& a, const cCollisionShape& b) {
    return cCollisionUtils::checkBoundingSphere(a.getCentre(), a.boundRadius(), b.getCentre(), b.boundRadius()) &&
           cCollisionUtils::checkShapes(a, b);
}

TEST(ShapePairs, EveryPairTouchesAtTheSumOfItsWidths) {
    const auto isThin = [](std::size_t type) { return type >= std::size_t(ShapeType::Line); };
    const auto linesMiss = [](std::size_t a, std::size_t b) {
        return a == std::size_t(ShapeType::Line) && b >= std::size_t(ShapeType::Box);
    };
    const ShapeSet fixed(0);
    for (std::size_t a = 0; a < fixed.all.size(); ++a) {
        for (std::size_t b = 0; b < fixed.all.size(); ++b) {
            SCOPED_TRACE(testing::Message() << "types " << a << " and " << b);
            // Thin shapes add no width: sphere and capsule reach 1, sphere and point 0.5, and two
            // thin shapes 0, which is expected not to touch at all. A line is also expected to
            // miss both kinds of box.
            const f32 reach = (isThin(a) ? 0 : 0.5f) + (isThin(b) ? 0 : 0.5f);
            const bool canTouch = reach > 0 && !linesMiss(a, b) && !linesMiss(b, a);
            EXPECT_EQ(touch(*fixed.all[a], *ShapeSet(reach - 0.05f, 0.01f).all[b]), canTouch);
            EXPECT_FALSE(touch(*fixed.all[a], *ShapeSet(reach + 0.05f, 0.01f).all[b]));
        }
    }
}

TEST(ShapePairs, BoxesGrowWithSharpEdgesAndSegmentsAreSampled) {
    cCollisionShapeRectbox box({}, {2, 2, 2});
    box.update();
    // The sphere's centre is 0.57 from the box's edge at (1, 2), beyond its radius, yet it
    // touches: the box is grown by 0.5 to x = 1.5 and y = 2.5 with its edges left square.
    EXPECT_TRUE(touch(box, cCollisionShapeSphere({.offsetPos = {1.4f, 2.4f, 0}}, 0.5f)));

    // Crossing at their middles, far from all four ends.
    const cCollisionShapeCylinder upright({}, 10, 0.3f);
    const ShapePlacement across{.offsetPos = {5, 5, 0}, .offsetRot = {0, 0, kHalfPi}};
    EXPECT_TRUE(touch(upright, cCollisionShapeCylinder(across, 10, 0.2f)));
    EXPECT_FALSE(touch(cCollisionShapeCylinder({}, 10, 0), cCollisionShapeCylinder(across, 10, 0))) << "ends only";
    // The radius is held to half the length, 1.5 / 2.
    EXPECT_EQ(cCollisionShapeCapsule({}, 1.5f, 1).getRadius(), 0.75f);
}

}  // namespace
