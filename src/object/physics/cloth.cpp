/*
 * Simulates a cloth as a grid of masses joined by damped springs. `setup` has to come before
 * `Relax`, and the nodes must already be in place then, because the springs take their rest
 * lengths from them. `Relax` advances the cloth in equal substeps, with new forces for each. The
 * hit tests only queue offsets, which `ApplyPush` adds to the positions, so each test sees the
 * nodes unmoved by the hits before it. `AddWind` changes velocities directly.
 */
#include "object/physics/cloth.h"

#include "collision/geometry.h"

namespace {

constexpr int kSubSteps = 3;
constexpr f32 kStiffness = 226.7f;
constexpr f32 kDamping = 2;
constexpr f32 kGravity = 9.8f;
constexpr f32 kDrag = 0.15f;
constexpr f32 kTopSpeed = 50;  // keeps the explicit steps stable

void pull(const ClothSpring& spring) {
    ClothNode& a = *spring.a;
    ClothNode& b = *spring.b;
    const cVec span = a.position - b.position;
    const f32 length = kelVu0Length(span);
    // A spring of no length has no direction, and the division below would be by zero.
    if (length == 0) {
        return;
    }
    const cVec direction = span * (1 / length);
    // Positive tension draws the ends together, negative tension drives them apart. The damping
    // acts only on their relative speed along the spring.
    const f32 tension =
        spring.stiffness * (length - spring.restLength) + spring.damping * VecDot(a.velocity - b.velocity, direction);
    if (!a.fixed) {
        a.force -= direction * tension;
    }
    if (!b.fixed) {
        b.force += direction * tension;
    }
}

}  // namespace

// The arguments are the last indices, not counts: 3 and 5 make 4 columns and 24 nodes. `nodes`
// must hold at least that many.
Cloth::Cloth(s32 lastColumn, s32 lastRow, std::span<ClothNode> nodes, std::span<ClothSpring> springs)
    : columns_(lastColumn + 1), nodes_(nodes.first(columns_ * (lastRow + 1))), springs_(springs) {}

void Cloth::setup(u32 totalUnits, std::span<const MassRecord> masses, std::span<const SpringRecord> springs,
                  f32 totalMass) {
    const f32 unitMass = base::divide(totalMass, static_cast<f32>(totalUnits));
    for (const MassRecord& record : masses) {
        ClothNode& named = node(record.column, record.row);
        named.mass = record.units * unitMass;
        named.fixed = record.fixed;
    }
    for (ClothNode& each : nodes_) {
        each.inverseMass = base::divide(1, each.mass);
        each.velocity = each.acceleration = each.force = V0001;
    }
    // Pairs records with springs one to one; whatever either side has beyond the other is left
    // out.
    springs_ = springs_.first(std::min(springs_.size(), springs.size()));
    for (std::size_t i = 0; i < springs_.size(); ++i) {
        const SpringRecord& record = springs[i];
        ClothNode& a = node(record.columnA, record.rowA);
        ClothNode& b = node(record.columnB, record.rowB);
        springs_[i] = {&a, &b, kStiffness, kDamping, kelVu0LengthAB(a.position, b.position), record.collides};
    }
}

void Cloth::Relax(f32 seconds) {
    const f32 step = seconds / kSubSteps;
    for (int i = 0; i < kSubSteps; ++i) {
        CalcForce();
        for (ClothNode& each : nodes_) {
            if (!each.fixed) {
                each.acceleration = VecSaturate(each.force * each.inverseMass);
                // The velocity is updated before the position that uses it; swapping the two would
                // make the springs less stable.
                each.velocity += each.acceleration * step;
                each.position += each.velocity * step;
            }
        }
    }
}

void Cloth::CalcForce() {
    for (ClothNode& each : nodes_) {
        const cVec weight{0, -kGravity * each.mass, 0};
        // Drag grows with the square of the speed: at speed 10 it is 0.15 * 10 * 10 = 15. This
        // assignment also clears the last substep's force, so it must precede the springs, which
        // add to it.
        each.force = each.fixed ? V0001 : weight - each.velocity * (kDrag * kelVu0Length(each.velocity));
    }
    std::ranges::for_each(springs_, pull);
    for (ClothNode& each : nodes_) {
        if (!each.fixed && kelVu0LengthSq(each.velocity) > kTopSpeed * kTopSpeed) {
            each.velocity *= kTopSpeed / kelVu0Length(each.velocity);
        }
    }
}

void Cloth::AddWind(const cVec& centre, f32 radius, const cVec& wind, f32 strength) {
    for (ClothNode& each : nodes_) {
        if (!each.fixed && kelVu0LengthSq(each.position - centre) < radius * radius) {
            // The cosine's argument runs from 0 at the centre to 1 at the edge, so the wind still
            // has about 0.54 of its strength just inside the radius.
            each.velocity += wind * (strength * kelVu0Cos(kelVu0LengthAB(each.position, centre) / radius));
        }
    }
}

void Cloth::HitCapsule(const cVec& base, f32 radius, f32 height) {
    for (const ClothSpring& spring : springs_) {
        if (!spring.collides) {
            continue;
        }
        cVec onSpring;
        cVec onAxis;
        ClosestPointsOfSegments(spring.a->position, spring.b->position, base, base + V0101 * height, &onSpring,
                                &onAxis);
        if (kelVu0LengthSq(onSpring - onAxis) < radius * radius) {
            pushOut(spring, onSpring - onAxis, radius);
        }
    }
}

void Cloth::HitSphere(const cVec& centre, f32 radius) {
    for (const ClothSpring& spring : springs_) {
        if (cVec entry;
            spring.collides && SegmentSphere(spring.a->position, spring.b->position, centre, radius, &entry)) {
            pushOut(spring, entry - centre, radius);
        }
    }
}

void Cloth::pushOut(const ClothSpring& spring, const cVec& fromCentre, f32 radius) {
    // Both ends are queued or neither, so a full list drops the whole hit.
    if (pushCount_ + 2 <= kMaxPushes) {
        // Moves the spring just to the surface: with a radius of 10 and a point 7 from the centre,
        // both ends shift outwards by 3.
        const cVec offset = VecUnit(fromCentre) * (radius - kelVu0Length(fromCentre));
        pushes_[pushCount_++] = {spring.a, offset};
        pushes_[pushCount_++] = {spring.b, offset};
    }
}

void Cloth::ApplyPush() {
    // Offsets add up, so a node that two hit springs share moves by both.
    for (const ClothPush& push : std::span(pushes_).first(pushCount_)) {
        push.node->position += push.offset;
    }
    pushCount_ = 0;
}
