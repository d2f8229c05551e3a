#include "disc/sample/rooms/props.h"

#include <algorithm>
#include <ranges>

#include <span>

#include "disc/formats/trigger_writer.h"
#include "disc/sample/rooms/noise.h"
#include "disc/sample/ui/paint.h"

namespace disc {

namespace {

using enum Material;

constexpr Finish kIron{Plain, {0.16f, 0.16f, 0.19f}};
constexpr Finish kTimber{Planks, {0.7f, 0.65f, 0.6f}};
constexpr Finish kDressedStone{Plaster, {0.86f, 0.84f, 0.8f}};
constexpr Finish kFlame{Plain, {1, 0.88f, 0.55f}, true};
constexpr cVec kLampLight{1.25f, 0.85f, 0.4f};

constexpr f32 kStoreyHeight = 3;
constexpr f32 kHouseDepth = 6;
constexpr f32 kWallHeight = 2.8f;
constexpr f32 kWallThickness = 0.6f;

// Walls reach this high for the collision, so that nothing is thrown over them.
constexpr f32 kBarrierHeight = 8;

constexpr cVec cornerOf(f32 half, f32 y) {
    return {half, y, half};
}

// An upright shape from its outline: radii and heights, from the top down.
Surface turned(std::initializer_list<std::array<f32, 2>> outline, u32 sides, const TextureRect& texture = {}) {
    std::vector<Ring> rings;
    for (const auto [radius, height] : outline) {
        rings.push_back({V0101 * height, radius, radius});
    }
    return Surface().loft(rings, sides, {.texture = texture});
}

// A pitched roof with its ridge along x, over a box whose top corners are given; the gables are of the walls' finish.
void addRoof(StageSet& set, const cVec& low, const cVec& high, const Finish& walls) {
    constexpr f32 kOverhang = 0.45f;
    constexpr f32 kPitch = 0.55f;
    const f32 half = (high.z - low.z) / 2;
    const cVec ridge{0, high.y + half * kPitch, low.z + half};
    for (const f32 side : {1.0f, -1.0f}) {
        const cVec slope = cVec{0, kPitch, -side} * (half + kOverhang);
        const cVec along{(high.x - low.x + kOverhang) * side, 0, 0};
        const cVec eaves = ridge - slope + V1001 * ((low.x + high.x) / 2) - along * 0.5f;
        set.panel(RoofTiles, eaves, along, slope).panel(kTimber, eaves + along, -along, slope);

        const f32 x = side > 0 ? high.x : low.x;
        set.shape(walls, Surface().triangle({x, high.y, ridge.z + half * side}, {x, high.y, ridge.z - half * side},
                                            ridge + V1001 * x));
    }
}

// A box whose front has openings. Only its core casts a shadow, so that daylight reaches into them.
void addBuilding(StageSet& set, const Finish& walls, const cVec& size, const std::vector<Opening>& openings) {
    const cVec low{-size.x / 2, 0, -size.z};
    const cVec high{size.x / 2, size.y, 0};
    const cVec up = V0101 * size.y;
    set.panel(walls, {low.x, 0, 0}, V1001 * size.x, up, openings)
        .panel(walls, low, V0011 * size.z, up)
        .panel(walls, {high.x, 0, 0}, V0011 * -size.z, up)
        .shadow(low, high + cVec{0, 0.6f, -0.25f})
        .solid(low, {high.x, kBarrierHeight, 0});
    addRoof(set, low, high, walls);
}

constexpr Finish kBoards{Planks, {0.42f, 0.36f, 0.3f}};
constexpr f32 kDoorWidth = 1.1f;
constexpr f32 kDoorHeight = 2.3f;

std::vector<Opening> windowsAndDoor(const House& house, int seed, f32& doorLeftOut) {
    const int bays = base::toInt(house.width / 2.4f);
    const f32 bayWidth = house.width / static_cast<f32>(bays);
    const int doorBay = house.door >= 0 ? std::clamp(base::toInt(house.door / bayWidth), 0, bays - 1)
                                        : base::toInt(scatter(seed) * static_cast<f32>(bays));
    const f32 doorLeft = house.door >= 0 ? house.door - 0.55f : (static_cast<f32>(doorBay) + 0.5f) * bayWidth - 0.55f;
    std::vector<Opening> openings;
    for (int storey = 0; storey < house.storeys; ++storey) {
        for (int bay = 0; bay < bays; ++bay) {
            const f32 left = (static_cast<f32>(bay) + 0.5f) * bayWidth - 0.55f;
            const Finish glass = scatter(bay, storey, seed) < house.litShare ? Finish{LitWindow, V1111, true} : Window;
            openings.push_back(storey == 0 && bay == doorBay
                                   ? Opening{doorLeft, 0, kDoorWidth, kDoorHeight, house.boarded ? kBoards : Door}
                                   : Opening{left, kStoreyHeight * static_cast<f32>(storey) + 0.9f, 1.1f, 1.4f, glass});
        }
    }
    doorLeftOut = doorLeft;
    return openings;
}

void addLantern(StageSet& set, const cVec& at) {
    cMatrix there;
    MtxInitTransVec(there, at);
    set.shape(kFlame, Surface().add(turned({{0.17f, 0.18f}, {0.11f, -0.18f}, {0, -0.18f}}, 6), there))
        .shape(kIron, Surface().add(turned({{0, 0.38f}, {0.24f, 0.18f}, {0, 0.18f}}, 6), there));
}

}  // namespace

void addHouse(StageSet& set, const Stance& place, const House& house) {
    const f32 half = house.width / 2;
    const f32 height = kStoreyHeight * static_cast<f32>(house.storeys);
    set.piece(place);
    f32 doorLeft = 0;
    addBuilding(set, house.walls, {house.width, height, kHouseDepth},
                windowsAndDoor(house, base::toInt(place.pos.x * 7 + place.pos.z * 13), doorLeft));
    for (f32 level = kStoreyHeight; level < height; level += kStoreyHeight) {
        set.block(kTimber, {-half, level - 0.2f, 0}, {half, level, 0.16f});
    }
    // The openings are measured from the left edge.
    const f32 doorFrom = doorLeft - half;
    const f32 doorTo = doorFrom + kDoorWidth;
    if (house.boarded) {
        for (const f32 y : {0.55f, 1.35f, 2.0f}) {
            set.block(kTimber, {doorFrom - 0.12f, y, 0}, {doorTo + 0.12f, y + 0.18f, 0.1f});
        }
    } else if (house.door >= 0) {
        const cVec lantern{(doorFrom + doorTo) / 2, kDoorHeight + 0.35f, 0.3f};
        addLantern(set, lantern);
        set.lamp(lantern + cVec{0, 0, 0.4f}, kLampLight * 0.5f, 2);
    }
    set.block(Brick, {half - 2, height, -3.4f}, {half - 1.3f, height + 2.5f, -2.6f});
}

void addRowOfHouses(StageSet& set, const cVec& from, const cVec& to, f32 heading) {
    constexpr f32 kUsualWidth = 9;
    constexpr Finish kFronts[] = {Brick, {Plaster, {1, 0.9f, 0.78f}}, {Plaster, {0.92f, 0.84f, 0.8f}}};
    const f32 length = kelVu0LengthAB(from, to);
    const int count = std::max(base::toInt(length / kUsualWidth + 0.5f), 1);
    const f32 width = length / static_cast<f32>(count);
    for (int house = 0; house < count; ++house) {
        const cVec middle = from + (to - from) * ((static_cast<f32>(house) + 0.5f) / static_cast<f32>(count));
        const int seed = base::toInt(middle.x * 3 + middle.z * 5);
        addHouse(set, {middle, heading},
                 {.width = width,
                  .storeys = 2 + (seed & 1),
                  .walls = kFronts[static_cast<std::size_t>(seed & 0xff) % std::size(kFronts)],
                  .boarded = true});
    }
}

void addTownAround(StageSet& set, const cVec& low, const cVec& high) {
    const cVec corners[] = {low, {high.x, low.y, low.z}, high, {low.x, low.y, high.z}};
    for (std::size_t side = 0; side < std::size(corners); ++side) {
        addRowOfHouses(set, corners[side], corners[(side + 1) % std::size(corners)], static_cast<f32>(side) * -kHalfPi);
    }
}

void addIndoorSurroundings(StageSet& set, const cVec& low, const cVec& high, f32 height, const Finish& walls,
                           const Finish& floor, bool southSide) {
    constexpr f32 kMargin = 6.5f;  // more than the camera's distance behind the hero
    constexpr f32 kTile = 7;       // as far as one panel's texture reaches
    // About as bright as the room under its lamps, with no lamp of their own, and casting no shadow into the room.
    constexpr f32 kLit = 0.8f;
    const Finish outerWalls{walls.material, walls.tint * kLit, true};
    const Finish outerFloor{floor.material, floor.tint * kLit, true};
    const Finish ceiling{Planks, V1111 * (0.5f * kLit), true};
    const cVec outerLow = low - cVec{kMargin, 0, southSide ? kMargin : 0};
    const cVec outerHigh = high + cVec{kMargin, 0, kMargin};
    const std::pair<cVec, cVec> strips[] = {
        {{outerLow.x, 0, high.z}, outerHigh},
        {{outerLow.x, 0, low.z}, {low.x, 0, high.z}},
        {{high.x, 0, low.z}, {outerHigh.x, 0, high.z}},
        {outerLow, {outerHigh.x, 0, low.z}},
    };
    for (const auto& [from, to] : std::span(strips).first(southSide ? 4 : 3)) {
        set.ground(outerFloor, from, to);
        set.piece();
        for (f32 x = from.x; x < to.x; x += kTile) {
            for (f32 z = from.z; z < to.z; z += kTile) {
                set.panel(ceiling, {x, height, z}, {std::min(kTile, to.x - x), 0, 0},
                          {0, 0, std::min(kTile, to.z - z)});
            }
        }
    }
    // Each outer wall faces in, in lengths that the texture reaches.
    const cVec up{0, height, 0};
    const f32 width = outerHigh.x - outerLow.x;
    const f32 depth = outerHigh.z - outerLow.z;
    const std::pair<cVec, cVec> faces[] = {
        {{outerHigh.x, 0, outerHigh.z}, {-width, 0, 0}},
        {{outerHigh.x, 0, outerLow.z}, {0, 0, depth}},
        {{outerLow.x, 0, outerHigh.z}, {0, 0, -depth}},
        {outerLow, {width, 0, 0}},
    };
    set.piece();
    for (const auto& [corner, across] : std::span(faces).first(southSide ? 4 : 3)) {
        const f32 length = kelVu0Length(across);
        const cVec step = across * (kTile / length);
        for (f32 done = 0; done < length; done += kTile) {
            set.panel(outerWalls, corner + step * (done / kTile), across * (std::min(kTile, length - done) / length),
                      up);
        }
    }
}

void addYardWall(StageSet& set, const Stance& place, f32 length) {
    constexpr f32 kPierPitch = 4.5f;
    const f32 half = length / 2;
    set.piece(place)
        .block(Masonry, {-half, 0, -kWallThickness}, {half, kWallHeight, 0})
        .panel(RoofTiles, {-half, kWallHeight - 0.05f, 0.25f}, V1001 * length, {0, 0.45f, -0.55f})
        .panel(kTimber, {-half, kWallHeight - 0.05f, 0}, V1001 * length, V0011 * 0.25f)
        .solid({-half, 0, -kWallThickness}, {half, kBarrierHeight, 0.2f});
    const int bays = std::max(base::toInt(length / kPierPitch), 1);
    for (int pier = 1; pier < bays; ++pier) {
        const f32 x = length * static_cast<f32>(pier) / static_cast<f32>(bays) - half;
        set.block(Brick, {x - 0.3f, 0, 0}, {x + 0.3f, kWallHeight - 0.05f, 0.22f});
    }
}

void addGateHouse(StageSet& set, const Stance& place) {
    set.piece(place);
    addBuilding(set, Masonry, {6, 5.6f, 3}, {{1.7f, 0, 2.6f, 3, Door}, {2.5f, 3.9f, 1, 1.1f, Window}});
    set.block(kTimber, {-1.7f, 3, 0}, {1.7f, 3.3f, 0.25f});
    for (const f32 x : {-2.1f, 2.1f}) {
        addLantern(set, {x, 2.4f, 0.25f});
        set.lamp({x, 2.4f, 0.6f}, kLampLight * 0.5f, 2);
    }
}

void addDoor(StageSet& set, const Stance& place, f32 offWall, const cVec& tint) {
    set.piece(place).picture({Door, tint}, {-0.8f, 0, offWall}, {1.6f, 0, 0}, {0, 2.4f, 0});
}

void addLanternOver(StageSet& set, const Stance& door, f32 wallHalfLength) {
    set.piece(door);
    addLantern(set, {0, 2.75f, 0.3f});
    set.lamp({0, 2.75f, 0.7f}, kLampLight * 0.5f, 2);
    // A camera behind a hero who has just come in by the door stands outside the wall, which gives way to it: the
    // lantern goes with the wall about the door, where it hung alone in the sky.
    // The one box lies within the wall, where nobody walks, the other about the lantern, over the heads of those who
    // pass under it.
    set.givesWay({-wallHalfLength, 0, -kWallThickness}, {wallHalfLength, 3.2f, 0})
        .givesWay({-0.3f, 2.45f, 0}, {0.3f, 3.2f, 0.6f});
}

void addSteps(StageSet& set, const Stance& place, f32 width, int count, f32 rise) {
    constexpr f32 kTread = 0.5f;
    const f32 half = width / 2;
    set.piece(place);
    for (int step = 0; step < count; ++step) {
        const cVec high{half, rise * static_cast<f32>(step + 1), -kTread * static_cast<f32>(step)};
        set.block(kDressedStone, {-half, 0, high.z - kTread}, high)
            .floor(Flagstones, {-half, high.y, high.z - kTread}, high);
    }
    const f32 top = rise * static_cast<f32>(count) + 0.3f;
    const f32 back = -kTread * static_cast<f32>(count);
    for (const f32 left : {-half - 0.4f, half}) {
        set.piece(place)
            .block(Brick, {left, 0, back}, {left + 0.4f, top, 0})
            .solid({left, 0, back}, {left + 0.4f, top + 1, 0});
    }
}

void addPillar(StageSet& set, const cVec& at, f32 height) {
    set.piece({at})
        .shape(kDressedStone, turned({{0.21f, height}, {0.24f, height / 2}, {0.25f, 0}}, 12, {0, 0, 1, 2}))
        .block(kDressedStone, cornerOf(-0.33f, 0), cornerOf(0.33f, 0.25f))
        .block(kDressedStone, cornerOf(-0.3f, height - 0.2f), cornerOf(0.3f, height))
        .shadow(cornerOf(-0.22f, 0), cornerOf(0.22f, height))
        .solid(cornerOf(-0.3f, 0), cornerOf(0.3f, height));
}

void addTree(StageSet& set, const cVec& at, f32 height) {
    constexpr int kBoughs = 7;
    const int seed = base::toInt(at.x * 5 + at.z * 11);
    const f32 crown = height * 0.3f;
    const f32 girth = height * 0.035f;
    set.piece({at})
        .shape(kTimber, turned({{girth * 0.6f, height * 0.7f}, {girth, 0.5f}, {girth * 1.5f, 0}}, 8, {0, 0, 2, 1}))
        .shadow(cornerOf(-crown * 0.55f, height * 0.6f), cornerOf(crown * 0.55f, height * 0.75f))
        .solid(cornerOf(-girth, 0), cornerOf(girth, height))
        .givesWay(cornerOf(-crown * 1.5f, height * 0.35f), cornerOf(crown * 1.5f, height * 1.05f));
    for (int bough = 0; bough < kBoughs; ++bough) {
        const f32 angle = kTwoPi * static_cast<f32>(bough) / (kBoughs - 1) + scatter(seed);
        const f32 out = bough == 0 ? 0 : crown * 0.7f;
        const cVec centre{out * std::sin(angle), height * (bough == 0 ? 0.8f : 0.58f + 0.12f * scatter(bough, seed)),
                          out * std::cos(angle)};
        const f32 radius = crown * (0.55f + 0.2f * scatter(bough, seed, 1));
        set.shape(Foliage,
                  Surface().ellipsoid(centre, {radius, radius * 0.85f, radius}, 10, {.texture = {0, 0, 2, 1}}));
    }
}

void addCrate(StageSet& set, const Stance& place, f32 size) {
    const cVec low = cornerOf(-size / 2, 0);
    const cVec high = cornerOf(size / 2, size);
    set.piece(place).shape(Crate, Surface().box(low, high)).shadow(low * 0.7f, high * 0.7f).solid(low, high, Crate);
}

void addBarrel(StageSet& set, const cVec& at) {
    set.piece({at})
        .shape(Planks,
               turned({{0, 1}, {0.33f, 1}, {0.33f, 1}, {0.41f, 0.7f}, {0.41f, 0.3f}, {0.33f, 0}}, 12, {0, 0, 3, 0.5f}))
        .shadow(cornerOf(-0.22f, 0), cornerOf(0.22f, 0.95f))
        .solid(cornerOf(-0.36f, 0), cornerOf(0.36f, 1), Planks);
    for (const f32 y : {0.26f, 0.68f}) {
        set.shape(kIron, turned({{0.4f, y + 0.07f}, {0.44f, y + 0.06f}, {0.44f, y}}, 12));
    }
}

void addSignBoard(StageSet& set, const Stance& place) {
    set.piece(place)
        .picture({Notice, V1111 * 0.85f, true}, {-0.5f, 0.95f, 0}, V1001, V0101 * 0.75f)
        .picture(kTimber, {0.5f, 0.95f, 0}, -V1001, V0101 * 0.75f)
        .block(RoofTiles, {-0.68f, 1.7f, -0.14f}, {0.68f, 1.78f, 0.14f})
        .solid({-0.6f, 0, -0.1f}, {0.6f, 1.8f, 0.1f})
        // A camera close behind it, behind a hero who has walked past it or read it and turned away, looks over its
        // solid at him, through its roof and face: up to above a camera's height it gives way. The box is no wider
        // than the roof, so that it stands in nobody's way that the solid leaves free.
        .givesWay({-0.68f, 0, -0.14f}, {0.68f, 3.2f, 0.14f});
    for (const f32 left : {-0.6f, 0.5f}) {
        set.block(kTimber, {left, 0, -0.05f}, {left + 0.1f, 1.7f, 0.05f});
    }
}

cArea signBoardArea(const Stance& place, f32 beside) {
    constexpr f32 kAhead = 2.3f;
    constexpr f32 kBehind = 0.8f;
    const cVec forward{std::sin(place.heading), 0, std::cos(place.heading)};
    return turnedBoxArea(place.pos + forward * ((kAhead - kBehind) / 2), place.heading, 2 * beside, kAhead + kBehind);
}

void addLampPost(StageSet& set, const cVec& at) {
    set.piece({at})
        .shape(kIron, turned({{0.04f, 2.85f}, {0.055f, 0.8f}, {0.11f, 0.7f}, {0.14f, 0}}, 8))
        .lamp({0, 2.6f, 0}, kLampLight, 4.2f)
        .solid(cornerOf(-0.12f, 0), cornerOf(0.12f, 3));
    addLantern(set, {0, 3, 0});
}

Image boldLetteringPicture(std::string_view words) {
    // Each line more makes the picture as much wider as higher, so that it keeps the board's shape and each line its
    // letters' size and width: a longer text goes on more lines of a board as much larger.
    const int lines = static_cast<int>(std::ranges::count(words, '\n')) + 1;
    constexpr int kLineWidth = 128;
    constexpr int kLineHeight = 32;
    const int width = kLineWidth * lines;
    paint::Canvas board(width, kLineHeight * lines);
    board.fill(paint::box(0, 0, width, kLineHeight * lines), Rgba{120, 22, 28});
    const paint::Brush gold = paint::downward(6, {255, 236, 170}, 24, {226, 176, 70});
    // The capitals stand a little above the middle, so that the tail of a J or a Q stays on the board.
    int middle = kLineHeight / 2 - 2;
    for (const auto part : std::views::split(words, '\n')) {
        const std::string_view line(part.begin(), part.end());
        const TypeStyle style = paint::fitting(line, {.height = 22}, width - 14);
        // Struck twice a texel apart, on a dark edge: strokes two or three texels wide.
        board.letter(line, width / 2, middle, style, gold, 1);
        board.letter(line, width / 2 + 1, middle, style, gold);
        middle += kLineHeight;
    }
    return board;
}

Mesh letteredBoard(std::string name, u8 texture, const Stance& centre, f32 halfWidth) {
    // As the picture is wide.
    const f32 halfHeight = halfWidth / 4;
    const cVec across{std::cos(centre.heading), 0, -std::sin(centre.heading)};
    Surface face(texture);
    face.grid(-across * halfWidth - V0101 * halfHeight, across * (2 * halfWidth), V0101 * (2 * halfHeight), 1, 1,
              {.color = vertexColor(V1111)});
    Mesh mesh{.name = std::move(name), .surfaces = {face}};
    mesh.entry.position = FileVec::from(centre.pos);
    return mesh;
}

namespace {

struct BoardPlacing {
    const char* names;  // of the meshes, each followed by its number
    f32 height;
    f32 halfWidth;
    f32 offWall;
};

DoorBoards boardsOver(std::initializer_list<DoorBoard> boards, u8 firstPicture, const BoardPlacing& placing) {
    DoorBoards made;
    for (const DoorBoard& board : boards) {
        const Stance& door = board.door;
        const cVec out{std::sin(door.heading), 0, std::cos(door.heading)};
        const u8 picture = static_cast<u8>(firstPicture + made.meshes.size());
        made.meshes.push_back(letteredBoard(placing.names + std::to_string(made.meshes.size()), picture,
                                            {door.pos + out * placing.offWall + V0101 * placing.height, door.heading},
                                            placing.halfWidth));
        made.pictures.push_back({boldLetteringPicture(board.name)});
    }
    return made;
}

}  // namespace

DoorBoards doorBoards(std::initializer_list<DoorBoard> boards, u8 firstPicture, f32 height) {
    return boardsOver(boards, firstPicture,
                      {.names = "doorboard", .height = height, .halfWidth = 1.1f, .offWall = 0.2f});
}

DoorBoards doorPlaques(std::initializer_list<DoorBoard> boards, u8 firstPicture, f32 doorOffWall) {
    return boardsOver(boards, firstPicture,
                      {.names = "doorplaque", .height = 2.1f, .halfWidth = 0.7f, .offWall = 2 * doorOffWall});
}

void addStall(StageSet& set, const Stance& place, const cVec& awningTint) {
    constexpr cVec kProduce[] = {{0.95f, 0.5f, 0.1f}, {0.8f, 0.15f, 0.12f}, {0.5f, 0.7f, 0.2f}, {0.95f, 0.8f, 0.2f}};
    const Finish awning{Canvas, awningTint};
    const cVec eaves{-1.5f, 2.15f, 0.75f};
    const cVec slope{0, 0.55f, -2};
    set.piece(place)
        .block(Planks, {-1.3f, 0, -0.4f}, {1.3f, 0.85f, 0.4f})
        .panel(awning, eaves, V1001 * 3, slope)
        .panel(awning, eaves + slope, V1001 * 3, -slope)
        .panel(awning, eaves - V0101 * 0.22f, V1001 * 3, V0101 * 0.22f)
        .solid({-1.35f, 0, -0.4f}, {1.35f, 2.5f, 0.45f})
        // The posts and the awning reach out past the counter's body, where a camera behind the hero may stand. The
        // shell is above the heads of those who walk past, so that it is in no one's way or sight.
        .givesWay({-1.65f, 1.75f, -1.45f}, {1.65f, 2.9f, 0.95f});
    for (const f32 x : {-1.38f, 1.3f}) {
        set.block(kTimber, {x, 0, 0.35f}, {x + 0.08f, 2.22f, 0.43f})
            .block(kTimber, {x, 0, -1.2f}, {x + 0.08f, 2.65f, -1.12f});
    }
    for (int fruit = 0; fruit < 16; ++fruit) {
        const cVec centre{0.29f * static_cast<f32>(fruit / 2) - 1, 0.93f, 0.3f * static_cast<f32>(fruit % 2) - 0.12f};
        set.shape({Plain, kProduce[fruit / 4]}, Surface().ellipsoid(centre, V1111 * 0.11f, 6));
    }
}

void addFountain(StageSet& set, const cVec& at) {
    constexpr Finish kWater{Plaster, {0.42f, 0.66f, 0.9f}};
    set.piece({at})
        .shape(Masonry,
               turned({{1.65f, 0.4f}, {1.65f, 0.6f}, {1.65f, 0.6f}, {2, 0.6f}, {2, 0.6f}, {2, 0}}, 8, {0, 0, 5, 1}))
        .shape(kWater, turned({{0, 0.45f}, {1.66f, 0.45f}}, 8))
        .shape(kDressedStone, turned({{0, 2.7f},
                                      {0.2f, 2.45f},
                                      {0.1f, 2.2f},
                                      {0.16f, 1.65f},
                                      {0.85f, 1.7f},
                                      {0.7f, 1.45f},
                                      {0.22f, 1.25f},
                                      {0.34f, 0.4f}},
                                     12))
        .shadow(cornerOf(-1.3f, 0), cornerOf(1.3f, 0.4f));
    // Four slabs make the octagon.
    for (const f32 eighths : {1.0f, 3.0f, 5.0f, 7.0f}) {
        set.moveTo({at, eighths * kPi / 8}).solid({-1.85f, 0, -0.76f}, {1.85f, 0.9f, 0.76f});
    }
    // The column and its spout stand over the basin that is walked into: a camera behind a hero at the rim may stand
    // among them, and they give way to it.
    set.moveTo({at}).givesWay({-0.9f, 0.9f, -0.9f}, {0.9f, 2.8f, 0.9f});
}

void addShrine(StageSet& set, const Stance& place) {
    constexpr cVec kLight{0.45f, 0.9f, 1.3f};
    set.piece(place)
        .block(Masonry, cornerOf(-0.5f, 0), cornerOf(0.5f, 0.3f))
        .shape(kDressedStone, turned({{0, 1.05f}, {0.42f, 1.05f}, {0.42f, 1.05f}, {0.18f, 0.8f}, {0.26f, 0.3f}}, 8))
        .shape(
            {Plain, kLight, true},
            turned({{0, kShrineLightHeight + 0.24f}, {0.15f, kShrineLightHeight}, {0, kShrineLightHeight - 0.24f}}, 6))
        .lamp({0, kShrineLightHeight, 0}, kLight, 2.6f)
        .solid(cornerOf(-0.5f, 0), cornerOf(0.5f, 1.6f));
}

void addFirePit(StageSet& set, const cVec& at, f32 size) {
    constexpr int kLogs = 7;
    const f32 radius = size / 2;
    set.piece({at})
        .shape({Embers, V1111 * 1.1f, true},
               turned({{0, 0.22f}, {radius * 0.8f, 0.14f}, {radius, -0.02f}}, 12).forEachVertex([](Vertex& vertex) {
                   vertex.u = vertex.position.x / 2;
                   vertex.v = vertex.position.z / 2;
               }))
        .lamp({0, 0.9f, 0}, {1.7f, 0.75f, 0.2f}, 3.6f);
    for (int log = 0; log < kLogs; ++log) {
        const f32 angle = kTwoPi * (static_cast<f32>(log) + scatter(log) / 2) / kLogs;
        const cVec out{std::sin(angle), 0, std::cos(angle)};
        set.shape({Planks, V1111 * 0.3f},
                  Surface().cylinder(out * (radius * 0.75f) + V0101 * 0.15f, out * 0.12f + V0101 * 0.55f, 0.07f, 6));
    }
    // A ring of pale stones round the coals, which marks from afar where the fire burns. It is only seen: whoever
    // walks on steps over it, into the fire.
    constexpr int kStones = 14;
    const f32 rim = radius + 0.3f;
    for (int stone = 0; stone < kStones; ++stone) {
        const f32 angle = kTwoPi * static_cast<f32>(stone) / kStones;
        const cVec middle = cVec{std::sin(angle), 0, std::cos(angle)} * rim;
        set.block(kDressedStone, middle - cVec{0.17f, 0, 0.17f}, middle + cVec{0.17f, 0.28f, 0.17f});
    }
}

}  // namespace disc
