// What the gimmicks share: the room objects with logic of their own (doors with events, the lift, fires, shots, the
// treasure box and the rest). Each is one class for its object id, driven by its mode byte and by the controls that
// room modules call. Room modules and other objects read and write the routine bytes, so mode, action and step
// numbers are fixed; a byte beyond its table runs no handler.
#pragma once

#include <span>

#include "roomobj/om_base.h"

// The frame step of every gimmick timer, speed and turn: the 60-Hz frames that this frame stands for, times the
// enemies' slow motion.
f32 GimmickRate();

template <class Self>
using GimmickHandler = void (Self::*)();

// Runs entry `byte` of `handlers`; nothing for a byte beyond the table, nor for an empty entry (a mode of rest).
template <class Self>
void runGimmickHandler(Self& self, StateByte byte, std::span<const GimmickHandler<Self>> handlers) {
    if (byte.number() < handlers.size() && handlers[byte.number()]) {
        (self.*handlers[byte.number()])();
    }
}

// One value for each game level (1 to 5); any other level takes the first.
template <typename T>
struct LevelTable {
    T values[5];

    constexpr T operator()(s32 level) const { return level >= 1 && level <= 5 ? values[level - 1] : values[0]; }
};

// The squared distance of two points in x and z.
inline f32 DistXZ2(const cVec& a, const cVec& b) {
    const f32 dx = a.x - b.x;
    const f32 dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// A point given in the frame of `matrix`.
inline cVec PointOn(const cMatrix& matrix, const cVec& offset) {
    return cVec{offset.x, offset.y, offset.z, 1} * matrix;
}

// The stage: the high byte of the current room.
s32 GimmickStage();

// A value for each stage 1 to 8; any other stage takes `other`.
struct StageFactor {
    f32 byStage[8];
    f32 other;

    f32 operator()(s32 stage) const { return stage >= 1 && stage <= 8 ? byStage[stage - 1] : other; }
};

// Starts `body` on the scenario's task manager and marks it as the one that runs through soft events. The slot, or
// -1 when none is free.
int StartMarkedTask(void (*body)(void*), void* arg);
// Takes the mark off the task that is running.
void UnmarkCurrentTask();
