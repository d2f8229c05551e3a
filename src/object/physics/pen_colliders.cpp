/*
 * Places spheres and capsules on a model's parts and moves chain segments out of them. `build` has
 * to run first in a frame, since the other methods read the world positions that it stored.
 * `pushSegment` shifts a free segment whole, while the two swing methods keep the anchor and move
 * the end. Bodies are handled one after another, each on the result of the one before, so a later
 * body can move a segment back into an earlier one.
 */
#include "object/physics/pen_colliders.h"

#include "object/model.h"

namespace {

using Body = PenColliders::Body;

cVec placed(const cVec& offset, const cParts& part) {
    return cVec{offset.x, offset.y, offset.z} * part.worldMatrix;
}

// The frame has its origin at `a` and three unit axes at right angles, as the rigid inverse
// requires. Two ends at one place give an upright axis of length 0.
Body capsuleBetween(const cVec& a, const cVec& b, f32 radius) {
    Body body{.isCapsule = true, .point = a, .radius = radius, .length = kelVu0LengthAB(a, b)};
    const cVec y = body.length > 0 ? VecUnit(b - a) : V0101;
    const cVec x = VecPerpendicular(y);
    body.frame[0].setXYZ(x);
    body.frame[1].setXYZ(y);
    body.frame[2].setXYZ(VecUnit(VecCross(x, y)));
    body.frame[3].setXYZ(a);
    MtxInverseRigid(body.intoFrame, body.frame);
    return body;
}

cVec runBetween(const cVec& a, const cVec& b) {
    return kelVu0LengthSq(b - a) > 0 ? b - a : V0101;
}

// Whether the point at `t` may count as the contact: it has to lie on the segment unless an end is inside.
bool mayTouch(f32 t, const cVec& a, const cVec& b, f32 radius) {
    const f32 limit = radius * radius;
    return (t >= 0 && t < 1) || kelVu0LengthSq(a) <= limit || kelVu0LengthSq(b) <= limit;
}

// In both pushes `t` is a share of the segment but is laid off as a distance; the chains are tuned to that.
cVec sphereOffset(const Body& sphere, const cVec& a, const cVec& b) {
    const cVec run = runBetween(a, b);
    const f32 t = base::divide(VecDot(sphere.point - a, run), kelVu0LengthSq(run));
    const cVec contact = a + VecUnit(run) * t - sphere.point;
    const f32 distance = kelVu0Length(contact);
    if (!mayTouch(t, a - sphere.point, b - sphere.point, sphere.radius) || distance >= sphere.radius) {
        return V0001;
    }
    // The push makes up the missing depth: a contact 0.7 from the centre of a sphere of radius 1
    // moves by 0.3. A contact exactly at the centre has no direction and goes up by the whole
    // radius.
    return (distance > 0 ? VecUnit(contact) : V0101) * (sphere.radius - distance);
}

cVec capsuleOffset(const Body& capsule, const cVec& worldA, const cVec& worldB) {
    constexpr cVec kFlatten{1, 0, 1};
    const cVec a = worldA * capsule.intoFrame;
    const cVec b = worldB * capsule.intoFrame;
    const cVec run = runBetween(a, b);
    // The axis is y in this frame, so dropping y leaves the distance from the axis. An extent of 0
    // means a segment parallel to the axis, which gets no push.
    const f32 extent = kelVu0LengthSq(run * kFlatten);
    const f32 t = base::divide(-VecDot(a * kFlatten, run), extent);
    const cVec contact = a + VecUnit(run) * t;
    const f32 distance = kelVu0Length(contact * kFlatten);
    if (extent == 0 || !mayTouch(t, a * kFlatten, b * kFlatten, capsule.radius) || contact.y < 0 ||
        contact.y > capsule.length || distance >= capsule.radius) {
        return V0001;
    }
    cVec offset;
    kelVu0ApplyMatrixXYZ(offset, capsule.frame, VecUnit(contact * kFlatten) * (capsule.radius - distance));
    return offset;
}

// The point of the sphere's surface that is as far from the anchor as `end` is, on the same side. When there is none,
// the point `beyond` past the centre.
cVec ontoSurface(const cVec& anchor, const cVec& end, const cVec& centre, f32 radius, f32 beyond) {
    const f32 toCentre = kelVu0LengthAB(centre, anchor);
    const f32 length = kelVu0LengthAB(end, anchor);
    // The law of cosines, in the triangle of anchor, centre and new end. With a segment of 4, a
    // centre 5 away and a radius of 3 the cosine is (16 + 25 - 9) / 40 = 0.8, an angle of about
    // 0.64.
    const f32 angle =
        base::acos(base::divide(length * length + toCentre * toCentre - radius * radius, 2 * length * toCentre));
    return IsTurnable(angle) ? anchor + TurnToward(centre - anchor, end - anchor, angle) * length
                             : centre + VecUnit(centre - anchor) * beyond;
}

// A point on the surface counts as outside. A capsule is taken for a sphere about its first end.
bool contains(const Body& body, const cVec& point) {
    return kelVu0LengthSq(point - body.point) < body.radius * body.radius;
}

bool crosses(const Body& sphere, const cVec& anchor, const cVec& end) {
    const f32 t = base::divide(VecDot(sphere.point - anchor, end - anchor), kelVu0LengthSq(end - anchor));
    return t >= 0 && t <= 1 && kelVu0LengthAB(VecLerp(anchor, end, t), sphere.point) <= sphere.radius;
}

}  // namespace

// `side` is the unit vector at right angles to `from` in the plane of both directions. Turning (1,
// 0, 0) toward (0, 2, 0) by a quarter turn gives (0, 1, 0). When both lie on one line, a
// perpendicular picks the plane.
cVec TurnToward(const cVec& from, const cVec& toward, f32 angle) {
    const cVec start = VecUnit(from);
    const cVec axis = VecCross(start, toward);
    const cVec side = VecUnit(VecCross(kelVu0LengthSq(axis) > 0 ? axis : VecPerpendicular(start), start));
    return start * kelVu0Cos(angle) + side * kelVu0Sin(angle);
}

void PenColliders::build(const cModel& wearer, std::span<const PEN_COLL> records) {
    count_ = 0;
    for (const PEN_COLL& record : records) {
        const cParts* partA = wearer.getPart(record.partA);
        const cParts* partB = wearer.getPart(record.partB);
        // A sphere needs both parts too, even at a `blend` of 0. Records past the capacity are
        // dropped.
        if (!partA || !partB || count_ == bodies_.size()) {
            continue;
        }
        const cVec a = placed(record.offsetA, *partA);
        const cVec b = placed(record.offsetB, *partB);
        bodies_[count_++] = record.shape == PEN_COLL::Shape::Capsule
                                ? capsuleBetween(a, b, record.radius)
                                : Body{.point = VecLerp(a, b, record.blend), .radius = record.radius * wearer.scale.y};
    }
}

void PenColliders::pushSegment(cVec& a, cVec& b) const {
    for (const Body& body : bodies()) {
        const cVec offset = body.isCapsule ? capsuleOffset(body, a, b) : sphereOffset(body, a, b);
        a += offset;
        b += offset;
    }
}

bool PenColliders::swingEndOut(const cVec& anchor, cVec& end) const {
    bool moved = false;
    for (const Body& body : bodies()) {
        if (contains(body, end)) {
            end = ontoSurface(anchor, end, body.point, body.radius, body.radius + 1);
            moved = true;
        }
    }
    return moved;
}

bool PenColliders::swingSegmentOut(const cVec& anchor, cVec& end) const {
    constexpr f32 kClearance = 0.0001f;
    bool moved = false;
    for (const Body& body : bodies()) {
        // With the anchor inside a sphere, no turn about it can free the segment, so that body is
        // passed over.
        if (body.isCapsule || contains(body, anchor) || !(contains(body, end) || crosses(body, anchor, end))) {
            continue;
        }
        const f32 length = kelVu0LengthAB(end, anchor);
        const f32 toCentre = kelVu0LengthAB(body.point, anchor);
        if (length * length > toCentre * toCentre - body.radius * body.radius) {
            end = ontoSurface(anchor, end, body.point, body.radius + kClearance, body.radius + kClearance);
        } else {
            const f32 tangent = base::asin(base::divide(body.radius, toCentre)) + kClearance;
            end = anchor + TurnToward(body.point - anchor, end - anchor, tangent) * length;
        }
        moved = true;
    }
    return moved;
}
