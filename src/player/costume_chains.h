// The swinging parts of the hero's costumes. Part 0 of a costume is its root; the chains follow it in a row round the
// waist. Shared with the disc tool, which builds the models to fit.
#pragma once

#include "object/physics/chain_lists.h"

struct CostumeChains {
    ChainLists lists;
    f32 damping = 0.8f;
    f32 stiffness = 0.8f;
};

// One for each pair of costume numbers.
inline constexpr CostumeChains kCostumeChains[] = {
    {.lists = {1, 10, 4}},
    {.lists = {1, 8, 3}},
    {.lists = {1, 11, 3}, .damping = 0.5f, .stiffness = 1.0f},
    {.lists = {1, 5, 4}},
};
