// The game flow's room set-up. The order of the calls is part of what the managers and the room modules rely on.

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "collision/shape/collision_manager.h"
#include "core/disc/dvd.h"
#include "core/disc/file_names.h"
#include "core/disc/rel_sys.h"
#include "core/flow/resident_data.h"
#include "core/flow/world_time.h"
#include "core/memory/heap.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "core/task/task.h"
#include "effect/effect_system.h"
#include "effect/esp_sys.h"
#include "enemy/em_manage.h"
#include "enemy/placement.h"
#include "game/boot.h"
#include "game/demo_limit.h"
#include "game/game.h"
#include "game/now_loading.h"
#include "minigame/casino_work.h"
#include "object/model/pools.h"
#include "object/placed/obj_scroll.h"
#include "platform/kernel/log.h"
#include "player/pl00.h"
#include "player/player_place.h"
#include "render/camera/cam_manager.h"
#include "render/camera/hide_model.h"
#include "render/filter/filter.h"
#include "render/light/world_light.h"
#include "render/texture/texture_manager.h"
#include "render/texture/texture_slots.h"
#include "roomobj/om_set_param.h"
#include "scenario/door/door.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/save/save_load.h"
#include "scenario/save/save_manager.h"
#include "scenario/scenario.h"
#include "scenario/trigger/trigger_manager.h"
#include "sound/movie/movie.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"
#include "ui/subscreen/sub_scr.h"
#include "ui/text/font.h"
#include "ui/text/message.h"
#include "ui/text/system_messages.h"

namespace {

constexpr u32 kRoomTexturesEntry = 3;  // of the core package
constexpr u16 kRoomDrawParam = 20;
constexpr s16 kEntryPauseCooldown = 15;
constexpr f32 kEntryInvincibility = 30;

bool inTitleRoom() {
    return Sys.currentRoom == kStartRoom;
}

// Acts only in the demo and only on a new game. Set-up calls it twice, once to put the caption up
// and once to take it down.
void setShowDemoCaption(s16 caption) {
    if (cE3::isEnabled() && Sys.gameFlags.has(GameFlag::NewGame)) {
        Cockpit->loading.caption = caption;
    }
}

void clearRoomFlags() {
    Sys.objFlags.reset();
    Sys.objFlagsExt.reset();
    Sys.objFlags2.reset();
    Sys.roomBits.reset();
}

// The title room does without this data, so the first other room registers it, waiting for the
// load if necessary. A soft reset clears the registered flag, and the next such room does it
// again.
void registResidentDataOnce() {
    if (!inTitleRoom() && !Sys.gameFlags.has(GameFlag::ResidentRegistered)) {
        AwaitGameFlag(GameFlag::ResidentLoaded);
        RegistResidentData();
        Sys.gameFlags.set(GameFlag::ResidentRegistered);
    }
}

// The same costume as last time needs no reading, except after a soft reset or a loaded save, when
// the files are read whatever the number. An earlier load of hero data has to finish first.
void loadCostume() {
    const u8 costume = CoreSave.getCostumeNo();
    if (costume != CoreSave.getOldCostumeNo() || Sys.gameFlags2.has(GameFlag2::AfterSoftReset) ||
        Sys.gameFlags.has(GameFlag::SaveLoaded)) {
        AwaitGameFlag(GameFlag::HeroDataLoaded);
        LoadHeroFiles(HeroFileId(costume));
        CoreSave.initCostumeNo(costume);
    }
}

void forgetLastRoom() {
    // Both pointers are dropped before roomSetup() resets the room heap, so that nothing reaches
    // the last room's hero through them.
    Sys.player = nullptr;
    Sys.jacket = nullptr;
    WorldTime.roomInit();
    g_Sce->roomSet();
    ResetCamera(pCamWork);
    Snd.RoomInit();
    SaveLoad->roomInit();
    // Sleeps a frame at a time, so other tasks, such as the loading screen, go on while the movies
    // end.
    while (!Movie.CheckAllEnd()) {
        TaskSleep(1);
    }
    InitEspWork();
    InitEmitterWork();
}

void carve(cHeap& heap, std::size_t size) {
    void* region = MemDefalutHeapPtr->alloc(size);
    // A failed allocation gives a heap of size 0 instead of one that claims memory it does not
    // have.
    heap.init(region, region ? static_cast<u32>(size) : 0);
}

void splitRoomHeap() {
    // One scenery object with its heap header, rounded up so that the next block is aligned too.
    // If the header took 32 bytes and the object 100, aligned to 16, the 132 bytes would become
    // 144.
    constexpr std::size_t kSceneryBlock = base::alignUp(cHeap::kHeaderSize + sizeof(objScroll), alignof(objScroll));
    const auto table = SearchData(Sys.roomPackage, "RHT").tryRead<ROOM_HEAP_TABLE>();
    // The smallest count is below 0 as soon as one of them is: 4, -1, 8 and 2 give -1, and the
    // table is refused. Nothing is reserved or carved in that case.
    if (!table || std::min({table->sceneryCount, table->objectCount, table->partsCount, table->meshCount}) < 0) {
        // Any other room ends the program, and says why, when its hero cannot be created.
        if (inTitleRoom()) {
            platform::log("%s: missing or damaged", RoomFileName(Sys.currentRoom, Sys.language).c_str());
        }
        return;
    }
    ObjManagerReserve(table->sceneryCount, table->objectCount);
    // The product is unsigned, so a negative count would become a huge size here; the check above
    // rules that out. The extra header belongs to the heap itself.
    carve(ScrHeap, table->sceneryCount * kSceneryBlock + cHeap::kHeaderSize);
    // The table gives these heap sizes in units of kHeapScale, not in bytes.
    carve(EffectHeap, std::size_t{table->effectHeapSize} * kHeapScale);
    carve(ObjHeap, std::size_t{table->objectHeapSize} * kHeapScale);
    PartsPoolInit(table->partsCount);
    MeshPoolInit(table->meshCount);
}

void startManagers() {
    Snd.RoomSetup();
    g_CollisionManager.Initialize();
    EspSys.init();
    cFilter_tag.loadData();
    LightData_RoomLoad(World_light_work);
    VramInitPacket(cVram_work);
    Cockpit->roomInit();
    g_DmgManage.RoomInit();
    g_CollSolidManage.Reset();
}

// Scenery and level collision are there before the hero is created. The door flag is cleared only
// after that, so it still holds during his creation, and the checkpoint is taken with him in
// place.
void buildLevel() {
    Sys.envChunk = SearchData(Sys.roomPackage, "ENV");
    SetupScrollObj();
    g_CollScr.LoadData();
    HideModelMgr::g_Singleton.Setup();
    CreatePlayer();
    Sys.eventFlags.clear(EventFlag::ArrivedByDoor);
    g_SaveManager->setRoomCheckPoint();
    VramLoadTexture(cVram_work, PackageEntry(Sys.coreDat, kRoomTexturesEntry));
    Sys.roomDrawParam = kRoomDrawParam;
}

void startRoomServices() {
    SubScr->roomInit();
    cFilter_tag.roomInit();
    Font.roomInit();
    Message.roomInit();
    g_SceAt.setRoomData();
    g_ActBtn.reset();
    Door.roomInit();
}

// The two arenas keep one placement for each battle, behind their ordinary ones.
u32 enemyPlacementNumber() {
    constexpr u32 kFirstBattle = 8;
    const bool inArena = Sys.currentRoom == 0x4e || Sys.currentRoom == 0x4f;
    // Battle number 3 in one of these rooms takes placement 11, which is 8 + 3; without a battle,
    // or in another room, it is placement 0.
    return inArena && CoreSave.ckArenaBattle() ? kFirstBattle + g_CasinoWork.battle.number : 0;
}

// The title room skips the enemy manager's set-up, and two debug flags leave out enemies or room
// objects. Everything placed here is looked up in the room package by its tag.
void populateRoom() {
    if (!inTitleRoom()) {
        g_EmManage.roomInit();
    }
    CoreSave.createSaveItem();
    if (!Sys.debug.has(DevelopFlag::NoEnemies)) {
        g_EmSet.roomInit();
        g_EmSet.setEmData(SearchData(Sys.roomPackage, "EMS", enemyPlacementNumber()));
    }
    if (!Sys.debug.has(DevelopFlag::NoRoomObjects)) {
        cOmSetParam().setOmData(SearchData(Sys.roomPackage, "OMS"));
    }
    CamManager.areaCam.SetData(SearchData(Sys.roomPackage, "ACD"));
}

}  // namespace

void LoadRoomData() {
    // The package is read into RoomHeap, so that heap has to be reset before this call and not
    // after it.
    Dvd.CheckSleep(Dvd.ReadAllocSize(RoomFileName(Sys.currentRoom, Sys.language), &Sys.roomPackage, RoomHeap));
}

// The room package drives most of this: heap sizes, level, enemies, objects, camera areas and path
// data are found in it, so it is loaded before them. The heaps are split next, since the pools and
// objects take their room from them. The function can sleep on the way, which lets the loading
// screen run, and ends by handing over to the game loop.
void cGame::roomSetup() {
    clearRoomFlags();
    setShowDemoCaption(system_message::kDemoCaption);
    if (!Sys.gameFlags.has(GameFlag::Continuing)) {
        // The count survives only when the room is set up as part of a continue.
        continueCount = 0;
    }
    registResidentDataOnce();
    if (!Sys.gameFlags.has(GameFlag::FirstRoom)) {
        NowLoading->executeTask();
    }
    loadCostume();
    forgetLastRoom();
    roomTable.fill({});
    pathFinding.reset();
    // Gives back everything the last room had in this heap in one go, so its users must have let
    // go by now.
    RoomHeap.reset();

    LoadRoomData();
    splitRoomHeap();
    RelSys.linkRoom(Sys.currentRoom);
    g_Sce->roomPreInit();
    startManagers();
    buildLevel();
    startRoomServices();
    populateRoom();
    g_Sce->roomInit();

    pathFinding.reset();
    if (!Sys.debug.has(StartFlag::NoPathData)) {
        pathFinding.setData(SearchData(Sys.roomPackage, "PFD"));
    }
    finishRoomSetup();
}

void cGame::finishRoomSetup() {
    lodScale = kDefaultLodScale;
    Sys.ticksPerFrame = 2;
    setState(State::GameLoop);
    // When either flag was set, no exit is requested: the first room never started the loading
    // screen, and the other flag asks for it to stay.
    if (!Sys.gameFlags.take(GameFlag::FirstRoom | GameFlag::KeepLoadingScreen)) {
        NowLoading->exitTask();
    }
    World_light_work.Light_curent_set(0);
    Snd.RoomBgmSet();
    pauseCooldown = kEntryPauseCooldown;
    // The hero can be missing, so the pointer is tested before he gets his 30 frames of
    // invulnerability.
    if (!inTitleRoom() && Sys.player) {
        Sys.player->mutekiTimer = kEntryInvincibility;
    }
    // Has to come before the flags are cleared below, since it still tests for a new game.
    setShowDemoCaption(cCockLoading::kNoCaption);
    // Cleared only now, because the caption, the costume and the continue count were decided by
    // these flags during the set-up.
    Sys.gameFlags.clear(GameFlag::RoomScoped | GameFlag::SaveLoaded | GameFlag::NewGame | GameFlag::BackFromExtraGame |
                        GameFlag::Continuing);
    Sys.objFlags2.clear(HideFlag::Cockpit);
    Sys.gameFlags2.clear(GameFlag2::AfterSoftReset);
}
