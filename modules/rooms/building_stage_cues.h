// What the building's stage objects and the cues that drive them agree on: the keys they are placed under.
#pragma once

namespace building_stage {

inline constexpr const char* kPostKey = "SPOST";
inline constexpr const char* kMechanismKey = "SMECH";
inline constexpr const char* kChargeKey = "SCHARGE";

}  // namespace building_stage
