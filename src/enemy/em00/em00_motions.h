// Where the main enemy's motions lie in its package. The reactions name a motion by its entry, counted from 0 after the
// package's count; the actions and the hero's hold motions by its word, where word 0 is the count. Entry n is word
// n + 1, and a motion's sequence is the word after it. The disc tool builds its packages from these tables.
#pragma once

#include "object/game_obj.h"

// A reaction's motion.
constexpr MotionWords Em00Entry(u32 entry) {
    return MotionWords(entry + 1, entry + 2);
}
// The words n and n + 1, or n and n + 2 at game level 5 for the motions that have a sequence of their own for it.
constexpr MotionWords Em00Word(u32 word, bool level5Sequence = false) {
    return MotionWords(word, level5Sequence ? word + 2 : word + 1);
}

// The basic movements of a kind, by word.
struct Em00MoveSet {
    u32 idle;
    u32 walk;
    u32 run;
    u32 stepBack;
    u32 turnA;
    u32 turnB;
    u32 side0;
    u32 side1;
};

// While a weapon is in hand these replace the column; turning has no weapon variant.
inline constexpr Em00MoveSet kEm00WeaponMoves{
    .idle = 275, .walk = 277, .run = 302, .stepBack = 279, .turnA = 277, .turnB = 277, .side0 = 281, .side1 = 283};
inline constexpr u32 kEm00TorchRun = 317;  // with weapon 0x3b7

// Without the held-weapon rule; the kind's own exceptions (rage, stance, run of some) are the actions'.
const Em00MoveSet& em00MoveSet(s32 kind);

// Which of the hero's hold motions, in the enemy's package, `cEm00::GetPlMotion` plays.
enum class EM00_PLMOT_TYPE : s32 { First = 0, Last = 87 };

// The motion word of a type; types 9 and 33 differ when the hero has no vital left.
u32 em00PlMotionWord(EM00_PLMOT_TYPE type, bool heroAlive);
