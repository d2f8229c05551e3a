// The vocabulary of area triggers.
#pragma once

#include "base/flags.h"

// What a trigger does when it fires.
enum class eSceAt_id : u8 {
    Nothing = 0,
    Jump = 1,
    Task = 2,
    Flag = 3,
    Message = 4,
    Marker = 5,  // publishes itself
    Prompt = 6,  // offers a prompt with a callback of the room's
    DrawMask = 7,
    Block = 8,  // publishes a block of data
    JumpPoint = 9,
    Check = 10,  // offers a prompt that the room watches
    Target = 11,
    Pull = 12,
    Spot = 13,
};
inline constexpr u8 kTriggerKindCount = 14;

// What is tested against the area. Without a bit, the hero's chest.
enum class eAreaHitType : u8 {
    Body = 0,
    Front = 0x1,   // the point in front of him instead
    Facing = 0x2,  // and he must face the trigger's way
};

// When a trigger fires; also what happened, as handed to its handler.
enum class eAreaTrgType : u8 {
    None = 0,
    Inside = 0x01,  // and once on leaving
    Pressed = 0x02,
    Held = 0x04,
    Prompt = 0x08,
    Enter = 0x10,
    Leave = 0x20,
    External = 0x40,
    Once = 0x80,
};

enum class TriggerState : u8 {
    Enabled = 0x01,
    Initialised = 0x02,
    IgnoreObjectYaw = 0x10,
    AddExtraYaw = 0x20,
};

enum class TriggerHit : u32 {
    Fired = 1u << 25,
    External = 1u << 26,  // for room modules to set
    Pressed = 1u << 27,
    Left = 1u << 28,
    Entered = 1u << 29,
    WasInside = 1u << 30,
    Inside = 1u << 31,
};

// The questions of cSceAtManager::isHit.
enum class eScehitType : s32 { Inside, Entered, Left, Changed, Pressed, InsideAndPressed, External, Fired };
