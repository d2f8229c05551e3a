// The vocabulary of action prompts, shared by the triggers' file records and everything that offers a prompt.
#pragma once

#include "base/types.h"

// 0..15; the highest is served first.
using eScePriority = s32;
inline constexpr eScePriority kScePriorityCount = 16;

// What a prompt offers. Its label is message system_message::kActionLabels + the number; rooms may use numbers that
// have no name.
enum class eActType : u8 {
    Open = 0,
    Check = 2,
    Kick = 3,
    Stamp = 4,
    PickUp = 6,
    Lift = 7,
    JumpUp = 8,
    JumpDown = 9,
    Counter = 12,
    Finish = 13,
    ExtraGame = 14,
    FinishSlam = 15,
    FinishHurl = 16,
    Banish = 17,
    Rush = 18,
    Struggle = 19,
    Pummel = 20,
    SlotMachine = 21,
    FinishLock = 22,
    PullOut = 23,
    DogRace = 24,
    FinishCrush = 26,
    Exposed = 27,
    DoorOpen = 30,
    DoorClose = 31,
    Door = 32,
    Unseat = 33,
    Evade = 37,
    FinishPair = 38,
    Tutorial = 40,
    None = 49,
    CommandList = 50,
};

// The button of a prompt. Only the first four can be pressed; the others just show a sign.
enum class eActBtnType : s32 {
    Circle = 0,
    Triangle = 1,
    Cross = 2,
    Square = 3,
    Struggle = 16,
    Pummel = 17,
    Stick = 18,
};

// How a prompt's callback is run.
enum class eActFunc : s32 {
    Call,
    Task,     // as a scenario task
    Trigger,  // the argument is the trigger that offered the prompt
    CommandList,
};
