// The hero's 114 skills: attack moves, each at one strength. The player buys them and strings them into combo lists.
#pragma once

#include <array>

#include "base/types.h"

using PL_SKILL = s32;

// Both tables below have this many rows and are matched by position alone, so a skill's row must
// stand at the same index in each. A row too many does not compile, but a missing one passes
// silently: the rows after the gap move up by one and the last becomes all defaults. Since saved
// combo lists hold these numbers, a new skill belongs at the end, where it shifts none of the
// existing ones.
inline constexpr PL_SKILL kSkillCount = 114;
// One past the last row, so 114 with the present tables, and it moves when a skill is added. It
// must never be used as an index. `ValidSkill` does not keep it either: it turns 114 into 0, so a
// test for an empty entry has to come before that call.
inline constexpr PL_SKILL kNoSkill = kSkillCount;
// The width of a row in the power table. Skills 3 and 102 fill all five places; a shorter row is
// padded with zeros, so skill 51 reads as 16, 24, 0, 0, 0. A sixth power in a row would not
// compile until this number is raised.
inline constexpr u32 kMaxSkillHits = 5;

// The rows fill this by position, without field names: {4, 12, 291} is shape 4, kind 12, se 291.
// Changing the order of the fields would therefore change the meaning of every row, and mostly
// without a compile error, since small constants fit any of the three.
struct SkillHit {
    // The rows use values from 0 to 12, and the value need not match between the two sets of a
    // skill: skill 35 has 10 in `setA` and 4 in `setB`.
    u8 shape = 0;
    // Independent of the motion, so a stronger version can hit differently with the same movement:
    // skills 20 and 21 have kind 7, while skill 22 plays the same motion 279 with kind 1.
    u8 kind = 0;
    // Wider than its neighbours because the rows need 291, which a u8 cannot hold. The other two
    // values in use are 10 and 100.
    s16 se = 0;  // of the core bank
};

// Rows name the fields they set, and C++ requires those names in the order of declaration here, so
// moving a field means reordering the rows that use it. A field left out takes its default, which
// is why most rows stop after `setA`. The power is not part of the row: skills 0, 1 and 2 have
// identical rows and differ only in the power table, with 3, 6 and 10.
struct SkillRow {
    // Several skills may share one motion, and their numbers need not be neighbours: motion 45
    // serves skill 85 and then skills 110 to 113. A change made for one motion number has to be
    // repeated in each of its rows.
    u16 motion = 0;  // package words
    // Kept apart from the motion because a strong version may swap only this: skills 0 to 2 play
    // motion 56 with sequence 58, and skill 94 plays the same motion with 609. It cannot be
    // computed from the motion, although it is often the motion plus 2.
    u16 sequence = 0;
    // One more than `sequence` in the rows, except for skill 35, which gives 183 for both. That
    // exception is why the number is stored and not derived.
    u16 heatSequence = 0;
    // Every row sets this one explicitly, and `setB` takes its default from it.
    SkillHit setA;
    // Members are initialized in order of declaration, so this must stay below `setA` to copy a
    // finished value. Skill 0 names only `setA` and ends up with {0, 7, 100} in both. Skill 3
    // gives its own {0, 2, 10}; such a set replaces the copy as a whole, and a field left out of
    // it would become 0 instead of coming from `setA`.
    SkillHit setB = setA;
    // Between 0 and 7 in the rows. It goes with the motion, not with the strength: each skill on
    // motion 68 has 5, and each on motion 252 has 1. A new strength of an existing motion should
    // carry the same value.
    u8 startFrame = 0;
    // Frames of protection at the start; 0 leaves that timer alone.
    u8 takeOff = 0;
    // Independent of the other two timers: skill 55 sets `takeOff` to 10 and this to 28, while
    // skill 47 sets only this, to 20. The longest in the table is 55, for skill 72; a u8 ends at
    // 255.
    u8 hurtOff = 0;
    // Only skill 45 sets this, to 5; for the other skills it stays 0.
    u8 muteki = 0;
};

// The power of each hit of a skill's motion.
inline constexpr std::array<s32, kMaxSkillHits> pl_skill_power_tbl[kSkillCount] = {
    // clang-format off
    /*   0 */ {3}, {6}, {10}, {3, 3, 3, 3, 3}, {4},
    /*   5 */ {8}, {15}, {8}, {16}, {24},
    /*  10 */ {4}, {9}, {15}, {6}, {12},
    /*  15 */ {20}, {10}, {4, 4}, {8, 8}, {12, 12},
    /*  20 */ {10}, {20}, {30}, {9}, {18},
    /*  25 */ {28}, {6}, {12}, {20}, {12},
    /*  30 */ {20}, {28}, {18}, {4}, {8},
    /*  35 */ {20, 20}, {15}, {10}, {26}, {18},
    /*  40 */ {16}, {9}, {5, 5, 5}, {6, 6, 6}, {8, 8, 8},
    /*  45 */ {25}, {16}, {6}, {36}, {18},
    /*  50 */ {14}, {16, 24}, {25}, {12}, {20},
    /*  55 */ {20}, {28}, {28}, {6, 6, 10}, {25},
    /*  60 */ {60}, {30}, {5, 10}, {5, 5, 7}, {6, 6, 10},
    /*  65 */ {8, 8, 10}, {4, 4, 6}, {3, 4}, {100}, {10},
    /*  70 */ {18}, {9}, {10, 10, 10}, {35}, {25},
    /*  75 */ {25}, {8}, {8}, {23}, {22},
    /*  80 */ {19}, {15}, {12}, {10, 15}, {2},
    /*  85 */ {6}, {5}, {10}, {15}, {5},
    /*  90 */ {9}, {14}, {10}, {10}, {20},
    /*  95 */ {25}, {30}, {35}, {20}, {40},
    /* 100 */ {20}, {30}, {6, 6, 6, 6, 6}, {50}, {35},
    /* 105 */ {50}, {5}, {25}, {16}, {18},
    /* 110 */ {8}, {12}, {16}, {30},
    // clang-format on
};

// The number in front of each row is only a comment; the position decides, so inserting or
// deleting a row renumbers all that follow and parts them from their powers. Rows that look like
// duplicates are separate strengths and must stay: 37, 100 and 101 are identical here, but their
// powers are 10, 20 and 30. Strengths of one move can also differ in their sequences or hit sets,
// as skills 39, 104 and 105 do on motion 41.
inline constexpr SkillRow kSkills[kSkillCount] = {
    // clang-format off
    /*   0 */ {.motion =  56, .sequence =  58, .heatSequence =  59, .setA = {0, 7, 100}},
    /*   1 */ {.motion =  56, .sequence =  58, .heatSequence =  59, .setA = {0, 7, 100}},
    /*   2 */ {.motion =  56, .sequence =  58, .heatSequence =  59, .setA = {0, 7, 100}},
    /*   3 */ {.motion = 536, .sequence = 538, .heatSequence = 539, .setA = {0, 7, 10}, .setB = {0, 2, 10}},
    /*   4 */ {.motion =  33, .sequence =  35, .heatSequence =  36, .setA = {0, 7, 100}},
    /*   5 */ {.motion =  33, .sequence =  35, .heatSequence =  36, .setA = {0, 7, 100}},
    /*   6 */ {.motion =  33, .sequence =  35, .heatSequence =  36, .setA = {0, 7, 100}},
    /*   7 */ {.motion =  37, .sequence =  39, .heatSequence =  40, .setA = {0, 2, 10}},
    /*   8 */ {.motion =  37, .sequence =  39, .heatSequence =  40, .setA = {0, 2, 10}},
    /*   9 */ {.motion =  37, .sequence =  39, .heatSequence =  40, .setA = {0, 2, 10}},
    /*  10 */ {.motion =  60, .sequence =  62, .heatSequence =  63, .setA = {0, 7, 100}},
    /*  11 */ {.motion =  60, .sequence =  62, .heatSequence =  63, .setA = {0, 7, 100}},
    /*  12 */ {.motion =  60, .sequence =  62, .heatSequence =  63, .setA = {0, 7, 100}},
    /*  13 */ {.motion = 252, .sequence = 254, .heatSequence = 255, .setA = {0, 7, 10}, .startFrame = 1},
    /*  14 */ {.motion = 252, .sequence = 254, .heatSequence = 255, .setA = {0, 7, 10}, .startFrame = 1},
    /*  15 */ {.motion = 252, .sequence = 254, .heatSequence = 255, .setA = {0, 7, 10}, .startFrame = 1},
    /*  16 */ {.motion = 116, .sequence = 118, .heatSequence = 119, .setA = {0, 7, 100}},
    /*  17 */ {.motion =  95, .sequence =  97, .heatSequence =  98, .setA = {0, 7, 100}},
    /*  18 */ {.motion =  95, .sequence =  97, .heatSequence =  98, .setA = {0, 7, 100}},
    /*  19 */ {.motion =  95, .sequence =  97, .heatSequence =  98, .setA = {0, 7, 100}},
    /*  20 */ {.motion = 279, .sequence = 281, .heatSequence = 282, .setA = {0, 7, 10}},
    /*  21 */ {.motion = 279, .sequence = 281, .heatSequence = 282, .setA = {0, 7, 10}},
    /*  22 */ {.motion = 279, .sequence = 605, .heatSequence = 606, .setA = {0, 1, 10}},
    /*  23 */ {.motion = 283, .sequence = 285, .heatSequence = 286, .setA = {0, 7, 10}},
    /*  24 */ {.motion = 283, .sequence = 285, .heatSequence = 286, .setA = {0, 7, 10}},
    /*  25 */ {.motion = 283, .sequence = 615, .heatSequence = 616, .setA = {0, 45, 10}},
    /*  26 */ {.motion =  76, .sequence =  78, .heatSequence =  79, .setA = {3, 21, 10}},
    /*  27 */ {.motion =  76, .sequence =  78, .heatSequence =  79, .setA = {3, 21, 10}},
    /*  28 */ {.motion =  76, .sequence = 617, .heatSequence = 618, .setA = {3, 23, 10}},
    /*  29 */ {.motion =  68, .sequence =  70, .heatSequence =  71, .setA = {1, 18, 10}, .startFrame = 5},
    /*  30 */ {.motion =  68, .sequence =  70, .heatSequence =  71, .setA = {1, 18, 10}, .startFrame = 5},
    /*  31 */ {.motion =  68, .sequence =  70, .heatSequence =  71, .setA = {1, 18, 10}, .startFrame = 5},
    /*  32 */ {.motion = 268, .sequence = 270, .heatSequence = 271, .setA = {1, 17, 10}, .startFrame = 5},
    /*  33 */ {.motion = 248, .sequence = 250, .heatSequence = 251, .setA = {0, 45, 10}},
    /*  34 */ {.motion = 178, .sequence = 180, .heatSequence = 181, .setA = {0, 7, 100}},
    /*  35 */ {.motion = 182, .sequence = 183, .heatSequence = 183, .setA = {10, 45, 10}, .setB = {4, 1, 10}, .startFrame = 7},
    /*  36 */ {.motion = 186, .sequence = 188, .heatSequence = 189, .setA = {11, 10, 10}, .startFrame = 3, .takeOff = 10},
    /*  37 */ {.motion = 190, .sequence = 192, .heatSequence = 193, .setA = {7, 25, 10}},
    /*  38 */ {.motion =  72, .sequence =  74, .heatSequence =  75, .setA = {6, 1, 10}, .startFrame = 5},
    /*  39 */ {.motion =  41, .sequence =  43, .heatSequence =  44, .setA = {4, 45, 10}},
    /*  40 */ {.motion = 201, .sequence = 203, .heatSequence = 204, .setA = {7, 25, 10}},
    /*  41 */ {.motion = 205, .sequence = 207, .heatSequence = 208, .setA = {0, 7, 10}},
    /*  42 */ {.motion = 256, .sequence = 258, .heatSequence = 259, .setA = {7, 7, 10}},
    /*  43 */ {.motion = 260, .sequence = 262, .heatSequence = 263, .setA = {7, 7, 10}},
    /*  44 */ {.motion = 264, .sequence = 266, .heatSequence = 267, .setA = {7, 7, 10}, .setB = {7, 8, 10}},
    /*  45 */ {.motion = 272, .sequence = 274, .heatSequence = 275, .setA = {7, 1, 10}, .muteki = 5},
    /*  46 */ {.motion = 287, .sequence = 289, .heatSequence = 290, .setA = {0, 2, 10}},
    /*  47 */ {.motion = 337, .sequence = 339, .heatSequence = 340, .setA = {2, 23, 10}, .startFrame = 3, .hurtOff = 20},
    /*  48 */ {.motion = 341, .sequence = 343, .heatSequence = 344, .setA = {1, 17, 10}},
    /*  49 */ {.motion = 329, .sequence = 331, .heatSequence = 332, .setA = {6, 45, 10}, .startFrame = 2},
    /*  50 */ {.motion = 333, .sequence = 335, .heatSequence = 336, .setA = {11, 10, 10}},
    /*  51 */ {.motion = 345, .sequence = 347, .heatSequence = 348, .setA = {12, 10, 10}, .setB = {4, 1, 10}},
    /*  52 */ {.motion = 349, .sequence = 351, .heatSequence = 352, .setA = {6, 15, 10}},
    /*  53 */ {.motion = 353, .sequence = 355, .heatSequence = 356, .setA = {6, 45, 10}, .startFrame = 3},
    /*  54 */ {.motion = 357, .sequence = 359, .heatSequence = 360, .setA = {6, 1, 10}},
    /*  55 */ {.motion = 361, .sequence = 363, .heatSequence = 364, .setA = {11, 10, 10}, .startFrame = 2, .takeOff = 10, .hurtOff = 28},
    /*  56 */ {.motion = 365, .sequence = 367, .heatSequence = 368, .setA = {7, 25, 10}},
    /*  57 */ {.motion = 369, .sequence = 371, .heatSequence = 372, .setA = {12, 10, 10}, .startFrame = 3},
    /*  58 */ {.motion = 373, .sequence = 375, .heatSequence = 376, .setA = {0, 7, 10}, .setB = {0, 2, 10}},
    /*  59 */ {.motion = 377, .sequence = 379, .heatSequence = 380, .setA = {4, 12, 291}},
    /*  60 */ {.motion = 381, .sequence = 383, .heatSequence = 384, .setA = {4, 13, 291}},
    /*  61 */ {.motion = 395, .sequence = 397, .heatSequence = 398, .setA = {6, 1, 10}, .startFrame = 2},
    /*  62 */ {.motion = 399, .sequence = 401, .heatSequence = 402, .setA = {10, 8, 10}},
    /*  63 */ {.motion = 403, .sequence = 405, .heatSequence = 406, .setA = {0, 7, 10}, .setB = {0, 2, 10}},
    /*  64 */ {.motion = 407, .sequence = 409, .heatSequence = 410, .setA = {0, 7, 10}, .setB = {0, 2, 10}},
    /*  65 */ {.motion = 411, .sequence = 413, .heatSequence = 414, .setA = {0, 7, 100}, .setB = {0, 2, 10}},
    /*  66 */ {.motion = 415, .sequence = 417, .heatSequence = 418, .setA = {0, 7, 100}, .setB = {0, 2, 10}},
    /*  67 */ {.motion = 419, .sequence = 421, .heatSequence = 422, .setA = {0, 7, 100}, .setB = {0, 2, 10}},
    /*  68 */ {.motion = 435, .sequence = 437, .heatSequence = 438, .setA = {4, 29, 291}},
    /*  69 */ {.motion = 448, .sequence = 450, .heatSequence = 451, .setA = {0, 45, 10}, .startFrame = 4},
    /*  70 */ {.motion = 452, .sequence = 454, .heatSequence = 455, .setA = {0, 5, 10}, .hurtOff = 23},
    /*  71 */ {.motion = 456, .sequence = 458, .heatSequence = 459, .setA = {0, 5, 10}},
    /*  72 */ {.motion = 460, .sequence = 462, .heatSequence = 463, .setA = {3, 22, 10}, .hurtOff = 55},
    /*  73 */ {.motion = 464, .sequence = 466, .heatSequence = 467, .setA = {6, 6, 10}},
    /*  74 */ {.motion = 468, .sequence = 470, .heatSequence = 471, .setA = {0, 6, 10}, .hurtOff = 50},
    /*  75 */ {.motion = 472, .sequence = 474, .heatSequence = 475, .setA = {3, 19, 10}},
    /*  76 */ {.motion = 476, .sequence = 478, .heatSequence = 479, .setA = {0, 45, 10}},
    /*  77 */ {.motion = 480, .sequence = 482, .heatSequence = 483, .setA = {0, 7, 10}, .hurtOff = 14},
    /*  78 */ {.motion = 484, .sequence = 486, .heatSequence = 487, .setA = {10, 10, 10}},
    /*  79 */ {.motion = 488, .sequence = 490, .heatSequence = 491, .setA = {0, 5, 10}},
    /*  80 */ {.motion = 492, .sequence = 494, .heatSequence = 495, .setA = {8, 19, 10}},
    /*  81 */ {.motion = 496, .sequence = 498, .heatSequence = 499, .setA = {0, 5, 10}, .hurtOff = 11},
    /*  82 */ {.motion = 500, .sequence = 502, .heatSequence = 503, .setA = {0, 5, 10}, .hurtOff = 16},
    /*  83 */ {.motion = 504, .sequence = 506, .heatSequence = 507, .setA = {3, 18, 10}, .setB = {10, 10, 10}, .hurtOff = 28},
    /*  84 */ {.motion = 591, .sequence = 593, .heatSequence = 594, .setA = {0, 45, 10}, .startFrame = 4},
    /*  85 */ {.motion =  45, .sequence =  47, .heatSequence =  48, .setA = {10, 8, 10}},
    /*  86 */ {.motion = 528, .sequence = 530, .heatSequence = 531, .setA = {0, 7, 100}, .startFrame = 1},
    /*  87 */ {.motion = 528, .sequence = 530, .heatSequence = 531, .setA = {0, 7, 100}, .startFrame = 1},
    /*  88 */ {.motion = 528, .sequence = 530, .heatSequence = 531, .setA = {0, 7, 100}, .startFrame = 1},
    /*  89 */ {.motion = 532, .sequence = 534, .heatSequence = 535, .setA = {0, 7, 100}},
    /*  90 */ {.motion = 532, .sequence = 534, .heatSequence = 535, .setA = {0, 7, 100}},
    /*  91 */ {.motion = 532, .sequence = 534, .heatSequence = 535, .setA = {0, 7, 100}},
    /*  92 */ {.motion = 544, .sequence = 546, .heatSequence = 547, .setA = {0, 3, 100}},
    /*  93 */ {.motion = 548, .sequence = 550, .heatSequence = 551, .setA = {0, 4, 100}},
    /*  94 */ {.motion =  56, .sequence = 609, .heatSequence = 610, .setA = {0, 7, 100}},
    /*  95 */ {.motion =  33, .sequence = 599, .heatSequence = 600, .setA = {0, 7, 100}},
    /*  96 */ {.motion =  60, .sequence = 611, .heatSequence = 612, .setA = {0, 7, 10}},
    /*  97 */ {.motion = 252, .sequence = 613, .heatSequence = 614, .setA = {0, 7, 10}, .startFrame = 1},
    /*  98 */ {.motion = 116, .sequence = 603, .heatSequence = 604, .setA = {0, 45, 100}},
    /*  99 */ {.motion = 287, .sequence = 291, .heatSequence = 292, .setA = {0, 14, 10}},
    /* 100 */ {.motion = 190, .sequence = 192, .heatSequence = 193, .setA = {7, 25, 10}},
    /* 101 */ {.motion = 190, .sequence = 192, .heatSequence = 193, .setA = {7, 25, 10}},
    /* 102 */ {.motion = 536, .sequence = 538, .heatSequence = 539, .setA = {0, 7, 10}, .setB = {0, 2, 10}},
    /* 103 */ {.motion = 377, .sequence = 379, .heatSequence = 380, .setA = {4, 12, 291}},
    /* 104 */ {.motion =  41, .sequence =  43, .heatSequence =  44, .setA = {4, 1, 10}},
    /* 105 */ {.motion =  41, .sequence = 601, .heatSequence = 602, .setA = {4, 13, 10}},
    /* 106 */ {.motion = 591, .sequence = 593, .heatSequence = 594, .setA = {0, 45, 10}, .startFrame = 4},
    /* 107 */ {.motion = 591, .sequence = 607, .heatSequence = 608, .setA = {0, 45, 10}, .startFrame = 4},
    /* 108 */ {.motion = 178, .sequence = 180, .heatSequence = 181, .setA = {0, 7, 100}},
    /* 109 */ {.motion = 456, .sequence = 458, .heatSequence = 459, .setA = {0, 5, 10}},
    /* 110 */ {.motion =  45, .sequence =  47, .heatSequence =  48, .setA = {10, 8, 10}},
    /* 111 */ {.motion =  45, .sequence =  47, .heatSequence =  48, .setA = {10, 8, 10}},
    /* 112 */ {.motion =  45, .sequence =  47, .heatSequence =  48, .setA = {10, 8, 10}},
    /* 113 */ {.motion =  45, .sequence =  47, .heatSequence =  48, .setA = {10, 8, 10}},
    // clang-format on
};

// A saved combo list may hold any number; one that is no skill acts as skill 0.
constexpr PL_SKILL ValidSkill(PL_SKILL skill) {
    // The type is signed, so both ends need a test: -1 and 114 give 0, while 113 passes unchanged.
    // The result can index both tables without a further check.
    return skill >= 0 && skill < kSkillCount ? skill : 0;
}
