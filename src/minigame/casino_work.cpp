/*
 * Holds a snapshot of the hero's health, heat, level points and item count: `SetWarmUpRoom` fills
 * it, `ResetWarmUpRoom` writes it back and clears the flag that marks it as saved.
 */
#include "minigame/casino_work.h"

#include "core/objects/player_place.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"

CasinoWork g_CasinoWork;

void CasinoWork::Init() {
    flags.reset();
    savedHeat = 0;
    savedLevelPoint = 0;
    savedKyrItemNum = 0;
    menuCursor = 0;
    menuTop = 0;
}

void CasinoWork::SetWarmUpRoom(s32 health, f32 tension, s16 levelPoints, u16 kyrItems) {
    savedVital = health;
    savedHeat = tension;
    savedLevelPoint = levelPoints;
    savedKyrItemNum = kyrItems;
    flags.set(CasinoFlag::StatusSaved);
}

void CasinoWork::ResetWarmUpRoom() {
    if (pl00* hero = Getplayer()) {
        // Limited as s32, before the cast narrows it to s16.
        hero->vital = static_cast<s16>(std::min<s32>(savedVital, hero->vitalMax));
    }
    CoreSave.setVital(savedVital);
    g_HeatSys.SetHeatGage(savedHeat);
    CoreSave.setGameLevelPoint(savedLevelPoint);
    CoreSave.clearKyrItem();
    // One item a pass after the clear; a saved 0 adds none.
    for (u16 item = 0; item < savedKyrItemNum; ++item) {
        CoreSave.addKyrItem(1);
    }
    flags.clear(CasinoFlag::StatusSaved);
}
