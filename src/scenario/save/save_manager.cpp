/*
 * Copies the live progress record, the room records and the player's check point into one image,
 * and back again. A partial restore sets the live record aside, brings the whole image back and
 * then copies chosen fields from the set-aside record over the result. A field that no `keep` call
 * names therefore falls back to the check point. `restoreKeepingSkills` is the shared first half
 * of these restores, and each caller adds its own fields to it.
 */
#include "scenario/save/save_manager.h"

#include "core/flow/world_time.h"
#include "core/sys.h"
#include "game/game.h"
#include "minigame/casino_work.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "player/player_place.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/mc.h"
#include "scenario/save/room_save.h"
#include "scenario/scenario.h"
#include "ui/cockpit/cockpit.h"

namespace {

using R = ProgressRecord;

constexpr u8 kPlainKyrItem = 1;

cSaveManager manager;

// Carries fields of an earlier record over into the live one.
template <typename... Fields>
void keep(const ProgressRecord& earlier, Fields ProgressRecord::*... fields) {
    ((CoreSave.record->*fields = earlier.*fields), ...);
}

// The member initialisers read the hero at the moment of construction, so an instance has to be
// made before the restore that moves him.
struct HeroPlace {
    cVec pos = *Getplayer()->pos;
    cVec prevPos = Getplayer()->prevPos;
    cVec rot = Getplayer()->rot;

    void restore() const {
        *Getplayer()->pos = pos;
        Getplayer()->prevPos = prevPos;
        Getplayer()->rot = rot;
    }
};

}  // namespace

cSaveManager* const g_SaveManager = &manager;

void cSaveManager::stageClear() {
    CoreSave.stageInit();
    g_RoomSave.systemInit();
}

// Nothing is taken during an extra game: a room entry there would overwrite the check point that
// the end of the game goes back to.
void cSaveManager::setRoomCheckPoint() {
    if (!Sys.debug.has(TestFlag::ShowDemo) && !Sys.gameFlags.has(GameFlag::ExtraGame)) {
        setCheckPoint(false, nullptr, nullptr);
    }
}

void cSaveManager::setCheckPoint(bool full, const cVec* pos, const cVec* rot) {
    // These two calls come before the copies, so that whatever they change in the record and in
    // `PlayerCheckPoint` still gets into the image.
    CoreSave.setCheckPointData(full);
    SetPlayerCheckPoint(pos, rot);
    image.progress = *CoreSave.record;
    image.rooms = g_RoomSave.records;
    image.player = PlayerCheckPoint;
}

void cSaveManager::getCheckPoint(bool full) const {
    *CoreSave.record = image.progress;
    g_RoomSave.records = image.rooms;
    // `GetPlayerCheckPoint` works from this global, so it is filled first. The next position and
    // angle are read from the hero after that call.
    PlayerCheckPoint = image.player;
    GetPlayerCheckPoint();
    Sys.nextPos = *Getplayer()->pos;
    Sys.nextAngle = Getplayer()->rot.y;
    CoreSave.getCheckPointData(full);
    if (full) {
        g_CasinoWork.Init();
    }
}

// What all partial restores have in common. Answers the record as it was.
ProgressRecord cSaveManager::restoreKeepingSkills() const {
    // This has to be a copy, because `getCheckPoint` overwrites the record in place.
    const ProgressRecord before = *CoreSave.record;
    getCheckPoint(false);
    keep(before, &R::reelSlot, &R::skill, &R::combo, &R::soundOutMode, &R::vibration, &R::allKillNpcNum);
    CoreSave.record->paper = Getplayer()->paperObj != nullptr;
    return before;
}

void cSaveManager::continueGame() const {
    const ProgressRecord before = restoreKeepingSkills();
    keep(before, &R::gameLevelPoint, &R::gold, &R::continueNum, &R::allContinueNum, &R::killEmNum, &R::allKillEmNum,
         &R::kyrReel, &R::spareOption);
    // Apart from `KeptOnContinue`, `gameFlag` goes back to the check point.
    CoreSave.setGameFlag(ProgressFlag::KeptOnContinue, before.gameFlag.has(ProgressFlag::KeptOnContinue));
    CoreSave.setVital(CoreSave.getVitalMax());
    // The count is read after the restore: a result of 0 is raised to 1, while 2 stays 2.
    if (CoreSave.getKyrItemNum() == 0) {
        CoreSave.addKyrItem(kPlainKyrItem);
    }
}

void cSaveManager::returnCheckPoint() const {
    // `getCheckPoint` points the next position at the hero's check-point place, so the destination
    // already set is put aside and written back below.
    const cVec nextPos = Sys.nextPos;
    const f32 nextAngle = Sys.nextAngle;
    keep(restoreKeepingSkills(), &R::globalTime, &R::gold, &R::gameFlag, &R::gameFlag2, &R::ringClear,
         &R::ringEmListNo);
    Sys.nextPos = nextPos;
    Sys.nextAngle = nextAngle;
    Cockpit->plBar.initData();
}

void cSaveManager::endExtraRestore() const {
    // Place, heat and item count are read before the restore, which may replace them.
    const HeroPlace place;
    const f32 heat = g_HeatSys.heatGage;
    const s32 kyrItems = CoreSave.getKyrItemNum();
    const ProgressRecord before = restoreKeepingSkills();
    keep(before, &R::gameFlag, &R::gameFlag2, &R::kyrReel, &R::spareOption);
    place.restore();

    // Without `keepExtraResult` the gold and level points of the check point stand, and the record
    // gives its vital to the hero. With it the direction is reversed, and the hero's vital goes
    // into the record.
    if (!g_Sce->keepExtraResult) {
        CoreSave.giveVitalToHero();
        return;
    }
    keep(before, &R::gameLevelPoint, &R::gold);
    CoreSave.setVital(Getplayer()->vital);
    g_HeatSys.SetHeatGage(heat);
    // The items are rebuilt by number alone: 3 before the restore become 3 of `kPlainKyrItem`,
    // whatever they were.
    CoreSave.clearKyrItem();
    for (s32 i = 0; i < kyrItems; ++i) {
        CoreSave.addKyrItem(kPlainKyrItem);
    }
}

void cSaveManager::endBattleRestore() const {
    const HeroPlace place;
    restoreKeepingSkills();
    place.restore();
    // The 1 goes into the record first, and `giveVitalToHero` then passes it on.
    if (!g_CasinoWork.flags.has(CasinoFlag::SpecialBattleWon)) {
        CoreSave.setVital(1);
    }
    CoreSave.giveVitalToHero();
    Cockpit->plBar.initData();
}

void cSaveManager::newGameFromClear() {
    // Copied out now, because `setCheckPoint` below overwrites `image.progress`.
    const ProgressRecord cleared = image.progress;
    CoreSave.systemInit();
    CoreSave.setGameDifficulty(cleared.difficulty);
    CoreSave.gameInit();
    WorldTime.gameInit();
    CoreSave.requestStageClear();
    setCheckPoint(false, nullptr, nullptr);
    g_HeatSys.Initialize();

    // These fields change after the check point was taken, so the record is copied into the image
    // a second time. Without that, a restore would lose the clear count and the options.
    CoreSave.record->checkPointRoom = kFirstRoom;
    keep(cleared, &R::clearNum, &R::difficulty, &R::photoView, &R::soundOutMode, &R::vibration, &R::spareOption);
    image.progress = *CoreSave.record;
}

void cSaveManager::startMcSave() {
    cMc::SaveStart(kCardSlot);
}

void cSaveManager::startMcLoad() {
    cMc::LoadStart(kCardSlot);
}
