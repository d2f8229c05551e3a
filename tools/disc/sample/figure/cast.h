// The bystander kinds, by the looks that the sample disc gives them.
#pragma once

#include "object/obj_id.h"

namespace disc::cast {

inline constexpr eObjId kYouth = 0x2a2;
inline constexpr eObjId kMerchant = 0x2a3;
inline constexpr eObjId kPorter = 0x2a4;
inline constexpr eObjId kElder = 0x2a5;
inline constexpr eObjId kWrestler = 0x2a6;
inline constexpr eObjId kWomanInPink = 0x2a7;
inline constexpr eObjId kBaker = 0x2a9;
inline constexpr eObjId kWomanInYellow = 0x2ab;

}  // namespace disc::cast
