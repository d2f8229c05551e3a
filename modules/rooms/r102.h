// What the street's package and its module agree on.
#pragma once

#include "object/math/vec.h"

namespace street {

inline constexpr u16 kRoom = 0x102;

enum Trigger : u16 { kSquareEntrance, kShrine, kCoals, kNoticeBoard, kSkillShop, kSideGate, kYardGate, kBuildingDoor };
enum Text : u16 { kNotice, kGreeting, kAboutCoals, kAboutShrine, kAboutPurse };

inline constexpr u8 kWelcomeScene = 153;
// The gold that the skill shop's keeper gives on a first visit, and his words say.
inline constexpr s32 kWelcomePurse = 3000;

// Set numbers
inline constexpr u8 kLatecomer = 0;  // the scene brings him in
inline constexpr u8 kChampion = 5;

inline constexpr cVec kFirePit{4, 0, 15};
inline constexpr cVec kShrinePlace{-5, 0, 15};
inline constexpr cVec kFountain{0, 0, 21};
// Before the green stall, whose keeper teaches skills for money.
inline constexpr cVec kSkillShopCounter{-2.3f, 0, 0.7f};

}  // namespace street
