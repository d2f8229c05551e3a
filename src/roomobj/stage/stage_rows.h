// The numbers of the thin stage objects, one row per class: breakable props, panes, sliding and hinged doors and the
// liftable props. The classes read their rows, and the disc tool sizes their models by them.
#pragma once

#include <array>

#include "effect/effect_types.h"
#include "object/obj_id.h"
#include "roomobj/stage/take_shape.h"

// The row of a class in its table; null for an id that the table lacks.
template <typename Row, std::size_t N>
constexpr const Row* findRow(const Row (&table)[N], eObjId id) {
    for (const Row& row : table) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

// ---- Breakable props

struct PropRow {
    enum class Effect : u8 {
        Core,  // the sub-base's: a core effect at the prop's position
        Own,   // of the prop's own block, `ownData`, which its pack carries
        Room,  // of the room's block
    };

    eObjId id = 0;
    TakeShape take;
    f32 blastRadius = 0;  // of the explosion give that the break flashes; 0: none
    u8 pieces = 0;        // piece records, and pieces launched
    Effect effect = Effect::Core;
    eEffId effectId = 0;
    eEffDataType ownData = eEffDataType::Core;
    s16 breakSe = 0;            // read by the sub-base's break sound
    bool breakSePair = false;   // plays 0 then 2 instead
    bool modelHiding = false;   // the camera may hide it while it stands before the hero
    bool strongOnly = false;    // only strong hits count
    bool throughWalls = false;  // hits reach it without the line-of-sight test
    bool noDamage = false;      // breaks only through `setBreak`
};

inline constexpr u8 kMaxPropPieces = 18;
inline constexpr s16 kBlastKind = 46;

constexpr eEffDataType OwnData(s32 type) {
    return static_cast<eEffDataType>(type);
}

inline constexpr PropRow kPropRows[] = {
    {.id = 0x400,
     .take = TakeBox(1.6f, 1.0f, 1.2f),
     .pieces = 6,
     .effect = PropRow::Effect::Own,
     .effectId = 1,
     .ownData = OwnData(600)},
    {.id = 0x401,
     .take = TakeBox(2.6f, 1.5f, 1.2f),
     .pieces = 9,
     .effect = PropRow::Effect::Own,
     .effectId = 1,
     .ownData = OwnData(601),
     .modelHiding = true},
    {.id = 0x402,
     .take = TakeBox(2.6f, 1.8f, 1.2f),
     .pieces = 9,
     .effect = PropRow::Effect::Own,
     .effectId = 1,
     .ownData = OwnData(602),
     .modelHiding = true},
    {.id = 0x403,
     .take = TakeCylinder(3.0f, 0.8f),
     .pieces = 6,
     .effect = PropRow::Effect::Room,
     .effectId = 3,
     .breakSe = -1,
     .breakSePair = true},
    {.id = 0x404,
     .take = TakeCylinder(4.0f, 0.8f),
     .pieces = 8,
     .effect = PropRow::Effect::Room,
     .effectId = 4,
     .breakSePair = true},
    {.id = 0x405,
     .take = TakeCylinder(4.0f, 0.8f),
     .pieces = 8,
     .effect = PropRow::Effect::Room,
     .effectId = 5,
     .breakSePair = true},
    {.id = 0x414, .take = TakeBox(0.6f, 1.5f, 0.6f), .blastRadius = 1.0f, .pieces = 6, .effectId = 7},
    {.id = 0x415, .take = TakeCylinder(1.0f, 1.0f), .blastRadius = 3.0f, .pieces = 8, .effectId = 7},
    {.id = 0x417, .take = TakeBox(3.7f, 1.5f, 1.352f), .blastRadius = 2.0f, .pieces = 8, .effectId = 7},
    {.id = 0x418,
     .take = TakeBox(4.8f, 3.0f, 4.8f),
     .pieces = 18,
     .effectId = 17,
     .breakSe = 5,
     .strongOnly = true,
     .throughWalls = true},
    {.id = 0x42f, .take = TakeBox(3.24f, 1.0f, 1.0f), .blastRadius = 2.0f, .pieces = 8, .effectId = 7},
    {.id = 0x432, .take = TakeBox(1.0f, 1.0f, 1.0f), .blastRadius = 2.0f, .pieces = 1, .effectId = 7, .noDamage = true},
};

constexpr const PropRow* propRowOf(eObjId id) {
    return findRow(kPropRows, id);
}

// ---- Panes

struct PaneRow {
    static constexpr s16 kNone = -1;

    eObjId id = 0;
    cVec offset{0, 0, 0};
    cVec size{0, 0, 0};
    std::array<s16, 2> breakSe{kNone, kNone};  // both none: the sub-base's sound
};

inline constexpr PaneRow kPaneRows[] = {
    {.id = 0x406, .offset = {0, -1.455f, 0}, .size = {3.1f, 2.91f, 0.2f}, .breakSe = {10, 12}},
    {.id = 0x407, .offset = {0, -0.387f, 0}, .size = {3.076f, 0.774f, 0.764f}, .breakSe = {10, 12}},
    {.id = 0x408, .offset = {0, -0.387f, 0}, .size = {2.766f, 0.774f, 0.764f}, .breakSe = {10, 12}},
    {.id = 0x409, .offset = {0, -0.387f, 0}, .size = {3.292f, 0.774f, 0.698f}},
    {.id = 0x431, .offset = {0, -0.85f, 0}, .size = {2.7f, 1.7f, 0.2f}, .breakSe = {10, PaneRow::kNone}},
};

constexpr const PaneRow* paneRowOf(eObjId id) {
    return findRow(kPaneRows, id);
}

// ---- Sliding doors

struct SlideDoorRow {
    eObjId id = 0;
    cVec size{0, 0, 0};
    f32 openLength = 0;
    bool modelHiding = false;
};

inline constexpr SlideDoorRow kSlideDoorRows[] = {
    {.id = 0x40a, .size = {4.0f, 4.1f, 0.2f}, .openLength = 4.2f},
    {.id = 0x40d, .size = {3.2f, 3.1f, 0.2f}, .openLength = 3.2f, .modelHiding = true},
    {.id = 0x41d, .size = {4.22f, 3.812f, 0.2f}, .openLength = 4.0f, .modelHiding = true},
    {.id = 0x424, .size = {5.78f, 5.5f, 0.2f}, .openLength = 5.6f},
};

constexpr const SlideDoorRow* slideDoorRowOf(eObjId id) {
    return findRow(kSlideDoorRows, id);
}

// ---- Hinged doors

struct HingedDoorRow {
    eObjId id = 0;
    cVec size{0, 0, 0};
    TakeShape take;  // from the hinge towards -x
};

inline constexpr HingedDoorRow kHingedDoorRows[] = {
    {.id = 0x420, .size = {1.75f, 3.1f, 0.2f}},
    {.id = 0x423, .size = {2.13f, 3.78f, 0.2f}, .take = TakeBox(2.13f, 3.78f, 0.2f, {-1.065f, 0, 0})},
    {.id = 0x428, .size = {2.13f, 3.78f, 0.2f}, .take = TakeBox(2.13f, 3.78f, 0.2f, {-1.065f, 0, 0})},
    {.id = 0x42d, .size = {1.66f, 4.47f, 0.2f}},
};

constexpr const HingedDoorRow* hingedDoorRowOf(eObjId id) {
    return findRow(kHingedDoorRows, id);
}

// ---- Liftable props

struct LiftRow {
    eObjId id = 0;
    TakeShape take;
    u8 pieces = 0;           // the piece records, and the cap on the parts that fly (1 to cap - 1)
    eEffId breakEffect = 0;  // of the core's block
    s16 breakSe = 0;
    f32 spreadY = 0;        // the upward part of the pieces' random speed
    s16 hitSe = -1;         // played by the hit reaction; negative: none
    bool meshSwap = false;  // intact on mesh 1 and broken on mesh 0, rather than on layers 0 and 64
};

inline constexpr LiftRow kLiftRows[] = {
    {.id = 0x410, .take = TakeCylinder(1.288f, 0.51f), .pieces = 6, .breakEffect = 203, .breakSe = 15, .spreadY = 0.2f},
    {.id = 0x411,
     .take = TakeBox(1.0568f, 1.0587f, 1.0568f),
     .pieces = 13,
     .breakEffect = 7,
     .breakSe = 0,
     .spreadY = 0.4f,
     .meshSwap = true},
    {.id = 0x419,
     .take = TakeSphere(0.5f, {0, 0.5f, 0}),
     .pieces = 6,
     .breakEffect = 203,
     .breakSe = 15,
     .spreadY = 0.2f,
     .hitSe = 2},
    {.id = 0x41a, .take = TakeCylinder(1.0f, 0.6f), .pieces = 9, .breakEffect = 7, .breakSe = 0, .spreadY = 0.4f},
    {.id = 0x41f, .take = TakeCylinder(1.288f, 0.51f), .pieces = 6, .breakEffect = 203, .breakSe = 46, .spreadY = 0.2f},
    {.id = 0x42e, .take = TakeCylinder(1.3f, 0.5f), .pieces = 6, .breakEffect = 203, .breakSe = 6, .spreadY = 0.2f},
};

inline constexpr u8 kMaxLiftPieces = 13;

constexpr const LiftRow* liftRowOf(eObjId id) {
    return findRow(kLiftRows, id);
}
