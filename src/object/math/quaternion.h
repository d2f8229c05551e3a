// Rotations as unit quaternions, and the pose blend that is built on them.
#pragma once

#include "object/math/matrix.h"

struct alignas(16) Quaternion {
    f32 x = 0;
    f32 y = 0;
    f32 z = 0;
    f32 w = 1;

    // The form that the matrix helpers take.
    constexpr operator cVec() const { return {x, y, z, w}; }

    // `axis` has unit length. The added rotation applies after the present one.
    void SetRotationAxis(const cVec& axis, f32 theta);
    void AddRotationAxis(const cVec& axis, f32 theta);

    // About x, then y, then z.
    void SetEulerXYZ(const cVec& angles);
    void GetEulerXYZ(cVec& angles) const;

    // The shortest rotation from one unit vector to another.
    void SetVectorRotation(const cVec& from, const cVec& to);

    // The rotation that puts the z axis along a unit vector, and the y or the x axis towards another.
    void SetCoordinateRotationZ(const cVec& zAxis, const cVec& towardY);
    void SetCoordinateRotationZX(const cVec& towardX, const cVec& zAxis);

    Quaternion inverse() const;
};

// Rotates by `q` first, then by `p`.
constexpr Quaternion operator*(const Quaternion& p, const Quaternion& q) {
    return {p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y, p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x,
            p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w, p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z};
}

// `m` has unit axes.
void QuaternionFromMatrix(Quaternion& out, const cMatrix& m);
void QuaternionRotVec(cVec& out, const Quaternion& q, const cVec& v);
// Along the shorter arc; t = 0 gives `a`.
void QuaternionSlerp(Quaternion& out, const Quaternion& a, const Quaternion& b, f32 t);

// Mixes translation, scale and rotation separately; `weight` is the share of `old`.
void MtxBlend(cMatrix& out, const cMatrix& fresh, const cMatrix& old, f32 weight);
