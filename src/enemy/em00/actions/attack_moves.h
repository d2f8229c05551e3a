// A move of the main enemy's attacks: what its motion is, how it hits, how long it turns and how it is armoured.
// Owned by the normal actions; the single, combination and heavy attacks pick their moves from tables of these.
#pragma once

#include "base/types.h"

// One set of attack values, as `cEm00::setAtkParam` takes them.
struct Em00Hit {
    s32 power = 20;
    s32 type = 0;
    s32 damageKind = 55;
};

// A hit sound of its own; block -1 is none.
struct Em00HitSe {
    s32 block = -1;
    s16 number = 0;
};

// A trail bound to one of the weapons the enemy carries.
enum class Em00EffectTarget : u8 { None, Self, Weapon3, Weapon369, Held };

struct Em00MoveEffect {
    Em00EffectTarget target = Em00EffectTarget::None;
    s32 type = 0;
    s16 id = 0;
    s16 idLevel5 = 0;
};

// The sequence is the level rule's (the word after the motion, or the second one at level 5), unless named.
inline constexpr u32 kLevelSequence = 0xffffffff;
// A motion that plays with the word after it at every level.
inline constexpr u32 kPlainSequence = 0xfffffffe;

struct Em00Move {
    u32 motion = 0;
    u32 sequence = kLevelSequence;
    Em00Hit a{};
    Em00Hit b{};  // set B; the same as A unless `split`
    bool split = false;
    Em00HitSe se{};
    s32 turn = 15;   // frames, before the level scaling
    f32 armour = 0;  // frames of super armour
    bool twoPart = false;
    f32 forward = 1;  // on the forward root movement
    Em00MoveEffect effect{};
    bool mirrored = false;  // the motion plays mirrored against his own side
};

// Set A and B differ.
constexpr Em00Move withB(Em00Move move, Em00Hit b) {
    move.b = b;
    move.split = true;
    return move;
}
