/*
 * Turns the raw bytes of a room's collision block into tables that can be indexed without further
 * checks, and finds the cells, corners and boxes that queries work with. Binding takes the grid
 * first, then the polygons, then the groups and links, and one failure rejects the whole block.
 * The tables stay in the caller's bytes, which must outlive the view. Queries mark polygons in
 * those same bytes, so walks over one block must not be nested.
 */
#include "collision/level/level_block.h"

#include <numeric>

namespace {

// Far beyond any room, and small enough for the products of four lengths to stay finite.
constexpr f32 kCoordinateLimit = 1e7f;

// NaN fails as well, because every `<=` with it is false; a test for exceeding the limit would let
// it through.
bool isSane(const AK_VECTOR& v) {
    return std::fabs(v.x) <= kCoordinateLimit && std::fabs(v.y) <= kCoordinateLimit &&
           std::fabs(v.z) <= kCoordinateLimit;
}

// Finds a block's tables. Queries write to the polygons, so no other table may share bytes with them.
class TableBinder {
public:
    TableBinder(Bytes data, const AK_HEADER& header)
        : data_(data), polyStart_(header.polyOffset), polyEnd_(polyStart_ + header.polyCount * sizeof(AK_POLY)) {}

    template <typename T>
    bool bind(std::span<T>& table, std::size_t offset, std::size_t count) const {
        // A count of 0 succeeds with the span left empty, whatever the offset says.
        if (count == 0) {
            return true;
        }
        table = data_.array<T>(offset, count);
        // Any table but the polygons must end by `polyStart_` or begin at `polyEnd_` or later.
        // With 10 polygons of 20 bytes at 1000, it may end at 1000 or start at 1200, but not start
        // at 1199.
        const bool apart = std::is_same_v<T, AK_POLY> || polyStart_ == polyEnd_ || offset >= polyEnd_ ||
                           offset + table.size_bytes() <= polyStart_;
        return !table.empty() && apart;
    }

private:
    Bytes data_;
    std::size_t polyStart_;
    std::size_t polyEnd_;
};

bool bindGrid(cLevelBlock& block, const AK_HEADER& header, const TableBinder& tables) {
    block.grid = {header.gridMin, header.gridMax};
    block.cellSize = header.cellSize;
    std::size_t cellCount = 1;
    for (int axis = 0; axis < 3; ++axis) {
        block.cellCounts[axis] = header.cellCounts[axis];
        cellCount *= header.cellCounts[axis];
        // Written this way round to refuse NaN too; `cellsOf` divides by this size.
        if (!(block.cellSize[axis] > 0)) {
            return false;
        }
    }
    if (!isSane(header.gridMin) || !isSane(header.gridMax) || !isSane(header.cellSize) ||
        !tables.bind(block.cells, header.cellOffset, cellCount)) {
        return false;
    }

    // The header does not tell the length of the entry table, so the cell whose lists end last
    // decides it: a first entry of 100 with lists of 3, 2 and 0 needs 105 entries.
    std::size_t entryCount = 0;
    for (const AK_CELL& cell : block.cells) {
        if (cell.firstEntry != AK_CELL::kEmpty) {
            const auto& sizes = cell.listSizes;
            entryCount =
                std::max(entryCount, std::accumulate(sizes.begin(), sizes.end(), std::size_t{cell.firstEntry}));
        }
    }
    return tables.bind(block.entries, header.entryOffset, entryCount) &&
           std::ranges::all_of(block.entries, [&](u16 poly) { return poly < header.polyCount; });
}

// A triangle's fourth vertex number means nothing, unless its box is taken from it.
u32 cornersRead(const AK_POLY& poly) {
    // A triangle gives 3, but 4 if one of its box corners is number 3, since `bounds` then reads
    // the fourth vertex.
    u32 count = poly.cornerCount();
    for (int axis = 0; axis < 3; ++axis) {
        count = std::max({count, poly.minCorner(axis) + 1, poly.maxCorner(axis) + 1});
    }
    return count;
}

// The header has no counts for the tables that polygons refer to: they are as long as the polygons need.
bool bindPolygons(cLevelBlock& block, const AK_HEADER& header, const TableBinder& tables) {
    if (!tables.bind(block.polys, header.polyOffset, header.polyCount)) {
        return false;
    }
    u32 vertexCount = 0;
    u32 normalCount = 0;
    u32 hitInfoCount = 0;
    for (const AK_POLY& poly : block.polys) {
        for (const u16 vertex : std::span(poly.vertices).first(cornersRead(poly))) {
            // A highest vertex number of 11 asks for 12 vertices.
            vertexCount = std::max(vertexCount, vertex + 1u);
        }
        normalCount = std::max(normalCount, poly.normal + 1u);
        hitInfoCount = std::max(hitInfoCount, poly.hitInfo + 1u);
    }
    return tables.bind(block.vertices, header.vertexOffset, vertexCount) &&
           tables.bind(block.normals, header.normalOffset, normalCount) &&
           tables.bind(block.hitInfos, header.hitInfoOffset, hitInfoCount) &&
           std::ranges::all_of(block.vertices, isSane) && std::ranges::all_of(block.normals, isSane);
}

// Must follow `bindPolygons`: until `block.hitInfos` is bound it is empty, and `linksFit` would
// check nothing.
bool bindGroupsAndLinks(cLevelBlock& block, const AK_HEADER& header, const TableBinder& tables) {
    // The sum is made in 32 bits from 16-bit fields and cannot wrap. With 6 links in all, a run of
    // 3 from number 3 just fits; an empty run fits wherever it starts.
    const auto fits = [](u32 first, u32 count, u32 total) { return count == 0 || first + count <= total; };
    const auto groupFits = [&](const AK_GROUP& group) {
        return fits(group.firstPoly, group.polyCount, header.polyCount);
    };
    const auto linksFit = [&](const AK_HIT_INFO& info) {
        return fits(info.firstLink, info.modelLinks + info.objectLinks, header.linkCount);
    };
    return tables.bind(block.groups, header.groupOffset, header.groupCount) &&
           tables.bind(block.links, header.linkOffset, header.linkCount) &&
           std::ranges::all_of(block.groups, groupFits) && std::ranges::all_of(block.hitInfos, linksFit);
}

}  // namespace

std::optional<cLevelBlock> cLevelBlock::bind(Bytes data) {
    const auto header = data.read<AK_HEADER>();
    const TableBinder tables(data, header);
    cLevelBlock block;
    if (!bindGrid(block, header, tables) || !bindPolygons(block, header, tables) ||
        !bindGroupsAndLinks(block, header, tables)) {
        return std::nullopt;
    }
    return block;
}

// With 10 cells of size 4 from 0, a box from 8 to 100 gives cells 2 to 9: the far end, 25, is cut
// to the last cell. A box that starts at 40 would start in cell 10, which does not exist, and gets
// nothing.
std::optional<CellRange> cLevelBlock::cellsOf(const cAabb& box) const {
    if (!box.overlaps(grid)) {
        return std::nullopt;
    }
    CellRange range;
    for (int axis = 0; axis < 3; ++axis) {
        const auto cellAt = [&](const cVec& point) {
            return base::toInt<u32>((point[axis] - grid.min[axis]) / cellSize[axis]);
        };
        range.first[axis] = cellAt(box.min);
        if (range.first[axis] >= cellCounts[axis]) {
            return std::nullopt;
        }
        range.last[axis] = std::min(cellAt(box.max), cellCounts[axis] - 1);
    }
    return range;
}

// Marks stay in the polygons after a query, so `walk` clears them first, over the same cells and
// lists that it is about to visit. A walk started from inside another would wipe the outer one's
// marks.
void cLevelBlock::clearVisits(const CellRange& range, Flags<SurfaceCategory> lists) const {
    forEachListed(range, lists, [](AK_POLY& poly) { poly.flags.clear(PolyFlag::Visited); });
}

// The last corner goes through `cornerCount` because a triangle's fourth vertex number may be out
// of range: 3 for a quad, 2 again for a triangle.
std::array<cVec, 4> cLevelBlock::corners(const AK_POLY& poly) const {
    return {corner(poly, 0), corner(poly, 1), corner(poly, 2), corner(poly, poly.cornerCount() - 1)};
}

// Each of the six sides is looked up from the corner number stored for it, with no comparison of
// corners.
cAabb cLevelBlock::bounds(const AK_POLY& poly) const {
    const auto low = [&](int axis) { return corner(poly, poly.minCorner(axis)); };
    const auto high = [&](int axis) { return corner(poly, poly.maxCorner(axis)); };
    return {{low(0).x, low(1).y, low(2).z}, {high(0).x, high(1).y, high(2).z}};
}
