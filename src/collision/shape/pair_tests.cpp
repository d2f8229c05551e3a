/*
 * Decides whether two shapes touch by picking a test from a table indexed by their types.
 * checkShapes orders the pair by type, so that the table needs one entry for each combination. The
 * tests reduce shapes to a few forms: a point with a radius, a segment with a radius, or eight
 * corners in the world. Most of the work then falls to distanceTo and checkBoxFaces, and anySample
 * turns a segment into a row of points for them.
 */
#include "collision/shape/pair_tests.h"

#include "collision/geometry.h"
#include "object/math/line.h"

namespace cCollisionUtils {
namespace {

using Shape = cCollisionShape;

// Only a needle would ask for more.
constexpr u32 kMaxSamples = 1024;

f32 distanceTo(const Segment& segment, const cVec& point) {
    LenPosLineReslt region{};
    return LengthPositionToGivenLine(point, segment.start, segment.end, region);
}

// Tries both ends, then points between them that are at most one radius apart.
template <typename Touches>
bool anySample(const Segment& segment, Touches touches) {
    if (touches(segment.start) || touches(segment.end)) {
        return true;
    }
    // Without a radius there is no spacing to derive, and the division below would be by zero; the
    // two ends have to do.
    if (!(segment.radius > 0)) {
        return false;
    }
    // Length 10 and radius 3 give 3 points in 4 steps of 2.5. At the cap the steps may grow longer
    // than the radius.
    const u32 count = std::min(base::toInt<u32>(segment.length / segment.radius), kMaxSamples);
    const cVec step = VecUnit(segment.end - segment.start) * (segment.length / static_cast<f32>(count + 1));
    cVec point = segment.start;
    for (u32 i = 0; i < count; ++i) {
        point += step;
        if (touches(point)) {
            return true;
        }
    }
    return false;
}

Segment uprightSegment(const Shape& shape, f32 bottom, f32 top) {
    return {cVec{0, bottom, 0} * shape.matrix(), cVec{0, top, 0} * shape.matrix(), top - bottom, shape.getRadius()};
}

// A capsule's inner segment or a cylinder's axis. A line stands upright here, like a cylinder without a radius.
Segment axisOf(const Shape& shape) {
    switch (shape.type()) {
        // With height 2 and radius 0.5 the segment runs from 0.5 to 1.5. The capsule holds its
        // radius to half its length, so the bottom never passes the top.
        case ShapeType::Capsule: return uprightSegment(shape, shape.getRadius(), shape.getHeight() - shape.getRadius());
        case ShapeType::Line: return uprightSegment(shape, 0, shape.boundRadius());
        default: return uprightSegment(shape, 0, shape.getHeight());
    }
}

// Of a box of either kind, in the world.
BoxCorners cornersOf(const Shape& shape) {
    BoxCorners corners;
    if (shape.type() == ShapeType::Box) {
        corners = static_cast<const cCollisionShapeBox&>(shape).corners();
    } else {
        for (u32 i = 0; i < corners.size(); ++i) {
            // For size (2, 3, 4), corner 5 has bits 0 and 2 set and lies at (1, 3, -2). The order
            // must match BoxCorners, on which the faces in checkBoxFaces depend.
            corners[i] = cVec{i & 1 ? 0.5f : -0.5f, i & 4 ? 1.0f : 0.0f, i & 2 ? 0.5f : -0.5f} * shape.getSize();
        }
    }
    for (cVec& corner : corners) {
        corner = corner * shape.matrix();
    }
    return corners;
}

cOrientedBox orientedBoxOf(const Shape& rectbox) {
    const cMatrix& m = rectbox.matrix();
    const cVec halfSize = rectbox.getSize() * 0.5f;
    // The origin is in the middle of the base, so the centre lies half the height above it.
    return {cVec{0, halfSize.y, 0} * m, {m[0], m[1], m[2]}, halfSize};
}

// In these, a "ball" is a sphere or a point, and a "rod" a capsule, a cylinder or an upright line.

bool always(const Shape&, const Shape&) {
    // For a sphere against a sphere or a point, the bounding spheres are the shapes themselves,
    // and the caller has already found them overlapping.
    return true;
}

bool never(const Shape&, const Shape&) {
    return false;
}

bool ballRod(const Shape& ball, const Shape& rod) {
    return distanceTo(axisOf(rod), ball.position()) <= ball.getRadius() + rod.getRadius();
}

bool ballBox(const Shape& ball, const Shape& box) {
    return checkBoxFaces(ball.position(), ball.getRadius(), cornersOf(box));
}

bool checkSphereLine(const Shape& ball, const Shape& line) {
    // Here the line keeps its real direction, unlike in axisOf. The cast holds because the table
    // uses this test for ShapeType::Line alone.
    const cVec end = static_cast<const cCollisionShapeLine&>(line).end() * line.matrix();
    return distanceTo({line.position(), end}, ball.position()) <= ball.getRadius();
}

bool rodRod(const Shape& first, const Shape& second) {
    return checkSegmentSegment(axisOf(first), axisOf(second));
}

bool rodBox(const Shape& rod, const Shape& box) {
    return checkSegmentBox(axisOf(rod), cornersOf(box));
}

bool boxBox(const Shape& first, const Shape& second) {
    const auto cornerInside = [](const BoxCorners& corners, const BoxCorners& box) {
        return std::ranges::any_of(corners, [&](const cVec& corner) { return checkBoxFaces(corner, 0, box); });
    };
    const BoxCorners a = cornersOf(first);
    const BoxCorners b = cornersOf(second);
    // Both ways are needed: a small box inside a large one has its corners in the large one, but
    // none of the large one's corners lie in the small one.
    return cornerInside(a, b) || cornerInside(b, a);
}

bool checkRectboxRectbox(const Shape& first, const Shape& second) {
    return OrientedBoxOverlap(orientedBoxOf(first), orientedBoxOf(second));
}

bool rodBall(const Shape& rod, const Shape& ball) {
    // Point is the last ShapeType, so in its pairs with rods and boxes the ball arrives second and
    // has to be swapped.
    return ballRod(ball, rod);
}

bool boxBall(const Shape& box, const Shape& ball) {
    return ballBox(ball, box);
}

using PairTest = bool (*)(const Shape&, const Shape&);

// clang-format off
constexpr PairTest checkSphereCapsule = ballRod,   checkSphereCylinder = ballRod;
constexpr PairTest checkSphereBox = ballBox,       checkSphereRectbox = ballBox;
constexpr PairTest checkCapsuleCapsule = rodRod,   checkCapsuleCylinder = rodRod, checkCapsuleLine = rodRod;
constexpr PairTest checkCylinderCylinder = rodRod, checkCylinderLine = rodRod;
constexpr PairTest checkCapsuleBox = rodBox,       checkCapsuleRectbox = rodBox;
constexpr PairTest checkCylinderBox = rodBox,      checkCylinderRectbox = rodBox;
constexpr PairTest checkCapsulePoint = rodBall,    checkCylinderPoint = rodBall;
constexpr PairTest checkBoxBox = boxBox,           checkBoxRectbox = boxBox;
constexpr PairTest checkBoxPoint = boxBall,        checkRectboxPoint = boxBall;
constexpr PairTest checkBoxLine = never,           checkRectboxLine = never;

// One row for each ShapeType: its tests against itself and the types after it.
constexpr PairTest kPairTests[7][7] = {
    {always, checkSphereCapsule, checkSphereCylinder, checkSphereBox, checkSphereRectbox, checkSphereLine, always},
    {checkCapsuleCapsule, checkCapsuleCylinder, checkCapsuleBox, checkCapsuleRectbox, checkCapsuleLine,
     checkCapsulePoint},
    {checkCylinderCylinder, checkCylinderBox, checkCylinderRectbox, checkCylinderLine, checkCylinderPoint},
    {checkBoxBox, checkBoxRectbox, checkBoxLine, checkBoxPoint},
    {checkRectboxRectbox, checkRectboxLine, checkRectboxPoint},
    {never, never},
    {never},
};
// clang-format on

}  // namespace

bool checkBoxFaces(const cVec& point, f32 radius, const BoxCorners& box) {
    // Three corners for each face: bottom, top, +z, -z, +x, -x. Their order makes the cross
    // product below point outward; swapping the last two would turn a face inside out.
    constexpr u8 kFaces[6][3] = {{0, 2, 1}, {4, 5, 6}, {2, 6, 3}, {0, 1, 4}, {1, 3, 5}, {2, 0, 6}};
    return std::ranges::none_of(kFaces, [&](const auto& face) {
        const cVec& origin = box[face[0]];
        const cVec outward = VecUnit(VecCross(box[face[2]] - origin, box[face[1]] - origin));
        // A point may lie up to `radius` outside each plane. With radius 0.5, one that is 0.4
        // beyond two neighbouring faces passes, although the edge is about 0.57 away. Radius 0
        // asks whether the point is inside.
        return VecDot(outward, point) - VecDot(outward, origin) > radius;
    });
}

bool checkSegmentSegment(const Segment& first, const Segment& second) {
    // The thicker segment is walked because it needs fewer points: at length 2, radius 0.5 asks
    // for 4 and radius 0.25 for 8. It also spares a line, which has no radius, from being sampled
    // at its ends alone.
    const bool walkFirst = first.radius > second.radius;
    const Segment& fixed = walkFirst ? second : first;
    return anySample(walkFirst ? first : second,
                     [&](const cVec& point) { return distanceTo(fixed, point) <= first.radius + second.radius; });
}

bool checkSegmentBox(const Segment& segment, const BoxCorners& box) {
    return anySample(segment, [&](const cVec& point) { return checkBoxFaces(point, segment.radius, box); });
}

bool checkShapes(const Shape& a, const Shape& b) {
    if (a.type() > b.type()) {
        return checkShapes(b, a);
    }
    const s32 row = base::toNumber(a.type());
    // A row starts at its own type, hence the subtraction. A box (3) and a capsule (1) are swapped
    // to row 1, entry 3 - 1 = 2, which is checkCapsuleBox. The unfilled ends of the rows are out
    // of reach.
    return kPairTests[row][base::toNumber(b.type()) - row](a, b);
}

}  // namespace cCollisionUtils
