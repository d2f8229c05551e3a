// The twelve quadwords that a mesh hands to its vertex program each frame. Their meaning depends on the program, so the
// code that fills them and the programs that read them both go through these names.
#pragma once

#include "object/math/matrix.h"

struct MeshConstants {
    static constexpr int kQuads = 12;

    cMatrix first;   // lit: row j holds component j of the three light directions. Water: the world matrix.
    cMatrix second;  // lit: the three light colours, then the ambient colour
    cMatrix third;   // unlit: from clip space to the screen

    // clang-format off
    // Lit meshes.
    cVec& colorFactors() { return first[3]; }
    cVec& ambient() { return second[3]; }
    f32& fogValue() { return first[1].w; }  // 255 is clear air
    cVec& halfVectorOrEye() { return third[0]; }
    f32& highlightWord() { return third[2].x; }  // its low 16 bits: how often the highlight is squared
    cVec& litScroll() { return third[3]; }

    // Unlit meshes.
    f32& fogBase() { return first[0].w; }
    f32& fogSlope() { return first[1].w; }
    cVec& waterEye() { return second[0]; }
    cVec& unlitScroll() { return second[2]; }
    cVec& tint() { return second[3]; }
    // clang-format on

    // For the programs that transform texture coordinates: x and y of rows 0 to 2 of a 2D matrix.
    void setUvMatrix(const cMatrix& matrix) {
        for (int row = 0; row < 3; ++row) {
            second[row].x = matrix[row].x;
            second[row].y = matrix[row].y;
        }
    }
};
static_assert(sizeof(MeshConstants) == MeshConstants::kQuads * 16);
