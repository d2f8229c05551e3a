// A checked view of a room's collision block, held by `g_CollScr`. The data stays in the room package; every index in
// it is known to be in range.
#pragma once

#include "base/bytes.h"
#include "collision/geometry.h"
#include "collision/level/level_format.h"

// The first and last cell on each axis.
struct CellRange {
    std::array<u32, 3> first = {};
    std::array<u32, 3> last = {};

    bool operator==(const CellRange&) const = default;
};

struct cLevelBlock {
    // Nothing when the block is damaged.
    static std::optional<cLevelBlock> bind(Bytes data);

    // Nothing when `box` lies outside the grid.
    std::optional<CellRange> cellsOf(const cAabb& box) const;

    // Calls `visit` with the polygons in the chosen lists of the cells, once for each time they are listed. `visit` may
    // change `range`, and the walk then goes on within the new one.
    template <typename Visit>
    void forEachListed(const CellRange& range, Flags<SurfaceCategory> lists, Visit visit) const {
        for (u32 x = range.first[0]; x <= range.last[0]; ++x) {
            for (u32 y = range.first[1]; y <= range.last[1]; ++y) {
                for (u32 z = range.first[2]; z <= range.last[2]; ++z) {
                    forEachInCell(cells[(std::size_t{x} * cellCounts[1] + y) * cellCounts[2] + z], lists, visit);
                }
            }
        }
    }

    void clearVisits(const CellRange& range, Flags<SurfaceCategory> lists) const;

    // Like forEachListed, but with each enabled polygon only once.
    template <typename Visit>
    void walk(const CellRange& range, Flags<SurfaceCategory> lists, Visit visit) const {
        clearVisits(range, lists);
        forEachListed(range, lists, [&](AK_POLY& poly) {
            if (!poly.flags.has(PolyFlag::Disabled | PolyFlag::Visited)) {
                poly.flags.set(PolyFlag::Visited);
                visit(poly);
            }
        });
    }

    cVec corner(const AK_POLY& poly, u32 number) const { return vertices[poly.vertices[number]]; }
    // A triangle's last corner comes twice.
    std::array<cVec, 4> corners(const AK_POLY& poly) const;
    cAabb bounds(const AK_POLY& poly) const;

    std::span<const AK_GROUP> groups;
    std::span<AK_HIT_INFO> hitInfos;
    std::span<const AK_VECTOR> vertices;
    std::span<const AK_VECTOR> normals;
    std::span<AK_POLY> polys;
    std::span<const AK_CELL> cells;
    std::span<const u16> entries;
    std::span<const AK_LINK> links;
    cAabb grid;
    cVec cellSize;
    std::array<u32, 3> cellCounts = {};

private:
    template <typename Visit>
    void forEachInCell(const AK_CELL& cell, Flags<SurfaceCategory> lists, Visit& visit) const {
        if (cell.firstEntry == AK_CELL::kEmpty) {
            return;
        }
        std::size_t first = cell.firstEntry;
        for (std::size_t list = 0; list < cell.listSizes.size(); first += cell.listSizes[list++]) {
            if (lists.has(kCellLists[list])) {
                for (const u16 number : entries.subspan(first, cell.listSizes[list])) {
                    visit(polys[number]);
                }
            }
        }
    }
};
