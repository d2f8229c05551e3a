// The swinging parts of enemies and of what they wear. Shared with the disc tool, which builds the models to fit.
#pragma once

#include "object/obj_id.h"
#include "object/physics/chain_lists.h"

// A garment is a model of its own; part 0 is its root.
inline constexpr ChainLists kEm12Chains{1, 7, 3};
inline constexpr ChainLists kEm53Chains{1, 5, 4};
inline constexpr ChainLists kEm57Chains{1, 11, 2};
inline constexpr ChainLists kEm7aChains{1, 7, 3};
inline constexpr ChainLists kEm7fChains{1, 10, 4};

// Chains on the wearer's own model, such as hair. They follow the parts of the human figure.
inline constexpr u8 kFirstOwnChainPart = 30;

struct OwnChains {
    eObjId firstKind;
    eObjId lastKind;
    u8 chains;
    u8 links;
    u8 colliders = 0;
    bool floaty = false;
    f32 defaultLength = 0.1f;
    f32 floorOffset = 0;
    ChainLists lists{kFirstOwnChainPart, chains, links};
};

inline constexpr OwnChains kOwnChains[] = {
    {.firstKind = 0x214, .lastKind = 0x215, .chains = 1, .links = 5, .colliders = 4},
    {.firstKind = 0x21c, .lastKind = 0x21c, .chains = 2, .links = 5, .colliders = 5},
    {.firstKind = 0x223, .lastKind = 0x223, .chains = 1, .links = 4, .floorOffset = 0.1f},
    {.firstKind = 0x242, .lastKind = 0x243, .chains = 2, .links = 5, .colliders = 8, .floaty = true},
    {.firstKind = 0x244, .lastKind = 0x244, .chains = 2, .links = 4},
    {.firstKind = 0x250, .lastKind = 0x251, .chains = 1, .links = 4, .colliders = 2},
    {.firstKind = 0x252,
     .lastKind = 0x252,
     .chains = 2,
     .links = 5,
     .colliders = 6,
     .floaty = true,
     .defaultLength = 0.06f},
    {.firstKind = 0x256, .lastKind = 0x256, .chains = 2, .links = 4, .colliders = 4},
    {.firstKind = 0x266, .lastKind = 0x266, .chains = 1, .links = 3, .floorOffset = 0.3f},
    {.firstKind = 0x270, .lastKind = 0x274, .chains = 2, .links = 3, .colliders = 2},
    {.firstKind = 0x2a0,
     .lastKind = 0x2a0,
     .chains = 2,
     .links = 5,
     .colliders = 6,
     .floaty = true,
     .defaultLength = 0.06f},
};
