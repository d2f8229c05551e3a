// The grids of the cloth hangings: which model parts form each strand, the weights of the nodes, which are pinned,
// and the springs between them. The hangings read them, and the disc tool builds their models to fit.
#pragma once

#include <array>
#include <span>

#include "object/physics/cloth.h"

struct ClothStrand {
    u8 root = 0;    // the first part
    u8 column = 0;  // of the grid
};

struct ClothStrands {
    std::span<const ClothStrand> strands;
    u8 partsPerStrand = 0;  // the root, the links and the end
};

struct HangingRow {
    ClothStrands layout;
    u8 lastColumn = 0;
    u8 lastRow = 0;
    std::span<const Cloth::MassRecord> masses;
    std::span<const Cloth::SpringRecord> springs;
    u32 weightSum = 0;
    bool middleBetween = false;    // column 1 has no parts and sits midway between columns 0 and 2
    bool turnsWithObject = false;  // the links turn about the vertical by the object's heading
};

namespace hanging_grids {

// ---- A full grid: every node joined to its neighbours along and across the strands and by both diagonals, pinned
// along its top row; the nodes weigh 3 at the corners, 5 along the rim and 8 inside.

constexpr u8 fullGridWeight(u8 columns, u8 rows, u8 column, u8 row) {
    const bool side = column == 0 || column == columns - 1;
    const bool edge = row == 0 || row == rows - 1;
    if (side && edge) {
        return 3;
    }
    return side || edge ? 5 : 8;
}

template <u8 Columns, u8 Rows>
constexpr auto fullGridMasses() {
    std::array<Cloth::MassRecord, Columns * Rows> masses{};
    for (u8 row = 0; row < Rows; ++row) {
        for (u8 column = 0; column < Columns; ++column) {
            masses[row * Columns + column] = {column, row, fullGridWeight(Columns, Rows, column, row), row == 0};
        }
    }
    return masses;
}

// The straight springs first (along each strand, then across each row), then the two diagonals of every cell.
template <u8 Columns, u8 Rows>
constexpr auto fullGridSprings(bool collides) {
    std::array<Cloth::SpringRecord, Columns*(Rows - 1) + Rows*(Columns - 1) + 2 * (Columns - 1) * (Rows - 1)> springs{};
    std::size_t n = 0;
    for (u8 column = 0; column < Columns; ++column) {
        for (u8 row = 0; row + 1 < Rows; ++row) {
            springs[n++] = {column, row, column, static_cast<u8>(row + 1), collides};
        }
    }
    for (u8 row = 0; row < Rows; ++row) {
        for (u8 column = 0; column + 1 < Columns; ++column) {
            springs[n++] = {column, row, static_cast<u8>(column + 1), row, collides};
        }
    }
    for (u8 row = 0; row + 1 < Rows; ++row) {
        for (u8 column = 0; column + 1 < Columns; ++column) {
            springs[n++] = {column, row, static_cast<u8>(column + 1), static_cast<u8>(row + 1), collides};
            springs[n++] = {column, static_cast<u8>(row + 1), static_cast<u8>(column + 1), row, collides};
        }
    }
    return springs;
}

// ---- cOl0c: a sheet of five strands of seven, pinned along its top, joined to every neighbour

inline constexpr u8 kSheetColumns = 5;
inline constexpr u8 kSheetRows = 7;
inline constexpr auto kSheetMasses = fullGridMasses<kSheetColumns, kSheetRows>();
inline constexpr auto kSheetSprings = fullGridSprings<kSheetColumns, kSheetRows>(false);
static_assert(kSheetSprings.size() == 106);

inline constexpr ClothStrand kSheetStrands[] = {{0, 0}, {7, 1}, {14, 2}, {21, 3}, {28, 4}};

// ---- cOl1c: two strands of five in columns 0 and 2; column 1 is nodes only

inline constexpr std::array<std::array<u8, 3>, 5> kPairWeights{{{1, 1, 1}, {4, 5, 3}, {5, 8, 5}, {5, 8, 5}, {3, 5, 3}}};

constexpr bool pairPinned(u8 column, u8 row) {
    return row == 0 || (row == 1 && column > 0);
}

inline constexpr auto kPairMasses = [] {
    std::array<Cloth::MassRecord, 15> masses{};
    for (u8 row = 0; row < 5; ++row) {
        for (u8 column = 0; column < 3; ++column) {
            masses[row * 3 + column] = {column, row, kPairWeights[row][column], pairPinned(column, row)};
        }
    }
    return masses;
}();

inline constexpr auto kPairSprings = [] {
    std::array<Cloth::SpringRecord, 30> springs{};
    std::size_t n = 0;
    for (u8 row = 0; row < 4; ++row) {
        springs[n++] = {0, row, 0, static_cast<u8>(row + 1)};
    }
    for (u8 column = 1; column < 3; ++column) {
        for (u8 row = 1; row < 4; ++row) {
            springs[n++] = {column, row, column, static_cast<u8>(row + 1)};
        }
    }
    for (u8 row = 1; row < 5; ++row) {
        springs[n++] = {0, row, 1, row};
        springs[n++] = {1, row, 2, row};
    }
    for (u8 row = 1; row < 4; ++row) {
        const u8 below = static_cast<u8>(row + 1);
        springs[n++] = {0, row, 1, below};
        springs[n++] = {0, below, 1, row};
        springs[n++] = {1, row, 2, below};
        springs[n++] = {1, below, 2, row};
    }
    return springs;
}();

inline constexpr ClothStrand kPairStrands[] = {{0, 0}, {5, 2}};

// ---- cOl30: seven strands of a root and an end

inline constexpr auto kFringeMasses = [] {
    std::array<Cloth::MassRecord, 14> masses{};
    for (u8 row = 0; row < 2; ++row) {
        for (u8 column = 0; column < 7; ++column) {
            masses[row * 7 + column] = {column, row, 1, row == 0};
        }
    }
    return masses;
}();

inline constexpr auto kFringeSprings = [] {
    std::array<Cloth::SpringRecord, 7> springs{};
    for (u8 column = 0; column < 7; ++column) {
        springs[column] = {column, 0, column, 1};
    }
    return springs;
}();

inline constexpr ClothStrand kFringeStrands[] = {{1, 0}, {3, 1}, {5, 2}, {7, 3}, {9, 4}, {11, 5}, {13, 6}};

}  // namespace hanging_grids

inline constexpr HangingRow kOl0cHanging{
    .layout = {hanging_grids::kSheetStrands, 7},
    .lastColumn = 4,
    .lastRow = 6,
    .masses = hanging_grids::kSheetMasses,
    .springs = hanging_grids::kSheetSprings,
    .weightSum = 212,
};
inline constexpr HangingRow kOl1cHanging{
    .layout = {hanging_grids::kPairStrands, 5},
    .lastColumn = 2,
    .lastRow = 4,
    .masses = hanging_grids::kPairMasses,
    .springs = hanging_grids::kPairSprings,
    .weightSum = 62,
    .middleBetween = true,
};
inline constexpr HangingRow kOl30Hanging{
    .layout = {hanging_grids::kFringeStrands, 2},
    .lastColumn = 6,
    .lastRow = 1,
    .masses = hanging_grids::kFringeMasses,
    .springs = hanging_grids::kFringeSprings,
    .weightSum = 14,
    .turnsWithObject = true,
};
