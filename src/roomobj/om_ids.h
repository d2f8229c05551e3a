// The room-object ids that other code singles out.
#pragma once

#include "object/obj_id.h"

namespace OmId {

inline constexpr eObjId Bomb = 0x364;
inline constexpr eObjId StruggleProp = 0x3b1;

// Pick-up items.
inline constexpr eObjId BlankItem = 0x3bc;
inline constexpr eObjId FirstItem = 0x3c0;
// Shares do not follow the id order: this one heals 20 percent of full vital, 0x3c8 30 and 0x3d1
// 50.
inline constexpr eObjId SmallHeal = 0x3c1;
// Worth 500, against 200 for 0x3c4, before any doubling.
inline constexpr eObjId RichEnemyMoney = 0x3c3;
inline constexpr eObjId EnemyMoney = 0x3c4;
inline constexpr eObjId MediumHeal = 0x3c8;
inline constexpr eObjId FullHeal = 0x3d0;
inline constexpr eObjId LargeHeal = 0x3d1;
// 200, then 1000 and 2000 for the next two ids.
inline constexpr eObjId SmallMoney = 0x3d6;
inline constexpr eObjId MediumMoney = 0x3d7;
inline constexpr eObjId LargeMoney = 0x3d8;
inline constexpr eObjId ReelScroll = 0x3da;  // these three keep what they teach in `dropItem`
inline constexpr eObjId SkillScroll = 0x3db;
inline constexpr eObjId BonusScroll = 0x3dc;
// The numbers in these names are the amounts granted, and their ids are out of order.
inline constexpr eObjId ThreeKyr = 0x3de;
inline constexpr eObjId PowerUp = 0x3df;
inline constexpr eObjId OneKyr = 0x3e0;
inline constexpr eObjId TwoKyr = 0x3e1;
inline constexpr eObjId HeatBoost = 0x3e2;
inline constexpr eObjId LastItem = 0x3ff;

}  // namespace OmId
