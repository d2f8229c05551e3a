// Which music a room plays, and the numbers in the music table that the game itself knows.
#pragma once

#include "sound/sound_ids.h"

namespace Bgm {
enum : eBgmReqNo {
    Title = 0,
    BossA = 1,       // kinds 0x220 to 0x222
    FirstStage = 2,  // the other stages follow
    HeatMode = 10,
    BossB = 27,  // kind 0x209
    Duel = 38,   // the battle music of rooms 0x604 and 0x606
    BossC = 46,  // kind 0x223

    // Jingles, for Snd.BgmEventStart.
    Fanfare = 50,
    Defeat = 51,
    Found = 52,

    Scene = 53,  // for an event scene's music cue: unlike the rooms' music, it plays on during the scene
};
}  // namespace Bgm

// A room without a row plays its stage's music in every state.
eBgmReqNo GetBgmTbl(u16 room, eBgmState state);
