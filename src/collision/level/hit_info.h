// What a surface of the level is made of and how it behaves. The records belong to the room's collision block or to a
// moving solid; queries hand out pointers to them.
#pragma once

#include "base/flags.h"

enum class GroundMaterial : u16 { None, Sand, Wood, Iron, StoneTile, Rock, Carpet, Water, Plant, Desert };

// By material number; rooms may also use the numbers that have no name of their own.
inline constexpr const char* kGroundMaterialNames[] = {
    "NONE", "SAND", "WOOD", "IRON", "STONE_TILE", "ROCK", "CARPET", "WATER", "PLANT", "DESERT", "10",
    "11",   "12",   "13",   "14",   "15",         "16",   "17",     "18",    "19",    "20",
};

enum class SurfaceCategory : u16 {
    Wall = 1,
    Floor = 2,
    Ceiling = 4,
    All = Wall | Floor | Ceiling,
};

// A query passes through every surface that has one of the kinds that it ignores.
enum class SurfaceKind : u32 {
    Rebound = 0x2,  // an enemy that is knocked into it bounces off
    Barrier = 0x4,  // keeps bodies out, but lets blows, sound and thrown things through
    SoundPasses = 0x8,
    SeeThrough = 0x10,  // sight and blows pass
    Vaultable = 0x20,
    Prop = 0x40,
    Ledge = 0x100,
    HeroPasses = 0x200,
    Water = 0x400,
};

struct AK_HIT_INFO {
    GroundMaterial material = GroundMaterial::None;
    Flags<SurfaceCategory> category;
    Flags<SurfaceKind> kind;
    // The surface's links: first those to background models, then those to room objects.
    u16 firstLink = 0;
    u8 modelLinks = 0;
    u8 objectLinks = 0;
    u8 unused0 = 0;
    u8 layer = 0;
    u16 unused1 = 0;
};
static_assert(sizeof(AK_HIT_INFO) == 16);
