/*
 * Turns a list of polygons into a collision block with shared tables and a grid for finding
 * polygons by place. The add methods of LevelCollision make polygons whose corner order decides
 * the side they face. To write them, they are sorted by group and passed to BlockBuilder, which
 * derives normal and category, stores equal records once and enters each polygon into the grid
 * cells it may touch. The grid's extent is fixed from all polygons before the first is added.
 * Counts that outgrow their fields throw std::length_error instead of being cut.
 */
#include "disc/formats/collision_writer.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "collision/level/level_format.h"
#include "disc/formats/package_writer.h"

namespace disc {
namespace {

template <typename Int>
Int narrow(std::size_t value, const char* what) {
    if (!std::in_range<Int>(value)) {
        throw std::length_error(std::string("level collision: too many ") + what);
    }
    return static_cast<Int>(value);
}

AK_VECTOR toRecord(const cVec& v) {
    return {v.x, v.y, v.z};
}

// A table that stores equal records once.
template <typename Record>
struct SharedTable {
    u16 add(const Record& record) {
        // Records are compared by their bits, so 0.0 and -0.0 count as different. A new record
        // takes the current size as its number, which is the place where it is then pushed.
        const auto [entry, isNew] = numbers.emplace(std::bit_cast<Key>(record), records.size());
        if (isNew) {
            records.push_back(record);
        }
        return narrow<u16>(entry->second, "vertices, normals or surfaces");
    }

    using Key = std::array<u32, sizeof(Record) / sizeof(u32)>;
    std::vector<Record> records;
    std::map<Key, std::size_t> numbers;
};

Flags<SurfaceCategory> categoryOf(const CollisionSurface& surface, const cVec& normal) {
    constexpr f32 kSteepestFloor = 0.64f;  // the cosine of 50 degrees
    // A category given by the surface wins over the slope. Otherwise a normal with y of 0.7 makes
    // a floor, 0.5 a wall and -0.7 a ceiling.
    if (surface.category.any()) {
        return surface.category;
    }
    return normal.y >= kSteepestFloor    ? SurfaceCategory::Floor
           : normal.y <= -kSteepestFloor ? SurfaceCategory::Ceiling
                                         : SurfaceCategory::Wall;
}

u16 boxCornersOf(const std::vector<cVec>& corners) {
    u16 selector = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto [low, high] = std::ranges::minmax_element(corners, {}, [&](const cVec& v) { return v[axis]; });
        // Each axis takes four bits: two for the corner with the lowest value, two for the
        // highest. On ties the first lowest and the last highest are taken. A floor from baseOf
        // has corners 0 and 3 for x and y, which is 0xC each, and 0 and 2 for z, which is 8:
        // together 0x8CC.
        selector |= ((low - corners.begin()) | (high - corners.begin()) << 2) << (axis * 4);
    }
    return selector;
}

class Grid {
public:
    Grid(const cAabb& bounds, f32 cellSize) : origin_(bounds.min), cellSize_(cellSize) {
        for (int axis = 0; axis < 3; ++axis) {
            // One more than the cell of the far corner, so that this corner still lies inside. A
            // box from 0 to 30 with cells of 10 gets four cells.
            counts_[axis] = narrow<u16>(cellAt(bounds.max, axis) + std::size_t{1}, "cells");
        }
        lists_.resize(std::size_t{counts_[0]} * counts_[1] * counts_[2]);
    }

    // Lists the polygon in every cell of its box that its plane runs through.
    void insert(u16 number, const std::vector<cVec>& corners, const cVec& normal, Flags<SurfaceCategory> category) {
        // On a border the polygon belongs to both cells, whichever way a query rounds.
        constexpr f32 kSlack = 0.01f;
        const cAabb box = cAabb::of(corners);
        const cVec low = box.min - V1111 * kSlack;
        const cVec high = box.max + V1111 * kSlack;
        // The farthest that a cell's cube reaches from its centre along the normal. With cells of
        // 10, an axis-aligned normal gives 5.01, and one halfway between two axes about 7.08.
        const f32 reach = (std::fabs(normal.x) + std::fabs(normal.y) + std::fabs(normal.z)) * cellSize_ / 2 + kSlack;
        // The slack can push the far side past the grid, so the last cell is limited to the
        // existing ones.
        const auto last = [&](int axis) { return std::min(cellAt(high, axis), counts_[axis] - 1u); };
        for (u32 x = cellAt(low, 0); x <= last(0); ++x) {
            for (u32 y = cellAt(low, 1); y <= last(1); ++y) {
                for (u32 z = cellAt(low, 2); z <= last(2); ++z) {
                    const cVec centre = origin_ + cVec{x + 0.5f, y + 0.5f, z + 0.5f} * cellSize_;
                    // Measures how far the cell's centre lies from the polygon's plane. This
                    // leaves out cells that are inside the box of a slanted polygon but away from
                    // its surface.
                    if (std::fabs(VecDot(normal, centre - corners[0])) <= reach) {
                        // z runs fastest, then y, then x. With counts of 4, 2 and 3, cell 1, 1, 2
                        // has index (1 * 2 + 1) * 3 + 2 = 11. write() puts the cells out in this
                        // same order.
                        list(lists_[(std::size_t{x} * counts_[1] + y) * counts_[2] + z], number, category);
                    }
                }
            }
        }
    }

    void write(ByteWriter& out, AK_HEADER& header) const {
        std::vector<u16> entries;
        header.cellOffset = out.size();
        for (const CellLists& lists : lists_) {
            const auto first = static_cast<u32>(entries.size());
            AK_CELL cell;
            for (std::size_t i = 0; i < lists.size(); ++i) {
                // The lists of a cell are stored one after the other, and only their sizes
                // separate them. If a cell starts at entry 7 with lists of 2 and 3, the second
                // list starts at 9 and the next filled cell at 12. A list holds at most 255
                // polygons.
                cell.listSizes[i] = narrow<u8>(lists[i].size(), "polygons in a cell");
                entries.insert(entries.end(), lists[i].begin(), lists[i].end());
            }
            // An index into the entries, not a byte offset. A cell without polygons gets a mark of
            // its own, as its index would equal that of the next filled cell.
            cell.firstEntry = entries.size() == first ? AK_CELL::kEmpty : first;
            out.put(cell);
        }
        header.entryOffset = out.putAll(entries);
        header.gridMin = toRecord(origin_);
        // Computed from whole cells, so it can lie beyond the bounds that were asked for.
        header.gridMax = toRecord(origin_ + cVec{f32(counts_[0]), f32(counts_[1]), f32(counts_[2])} * cellSize_);
        header.cellSize = {cellSize_, cellSize_, cellSize_};
        header.cellCounts = counts_;
    }

private:
    using CellLists = std::array<std::vector<u16>, std::size(kCellLists)>;

    u32 cellAt(const cVec& point, int axis) const {
        return base::toInt<u32>((point[axis] - origin_[axis]) / cellSize_);
    }

    static void list(CellLists& lists, u16 number, Flags<SurfaceCategory> category) {
        for (std::size_t i = 0; i < lists.size(); ++i) {
            // A polygon with several categories goes into several lists.
            if (category.has(kCellLists[i])) {
                lists[i].push_back(number);
            }
        }
    }

    cVec origin_;
    f32 cellSize_;
    std::array<u16, 3> counts_ = {};
    std::vector<CellLists> lists_;
};

cAabb gridBounds(const LevelCollision& level) {
    // The first polygon's box is the start of the merge; a level without polygons keeps the
    // default box, widened by the margin.
    cAabb box = level.polygons.empty() ? cAabb{} : cAabb::of(level.polygons[0].corners);
    for (const CollisionPolygon& polygon : level.polygons) {
        box.merge(cAabb::of(polygon.corners));
    }
    return {box.min - V1111 * level.margin, box.max + V1111 * level.margin};
}

class BlockBuilder {
public:
    explicit BlockBuilder(const LevelCollision& level) : grid_(gridBounds(level), level.cellSize) {}

    // The polygons of a group come one after the other.
    void add(const CollisionPolygon& polygon) {
        const auto& [corners, surface] = polygon;
        // The first three corners decide the normal, so reversing their order turns the polygon
        // round. With one or two corners, at() throws.
        const cVec normal = VecUnit(VecCross(corners.at(1) - corners[0], corners.at(2) - corners[0]));
        const Flags<SurfaceCategory> category = categoryOf(surface, normal);
        // Checking the size plus one makes the final count fit as well, so build() can cast it. At
        // most 65535 polygons are accepted, the last numbered 65534.
        const u16 number = narrow<u16>(polys_.size() + 1, "polygons") - 1;

        AK_POLY poly{.normal = normals_.add(toRecord(normal)),
                     .boxCorners = boxCornersOf(corners),
                     .hitInfo = addHitInfo(surface, category)};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // at() throws when a polygon has more corners than the record has places.
            poly.vertices.at(i) = vertices_.add(toRecord(corners[i]));
        }
        poly.flags.set(PolyFlag::Quad, corners.size() == 4);
        poly.flags.set(PolyFlag::Disabled, surface.disabled);
        polys_.push_back(poly);
        // The number must be the polygon's place in polys_, because grid and groups refer to it
        // that way.
        grid_.insert(number, corners, normal, category);
        addToGroup(surface.group, number);
    }

    Blob build() const {
        // Each group has at least one polygon, so the group count fits wherever the polygon count
        // does.
        AK_HEADER header{.groupCount = static_cast<u16>(groups_.size()),
                         .polyCount = static_cast<u16>(polys_.size()),
                         .linkCount = narrow<u16>(links_.size(), "links")};
        ByteWriter out;
        out.put(header);
        header.groupOffset = out.putAll(groups_);
        header.hitInfoOffset = out.putAll(hitInfos_.records);
        header.vertexOffset = out.putAll(vertices_.records);
        header.normalOffset = out.putAll(normals_.records);
        header.polyOffset = out.putAll(polys_);
        grid_.write(out, header);
        // The links are 64-bit values and start on a multiple of eight.
        out.align(8);
        header.linkOffset = out.putAll(links_);
        out.patch(0, header);
        return out.take();
    }

private:
    u16 addHitInfo(const CollisionSurface& surface, Flags<SurfaceCategory> category) {
        std::vector<u64> links;
        std::ranges::transform(surface.models, std::back_inserter(links), PackCollName);
        // Models come first and objects after them; the two counts in the record tell where one
        // ends and the other begins.
        links.insert(links.end(), surface.objects.begin(), surface.objects.end());
        // Reuses a run of links that is already stored, even inside a longer one: with A, B, C
        // stored, B, C is found at 1. If nothing matches, the result is the size, which is where
        // the new links are appended. A surface without links gets 0.
        const auto first = static_cast<std::size_t>(std::ranges::search(links_, links).begin() - links_.begin());
        if (first == links_.size()) {
            links_.insert(links_.end(), links.begin(), links.end());
        }
        return hitInfos_.add({.material = surface.material,
                              .category = category,
                              .kind = surface.kind,
                              .firstLink = narrow<u16>(first, "links"),
                              .modelLinks = narrow<u8>(surface.models.size(), "links"),
                              .objectLinks = narrow<u8>(surface.objects.size(), "links"),
                              .layer = surface.layer});
    }

    void addToGroup(const std::string& group, u16 number) {
        if (group.empty()) {
            return;
        }
        const auto name = std::bit_cast<std::array<char, 8>>(PackCollName(group));
        // Only the last group is compared, so a name that came back later would open a second
        // group.
        if (groups_.empty() || groups_.back().name != name) {
            groups_.push_back({.firstPoly = number, .name = name});
        }
        ++groups_.back().polyCount;
    }

    std::vector<AK_GROUP> groups_;
    SharedTable<AK_HIT_INFO> hitInfos_;
    SharedTable<AK_VECTOR> vertices_;
    SharedTable<AK_VECTOR> normals_;
    std::vector<AK_POLY> polys_;
    std::vector<u64> links_;
    Grid grid_;
};

// The corners of a box's base, in the order that makes walls face outward.
std::array<cVec, 4> baseOf(const cAabb& box) {
    const f32 y = box.min.y;
    return {
        {{box.min.x, y, box.min.z}, {box.min.x, y, box.max.z}, {box.max.x, y, box.max.z}, {box.max.x, y, box.min.z}}};
}

}  // namespace

void LevelCollision::addFloor(const cVec& corner, const cVec& oppositeCorner, const CollisionSurface& surface) {
    // The order from baseOf makes the polygon face up.
    const std::array base = baseOf(cAabb::between(corner, oppositeCorner));
    polygons.push_back({{base.begin(), base.end()}, surface});
}

void LevelCollision::addWall(const cVec& from, const cVec& to, f32 height, const CollisionSurface& surface) {
    // Seen from the side it faces, the wall is set by the order of its ends: exchanging from and
    // to turns it round.
    polygons.push_back({{from, to, to + V0101 * height, from + V0101 * height}, surface});
}

void LevelCollision::addBox(const cAabb& box, const CollisionSurface& surface) {
    const std::array base = baseOf(box);
    // Both corners are at the box's top, so this floor is the lid.
    addFloor({box.min.x, box.max.y, box.min.z}, box.max, surface);
    // The base in reverse order faces down and closes the box from below.
    polygons.push_back({{base.rbegin(), base.rend()}, surface});
    for (std::size_t i = 0; i < base.size(); ++i) {
        // The remainder joins the last corner to the first, which closes the ring of walls.
        addWall(base[i], base[(i + 1) % base.size()], box.max.y - box.min.y, surface);
    }
}

// The inside of a box: a floor and four walls, without a ceiling.
void LevelCollision::addRoom(const cAabb& box, const CollisionSurface& surface) {
    const std::array base = baseOf(box);
    addFloor(base[0], base[2], surface);
    for (std::size_t i = 0; i < base.size(); ++i) {
        // The ends are exchanged compared with addBox, so the walls face into the room.
        addWall(base[(i + 1) % base.size()], base[i], box.max.y - box.min.y, surface);
    }
}

Blob writeCollisionBlock(const LevelCollision& level) {
    std::vector<CollisionPolygon> polygons = level.polygons;
    // Brings each group's polygons together, as addToGroup needs, and keeps their order within the
    // group. Sorting uses the packed name because groups are compared by it; the caller's level is
    // left unsorted.
    std::ranges::stable_sort(polygons, {}, [](const CollisionPolygon& p) { return PackCollName(p.surface.group); });
    BlockBuilder builder(level);
    for (const CollisionPolygon& polygon : polygons) {
        builder.add(polygon);
    }
    return builder.build();
}

Blob writeLevelCollision(const LevelCollision& level) {
    return PackageWriter().add("AKG", writeCollisionBlock(level)).build();
}

}  // namespace disc
