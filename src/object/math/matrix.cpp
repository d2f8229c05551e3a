/*
 * Builds, combines, inverts and takes apart row-vector matrices. Euler rotations all pass through
 * `turnAbout`, which appends a turn about one axis to the rows it is given; `axesOf` supplies the
 * sequence of axes. The coordinate builders make a rotation, scale its rows and then set the
 * translation. Results are completed in a temporary or copied first wherever the destination may
 * also be a source.
 */
#include "object/math/matrix.h"

#include <iterator>

namespace {

struct AxisOrder {
    int first, middle, last;
};

// Indexed by the number of a `RotOrder`, so the entries must keep the order of its enumerators.
constexpr AxisOrder kAxisOrders[] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

const AxisOrder* axesOf(RotOrder order) {
    const u8 index = base::toNumber(order);
    return index < std::size(kAxisOrders) ? &kAxisOrders[index] : nullptr;
}

// Follows `m` with the rotation that turns lane `From` towards lane `To`.
template <f32 cVec::*From, f32 cVec::*To>
void turnRows(cMatrix& m, f32 theta) {
    if (theta == 0) {
        return;
    }
    const f32 sine = kelVu0Sin(theta);
    const f32 cosine = kelVu0Cos(theta);
    for (cVec& row : m.row) {
        // Both lanes are read before either is written, as each new value needs both old ones.
        const f32 from = row.*From;
        const f32 to = row.*To;
        row.*From = from * cosine - to * sine;
        row.*To = from * sine + to * cosine;
    }
}

void turnAbout(cMatrix& m, int axis, f32 theta) {
    switch (axis) {
        case 0: turnRows<&cVec::y, &cVec::z>(m, theta); break;
        // The pair is z to x, not x to z: this keeps the cyclic order of the other two axes, so
        // positive angles turn in the same sense about each.
        case 1: turnRows<&cVec::z, &cVec::x>(m, theta); break;
        default: turnRows<&cVec::x, &cVec::y>(m, theta); break;
    }
}

void scaleAndPlace(cMatrix& m, const cVec& scale, const cVec& translation) {
    MtxMulScaleVec(m, m, scale);
    MtxSetTransVec(m, translation);
}

cVec direction(const cVec& v) {
    return {v.x, v.y, v.z, 0};
}

// Completes an inverse whose 3 x 3 part is given transposed.
cMatrix inverseFromColumns(const cVec& x, const cVec& y, const cVec& z, const cVec& translation) {
    cMatrix inverse{{direction(x), direction(y), direction(z), V0001}};
    MtxTranspose(inverse, inverse);
    // If p = v x R + t, then v = p x R' - t x R', with R' the inverse of R. The new translation is
    // therefore the old one taken through the inverse and negated.
    inverse[3] = -(direction(translation) * inverse);
    return inverse;
}

}  // namespace

void VecRotVec(cVec& out, const cVec& v, const cVec& angles, RotOrder order) {
    cMatrix rotation;
    MtxInitRotVec(rotation, angles, order);
    out = v * rotation;
}

void VecRotY(cVec& out, const cVec& v, f32 theta) {
    VecRotVec(out, v, {0, theta, 0});
}

void MtxInverse(cMatrix& out, const cMatrix& m) {
    // Cross products of two rows, divided by the determinant, are the columns of the inverse. For
    // a uniform scale of 2 the first is (4,0,0) and the determinant 8, which gives 0.5.
    const cVec x = VecCross(m[1], m[2]);
    const f32 determinant = VecDot(m[0], x);
    if (determinant == 0) {
        out = {};
        return;
    }
    const f32 k = base::divide(1, determinant);
    out = inverseFromColumns(x * k, VecCross(m[2], m[0]) * k, VecCross(m[0], m[1]) * k, m[3]);
}

void MtxInverseRigid(cMatrix& out, const cMatrix& m) {
    // The transpose inverts only unit, perpendicular rows. A scale of 2 would stay 2 instead of
    // becoming 0.5.
    out = inverseFromColumns(m[0], m[1], m[2], m[3]);
}

void MtxTranspose(cMatrix& out, const cMatrix& m) {
    // The whole result is built before the assignment, so `out` may be `m`, as in
    // `inverseFromColumns`.
    out = {{{m[0].x, m[1].x, m[2].x, m[3].x},
            {m[0].y, m[1].y, m[2].y, m[3].y},
            {m[0].z, m[1].z, m[2].z, m[3].z},
            {m[0].w, m[1].w, m[2].w, m[3].w}}};
}

void MtxInitTransVec(cMatrix& m, const cVec& translation) {
    // Built apart because `translation` may refer to a row of `m`.
    cMatrix result;
    MtxSetTransVec(result, translation);
    m = result;
}

void MtxInitScaleVec(cMatrix& m, const cVec& scale) {
    MtxMulScaleVec(m, {}, scale);
}

void MtxInitRotVec(cMatrix& m, const cVec& angles, RotOrder order) {
    cMatrix result;
    if (const AxisOrder* axes = axesOf(order)) {
        for (const int axis : {axes->first, axes->middle, axes->last}) {
            // Each angle belongs to its axis, not to its place in the order: angles.x turns about
            // x in every order.
            turnAbout(result, axis, angles[axis]);
        }
    }
    m = result;
}

void MtxInitRotQuaternion(cMatrix& m, const cVec& quaternion) {
    // Copies the four lanes, so `quaternion` may lie inside `m`. A quarter turn about z, (0, 0,
    // 0.707, 0.707), makes row 0 (0, 1, 0), the same as `MtxInitRotZ`.
    const auto [x, y, z, w] = quaternion;
    m = {{{1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0},
          {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w), 0},
          {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y), 0},
          V0001}};
}

void MtxInitRotX(cMatrix& m, f32 theta) {
    MtxThenRotX(m, {}, theta);
}

void MtxInitRotY(cMatrix& m, f32 theta) {
    MtxThenRotY(m, {}, theta);
}

void MtxInitRotZ(cMatrix& m, f32 theta) {
    MtxThenRotZ(m, {}, theta);
}

void MtxInitRotAxisPos(cMatrix& m, const cVec& axis, f32 theta, const cVec& pivot) {
    cMatrix ontoX;
    // These two turns bring `axis` onto +x: the first removes its z, the second its y. Only angles
    // are taken from it, so its length drops out.
    MtxInitRotY(ontoX, kelVu0Atan2(axis.z, axis.x));
    MtxThenRotZ(ontoX, ontoX, -kelVu0Atan2(axis.y, kelVu0MagnitudeXZ(axis, V0001)));
    cMatrix back;
    // For a pure rotation the transpose is the inverse.
    MtxTranspose(back, ontoX);

    cMatrix result;
    MtxThenRotX(result, ontoX, theta);
    result = result * back;
    // Chosen so that the pivot maps to itself. For a half turn about y and pivot (1,0,0), the
    // rotation gives (-1,0,0) and the translation becomes (2,0,0).
    result[3] = pivot - direction(pivot) * result;
    m = result;
}

void MtxInitCoord(cMatrix& m, const cVec& translation, const cVec& angles, const cVec& scale, RotOrder order) {
    cMatrix result;
    MtxInitRotVec(result, angles, order);
    scaleAndPlace(result, scale, translation);
    m = result;
}

void MtxInitCoordQuaternion(cMatrix& m, const cVec& translation, const cVec& quaternion, const cVec& scale) {
    cMatrix result;
    MtxInitRotQuaternion(result, quaternion);
    scaleAndPlace(result, scale, translation);
    m = result;
}

void MtxMulTransVec(cMatrix& out, const cMatrix& m, const cVec& translation) {
    // The offset goes through `m` and so follows its axes and scale: under a scale of 2, a step of
    // 1 moves by 2.
    out = {{m[0], m[1], m[2], cVec{translation.x, translation.y, translation.z} * m}};
}

void MtxMulRotVec(cMatrix& out, const cMatrix& m, const cVec& angles, RotOrder order) {
    cMatrix rotation;
    MtxInitRotVec(rotation, angles, order);
    out = rotation * m;
}

void MtxMulRotQuaternion(cMatrix& out, const cMatrix& m, const cVec& quaternion) {
    cMatrix rotation;
    MtxInitRotQuaternion(rotation, quaternion);
    out = rotation * m;
}

void MtxMulScaleVec(cMatrix& out, const cMatrix& m, const cVec& scale) {
    const auto scaled = [](const cVec& v, f32 k) { return cVec{v.x * k, v.y * k, v.z * k, v.w * k}; };
    out = {{scaled(m[0], scale.x), scaled(m[1], scale.y), scaled(m[2], scale.z), m[3]}};
}

void MtxThenRotX(cMatrix& out, const cMatrix& m, f32 theta) {
    // The copy comes first because `turnAbout` works in place; `m` changes only if it is also
    // `out`.
    turnAbout(out = m, 0, theta);
}

void MtxThenRotY(cMatrix& out, const cMatrix& m, f32 theta) {
    turnAbout(out = m, 1, theta);
}

void MtxThenRotZ(cMatrix& out, const cMatrix& m, f32 theta) {
    turnAbout(out = m, 2, theta);
}

void MtxGetScaleVec(cVec& out, const cMatrix& m) {
    // Lengths have no sign, so the factors of a mirroring matrix come out positive.
    out = {kelVu0Length(m[0]), kelVu0Length(m[1]), kelVu0Length(m[2])};
}

void MtxGetRotVec(cVec& out, const cMatrix& m, RotOrder order) {
    cVec angles;
    if (const AxisOrder* axes = axesOf(order)) {
        const auto [i, j, k] = *axes;
        // Unit rows take the scale out before the angles are read.
        const cVec unit[] = {VecUnit(m[0]), VecUnit(m[1]), VecUnit(m[2])};
        // 1 for the cyclic orders XYZ, YZX and ZXY, -1 for the others, whose sine terms have the
        // opposite sign.
        const f32 handedness = j == (i + 1) % 3 ? 1.0f : -1.0f;
        angles[i] = kelVu0Atan2(handedness * unit[j][k], unit[k][k]);
        // The middle angle stays within a quarter turn of 0. A turn of 120 degrees about y
        // therefore returns as 60 with half turns about x and z: other angles, but the same
        // rotation.
        angles[j] = base::asin(-handedness * unit[i][k]);
        angles[k] = kelVu0Atan2(handedness * unit[i][j], unit[i][i]);
    }
    out = angles;
}

void MtxInitTrans2D(cMatrix& m, f32 x, f32 y) {
    // The offset sits in row 2, so it acts on a point given as (u, v, 1).
    m = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {x, y, 1, 0}, {0, 0, 0, 0}}};
}

void MtxInitScale2D(cMatrix& m, f32 scaleX, f32 scaleY) {
    m = {{{scaleX, 0, 0, 0}, {0, scaleY, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}}};
}

void MtxInitRot2D(cMatrix& m, f32 theta) {
    MtxInitRotZ(m, -theta);
    // `MtxInitRotZ` leaves a 1 here, while the other 2D matrices have an empty row 3.
    m[3].w = 0;
}
