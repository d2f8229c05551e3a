// The actions of `cEm6b` as data, shared with the disc tool that writes its package.
#pragma once

#include "enemy/rider/em_rider.h"

namespace Em6bActions {

using enum RiderEnd;

// By action; 5, 11, 12 and 17 add behaviour of their own.
constexpr RiderAction kActions[] = {
    {.stages = {stage({3, 4}, 5, Hold)}},
    {.stages = {{{MotionWords{11, 12}, MotionWords{13, 14}, MotionWords{11, 12}, MotionWords{11, 12},
                  MotionWords{11, 12}, MotionWords{11, 12}, MotionWords{11, 12}},
                 5,
                 Hold}}},
    {.stages = {{subStepZeroOr({15, 16}, {15, 17}), 5, Idle}}},
    {.stages = {RiderStage{subStepZeroOr({18, 19}, {18, 20}), 5, Hold}, stage({18, 22}, 5, Hold),
                stage({18, 24}, 5, Idle)},
     .stageCount = 3},
    {.stages = {stage({25, 26}, 5, Idle)}},
    {.stages = {stage({27, 28}, 5, Idle)}},
    {.stages = {stage({30, 31}, 5, Idle)}},
    {.stages = {stage({5, 6}, 5, Hold), stage({7, 8}, 5, Idle), stage({9, 10}, 5, Idle)}, .stageCount = 3},
    {.stages = {{subStepZeroOr({32, 33}, {32, 34}), 5, Idle}}},
    {.stages = {{subStepZeroOr({35, 36}, {35, 37}), 5, Idle}}},
    {.stages = {stage({78, 79}, 5, Hold), stage({80, 81}, 5, Hold), stage({80, 81}, 5, Idle), stage({84, 85}, 5, Hold)},
     .stageCount = 4},
    {},
    {},
    {.stages = {stage({64, 65}, 2, Idle)}, .startSound = 0},
    {.stages = {{{MotionWords{42, 43}, MotionWords{40, 41}, MotionWords{44, 45}, MotionWords{46, 47},
                  MotionWords{48, 49}, MotionWords{50, 51}, MotionWords{42, 43}},
                 2,
                 Hold}},
     .startSound = 0},
    {.stages = {stage({86, 87}, 2, Hold), stage({88, 89}, 2, Hold)}, .stageCount = 2},
    {.stages = {stage({72, 73}, 2, Hold), stage({74, 75}, 2, Hold), stage({76, 77}, 2, Idle)},
     .stageCount = 3,
     .startSound = 0},
    {.stages = {stage({90, 91}, 2, Hold), stage({92, 93}, 2, Hold), stage({94, 95}, 2, Idle)}, .stageCount = 3},
};

// The reactions 11 and 12: a stunned owner's, then three at random.
constexpr MotionWords kStunnedReactions[] = {{68, 69}, {70, 71}};
// The first index is the reaction, 0 for action 11 and 1 for action 12; `react` draws the second
// with `irand() % 3`, so a change in the number of variants must be made there too.
constexpr MotionWords kReactions[2][3] = {{{52, 53}, {54, 55}, {56, 57}}, {{58, 59}, {58, 61}, {58, 63}}};

// Collects the pairs without removing repeats. The table's 30 stages give seven pairs each, 210 in
// all, and the lists below add 11 more. Rows 11 and 12 are empty but keep the default stage count
// of 1, so they add default pairs as well.
inline RiderMotions motionsPlayed() {
    RiderMotions out;
    AddRiderMotions(kActions, out);
    // These are the three volleys that `cEm6b::shoot` picks from. They are written out in that
    // method and not in the table, so a motion changed there has to be changed here, or the
    // package list no longer covers it.
    out.insert(out.end(), {{38, 39}, {27, 29}, {27, 28}});
    out.insert(out.end(), std::begin(kStunnedReactions), std::end(kStunnedReactions));
    for (const auto& row : kReactions) {
        out.insert(out.end(), std::begin(row), std::end(row));
    }
    return out;
}

}  // namespace Em6bActions
