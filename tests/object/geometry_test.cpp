/*
 * Checks the geometry helpers that objects rely on: rotations, trigger areas, bounding boxes,
 * steering, splines, generated surfaces and sound emitters. Most tests compare results with values
 * worked out by hand, and they favour limits, where an inclusive and an exclusive comparison give
 * different answers. Rotations are instead compared by their effect on a probe vector, with the
 * matrix as the reference. The box test needs a camera and the emitter tests need a hero in the
 * game state, so they use fixtures, while the rest stand alone.
 */
#include "disc/formats/surface.h"
#include "object/math/area.h"
#include "object/math/quaternion.h"
#include "object/math/spline.h"
#include "object/math/steering.h"
#include "object/model/bounding_box.h"
#include "object/sound_emitter.h"
#include "player/pl00.h"
#include "support/level.h"
#include "support/render_test.h"

namespace {

TEST(Quaternions, AgreeWithMatrices) {
    const cVec probe{1, 2, 3};
    // The last two have a negative trace, and the one before them lies on a pole.
    for (const cVec angles :
         {cVec{0.1f, 0.2f, 0.3f}, cVec{0.4f, kHalfPi, 0}, cVec{3, 0.1f, 0}, cVec{0.2f, -0.3f, -3}}) {
        cMatrix matrix;
        MtxInitRotVec(matrix, angles);
        Quaternion fromAngles, fromMatrix;
        fromAngles.SetEulerXYZ(angles);
        QuaternionFromMatrix(fromMatrix, matrix);
        for (const Quaternion& q : {fromAngles, fromMatrix}) {
            cVec turned, found;
            QuaternionRotVec(turned, q, probe);
            EXPECT_THAT(turned, IsAt(probe * matrix));
            q.GetEulerXYZ(found);
            // The angles are judged by where they turn the probe and not by their values, since at
            // a pole many triples describe the same rotation.
            VecRotVec(turned, probe, found);
            EXPECT_THAT(turned, IsAt(probe * matrix, 5e-3f)) << angles.x;
        }
    }
}

TEST(Quaternions, TurnOneVectorOntoAnotherAndBlendTheShortWay) {
    // The last target is exactly opposite to the start. The cross product of the two is zero
    // there, so the rotation needs an axis from elsewhere.
    for (const cVec to : {V1001, V0101, -V0101}) {
        Quaternion q;
        q.SetVectorRotation(V0101, to);
        cVec turned;
        QuaternionRotVec(turned, q, V0101);
        EXPECT_THAT(turned, IsAt(to));
    }
    cMatrix fresh, old, mixed;
    MtxInitCoord(fresh, {2, 0, 0}, {0, 3, 0}, V1111);
    MtxInitCoord(old, {4, 0, 0}, {0, -3, 0}, V1111 * 3);
    // Halfway between yaws 3 and -3 the short way is pi, so the z axis points to -z. With the
    // scale halfway between 1 and 3, and x halfway between 2 and 4, the result is (3, 0, -2). The
    // long way would give yaw 0 and z = +2.
    MtxBlend(mixed, fresh, old, 0.5f);
    EXPECT_THAT(V0011 * mixed, IsAt({3, 0, -2}));
}

TEST(Areas, ContainWhatLiesWithinShapeAndHeight) {
    cArea quad, circle, unknown;
    quad.AreaSet({}, eAreaType::Quad, 2, 4, 10);
    circle.AreaSet({}, eAreaType::Circle, 2, 0, 10);
    unknown = quad;
    // Keeps the quad's dimensions but has a type that is neither shape. The point (0, 1, 0) would
    // lie in the quad, so a false answer comes from the type alone.
    unknown.type = eAreaType{3};
    const struct {
        const cArea& area;
        cVec point;
        f32 scale;
        bool inside;
    } cases[] = {
        {quad, {1, 0, 2}, 1, true},          {quad, {1.01f, 0, 0}, 1, false},   {quad, {0, 10, 0}, 1, true},
        {quad, {0, -0.1f, 0}, 1, false},     {quad, {1.1f, -1, 0}, 1.2f, true}, {quad, {1.3f, 0, 0}, 1.2f, false},
        {circle, {1, 0, 0}, 1, false},       {circle, {0.999f, 0, 0}, 1, true}, {circle, {0, 11, 1.1f}, 1.2f, true},
        {circle, {0, 0, 1.3f}, 1.2f, false}, {unknown, {0, 1, 0}, 1, false},
    };
    // The sizes are full widths: 2 by 4 reaches 1 along x and 2 along z. The quad includes its
    // edge, while the circle excludes a point at exactly its radius of 1. A scale of 1.2 widens
    // the height as well, so y = -1 and y = 11 count although the area spans 0 to 10.
    for (const auto& each : cases) {
        EXPECT_EQ(each.area.HitCheck(each.point, each.scale), each.inside) << &each - cases;
    }
}

using Boxes = RenderTest;

TEST_F(Boxes, AnswerViewRangeAndSegmentTests) {
    cBoundingBox box;
    box.setMinMax(-1, 1, -1, 1, -1, 1);
    const auto at = [](const cVec& position) {
        cMatrix placement;
        MtxInitTransVec(placement, position);
        return placement;
    };
    lookAt({0, 0, 5}, {});
    EXPECT_TRUE(box.isVisible(at({})));
    EXPECT_TRUE(box.isVisible(at({0, 0, 5}))) << "around the camera";
    EXPECT_FALSE(box.isVisible(at({0, 0, 10})));
    EXPECT_FALSE(box.isVisible(at({30, 0, 0})));
    // The camera is 5 from the box's centre and the near face is 1 closer, so a range of 4 just
    // reaches it and 3.9 does not.
    EXPECT_TRUE(box.isInRange(at({}), 4));
    EXPECT_FALSE(box.isInRange(at({}), 3.9f));

    // Direction matters: a segment that enters through a face hits, but one that starts at the
    // centre and leaves through the same face does not.
    for (const cVec outside : {V1001 * 3, V1001 * -3, V0101 * 3, V0101 * -3, V0011 * 3, V0011 * -3}) {
        EXPECT_TRUE(box.hitSegments(at({}), std::array{cSegment{outside, {}}}));
        EXPECT_FALSE(box.hitSegments(at({}), std::array{cSegment{{}, outside}}));
    }
    // The other box spans x 3 to 5. Together they span -1 to 5, which is a half size of 3.
    EXPECT_THAT(box.merge({{4, 0, 0}, V1111}).halfSize, IsAt({3, 1, 1}));
}

TEST(Steering, TurnsTheShortWayWithinTheRate) {
    EXPECT_FLOAT_EQ(Turn_dest({}, 0, {1, 0, 1}, 0.1f), 0.1f);
    // A target straight overhead has no horizontal direction, so the yaw stays as it was.
    EXPECT_FLOAT_EQ(Turn_dest({}, 0, {0, 5, 0}, 0.1f), 0);
    EXPECT_FLOAT_EQ(Dest_diff({}, 0, {1, 0, -1}), kPi * 0.75f);
    // Going from 3 to -3 across pi takes 2 * pi - 6 = 0.283, which is under the limit of 1. The
    // result is the turn itself and not the new yaw.
    EXPECT_NEAR(Turn_dest_dir(3, -3, 1), 0.2831853f, 1e-5f);
    // The target lies exactly a quarter turn away, and a difference equal to the limit does not
    // count as within it.
    EXPECT_FALSE(Dest_ck({}, 0, {1, 0, 0}, kHalfPi));
    f32 yaw = 0, pitch = 0;
    Turn_dest_Y({}, 0, 0, {0, 1, 0}, kPi, kPi, yaw, pitch);
    // Looking straight up is a negative pitch.
    EXPECT_FLOAT_EQ(pitch, -kHalfPi);
}

TEST(Splines, PassThroughTheirFourPoints) {
    const cVec points[] = {{0, 1, 2}, {3, -1, 0}, {4, 4, 4}, {-2, 0, 9}};
    cSpline curve;
    curve.setBasePoint(points);
    for (int t = 0; t < 4; ++t) {
        cVec point;
        curve.getPoint(point, t);
        EXPECT_THAT(point, IsAt(points[t]));
    }
}

TEST(Surfaces, ClosedShapesFaceOutward) {
    cMatrix mirror;
    MtxInitScaleVec(mirror, {-1, 1, 1});
    disc::Surface shapes;
    shapes.box(-V1111, V1111).ellipsoid({}, {1, 2, 3}, 8).cylinder(-V0011, V0011, 1, 6).cylinder(-V0101, V0101, 1, 6);
    // Appends a mirrored copy of the list to itself. Mirroring reverses the winding, so the copy
    // passes the checks below only if add turns its strips round again.
    shapes.add(shapes, mirror);
    for (const disc::Surface::Strip& strip : shapes.strips) {
        for (std::size_t i = 2; i < strip.size(); ++i) {
            const cVec& corner = strip[i - 2].position;
            // Triangles in a strip alternate their winding, so those at odd i have their cross
            // product negated. All the shapes surround the origin, which is why an outward face
            // has a non-negative product with its own corner. Triangles that collapse at a pole
            // give zero, hence the small tolerance.
            const cVec front = VecCross(strip[i - 1].position - corner, strip[i].position - corner) * (i % 2 ? -1 : 1);
            ASSERT_GE(VecDot(front, corner), -1e-6f);
            ASSERT_GT(VecDot(strip[i].normal, strip[i].position), 0);
        }
    }
}

using SoundEmitters = GameTest;

TEST_F(SoundEmitters, FollowTheHeroInAndOutAndGiveUpWithoutTheirSound) {
    using enum cSescr::State;
    pl00& hero = *ObjHeap.create<pl00>();
    Sys.player = &hero;
    cSescr emitter{.enabled = true, .shape = cSescr::Shape::Sphere, .radius = 2, .silent = true, .start{}, .end{}};
    // Each entry is one move: the emitter passes through Start before Playing, and through Leaving
    // before Idle, even when the hero crosses the radius of 2 in one step.
    for (const auto& [x, state] :
         {std::pair{9.0f, Idle}, {1, Start}, {1, Playing}, {1, Playing}, {9, Leaving}, {9, Idle}}) {
        hero.pos->x = x;
        emitter.move();
        EXPECT_EQ(emitter.state, state);
    }
    hero.pos->x = 0;
    emitter.silent = false;
    // The count is one past the last block number, so no bank can supply the sound and the emitter
    // must switch itself off.
    emitter.block = kSeBlockCount;
    emitter.move();
    emitter.move();
    EXPECT_FALSE(emitter.enabled);
}

TEST_F(SoundEmitters, FindTheListenerInEachShape) {
    using enum cSescr::Shape;
    const struct {
        cSescr::Shape shape;
        cVec position;
        bool inside;
        u16 distance;  // 99 is what it held before
        cVec nearest;
    } cases[] = {
        {Tube, {5, 0, 5.4f}, true, 5, {5, 0, 0}}, {Tube, {11, 0, 0}, false, 99, {}},
        {Box, {5, 3, 5}, true, 5, {5, 0, 0}},     {Box, {5, 4, 0}, false, 99, {}},
        {Sphere, {0, 5.4f, 0}, true, 5, {}},      {Sphere, {0, 5.5f, 0}, false, 5, {}},
        {Cylinder, {5, 3.5f, 0}, true, 5, {}},    {Cylinder, {0, 3.6f, 0}, false, 0, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        cSescr emitter{.shape = each.shape, .distance = 99, .radius = 4, .halfHeight = 2, .start{}, .end{10, 0, 0}};
        cVec nearest;
        // The margin of 1.5 widens the radius of 4 to 5.5 and the half height of 2 to 3.5.
        // Distances drop their fraction, so 5.4 is stored as 5. Tube and box leave distance and
        // nearest point untouched on a miss, whereas sphere and cylinder store the distance
        // anyway. The cylinder's is horizontal, so a point 3.6 above its centre stores 0.
        EXPECT_EQ(emitter.At_ck(each.position, 1.5f, &nearest), each.inside);
        EXPECT_EQ(emitter.distance, each.distance);
        EXPECT_THAT(nearest, IsAt(each.nearest));
    }
}

}  // namespace
