// Swinging parts, such as coat tails and hair: chains of point masses, one for each part. The owner keeps the
// description and the nodes, and calls `PenMove` each frame after computing its parts; that turns their world matrices.
#pragma once

#include <span>

#include "base/flags.h"
#include "object/math/vec.h"
#include "object/obj_ref.h"

class cObj;
class cParts;

inline constexpr u8 kNoPenPart = 255;

// A body that the chains stay out of, fixed to one or two parts of the reference object.
struct PEN_COLL {
    enum class Shape : u16 { Sphere, Capsule };

    Shape shape = Shape::Sphere;
    u8 partA = 0;
    u8 partB = 0;
    f32 blend = 0;  // where a sphere lies between the two points
    f32 radius = 0;
    cVec offsetA{};  // in each part's own frame
    cVec offsetB{};
};

inline constexpr u32 kMaxPenColliders = 33;

enum class PenFlag : u32 {
    NoColliders = 0x1,
    NoRelaxation = 0x2,
    NoNeighbours = 0x4,
    NoFinalLength = 0x8,
    NoAngleLimit = 0x10,
    NoIntegration = 0x20,
    SteadyPhase = 0x40,
    SweptColliders = 0x80,
    NoFloor = 0x100,
    OwnWind = 0x400,
};

// A set of chains. Each list has one element for each entry, and all but `parts` may be empty. The lists of parts hold
// part indices or kNoPenPart; a parent comes before its child.
struct CLOTH_INFO {
    std::span<const u8> parts{};
    std::span<const u8> springA{};  // neighbours that a spring ties it to
    std::span<const u8> springB{};
    std::span<const u8> contactC{};  // neighbours with which it only keeps the colliders out
    std::span<const u8> contactD{};
    std::span<const u8> parents{};
    std::span<const u8> children{};
    std::span<const f32> gravities{};  // in place of `gravity` and `damping`
    std::span<const f32> dampings{};
    std::span<const f32> angleLimits{};
    std::span<const f32> windPhases{};  // without them there is no own wind
    std::span<const f32> windWeights{};
    std::span<const PEN_COLL> colliders{};

    f32 gravity = 0;  // speed gained in a frame
    f32 damping = 0;  // the share of a frame's movement that carries over
    u32 iterations = 0;
    f32 windPhase = 0;
    f32 stiffness = 0;  // the share of an error that one pass corrects

    std::span<cParts* const> partTable{};  // in place of the owner's
    ObjRef<cObj> reference{};              // the wearer; the owner itself when null
    Flags<PenFlag> flags{};
    cVec wind{};
    f32 phaseJitter = 0;
};

// The segment that runs from a part's position to `end`. Nodes are indexed by part.
struct PEN_INFO {
    cVec segment;  // as it was at set-up
    cVec restDirection;
    f32 halfRestLengths[4]{};  // to the ends of neighbours A to D
    cVec velocity;
    cVec end;
    cVec prevEnd;
    f32 length = 0;
    f32 floorOffset = 0;
    cVec pinnedPos;
    bool contact = false;  // it touched a collider in this frame
    bool pinned = false;
};

// Takes the present pose as the rest pose. `defaultLength` is for chains of one part.
void PenInit(cObj* owner, CLOTH_INFO* info, std::span<PEN_INFO> nodes, f32 defaultLength, f32 floorOffset);
void PenMove(cObj* owner, CLOTH_INFO* info, std::span<PEN_INFO> nodes);
// Puts every node at its part's position, at rest.
void PenReset(cObj* owner, CLOTH_INFO* info, std::span<PEN_INFO> nodes);
