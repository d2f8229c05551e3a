// The actions of `cEm63` as data, shared with the disc tool that writes its package.
#pragma once

#include "enemy/rider/em_rider.h"

namespace Em63Actions {

using enum RiderEnd;

// Actions 3 to 7, 9 and 10; the others have behaviour of their own.
constexpr RiderAction kActions[] = {
    {.stages = {stage({4, 5}, 5, Hold)}},
    {.stages = {{subStepZeroOr({8, 9}, {6, 7}), 5, Idle}}},
    {.stages = {stage({48, 49}, 5, Idle)}},
    {.stages = {stage({10, 11}, 5, Idle)}},
    {.stages = {stage({12, 13}, 5, Idle)}, .startSound = 0},
    {.stages = {{subStepZeroOr({14, 15}, {16, 17}), 0, Idle}}, .startSound = 12},
    {.stages = {RiderStage{subStepZeroOr({18, 19}, {24, 25}), 0, Hold},
                RiderStage{subStepZeroOr({20, 21}, {26, 27}), 3, Hold},
                RiderStage{subStepZeroOr({22, 23}, {28, 29}), 3, Idle}},
     .stageCount = 3,
     .startSound = 12},
    {.stages = {stage({36, 37}, 5, Hold), stage({38, 39}, 5, Hold), stage({40, 41}, 5, Idle)}, .stageCount = 3},
    {.stages = {stage({50, 51}, 0, Hold), stage({52, 53}, 5, Hold), stage({54, 55}, 5, IdleIfOwnerLives),
                stage({42, 43}, 5, Idle)},
     .stageCount = 4},
    {.stages = {stage({30, 31}, 0, Hold)}},
    {.stages = {{subStepZeroOr({46, 47}, {44, 45}), 3, Hold}}},
};

inline RiderMotions motionsPlayed() {
    RiderMotions out;
    AddRiderMotions(kActions, out);
    return out;
}

}  // namespace Em63Actions
