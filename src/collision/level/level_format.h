// The records of a room's collision block: the "AKG" entry of its "AKT" package. The block is a soup of one-sided
// polygons and a uniform grid whose cells list the polygons that touch them.
#pragma once

#include <array>
#include <bit>
#include <string_view>

#include "collision/level/hit_info.h"
#include "object/math/vec.h"

struct AK_VECTOR {
    f32 x = 0;
    f32 y = 0;
    f32 z = 0;

    constexpr operator cVec() const { return {x, y, z}; }
};

struct AK_HEADER {
    // Where each table starts, from the start of the block.
    u32 groupOffset = 0;
    u32 hitInfoOffset = 0;
    u32 vertexOffset = 0;
    u32 normalOffset = 0;
    u32 polyOffset = 0;
    u32 cellOffset = 0;
    u32 entryOffset = 0;
    u32 linkOffset = 0;
    u16 groupCount = 0;
    u16 unused0[3] = {};
    u16 polyCount = 0;
    u16 linkCount = 0;
    u32 unused1 = 0;
    AK_VECTOR gridMin;
    AK_VECTOR gridMax;
    AK_VECTOR cellSize;
    u32 unused2[3] = {};
    std::array<u16, 3> cellCounts = {};
    u16 unused3 = 0;
};
static_assert(sizeof(AK_HEADER) == 0x68);

// Consecutive polygons that are switched together.
struct AK_GROUP {
    u32 unused[2] = {};
    u16 firstPoly = 0;
    u16 polyCount = 0;
    std::array<char, 8> name = {};
};
static_assert(sizeof(AK_GROUP) == 20);

enum class PolyFlag : u32 {
    Quad = 1,
    Disabled = 2,
    Visited = 4,  // tested by the query in progress
};

struct AK_POLY {
    std::array<u16, 4> vertices = {};
    u16 normal = 0;
    // Two bits for each of min x, max x, min y, max y, min z, max z: the corner that has it.
    u16 boxCorners = 0;
    u16 hitInfo = 0;
    u16 unused = 0;
    Flags<PolyFlag> flags;

    constexpr u32 cornerCount() const { return flags.has(PolyFlag::Quad) ? 4 : 3; }
    constexpr u32 minCorner(int axis) const { return boxCorners >> (axis * 4) & 3; }
    constexpr u32 maxCorner(int axis) const { return boxCorners >> (axis * 4 + 2) & 3; }
};
static_assert(sizeof(AK_POLY) == 20);

// The order of a cell's lists.
inline constexpr SurfaceCategory kCellLists[] = {SurfaceCategory::Wall, SurfaceCategory::Floor,
                                                 SurfaceCategory::Ceiling};

// A cell's lists follow each other in the entry table, which holds polygon numbers.
struct AK_CELL {
    static constexpr u32 kEmpty = 0xffffffff;

    u32 firstEntry = kEmpty;
    std::array<u8, 3> listSizes = {};
    u8 unused = 0;
};
static_assert(sizeof(AK_CELL) == 8);

// The packed name of a background model, or the placement key of a room object.
struct AK_LINK {
    std::array<u8, 8> bytes = {};

    constexpr u64 key() const { return std::bit_cast<u64>(bytes); }
};
static_assert(sizeof(AK_LINK) == 8);

// Up to eight characters, the first in the lowest byte.
constexpr u64 PackCollName(std::string_view name) {
    u64 packed = 0;
    for (std::size_t i = 0; i < name.size() && i < sizeof packed && name[i] != '\0'; ++i) {
        packed |= u64{static_cast<u8>(name[i])} << (8 * i);
    }
    return packed;
}
