// The cloth hangings: `cOl0c` (a sheet of five strands), `cOl1c` (two strands with a strand of nodes but no parts
// between them) and `cOl30` (seven short strands). Each lays the parts of its model along a `Cloth` grid every frame;
// they take no hits and block nothing. Moving one with `setPos` or `setRot` puts its cloth back at rest.
#pragma once

#include <array>
#include <span>

#include "roomobj/om_base.h"
#include "roomobj/stage/cloth_strands.h"

class cClothHanging : public cOmBase {
public:
    enum class Mode : u8 { Hang, Die };

    static constexpr u32 kMaxNodes = 35;
    static constexpr u32 kMaxSprings = 106;
    static constexpr f32 kTotalMass = 5.0f;
    static constexpr f32 kStepSeconds = 1.0f / 30;

    explicit cClothHanging(const HangingRow& row);
    bool Initialize() override;
    void move() override;
    void setPos(const cVec& position) override;
    void setRot(const cVec& angles) override;

    // The rest pose at that place: the strands hang straight from their roots.
    void SetInitialPosition(const cVec& position, const cVec& angles);

    const HangingRow& row() const { return row_; }

    std::array<ClothNode, kMaxNodes> nodes{};
    std::array<ClothSpring, kMaxSprings> springs{};
    Cloth cloth;

private:
    void hang();

    const HangingRow& row_;
};

class cOl0c final : public cClothHanging {
public:
    cOl0c();
};

class cOl1c final : public cClothHanging {
public:
    cOl1c();
};

class cOl30 final : public cClothHanging {
public:
    cOl30();
};
