// `g_CasinoWork`: what the casino and the arena keep between rooms.
#pragma once

#include "base/flags.h"

enum class CasinoFlag : u32 {
    StatusSaved = 0x1,
    LevelChanges = 0x2,  // the game level moves although an arena battle is running
    OfferCommand15 = 0x4,
    SpecialBattle = 0x8,
    SpecialBattleWon = 0x10,
};

// TODO: the warm-up room operations and the rest of the chosen battle's record come with the arena.
class CasinoWork {
public:
    void Init() {
        flags.reset();
        savedHeat = 0;
        savedLevelPoint = 0;
        savedKyrItemNum = 0;
        menuCursor = 0;
        menuTop = 0;
    }

    Flags<CasinoFlag> flags;
    s32 savedVital = 0;
    f32 savedHeat = 0;
    s16 savedLevelPoint = 0;
    u16 savedKyrItemNum = 0;
    s16 menuCursor = 0;
    s16 menuTop = 0;
    s32 battleNo = 0;  // of the chosen arena battle
};

inline CasinoWork g_CasinoWork;
