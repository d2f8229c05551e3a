// Turns a list of polygons into a room's level collision: it works out normals, boxes, groups, links and the grid.
#pragma once

#include <string>

#include "collision/geometry.h"
#include "collision/level/hit_info.h"
#include "disc/formats/byte_writer.h"

namespace disc {

struct CollisionSurface {
    GroundMaterial material = GroundMaterial::None;
    // Left empty, it follows from the slope: up to 50 degrees from level is a floor or a ceiling.
    Flags<SurfaceCategory> category;
    Flags<SurfaceKind> kind;
    u8 layer = 0;
    std::string group;                // for SetCollEnable; up to eight characters
    std::vector<std::string> models;  // background models that are hidden when this covers the hero
    std::vector<u64> objects;         // and room objects, by placement key
    bool disabled = false;
};

// Three or four corners, planar and convex, seen from the side that (B - A) x (C - A) points to.
struct CollisionPolygon {
    std::vector<cVec> corners;
    CollisionSurface surface;
};

struct LevelCollision {
    // A level rectangle that is seen from above.
    void addFloor(const cVec& corner, const cVec& oppositeCorner, const CollisionSurface& surface = {});
    // Stands on the line between two points. It faces +z when that line runs towards +x.
    void addWall(const cVec& from, const cVec& to, f32 height, const CollisionSurface& surface = {});
    // All six sides, seen from outside.
    void addBox(const cAabb& box, const CollisionSurface& surface = {});
    // The floor and the four walls, seen from inside.
    void addRoom(const cAabb& box, const CollisionSurface& surface = {});

    std::vector<CollisionPolygon> polygons;
    f32 cellSize = 4;
    // How far the grid reaches beyond the polygons. Outside it not even moving solids are met.
    f32 margin = 8;
};

// The "AKG" block. Throws std::length_error when a table or a cell's list overflows.
Blob writeCollisionBlock(const LevelCollision& level);

// The "AKT" chunk of a room package, which holds that block.
Blob writeLevelCollision(const LevelCollision& level);

}  // namespace disc
