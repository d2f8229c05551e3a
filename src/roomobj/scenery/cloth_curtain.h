// `cOm57`: a cloth hanging of three strands of five parts that characters and room objects push aside as they pass.
// It lays its strands along a `Cloth` grid as the stage's hangings do.
#pragma once

#include "roomobj/stage/hanging.h"
#include "roomobj/stage/hanging_grids.h"

namespace OmId {
inline constexpr eObjId ClothCurtain = 0x357;
}  // namespace OmId

namespace curtain_grid {

inline constexpr u8 kColumns = 3;
inline constexpr u8 kRows = 5;

// Characters and objects push the curtain's strands aside, so every spring collides.
inline constexpr auto kMasses = hanging_grids::fullGridMasses<kColumns, kRows>();
inline constexpr auto kSprings = hanging_grids::fullGridSprings<kColumns, kRows>(true);
static_assert(kSprings.size() == 38);  // 22 straight springs and 16 diagonal ones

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
