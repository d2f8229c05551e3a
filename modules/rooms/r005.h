// What the slot room's package and its module agree on. Two cabinets stand in the room; what a visit shows of each
// machine, its drums, lever, lamps and panels, is a large front far above the room, where only the machines' own
// cameras look. Both fronts lie in one place, so each keeps to display groups of its own and the other's are hidden.
#pragma once

#include <array>

#include "minigame/slot/slot_reel.h"
#include "object/math/vec.h"

namespace slot_room {

inline constexpr u16 kRoom = 0x005;

enum Trigger : u16 { kFirstMachine, kSecondMachine, kShrine };

// A shrine by the east wall, where the game is saved.
inline constexpr cVec kShrinePlace{5.2f, 0, 0.5f};

// Room messages 0x1001 to 0x1003: the ticket texts.
enum Text : u16 { kSignText, kFirstTicketText, kManyTicketsText, kManyTicketsAgainText };

// Display groups: the first machine's 35 layers from 10 on, the second's 12 from 50 on, in their tables' order.
inline constexpr u8 kFirstGroups = 10;
inline constexpr u8 kSecondGroups = 50;
inline constexpr s32 kFirstLayerCount = 35;
inline constexpr s32 kSecondLayerCount = 12;

// The scenery the machines drive, by name.
struct MachineParts {
    std::array<const char*, 3> reels;
    const char* lever;
};
inline constexpr MachineParts kFirstParts{{"s1reel_l", "s1reel_c", "s1reel_r"}, "s1lever"};
inline constexpr MachineParts kSecondParts{{"s2reel_l", "s2reel_c", "s2reel_r"}, "s2lever"};
inline constexpr std::array<const char*, 2> kBonusDisplay{"s1bonusa", "s1bonusb"};

// Where each front stands: its centre, as its camera looks at it.
inline constexpr cVec kFirstFront{1.5f, 133.43f, 90.81f};
inline constexpr cVec kSecondFront{1.5f, 113.59f, 94.01f};

// The reels' strips, left to right, for both machines. Each holds every symbol, the big ones and the bonus symbols
// once; whatever two reels show, the third can stop without a line, and the second machine's right reel can always
// avoid all that its centre reel shows.
using Strip = std::array<SlotReelBase::ePattId, 21>;
inline constexpr std::array<std::array<s32, 21>, 3> kStrips{{
    {3, 2, 6, 7, 5, 4, 1, 2, 0, 2, 5, 2, 3, 3, 3, 8, 3, 2, 4, 5, 4},
    {7, 1, 4, 6, 3, 3, 3, 0, 5, 2, 3, 4, 3, 4, 3, 2, 2, 5, 8, 4, 4},
    {2, 6, 0, 5, 4, 4, 3, 2, 5, 7, 2, 4, 4, 4, 5, 3, 5, 8, 3, 1, 2},
}};

// The settings: small wins often, the big symbols rarely; each payout a multiple of its count-up step.
struct MachineSettings {
    s32 betPrice;
    std::array<s32, 6> payout;   // 777, BAR, then the four small symbols
    std::array<s32, 4> hitRate;  // one in n: 777, the chest, BAR, a small symbol
};
inline constexpr MachineSettings kFirstSettings{10, {3000, 1000, 200, 150, 100, 50}, {60, 40, 30, 4}};
inline constexpr MachineSettings kSecondSettings{10, {2000, 800, 150, 100, 80, 40}, {80, 50, 40, 4}};

}  // namespace slot_room
