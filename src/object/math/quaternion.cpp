/*
 * Creates quaternions from axes, angles, directions and matrices, and uses them to rotate and
 * blend. In a product the right operand acts first, which `AddRotationAxis` and `QuaternionRotVec`
 * both rely on. Direction-based setters build three axes and pass them to `QuaternionFromMatrix`.
 * `MtxBlend` splits two matrices into translation, rotation and scale, blends each and joins them
 * again.
 */
#include "object/math/quaternion.h"

namespace {

Quaternion fromAxes(const cVec& x, const cVec& y, const cVec& z) {
    Quaternion q;
    QuaternionFromMatrix(q, {{x, y, z, V0001}});
    return q;
}

Quaternion rotationOf(const cMatrix& m, const cVec& scale) {
    // `QuaternionFromMatrix` expects unit rows, so each row is divided by its own scale.
    return fromAxes(m[0] * base::divide(1, scale.x), m[1] * base::divide(1, scale.y), m[2] * base::divide(1, scale.z));
}

}  // namespace

void Quaternion::SetRotationAxis(const cVec& axis, f32 theta) {
    // Half the angle, because a rotation applies the quaternion on both sides of the vector.
    // `axis` must have unit length for the result to have it.
    const cVec v = axis * kelVu0Sin(theta / 2);
    *this = {v.x, v.y, v.z, kelVu0Cos(theta / 2)};
}

void Quaternion::AddRotationAxis(const cVec& axis, f32 theta) {
    Quaternion added;
    // The new turn goes on the left and so follows the existing one, about a fixed axis.
    added.SetRotationAxis(axis, theta);
    *this = added * *this;
}

void Quaternion::SetEulerXYZ(const cVec& angles) {
    SetRotationAxis(V1001, angles.x);
    AddRotationAxis(V0101, angles.y);
    AddRotationAxis(V0011, angles.z);
}

void Quaternion::GetEulerXYZ(cVec& angles) const {
    constexpr f32 kPoleSine = 0.999999f;  // rounding keeps it from reaching 1
    const f32 sine = 2 * (w * y - x * z);
    const f32 pitch = base::asin(sine);
    if (std::fabs(sine) < kPoleSine) {
        angles = {kelVu0Atan2(2 * (y * z + w * x), 1 - 2 * (x * x + y * y)), pitch,
                  kelVu0Atan2(2 * (x * y + w * z), 1 - 2 * (y * y + z * z))};
        return;
    }
    // At the poles the x and z rotations share an axis.
    const f32 roll = kelVu0Atan2(2 * (x * y - w * z), 1 - 2 * (x * x + z * z));
    // Only the difference or sum of the two angles can be recovered, so x takes it all and z is 0:
    // (30, 90, 10) degrees returns as (20, 90, 0).
    angles = {pitch > 0 ? roll : -roll, pitch, 0};
}

void Quaternion::SetVectorRotation(const cVec& from, const cVec& to) {
    constexpr f32 kOpposite = 1e-3f;
    // For unit vectors this is twice the cosine of half the angle between them. The clamp keeps
    // rounding from making the root's argument negative.
    const f32 s = base::sqrt(2 * (1 + base::clamp(VecDot(from, to), -1, 1)));
    // Opposite vectors have no usable cross product; a half turn about any perpendicular axis
    // joins them.
    if (s < kOpposite) {
        SetRotationAxis(VecPerpendicular(from), kPi);
        return;
    }
    const cVec axis = VecCross(from, to) * (1 / s);
    *this = {axis.x, axis.y, axis.z, s / 2};
}

void Quaternion::SetCoordinateRotationZ(const cVec& zAxis, const cVec& towardY) {
    // `zAxis` is kept as given and must have unit length. `towardY` only picks the side, and it
    // must not be parallel to `zAxis`.
    const cVec xAxis = VecUnit(VecCross(towardY, zAxis));
    *this = fromAxes(xAxis, VecUnit(VecCross(zAxis, xAxis)), zAxis);
}

void Quaternion::SetCoordinateRotationZX(const cVec& towardX, const cVec& zAxis) {
    const cVec yAxis = VecUnit(VecCross(zAxis, towardX));
    *this = fromAxes(VecUnit(VecCross(yAxis, zAxis)), yAxis, zAxis);
}

Quaternion Quaternion::inverse() const {
    const f32 k = base::divide(1, x * x + y * y + z * z + w * w);
    return {-x * k, -y * k, -z * k, w * k};
}

void QuaternionFromMatrix(Quaternion& out, const cMatrix& m) {
    const f32 trace = m[0].x + m[1].y + m[2].z;
    // The trace is 4w² - 1, so here w exceeds 0.5 and is a sound divisor.
    if (trace > 0) {
        const f32 s = base::sqrt(trace + 1);
        const f32 half = 0.5f / s;
        out = {(m[1].z - m[2].y) * half, (m[2].x - m[0].z) * half, (m[0].y - m[1].x) * half, s / 2};
        return;
    }
    const int larger = m[1].y > m[0].x ? 1 : 0;
    // Otherwise the largest diagonal element picks the component to divide by, which keeps it away
    // from 0. A half turn about y has the diagonal (-1, 1, -1), so i = 1, s = 2 and y = 1.
    const int i = m[2].z > m[larger][larger] ? 2 : larger;
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;
    const f32 s = base::sqrt(m[i][i] - m[j][j] - m[k][k] + 1);
    const f32 half = base::divide(0.5f, s);
    cVec v;
    v[i] = s / 2;
    v[j] = (m[i][j] + m[j][i]) * half;
    v[k] = (m[i][k] + m[k][i]) * half;
    out = {v.x, v.y, v.z, (m[j][k] - m[k][j]) * half};
}

void QuaternionRotVec(cVec& out, const Quaternion& q, const cVec& v) {
    // The negated vector part is the inverse only for a quaternion of unit length.
    const Quaternion turned = q * Quaternion{v.x, v.y, v.z, 0} * Quaternion{-q.x, -q.y, -q.z, q.w};
    out = {turned.x, turned.y, turned.z};
}

void QuaternionSlerp(Quaternion& out, const Quaternion& a, const Quaternion& b, f32 t) {
    constexpr f32 kNearlyEqual = 0.99999f;
    const f32 dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; the absolute value here and the sign change of `kb` below
    // take the shorter way.
    const f32 cosine = std::fabs(dot);
    f32 ka = 1 - t;
    f32 kb = t;
    // Nearly equal inputs keep the linear weights, since the sine would approach 0 as a divisor.
    if (cosine < kNearlyEqual) {
        const f32 sine = base::sqrt(1 - cosine * cosine);
        const f32 theta = kelVu0Atan2(sine, cosine);
        ka = kelVu0Sin(ka * theta) / sine;
        kb = kelVu0Sin(kb * theta) / sine;
    }
    if (dot < 0) {
        kb = -kb;
    }
    out = {ka * a.x + kb * b.x, ka * a.y + kb * b.y, ka * a.z + kb * b.z, ka * a.w + kb * b.w};
}

void MtxBlend(cMatrix& out, const cMatrix& fresh, const cMatrix& old, f32 weight) {
    cVec freshScale;
    cVec oldScale;
    MtxGetScaleVec(freshScale, fresh);
    MtxGetScaleVec(oldScale, old);
    Quaternion rotation;
    // Weight 0 gives `fresh` and 1 gives `old`. Rotations are blended apart because averaging rows
    // can collapse them: halfway through a half turn, opposite rows would cancel to 0.
    QuaternionSlerp(rotation, rotationOf(fresh, freshScale), rotationOf(old, oldScale), weight);
    MtxInitCoordQuaternion(out, VecLerp(fresh[3], old[3], weight), rotation, VecLerp(freshScale, oldScale, weight));
}
