// `g_CasinoWork`: what the casino and the arena keep between rooms: the hero's status from before an arena fight, so
// that the room modules can put it back, the opponent menu's place and the chosen battle.
#pragma once

#include "base/flags.h"
#include "minigame/arena/coliseum_record.h"

enum class CasinoFlag : u32 {
    StatusSaved = 0x1,
    LevelChanges = 0x2,  // the game level moves although an arena battle is running
    OfferCommand15 = 0x4,
    SpecialBattle = 0x8,
    SpecialBattleWon = 0x10,
};

class CasinoWork {
public:
    // At a new game and a loaded check point. The saved health and the battle stay.
    void Init();
    void SetWarmUpRoom(s32 health, f32 tension, s16 levelPoints, u16 kyrItems);
    // The hero's health is limited to his maximum, but the progress record takes the saved value as it is.
    void ResetWarmUpRoom();

    Flags<CasinoFlag> flags;
    s32 savedVital = 0;
    f32 savedHeat = 0;
    s16 savedLevelPoint = 0;
    u16 savedKyrItemNum = 0;
    s16 menuCursor = 0;
    s16 menuTop = 0;
    ColiseumRecord battle;  // the chosen one
};

extern CasinoWork g_CasinoWork;
