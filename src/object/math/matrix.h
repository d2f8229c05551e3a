// `cMatrix` and its operations. Vectors are rows: a point is transformed as v x M, rows 0 to 2 are the images of the
// axes and row 3 is the translation. The helpers take the destination first, and it may be one of the sources.
#pragma once

#include <bit>

#include "object/math/vec.h"

struct alignas(16) cMatrix {
    cVec row[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    constexpr cVec& operator[](int index) { return row[index]; }
    constexpr const cVec& operator[](int index) const { return row[index]; }
};

inline constexpr cMatrix ZeroMat;  // the identity, despite its name

// The axes of an Euler rotation in the order in which they are applied. Any other value gives no rotation.
enum class RotOrder : u8 { XYZ, XZY, YXZ, YZX, ZXY, ZYX };

// All four lanes; the translation counts v.w times.
inline cVec operator*(const cVec& v, const cMatrix& m) {
    using Lanes = f32 __attribute__((vector_size(16)));
    const auto lanes = [&](int row) { return std::bit_cast<Lanes>(m[row]); };
    return std::bit_cast<cVec>(v.x * lanes(0) + v.y * lanes(1) + v.z * lanes(2) + v.w * lanes(3));
}

// Applies `first`, then `second`.
inline cMatrix operator*(const cMatrix& first, const cMatrix& second) {
    return {{first[0] * second, first[1] * second, first[2] * second, first[3] * second}};
}

inline void VecRotVecVu0(cVec& out, const cMatrix& m, const cVec& v) {
    out = v * m;
}

// For directions: leaves the translation out.
inline void kelVu0ApplyMatrixXYZ(cVec& out, const cMatrix& m, const cVec& v) {
    out = cVec{v.x, v.y, v.z, 0} * m;
}

void VecRotVec(cVec& out, const cVec& v, const cVec& angles, RotOrder order = RotOrder::XYZ);
void VecRotY(cVec& out, const cVec& v, f32 theta);

inline void MtxCopy(cMatrix& out, const cMatrix& m) {
    out = m;
}

// Applies `b`, then `a`: a child's world matrix is MtxMultiply(out, parentWorld, local).
inline void MtxMultiply(cMatrix& out, const cMatrix& a, const cMatrix& b) {
    out = b * a;
}

// Of an affine matrix; a singular one gives the identity.
void MtxInverse(cMatrix& out, const cMatrix& m);
// Of a rotation and a translation only.
void MtxInverseRigid(cMatrix& out, const cMatrix& m);
void MtxTranspose(cMatrix& out, const cMatrix& m);

// A quaternion is passed as (x, y, z, w) and has unit length.
void MtxInitTransVec(cMatrix& m, const cVec& translation);
void MtxInitScaleVec(cMatrix& m, const cVec& scale);
void MtxInitRotVec(cMatrix& m, const cVec& angles, RotOrder order = RotOrder::XYZ);
void MtxInitRotQuaternion(cMatrix& m, const cVec& quaternion);
void MtxInitRotX(cMatrix& m, f32 theta);
void MtxInitRotY(cMatrix& m, f32 theta);
void MtxInitRotZ(cMatrix& m, f32 theta);
// About the line through `pivot` along `axis`, which may have any length.
void MtxInitRotAxisPos(cMatrix& m, const cVec& axis, f32 theta, const cVec& pivot);

// Scale, then rotation, then translation.
void MtxInitCoord(cMatrix& m, const cVec& translation, const cVec& angles, const cVec& scale,
                  RotOrder order = RotOrder::XYZ);
void MtxInitCoordQuaternion(cMatrix& m, const cVec& translation, const cVec& quaternion, const cVec& scale);

// The translation, rotation or scale first, then `m`.
void MtxMulTransVec(cMatrix& out, const cMatrix& m, const cVec& translation);
void MtxMulRotVec(cMatrix& out, const cMatrix& m, const cVec& angles, RotOrder order = RotOrder::XYZ);
void MtxMulRotQuaternion(cMatrix& out, const cMatrix& m, const cVec& quaternion);
void MtxMulScaleVec(cMatrix& out, const cMatrix& m, const cVec& scale);

// `m` first, then the rotation: these turn the translation too.
void MtxThenRotX(cMatrix& out, const cMatrix& m, f32 theta);
void MtxThenRotY(cMatrix& out, const cMatrix& m, f32 theta);
void MtxThenRotZ(cMatrix& out, const cMatrix& m, f32 theta);

inline void MtxSetTransVec(cMatrix& m, const cVec& translation) {
    m[3].setXYZ(translation);
}

inline void MtxGetTransVec(cVec& out, const cMatrix& m) {
    out = {m[3].x, m[3].y, m[3].z};
}

void MtxGetScaleVec(cVec& out, const cMatrix& m);
// The inverse of MtxInitRotVec, whatever the matrix's scale.
void MtxGetRotVec(cVec& out, const cMatrix& m, RotOrder order = RotOrder::XYZ);

// Homogeneous 2D matrices in the upper 3 x 3, for texture scrolling; row 3 is zero.
void MtxInitTrans2D(cMatrix& m, f32 x, f32 y);
void MtxInitScale2D(cMatrix& m, f32 scaleX, f32 scaleY);
void MtxInitRot2D(cMatrix& m, f32 theta);
