// The questions that the game asks of the level: the polygons of `g_CollScr`, then its moving solids. Faces are seen
// from their front only. Without a collision block, or outside its grid, nothing is hit.
#pragma once

#include <span>

#include "collision/level/hit_info.h"
#include "object/math/vec.h"

class cGameObj;

// What a segment query looks at and where its answers go. A miss writes nothing but, at most, an object count of 0.
//
//     ChkLine(from, to, {.hitPos = &ground, .categories = SurfaceCategory::Floor, .ignore = SurfaceKind::Water})
struct LineQuery {
    cVec* hitPos = nullptr;  // of the nearest crossing, as is the unit normal
    cVec* hitNormal = nullptr;
    Flags<SurfaceCategory> categories = SurfaceCategory::All;
    Flags<SurfaceKind> ignore;
    std::span<AK_HIT_INFO*> hits;
    u32* hitCount = nullptr;
    std::span<cGameObj*> objects;  // the owners of moving solids; needs `objectCount`
    u32* objectCount = nullptr;
    // Lists only the nearest crossing. Otherwise the lists take every crossing that fits, in no order of distance.
    bool nearest = true;
};

// Looks at every cell of the box round the segment.
bool ChkLineScroll(const cVec& start, const cVec& end, const LineQuery& query);

// For the nearest crossing, steps along the segment and stops there, which keeps long segments cheap.
bool ChkLine(const cVec& start, const cVec& end, const LineQuery& query = {});

// The same two with the query spelled out, as room modules call them.
bool ChkLineScroll(const cVec& start, const cVec& end, cVec* hitPos, cVec* hitNormal, Flags<SurfaceCategory> categories,
                   Flags<SurfaceKind> ignore, AK_HIT_INFO** hits, u32 hitCapacity, u32* hitCount, cGameObj** objects,
                   u32 objectCapacity, u32* objectCount, bool nearest);
bool ChkLine(const cVec& start, const cVec& end, cVec* hitPos, cVec* hitNormal, Flags<SurfaceCategory> categories,
             Flags<SurfaceKind> ignore, AK_HIT_INFO** hits, u32 hitCapacity, u32* hitCount, cGameObj** objects,
             u32 objectCapacity, u32* objectCount, bool stepped);

// Pushes a sphere horizontally out of every surface that it touches. Moving solids remember `mover`.
bool ChkSphereScroll(cGameObj* mover, const cVec& centre, cVec* result, Flags<SurfaceCategory> categories,
                     Flags<SurfaceKind> ignore, AK_HIT_INFO** hits, u32 hitCapacity, f32 radius, u32* hitCount);

// Whether a wall stops the object on its way from its previous position. It belongs at the x and z of `result`.
bool ChkCollScrWall(cGameObj& object, f32 radius, cVec* result, Flags<SurfaceKind> ignore = {},
                    AK_HIT_INFO** hits = nullptr, u32 hitCapacity = 0, u32* hitCount = nullptr);

// Finds the floor between one step above the object and `depth` below it. Water is no floor.
bool ChkCollScrGround(cGameObj& object, f32 depth, cVec* groundPos, cVec* groundNormal = nullptr,
                      AK_HIT_INFO** floor = nullptr);
