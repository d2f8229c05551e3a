/*
 * Scenery, shadows and collision are gathered here piece by piece and turned into a room's chunks
 * at the end. Everything is given in the current piece's coordinates and moved into the room's by
 * `placement_` as it is added, so a later `moveTo` leaves it where it is. Light is baked only when
 * the meshes are asked for, so a block also shades what was added before it. `piece` or `ground`
 * has to come before shapes and solids, which belong to the last piece in `pieces_`.
 */
#include "disc/sample/rooms/stage_set.h"

#include <set>

#include "disc/formats/filter_writer.h"
#include "disc/sample/sample_disc.h"

namespace disc {

namespace {

// Baked shadows are only as sharp as the vertices are dense.
constexpr f32 kFloorCell = 0.5f;
constexpr f32 kWallCell = 1.25f;
constexpr f32 kCoarseCell = 4;

constexpr f32 kGroundPieceSize = 8;
constexpr f32 kRevealDepth = 0.18f;
constexpr f32 kFirstTile = -8;  // the least texture coordinate
// The index at which `textures` appends the sky, straight after the materials' own pictures; the
// two must stay in step.
constexpr u8 kSkyTexture = base::toNumber(Material::Count);

// Where a side of a panel is cut: at its openings' edges, and evenly between those.
std::vector<f32> cutsAlong(f32 length, f32 cell, std::set<f32> edges) {
    // The set sorts the edges and drops duplicates, and the length closes the last span. Openings
    // must end within the panel, as an edge past its length would be cut too and widen it.
    edges.insert(length);
    std::vector<f32> cuts{0};
    for (const f32 edge : edges) {
        const f32 start = cuts.back();
        // The 0.01 keeps rounding from adding a sliver: a span of 3 in cells of 1.25 gives 2.4, so
        // three steps of 1, while 2.5001 still gives two. An edge within a hundredth of a cell of
        // the last cut gets no cut of its own.
        const int steps = base::toInt(std::ceil((edge - start) / cell - 0.01f));
        for (int step = 1; step <= steps; ++step) {
            cuts.push_back(base::lerp(start, edge, static_cast<f32>(step) / static_cast<f32>(steps)));
        }
    }
    return cuts;
}

bool covers(const Opening& opening, f32 x, f32 y) {
    return x > opening.left && x < opening.left + opening.width && y > opening.bottom &&
           y < opening.bottom + opening.height;
}

}  // namespace

StageSet& StageSet::piece(const Stance& place) {
    pieces_.push_back({"p" + std::to_string(pieces_.size())});
    return moveTo(place);
}

StageSet& StageSet::moveTo(const Stance& place) {
    // Pieces turn only about the vertical, so what is level or upright in a piece stays so in the
    // room.
    MtxInitCoord(placement_, place.pos, {0, place.heading, 0}, V1111, RotOrder::XYZ);
    return *this;
}

StageSet& StageSet::panel(const Finish& finish, const cVec& corner, const cVec& right, const cVec& up,
                          const std::vector<Opening>& openings) {
    const cVec across = VecUnit(right);
    const cVec upward = VecUnit(up);
    // `right` and `up` decide which side is the face: x and y face +z, and x with -z faces
    // upwards, as floors need.
    const cVec normal = VecCross(across, upward);
    std::set<f32> sides;
    std::set<f32> levels;
    for (const Opening& opening : openings) {
        sides.insert({opening.left, opening.left + opening.width});
        levels.insert({opening.bottom, opening.bottom + opening.height});
        reveal(finish, opening, corner, across, upward);
    }
    const f32 cell = coarse_ ? kCoarseCell : normal.y > 0.99f ? kFloorCell : kWallCell;
    const std::vector<f32> xs = cutsAlong(kelVu0Length(right), cell, sides);
    const std::vector<f32> ys = cutsAlong(kelVu0Length(up), cell, levels);

    // The tiles of neighbouring panels line up.
    const f32 tile = tileSizeOf(finish.material);
    // Whole tiles are dropped from the start, which keeps coordinates small without shifting the
    // pattern. With tiles of 2, a panel from 5 starts at -7.5 and reaches -6.5 at 7; the next one,
    // from 7, starts at -7.5 again, exactly one tile away.
    const auto tilesAt = [&](const cVec& direction, f32 distance) {
        const f32 start = VecDot(corner, direction) / tile;
        return kFirstTile + start - std::floor(start) + distance / tile;
    };
    const auto vertexAt = [&](f32 x, f32 y) {
        return Vertex{corner + across * x + upward * y, normal, tilesAt(across, x), -1 - tilesAt(upward, y)};
    };

    Surface surface;
    for (std::size_t row = 1; row < ys.size(); ++row) {
        bool running = false;
        for (std::size_t column = 1; column < xs.size(); ++column) {
            // Openings' edges are always cuts, so a cell lies wholly inside or outside a hole and
            // its middle is enough to tell.
            const bool isWall = std::ranges::none_of(openings, [&](const Opening& opening) {
                return covers(opening, (xs[column - 1] + xs[column]) / 2, (ys[row - 1] + ys[row]) / 2);
            });
            // A strip starts with two vertices and grows by two for each cell; a hole ends it.
            // Three cells with a hole in the middle make two strips of four vertices.
            if (isWall && !running) {
                surface.strip({vertexAt(xs[column - 1], ys[row]), vertexAt(xs[column - 1], ys[row - 1])});
            }
            if (isWall) {
                surface.strips.back().push_back(vertexAt(xs[column], ys[row]));
                surface.strips.back().push_back(vertexAt(xs[column], ys[row - 1]));
            }
            running = isWall;
        }
    }
    return shape(finish, surface);
}

void StageSet::reveal(const Finish& wall, const Opening& opening, const cVec& corner, const cVec& across,
                      const cVec& upward) {
    const cVec front = corner + across * opening.left + upward * opening.bottom;
    const cVec right = across * opening.width;
    const cVec up = upward * opening.height;
    // Opposite to the wall's normal, so the recess goes in behind its face. The four edge panels
    // below are laid to face into the opening.
    const cVec inward = VecCross(upward, across) * kRevealDepth;
    const Finish edge{wall.material, wall.tint * 0.8f};
    panel(edge, front, inward, up);
    panel(edge, front + right + inward, -inward, up);
    panel(edge, front, right, inward);
    panel(edge, front + up + inward, right, -inward);
    picture(opening.picture, front + inward, right, up);
}

StageSet& StageSet::picture(const Finish& finish, const cVec& corner, const cVec& right, const cVec& up) {
    // Clear of the edges, where filtering wraps around.
    return shape(finish, Surface().grid(corner, right, up, 2, 2, {.texture = {0.01f, 0.01f, 0.99f, 0.99f}}));
}

StageSet& StageSet::block(const Finish& finish, const cVec& low, const cVec& high) {
    const cVec x{high.x - low.x, 0, 0};
    const cVec y{0, high.y - low.y, 0};
    const cVec z{0, 0, high.z - low.z};
    panel(finish, low + z, x, y).panel(finish, low + x + z, -z, y).panel(finish, low + x, -x, y);
    panel(finish, low, z, y).panel(finish, low + y + z, x, -z);
    // The underside is drawn only for a box raised above the piece's own ground level.
    if (low.y > 0) {
        panel(finish, low, x, z);
    }
    return shadow(low, high);
}

StageSet& StageSet::shape(const Finish& finish, const Surface& surface) {
    pieces_.back().shapes.push_back({finish, Surface().add(surface, placement_)});
    return *this;
}

StageSet& StageSet::shadow(const cVec& low, const cVec& high) {
    // Four corners bound the box, as it turns only about the vertical: `low` and `high` give its
    // height, and the other two complete its outline. The bounds follow the room's axes, so a
    // turned box shades somewhat more than its own outline.
    light_.addOccluder(
        cAabb::of(std::array{low * placement_, high * placement_, cVec{low.x, low.y, high.z} * placement_,
                             cVec{high.x, low.y, low.z} * placement_}));
    return *this;
}

StageSet& StageSet::lamp(const cVec& position, const cVec& color, f32 reach) {
    light_.addLamp(position * placement_, color, reach);
    return *this;
}

StageSet& StageSet::solid(const cVec& low, const cVec& high, Material top) {
    const CollisionSurface side{.material = footingOf(top), .models = {pieces_.back().name}};
    // `low` comes twice to close the loop, so the five corners give four walls.
    const cVec corners[] = {low, {low.x, low.y, high.z}, {high.x, low.y, high.z}, {high.x, low.y, low.z}, low};
    LevelCollision local;
    for (std::size_t i = 1; i < std::size(corners); ++i) {
        local.addWall(corners[i - 1], corners[i], high.y - low.y, side);
    }
    addCollision(local);
    return floor(top, {low.x, high.y, low.z}, high);
}

StageSet& StageSet::givesWay(const cVec& low, const cVec& high) {
    LevelCollision local;
    local.addBox({low, high}, {.kind = SurfaceKind::HeroPasses | SurfaceKind::SeeThrough | SurfaceKind::SoundPasses,
                               .models = {pieces_.back().name}});
    addCollision(local);
    return *this;
}

StageSet& StageSet::floor(Material material, const cVec& low, const cVec& high) {
    LevelCollision local;
    local.addFloor(low, high, {.material = footingOf(material)});
    addCollision(local);
    return *this;
}

void StageSet::addCollision(const LevelCollision& local) {
    // Polygons are copied so that their corners can be moved into the room. Those put straight
    // into `collision` skip this and must already be in room coordinates.
    for (CollisionPolygon polygon : local.polygons) {
        for (cVec& corner : polygon.corners) {
            corner = corner * placement_;
        }
        collision.polygons.push_back(std::move(polygon));
    }
}

void StageSet::ground(const Finish& finish, const cVec& low, const cVec& high) {
    for (f32 z = low.z; z < high.z; z += kGroundPieceSize) {
        for (f32 x = low.x; x < high.x; x += kGroundPieceSize) {
            const f32 width = std::min(kGroundPieceSize, high.x - x);
            const f32 depth = std::min(kGroundPieceSize, high.z - z);
            // `piece` also resets the placement, so the ground is in room coordinates whatever
            // came before. Afterwards the last square is the current piece; start another before
            // adding anything else. A width of 52 gives six squares of 8 and one of 4.
            piece().panel(finish, {x, low.y, z + depth}, {width, 0, 0}, {0, 0, -depth});
        }
    }
    floor(finish.material, low, high);
}

void StageSet::outskirts(const Finish& finish, const cVec& low, const cVec& high) {
    // An 8 by 8 square then has 4 cells instead of 256. The flag must be cleared again, or later
    // panels would be coarse too.
    coarse_ = true;
    ground(finish, low, high);
    coarse_ = false;
}

Mesh StageSet::bake(const Piece& piece) const {
    Mesh mesh{.name = piece.name};
    // A copy, since the colours are written into the surface and the set stays unchanged.
    for (Shape shape : piece.shapes) {
        shape.surface.forEachVertex([&](Vertex& vertex) {
            const cVec light = shape.finish.glows ? V1111 : light_.lightAt(vertex.position, vertex.normal);
            const cVec& tint = shape.finish.tint;
            vertex.color = vertexColor({light.x * tint.x, light.y * tint.y, light.z * tint.z});
        });
        const u8 texture = base::toNumber(shape.finish.material);
        // Shapes of one material share a surface even when their tints differ, because the tint is
        // already in the vertex colours.
        const auto same = std::ranges::find(mesh.surfaces, texture, &Surface::texture);
        (same != mesh.surfaces.end() ? *same : mesh.surfaces.emplace_back(texture)).add(shape.surface);
    }
    return mesh;
}

// The game draws the last mesh first, and what is hidden by then costs next to nothing. So the sky comes first, then
// the ground, then the rest from north to south, since the rooms are mostly seen looking north.
std::vector<Mesh> StageSet::bakedMeshes() const {
    std::vector<Mesh> meshes;
    for (const Piece& each : pieces_) {
        // A piece with collision alone has no mesh, and the sort below needs a first vertex in
        // each.
        if (!each.shapes.empty()) {
            meshes.push_back(bake(each));
        }
    }
    // In descending order true comes before false, so ground goes first, then the greatest z. Only
    // a mesh's first vertex is looked at: it counts as ground if it lies at height 0 and faces up.
    std::ranges::stable_sort(meshes, std::greater(), [](const Mesh& mesh) {
        const Vertex& first = mesh.surfaces.front().strips.front().front();
        return std::pair(first.position.y == 0 && first.normal.y > 0.99f, first.position.z);
    });
    meshes.insert(meshes.begin(), skyMesh(light_.daylight, kSkyTexture, base::toNumber(Material::Plain)));
    return meshes;
}

std::vector<Texture> StageSet::textures() const {
    std::vector<Texture> all = materialTextures();
    all.push_back({skyTexture(light_.daylight)});
    return all;
}

void StageSet::addTo(SampleRoom& room, std::vector<Mesh> extraMeshes, std::vector<Texture> extraTextures) const {
    std::vector<Mesh> meshes = bakedMeshes();
    std::ranges::move(extraMeshes, std::back_inserter(meshes));
    std::vector<Texture> pictures = textures();
    // Extra pictures are numbered from `textures().size()`, which is where callers must start the
    // texture indices of their extra meshes.
    std::ranges::move(extraTextures, std::back_inserter(pictures));
    const FilterRecord noFilter{};
    room.addScenery(meshes, writeTm3(pictures));
    room.package.add("AKT", writeLevelCollision(collision))
        .add("LI3", writeLights({light_.roomLights()}))
        .add("FI2", writeFilters({&noFilter, 1}));
}

StageSet testSquare(f32 half) {
    StageSet set(kAfternoon);
    set.ground(Material::Flagstones, {-half, 0, -half}, {half, 0, half});
    // Solids without blocks, hence unseen. They stand just outside the square, leaving its whole
    // floor free, and the first two run one unit past it at both ends to close the corners.
    set.piece()
        .solid({-half - 1, 0, -half - 1}, {-half, 4, half + 1})
        .solid({half, 0, -half - 1}, {half + 1, 4, half + 1})
        .solid({-half, 0, -half - 1}, {half, 4, -half})
        .solid({-half, 0, half}, {half, 4, half + 1});
    return set;
}

}  // namespace disc
