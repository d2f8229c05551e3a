// What every human figure shares, be it the hero or an enemy: a body, four hurt spheres and hands with four shapes
// each.
#pragma once

#include <array>

#include "collision/level/hit_info.h"

class cDamageTake;
class cGameObj;
class cModel;
struct MESH_WORK;

inline constexpr s32 kHumanHeadPart = 4;
inline constexpr f32 kHumanGravity = 0.02f;

// The solid with which it pushes other bodies.
void CreateHumanBody(cGameObj& figure);

// Keeps it out of the level's walls, except those of a kind that it passes.
void StopAtWalls(cGameObj& figure, Flags<SurfaceKind> passes = {});

// Belly, chest and knees. Answers the collision ids; a part that the model lacks gets none.
std::array<s32, 4> AddHumanHurtSpheres(cDamageTake& take, cModel& figure);

// Any of the meshes may be missing.
struct HandMeshes {
    void find(const cModel& figure);
    // Shows one shape of each hand and hides the others.
    void show(u32 rightShape, u32 leftShape) const;

    std::array<MESH_WORK*, 4> meshRH{};
    std::array<MESH_WORK*, 4> meshLH{};
};
