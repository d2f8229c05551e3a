// `cOm57`: a cloth hanging of three strands of five parts that characters and room objects push aside as they pass.
// It lays its strands along a `Cloth` grid as the stage's hangings do.
#pragma once

#include "roomobj/stage/hanging.h"

namespace OmId {
inline constexpr eObjId ClothCurtain = 0x357;
}  // namespace OmId

namespace curtain_grid {

inline constexpr u8 kColumns = 3;
inline constexpr u8 kRows = 5;

constexpr u8 weight(u8 column, u8 row) {
    const bool side = column == 0 || column == kColumns - 1;
    const bool edge = row == 0 || row == kRows - 1;
    if (side && edge) {
        return 3;
    }
    return side || edge ? 5 : 8;
}

inline constexpr auto kMasses = [] {
    std::array<Cloth::MassRecord, kColumns * kRows> masses{};
    for (u8 row = 0; row < kRows; ++row) {
        for (u8 column = 0; column < kColumns; ++column) {
            masses[row * kColumns + column] = {column, row, weight(column, row), row == 0};
        }
    }
    return masses;
}();

// 22 straight springs along the strands and across them, and 16 diagonal ones.
inline constexpr auto kSprings = [] {
    std::array<Cloth::SpringRecord, 38> springs{};
    std::size_t n = 0;
    for (u8 column = 0; column < kColumns; ++column) {
        for (u8 row = 0; row + 1 < kRows; ++row) {
            springs[n++] = {column, row, column, static_cast<u8>(row + 1), true};
        }
    }
    for (u8 row = 0; row < kRows; ++row) {
        for (u8 column = 0; column + 1 < kColumns; ++column) {
            springs[n++] = {column, row, static_cast<u8>(column + 1), row, true};
        }
    }
    for (u8 row = 0; row + 1 < kRows; ++row) {
        for (u8 column = 0; column + 1 < kColumns; ++column) {
            springs[n++] = {column, row, static_cast<u8>(column + 1), static_cast<u8>(row + 1), true};
            springs[n++] = {column, static_cast<u8>(row + 1), static_cast<u8>(column + 1), row, true};
        }
    }
    return springs;
}();

inline constexpr ClothStrand kStrands[] = {{0, 0}, {5, 1}, {10, 2}};

}  // namespace curtain_grid

inline constexpr HangingRow kOm57Hanging{
    .layout = {curtain_grid::kStrands, curtain_grid::kRows},
    .lastColumn = curtain_grid::kColumns - 1,
    .lastRow = curtain_grid::kRows - 1,
    .masses = curtain_grid::kMasses,
    .springs = curtain_grid::kSprings,
    .weightSum = 76,
};

class cOm57 final : public cClothHanging {
public:
    static constexpr f32 kReach = 1.5f;  // in x and in z
    static constexpr f32 kBodyRadius = 0.35f;
    static constexpr f32 kBodyHeight = 1.8f;

    cOm57();
    bool Initialize() override;
    void move() override;

private:
    void pushAside();
};
