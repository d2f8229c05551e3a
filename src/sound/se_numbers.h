// The numbers of the sound effects that the game asks for, by bank. The sample disc fills its banks from them.
#pragma once

#include "base/types.h"

// eSeBlk::Core
namespace CoreSe {
enum : s16 {
    ReelLoop = 4,
    Hit = 10,
    Swing = 20,  // three variants; this and the next are for motion sequences
    HeavySwing = 24,
    Step = 0x1e,  // the footsteps and landings change with the ground
    Taunt = 41,
    Dodge = 42,
    Shock = 45,
    Jolt = 50,
    HeatGain = 53,
    NearMissBonus = 54,
    LevelDown = 56,
    LevelUp = 57,
    Stomp = 65,
    RunStep = 0x46,
    Landing = 0x4a,
    HeroHit = 110,
    Kick = 119,
    Stun = 140,
    Blast = 150,
    EnemyStep = 0xaa,
    EnemyLanding = 0xae,

    // These play the hero's bank, at the number less kHeroSeBase.
    HeroShout = 200,  // three variants
    HeroWince = 206,
    HeroHurtA = 207,
    HeroHurtB = 208,
    HeroDeath = 214,
    HeroScream = 215,
    HeroEffort = 218,
    HeroSlap = 234,
    HeroNearMiss = 238,
    CostumeStep = 0x109,
    CostumeLanding = 0x10b,

    BladeHit = 240,
    Throw = 260,
    BluntHit = 273,
    MetalHit = 274,
    HeatBurst = 281,
    ChargeLoop = 283,
    WoodHit = 285,
    HeavyHit = 291,
    Electric = 299,
    Launch = 302,
    Squeak = 311,

    Decide = 350,
    Cursor = 351,
    Buzzer = 352,
    Cancel = 353,
    GaugeFill = 355,
    PageTurn = 356,
};
}  // namespace CoreSe

inline constexpr s16 kHeroSeBase = 200;

// eSeBlk::Enemy, on a bystander
namespace BystanderSe {
enum : s16 { Scream = 90, Hurt = 92, Thanks = 93, Death = 95 };
}  // namespace BystanderSe

// eSeBlk::Room
namespace RoomSe {
enum : s16 {
    Wind = 0,  // this and the fire loop, for emitters
    Door = 1,
    Fire = 2,
    Kiss = 51,
    Crackle = 81,
    CryForHelp = 96,
    FireSourceBurn = 21,  // a bonfire's loop
    FireSourceOut = 22,
};
}  // namespace RoomSe
