// A hanging cloth: a grid of point masses and springs, in arrays that its owner keeps. Each frame the owner places the
// fixed nodes, pushes the cloth out of bodies, adds wind, calls `Relax` and reads the positions back.
#pragma once

#include <array>
#include <span>

#include "object/math/vec.h"

struct ClothNode {
    cVec position;
    cVec velocity;  // units a second
    cVec acceleration;
    cVec force;
    f32 mass = 0;
    f32 inverseMass = 0;
    bool fixed = false;
};

struct ClothSpring {
    ClothNode* a = nullptr;
    ClothNode* b = nullptr;
    f32 stiffness = 0;
    f32 damping = 0;
    f32 restLength = 0;
    bool collides = false;
};

struct ClothPush {
    ClothNode* node = nullptr;
    cVec offset;
};

class Cloth {
public:
    struct MassRecord {
        u8 column = 0;
        u8 row = 0;
        u8 units = 0;
        bool fixed = false;
    };

    struct SpringRecord {
        u8 columnA = 0;
        u8 rowA = 0;
        u8 columnB = 0;
        u8 rowB = 0;
        bool collides = false;
    };

    static constexpr u32 kMaxPushes = 128;

    // The nodes are stored row by row.
    Cloth(s32 lastColumn, s32 lastRow, std::span<ClothNode> nodes, std::span<ClothSpring> springs);

    // Place the nodes first: the springs take their rest lengths from them.
    void setup(u32 totalUnits, std::span<const MassRecord> masses, std::span<const SpringRecord> springs,
               f32 totalMass);

    void Relax(f32 seconds);
    void CalcForce();
    void AddWind(const cVec& centre, f32 radius, const cVec& wind, f32 strength);

    // These gather pushes, and `ApplyPush` carries them out. The capsule stands upright on `base`.
    void HitCapsule(const cVec& base, f32 radius, f32 height);
    void HitSphere(const cVec& centre, f32 radius);
    void ApplyPush();
    // The same three, under the names that the room objects' cloths call them by.
    void AddCapsuleContact(const cVec& base, f32 radius, f32 height) { HitCapsule(base, radius, height); }
    void AddSphereContact(const cVec& centre, f32 radius) { HitSphere(centre, radius); }
    void ResolveContacts() { ApplyPush(); }

    ClothNode& node(u32 column, u32 row) { return nodes_[row * columns_ + column]; }

private:
    void pushOut(const ClothSpring& spring, const cVec& fromCentre, f32 radius);

    u32 columns_;
    std::span<ClothNode> nodes_;
    std::span<ClothSpring> springs_;
    u32 pushCount_ = 0;
    std::array<ClothPush, kMaxPushes> pushes_{};
};
