// `EventConfig`: the staging switches and the hook of the event scene that is being played.
#pragma once

#include "base/flags.h"

enum class SceneFlag : u32 {
    KeepRoom = 0x1,  // the enemies stay, and the module fades back in
    NoFadeOut = 0x2,
    NoFadeOut2 = 0x4,
    StartBlack = 0x8,
    NoSkip = 0x10,
    NoSubtitles = 0x20,
    LeadsOn = 0x40,      // no loading screen at the end and nothing restored: the script must jump on
    PauseMusic = 0x200,  // the room's
    KeepEnemyData = 0x400,
    NoRestore = 0x800,  // the script must jump on
};

struct EventConfigEntry {
    static constexpr u32 kNoCode = 0xffff;

    u8 event = 0;
    u32 code = kNoCode;  // the scene's message, in the room's bank
    Flags<SceneFlag> flags;
    void (*hook)() = nullptr;  // runs when the play starts
};

class cEventConfig {
public:
    void setEventNo(u8 eventNo);

    EventConfigEntry entry;
    Flags<SceneFlag> flags;
};

extern cEventConfig EventConfig;

// Tells event 97 which of its three characters are alive. Call it before starting the scene.
void SetEv61HumanAlive(bool first, bool second, bool third);
