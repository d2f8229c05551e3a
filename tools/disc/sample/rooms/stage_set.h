// A room's scenery and collision while they are being built. Shapes are added to the current piece, which becomes one
// scenery object, in coordinates of that piece: x to the right and z to the front for someone who looks at its face.
//
//     StageSet set(kAfternoon);
//     set.ground(Material::Sand, {-8, 0, -8}, {8, 0, 8});
//     set.piece({{2, 0, 3}, kPi}).block(Material::Planks, {-1, 0, -1}, {1, 1, 1}).solid({-1, 0, -1}, {1, 1, 1});
//     set.addTo(disc.room(0x100));
//
// The depth buffer is coarse at a distance: faces that lie just over others flicker, so cut openings instead.
#pragma once

#include "disc/formats/collision_writer.h"
#include "disc/formats/jump_writer.h"
#include "disc/sample/rooms/daylight.h"
#include "disc/sample/rooms/materials.h"

namespace disc {

struct SampleRoom;

struct Finish {
    constexpr Finish(Material of, const cVec& tinted = V1111, bool glowing = false)
        : material(of), tint(tinted), glows(glowing) {}

    Material material;
    cVec tint;
    bool glows;  // no light is baked into it
};

// A hole in a wall, with a picture set back in it.
struct Opening {
    f32 left;
    f32 bottom;
    f32 width;
    f32 height;
    Finish picture;
};

class StageSet {
public:
    explicit StageSet(const Daylight& daylight) : light_(daylight) {}

    // Starts the next piece.
    StageSet& piece(const Stance& place = {});
    // Goes on with the same piece somewhere else.
    StageSet& moveTo(const Stance& place);
    // The current piece's, for collision that names it.
    const std::string& pieceName() const { return pieces_.back().name; }

    // ---- What is seen

    // A rectangle covered with tiles of the material; `corner` is at the bottom left.
    StageSet& panel(const Finish& finish, const cVec& corner, const cVec& right, const cVec& up,
                    const std::vector<Opening>& openings = {});
    // The same with the whole texture once.
    StageSet& picture(const Finish& finish, const cVec& corner, const cVec& right, const cVec& up);
    // A box of panels, which casts a shadow.
    StageSet& block(const Finish& finish, const cVec& low, const cVec& high);
    StageSet& shape(const Finish& finish, const Surface& surface);

    // ---- What lights it

    StageSet& shadow(const cVec& low, const cVec& high);
    StageSet& lamp(const cVec& position, const cVec& color, f32 reach);

    // ---- What is walked on and into

    // The piece vanishes while this comes between the camera and the hero.
    StageSet& solid(const cVec& low, const cVec& high, Material top = Material::Masonry);
    // A box about the piece that only the camera's sight meets: the piece vanishes while the box comes between the
    // camera and the hero, though what is walked into is lower or smaller.
    StageSet& givesWay(const cVec& low, const cVec& high);
    StageSet& floor(Material material, const cVec& low, const cVec& high);

    // A level rectangle of the room, seen and walked on. It makes pieces of its own.
    void ground(const Finish& finish, const cVec& low, const cVec& high);

    // Coarser ground, for where only the camera goes when it is behind a wall.
    void outskirts(const Finish& finish, const cVec& low, const cVec& high);

    // ---- The room's chunks

    // "SCP", "AKT", "LI3" and "FI2", with one light set and no filter.
    void addTo(SampleRoom& room) const { addTo(room, {}); }
    // The same with further scenery objects, which carry their own placement.
    void addTo(SampleRoom& room, std::vector<Mesh> extraMeshes) const { addTo(room, std::move(extraMeshes), {}); }
    // And with pictures of their own, which follow `textures()` in that order.
    void addTo(SampleRoom& room, std::vector<Mesh> extraMeshes, std::vector<Texture> extraTextures) const;

    // For a room that adds to these before it writes them.
    std::vector<Mesh> bakedMeshes() const;
    std::vector<Texture> textures() const;
    LevelCollision collision;

private:
    struct Shape {
        Finish finish;
        Surface surface;
    };

    struct Piece {
        std::string name;
        std::vector<Shape> shapes{};
    };

    void reveal(const Finish& wall, const Opening& opening, const cVec& corner, const cVec& across, const cVec& upward);
    void addCollision(const LevelCollision& local);
    Mesh bake(const Piece& piece) const;

    LightBaker light_;
    std::vector<Piece> pieces_;
    cMatrix placement_;
    bool coarse_ = false;
};

// The floor of the test rooms: a square of flagstones 2 x `half` across under the afternoon sun, closed by walls 4
// high that are not seen.
StageSet testSquare(f32 half);

}  // namespace disc
