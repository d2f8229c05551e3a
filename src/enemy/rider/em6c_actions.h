// The actions of `cEm6c` as data, shared with the disc tool that writes its package.
#pragma once

#include "enemy/rider/em_rider.h"

namespace Em6cActions {

using enum RiderEnd;

// Each action once for the first twin, and once for the mirrored one. Where both rows are the same and marked
// `mirrored`, the second twin plays them mirrored.
struct TwinAction {
    // Played while the rider's `mirror` is false; `cEm6c::act` then ignores the row's `mirrored`
    // flag.
    RiderAction plain;
    // Played while `mirror` is true, and flipped if its own `mirrored` flag is set.
    RiderAction mirrorImage;
};

// Works on its own copy of the row, so the caller's stays unmarked.
constexpr RiderAction same(RiderAction row) {
    row.mirrored = true;
    return row;
}

constexpr TwinAction both(RiderAction row) {
    return {same(row), same(row)};
}

// Indexed by sub-step: 0 gives {48, 49}, 3 and 5 both give {52, 53}, and a sub-step above 6 falls
// back to the last entry, {48, 49} again.
constexpr std::array<MotionWords, 7> handShapes() {
    return {MotionWords{48, 49}, MotionWords{46, 47}, MotionWords{50, 51}, MotionWords{52, 53},
            MotionWords{54, 55}, MotionWords{52, 53}, MotionWords{48, 49}};
}

// The position in the table is the action number, 0 to 14, which the `setAct` methods and
// `kSlowedAction` use as plain numbers. A row put in the middle would shift all the later ones
// away from their setters.
constexpr TwinAction kActions[] = {
    both({.stages = {stage({3, 4}, 5, Hold)}}),
    both({.stages = {{{MotionWords{11, 12}, MotionWords{13, 14}, MotionWords{11, 12}, MotionWords{11, 12},
                       MotionWords{11, 12}, MotionWords{11, 12}, MotionWords{11, 12}},
                      5,
                      Hold}}}),
    both({.stages = {{subStepZeroOr({21, 22}, {21, 23}), 5, Idle}}}),
    both({.stages = {RiderStage{subStepZeroOr({24, 25}, {24, 26}), 5, Hold}, stage({27, 28}, 5, Hold),
                     stage({29, 30}, 5, Idle)},
          .stageCount = 3}),
    both({.stages = {stage({31, 32}, 5, Idle)}}),
    {{.stages = {stage({33, 34}, 5, Idle)}}, {.stages = {stage({35, 36}, 5, Idle)}}},
    {{.stages = {stage({5, 6}, 5, Hold), stage({7, 8}, 5, Idle), stage({9, 10}, 5, Idle)}, .stageCount = 3},
     {.stages = {stage({15, 16}, 5, Hold), stage({17, 18}, 5, Idle), stage({19, 20}, 5, Idle)}, .stageCount = 3}},
    both({.stages = {{subStepZeroOr({37, 38}, {37, 39}), 5, Idle}}}),
    {{.stages = {{subStepZeroOr({40, 41}, {40, 42}), 5, Idle}}},
     {.stages = {{subStepZeroOr({43, 44}, {43, 45}), 5, Idle}}}},
    both({.stages = {stage({78, 79}, 5, Hold), stage({80, 81}, 5, Hold), stage({82, 83}, 5, Idle),
                     stage({84, 85}, 5, Hold)},
          .stageCount = 4}),
    {{.stages = {{subStepZeroOr({58, 59}, {60, 61}), 2, Hold}}},
     {.stages = {{subStepZeroOr({62, 63}, {64, 65}), 2, Hold}}}},
    both({.stages = {{handShapes(), 2, Hold}}}),
    both({.stages = {stage({86, 87}, 2, Hold), stage({88, 89}, 2, Hold)}, .stageCount = 2}),
    {{.stages = {stage({66, 67}, 2, Hold), stage({68, 69}, 2, Hold), stage({70, 71}, 2, Idle)}, .stageCount = 3},
     {.stages = {stage({72, 73}, 2, Hold), stage({74, 75}, 2, Hold), stage({76, 77}, 2, Idle)}, .stageCount = 3}},
    {{.stages = {stage({90, 91}, 2, Hold), stage({92, 93}, 2, Hold), stage({94, 95}, 2, Idle)}, .stageCount = 3},
     {.stages = {stage({96, 97}, 2, Hold), stage({98, 99}, 2, Hold), stage({100, 101}, 2, Idle)}, .stageCount = 3}},
};

// Lists both versions of each action, since either twin may play from the same package. Repeats
// stay in: row 0 is the same for both, so {3, 4} appears 14 times, seven sub-steps for each twin.
inline RiderMotions motionsPlayed() {
    RiderMotions out;
    for (const TwinAction& row : kActions) {
        // A span of one passes the single row without a copy.
        AddRiderMotions(std::span(&row.plain, 1), out);
        AddRiderMotions(std::span(&row.mirrorImage, 1), out);
    }
    return out;
}

}  // namespace Em6cActions
