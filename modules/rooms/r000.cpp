// The casino hall: the arena desk, the jukebox and the dog track's betting window.
#include "rooms/r000.h"

#include "minigame/arena/coliseum_em_select.h"
#include "minigame/casino_work.h"
#include "minigame/dog_race/dog_race.h"
#include "minigame/jukebox/jukebox.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "room_script.h"
#include "scenario/screen_fades.h"
#include "scenario/trigger/trigger.h"

using namespace casino_hall;

namespace {

ColiseumEmSelect battleList;
JukeBox jukebox;
DogRace dogRace;
// The frames since the stake was given, while its notice waits to be shown; below 0, none waits.
s32 framesSinceStake = -1;
constexpr s32 kStakeNoticeDelay = 45;  // once the hall has faded in

// The battle list runs under a soft event. A chosen battle jumps away, and the room's release ends this script.
void atArenaDesk() {
    // So that a newcomer finds the first battles open.
    if (script::firstTime(kArenaDesk) && !CoreSave.ckClearStage(1)) {
        CoreSave.setClearStage(1);
    }
    const pl00* hero = Getplayer();
    g_Sce->beginCasinoBattle();
    g_Sce->returnPos = kDeskFront;
    g_Sce->returnYaw = kDeskFacing;
    g_CasinoWork.SetWarmUpRoom(hero ? hero->vital : CoreSave.getVital(), g_HeatSys.heatGage,
                               static_cast<s16>(CoreSave.getGameLevelPoint()),
                               static_cast<u16>(CoreSave.getKyrItemNum()));
    g_Sce->startSoftEvent(eSoftEventType::Freeze);
    battleList = {};
    battleList.Initialize();
    while (!battleList.finished()) {
        battleList.Main();
        script::wait(1);
    }
    g_CasinoWork.ResetWarmUpRoom();
    g_Sce->endCasinoBattle();
    g_Sce->endSoftEvent();
}

// Its prompt stays off while it plays, or the decide button would open it again.
void atJukebox() {
    g_SceAt.SetDisable(kJukebox);
    jukebox = {};
    jukebox.Execute();
    g_SceAt.SetEnable(kJukebox);
}

}  // namespace

extern "C" void R000Init() {
    // The hall's own music: the street's album and the night's.
    Sys.gameFlags2.set(GameFlag2::Album0 | GameFlag2::Album2);
    // Back from a fight: the status from before it, and the fade that the jump left covered.
    if (CoreSave.ckArenaBattle()) {
        g_CasinoWork.ResetWarmUpRoom();
        g_Sce->endCasinoBattle();
        FadeFromBlack();
    }
    framesSinceStake = -1;
    if (!CoreSave.ckProgressFlag(kStakeGiven)) {
        CoreSave.setProgressFlag(kStakeGiven);
        CoreSave.addGold(kNewcomerStake, false);
        framesSinceStake = 0;
    }
    script::onTrigger(kArenaDesk, atArenaDesk);
    script::onTrigger(kJukebox, atJukebox);
    dogRace.trigger = kDogRace;
    dogRace.Initialize();
    script::addContributedCues();
}

// The race offers its prompt while the hero stands at the betting window, and no race has taken the window away.
extern "C" void R000Move() {
    if (framesSinceStake >= 0 && ++framesSinceStake == kStakeNoticeDelay) {
        script::show(kStakeNotice);
        framesSinceStake = -1;
    }
    const cSceAtUnit* window = g_SceAt.getUnit(kDogRace);
    const pl00* hero = Getplayer();
    if (window && hero && window->isEnabled() && window->contains(*hero->pos + cVec{0, 1, 0})) {
        dogRace.SetActBtn();
    }
}
