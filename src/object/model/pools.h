// The two pools that all of a room's models take their parts and meshes from. The room set-up sizes them; releasing one
// destroys what is still in use.
#pragma once

#include "core/memory/lifetime.h"

class cParts;
struct MESH_WORK;

struct PoolUsage {
    u32 capacity = 0;
    u32 freeCount = 0;
    u32 lowestFreeCount = 0;
    std::size_t bufferSize = 0;
};

void PartsPoolInit(u32 capacity);
void PartsPoolRelease();
// Null when none is left.
cParts* PartsPoolAlloc();
void PartsPoolFree(cParts* part);
PoolUsage PartsPoolUsage();
// Ends when the pool is released; records taken before then must not be touched or given back.
Lifetime PartsPoolLifetime();

void MeshPoolInit(u32 capacity);
void MeshPoolRelease();
MESH_WORK* MeshPoolAlloc();
void MeshPoolFree(MESH_WORK* mesh);
PoolUsage MeshPoolUsage();
Lifetime MeshPoolLifetime();
