// The commands of the hero's reel: what each one starts, where it puts him, and when it is listed, greyed out or
// carried out. `pl00` builds the roulette's list from these rows and carries out the choice (reel.cpp).
#pragma once

#include <optional>
#include <span>

#include "base/flags.h"
#include "object/math/vec.h"
#include "scenario/progress/progress_record.h"

struct COMMAND_LIST;
class pl00;

enum class ReelRule : u16 {
    Gated = 0x1,         // carried out only close to the target
    StopsLoop = 0x2,     // the reel's sound stops at once
    ClearsTarget = 0x4,  // the move starts without a focus target
    NeedsTarget = 0x8,   // a living target near enough to be listed
    NeedsClearLine = 0x10,
    NeedsHurt = 0x20,      // greyed out at full health
    NeedsHeatRoom = 0x40,  // greyed out with a full gauge
    NotOnLarge = 0x80,     // nor on kinds 0x260, 0x264, 0x265 or 0x26a
    NotOnGiant = 0x100,    // nor on kind 0x26a
    EnemiesOnly = 0x200,   // greyed out on a target that is no enemy
    WaitsForMainEnemy = 0x400,
};

struct ReelCommand {
    u8 group = 1;
    u32 caption = 0;  // entry of the language package
    u8 move = 0;      // the normal action that it starts
    u8 sub = 0;
    std::optional<cVec> offset;  // from the target: lateral x, distance z
    Flags<ReelRule> rules;
    s32 items = 0;  // in stock, to be listed enabled
};

inline constexpr s32 kReelCommandCount = 31;
inline constexpr u32 kMaxReelList = 32;

const ReelCommand& reelCommand(eCommandNo command);
// The reel's choices that depend on the costume and on the language.
bool reelOddCostume();
bool reelJapanese();
// Fills `list` with the commands to offer, in the roulette's order; answers how many.
u32 buildCommandList(pl00& hero, std::span<COMMAND_LIST, kMaxReelList> list);
