// The game flow's room release. It is spread over several frames, so that released objects can be destroyed and the
// room's sound can die away before their memory goes.

#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "collision/shape/collision_manager.h"
#include "core/disc/data_manager.h"
#include "core/disc/rel_sys.h"
#include "core/memory/heap.h"
#include "core/objects/object_manager.h"
#include "core/system/display.h"
#include "effect/esp_sys.h"
#include "enemy/em_manage.h"
#include "game/game.h"
#include "game/now_loading.h"
#include "object/model/pools.h"
#include "platform/loader/module_loader.h"
#include "render/camera/cam_manager.h"
#include "render/light/world_light.h"
#include "render/screen/fade.h"
#include "scenario/event/event.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/save_manager.h"
#include "scenario/scenario.h"
#include "scenario/trigger/trigger_manager.h"
#include "sound/movie/movie.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"
#include "ui/layout/id_manager.h"
#include "ui/subscreen/sub_scr.h"
#include "ui/text/font.h"
#include "ui/text/message.h"

namespace {

constexpr std::array<RoomId, 5> kArenaRooms{0x40, 0x41, 0x42, 0x4e, 0x4f};

// The arena test comes first: a battle in one of the listed rooms goes back to its checkpoint even
// when the Continuing flag is also set.
void returnToCheckPoint() {
    if (CoreSave.ckArenaBattle() && std::ranges::count(kArenaRooms, Sys.currentRoom) != 0) {
        g_SaveManager->returnCheckPoint();
    } else if (Sys.gameFlags.has(GameFlag::Continuing)) {
        g_SaveManager->continueGame();
    }
}

void endRoom() {
    Sys.eventFlags.clear(EventFlag::RoomJump);
    Set_bg_mode(BgMode::Clear);
    Fade.kill();
    Movie.StopAll();
    EspSys.allKill();
    g_Sce->roomRelease();
    g_EmManage.ReleaseEmAll();
    returnToCheckPoint();
    Event.roomRelease();
    Snd.RoomEnd();
    RelSys.unlinkRoom();
    ReleaseAllObj();
    g_CollScr.Release();
    Sys.debug.start.clear(StartFlag::UntilRoomRelease);
    CamManager.setPlCamera();
    Cockpit->roomEnd();
    Cockpit->roomRelease();
    SubScr->roomRelease();
    Message.roomRelease();
    Font.roomRelease();
    g_SceAt.roomRelease();
    IDSys->compactWork();
}

// Asked again on each call of roomRelease() until it returns true. Objects are released on every
// try, while the two data managers are moved on only as long as the sound still plays.
bool hasRoomFallenSilent() {
    ReleaseAllObj();
    if (Snd.IsRoomEnd()) {
        return true;
    }
    g_DataManager.move();
    g_EmdManager.move();
    return false;
}

// Runs once the room's sound has ended. Disc requests are cancelled before any memory is given up,
// and the modules that endRoom() unlinked are unloaded last, after the objects and pools.
void freeRoom() {
    Dvd.CancelAll();
    Snd.RoomRelease();
    g_DataManager.clear();
    g_EmdManager.clear();
    g_EmdManager.resetHolders();
    ObjManagerRelease();
    PartsPoolRelease();
    MeshPoolRelease();
    EffectHeap.clear();
    g_DmgManage.ReleaseAll();
    g_CollisionManager.releaseAll();
    g_CollisionManager.release();
    LightData_Release(World_light_work);
    platform::unloadUnlinkedModules();
}

// Stage 0 counts as no stage, so going from 0 to 2 is no change, while 1 to 2 is. It expects the
// rooms to have been shifted already, with the room just left in prevRoom.
bool changesStage() {
    const u8 from = StageOf(Sys.prevRoom);
    const u8 to = StageOf(Sys.currentRoom);
    return from != 0 && to != 0 && from != to;
}

}  // namespace

void cGame::roomRelease() {
    switch (subStep) {
        case ReleaseStep::StartLoadingScreen: NowLoading->executeTask(); break;
        case ReleaseStep::EndRoom: endRoom(); break;
        case ReleaseStep::AwaitSound:
            // Returning here keeps the step as it is, so the wait can last any number of calls.
            if (!hasRoomFallenSilent()) {
                return;
            }
            break;
        case ReleaseStep::Wait1:
        case ReleaseStep::Wait2: break;
        case ReleaseStep::FreeRoom:
            freeRoom();
            enterNextRoom();
            return;
    }
    // The next step is the next number, so the enumerators must be consecutive and stand in the
    // order in which they run.
    subStep = ReleaseStep{static_cast<u8>(base::toNumber(subStep) + 1)};
}

void cGame::enterNextRoom() {
    // Leaving room A for B makes A the previous room and B the current one; nextRoom keeps its
    // value.
    Sys.prevRoom = std::exchange(Sys.currentRoom, Sys.nextRoom);
    Sys.prevDoor = std::exchange(Sys.entryDoor, Sys.nextDoor);
    if (CoreSave.ckArenaBattle() && Sys.currentRoom == 0) {
        setState(State::RoomSetup);
    } else if (Sys.currentRoom == kStartRoom) {
        // No state is set here: the reset request is what leads on from this point.
        Sys.gameFlags.set(GameFlag::ResetRequested);
    } else if ((Sys.debug.has(StartFlag::SkipMap) && changesStage()) || CoreSave.takeStageClearReq()) {
        // The debug condition is tested first; when it holds, takeStageClearReq() is not called at
        // all.
        setState(State::StageClear);
    } else {
        setState(State::RoomSetup);
    }
}
