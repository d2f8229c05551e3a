// What the hero's caught states and finishers share: where he stands against his partner, how a hold's hit lands on
// him, and how a hold ends. The caught states (actions/caught_states.cpp) and the finishers (actions/finishers.cpp)
// describe their phases with these; `pl00`'s hold routines carry them out.
#pragma once

#include "object/math/vec.h"
#include "player/pl00.h"

// Where a phase puts him: at (x, z) from the partner in the partner's scale and heading.
struct HoldPlace {
    f32 x = 0, z = 0;
    CatchFacing facing = CatchFacing::Both;
    f32 extraYaw = 0;
    bool given = false;
};

constexpr HoldPlace placeAt(f32 x, f32 z, CatchFacing facing = CatchFacing::Both, f32 extraYaw = 0) {
    return {.x = x, .z = z, .facing = facing, .extraYaw = extraYaw, .given = true};
}

// What a hit that leaves him without hit points does.
enum class HoldLethality : u8 {
    Spared,    // no lethal check: he keeps 1
    Lethal,    // the death sound and jingle, the last frame held
    Jingle,    // the jingle without the death sound
    Clinging,  // the jingle, but he keeps 1 until the death phase
    Quiet,     // nothing is played; the down flag follows at the end
};

struct HoldHitSpec {
    s32 times = 0;  // the partner's attack rate times this
    s32 points = 0;
    Vibration vibration = Vibration::Heavy;
    HoldLethality lethality = HoldLethality::Spared;
    bool shakes = true;  // the pad vibrates with the hit
};

// How the last phase of a hold ends.
enum class HoldEnd : u8 {
    Release,  // he gets up, or stays down when he has no hit points left
    Stand,
    Down,  // the down flag, and he stays in place
};
