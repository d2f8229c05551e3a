// The effects that the hero's code asks for. His sequences start further ones.
#pragma once

#include "effect/effect_types.h"

// Ids of the core effect block.
enum class PlEffect : eEffId {
    None = 0,
    Hurt = 3,
    Stars = 4,
    ReelStart = 14,
    DodgeRight = 21,
    DodgeLeft = 22,
    Dash = 23,
    DodgeBack = 24,
    ReelAura = 25,
    HeatAura = 33,
    ReadyAura = 37,
    Charge = 38,
    ChargeRelease = 39,
    Landing = 45,
    NormalAura = 46,
    ChargeAttack = 49,
    ChargeAttackRelease = 50,
    Spark = 64,
    GreatCharge = 67,
    Burn = 75,
    PowerUp = 78,
    HitSpark = 79,
    Appear = 81,  // the second player object's
    SecondHit = 82,
    SecondDeath = 83,
    TargetMark = 97,
    GreatRelease = 101,
    GunFlash = 103,
    HeatAuraOdd = 114,  // for odd costumes
    ReadyAuraOdd = 115,
    NormalAuraOdd = 116,
    ReelAuraOdd = 117,
    GiantTargetMark = 121,
};

// The keys under which lasting effects are started, and ended again.
enum class PlEffectKey : s32 { None = -1, Charge = 2, Aura = 3, Stars = 4, PowerUp = 5, TargetMark = 6 };
