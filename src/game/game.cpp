/*
 * Runs the room cycle as a cooperative task. Each pass waits out an open disc tray and, in play, a
 * missing controller, then runs the handler of the current state and sleeps a frame. A state set
 * by a handler is acted on in the next pass. In GameLoop a pass checks the demo limits and the
 * pause key before `Move` updates the managers and `Trans` draws.
 */
#include "game/game.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "collision/shape/collision_manager.h"
#include "core/disc/data_manager.h"
#include "core/flow/world_time.h"
#include "core/input/pad_vib.h"
#include "core/memory/heap.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "core/task/task.h"
#include "effect/effect_system.h"
#include "effect/esp_sys.h"
#include "enemy/em_manage.h"
#include "game/boot.h"
#include "game/demo_limit.h"
#include "minigame/casino_work.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "render/camera/hide_model.h"
#include "render/light/world_light.h"
#include "render/screen/primitives.h"
#include "render/scroll_array.h"
#include "render/texture/texture_manager.h"
#include "render/texture/texture_slots.h"
#include "render/trans.h"
#include "scenario/door/door.h"
#include "scenario/event/event.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/save_load.h"
#include "scenario/save/save_manager.h"
#include "scenario/scenario.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"
#include "ui/skill/skill_list.h"
#include "ui/subscreen/sub_scr.h"
#include "ui/text/font.h"
#include "ui/text/message.h"
#include "ui/text/system_messages.h"

cGame Game;

namespace {

constexpr s16 kReleaseActiveCalls = 5;
constexpr u32 kOverCockpit = 0;
constexpr u32 kUnderCockpit = kFlatPriority + 1;

void drawBlackScreen(u32 priority) {
    constexpr std::array<cVec, 4> kCorners{{{0, 0}, {512, 0}, {0, 448}, {512, 448}}};
    // Passes whatever depth is already there, so nothing drawn before can cut a hole in the black.
    constexpr GP_INFO kAtAnyDepth{.flags = GpFlag::Test, .test = {.depth = gs::DepthTest::Always}};
    Gp_draw_poly4(kCorners, gs::rgba(0, 0, 0, gs::kFull), GpMode::Screen, &kAtAnyDepth, eOtType::Hud, priority);
}

void holdWhileTrayOpen() {
    while (Dvd.checkDrive()) {
        drawBlackScreen(kOverCockpit);
        // Without this sleep the loop would keep the main loop from reaching the next frame.
        TaskSleep(1);
    }
}

bool isPlayerInControl() {
    constexpr Flags<EventFlag> kBusy =
        EventFlag::SubScreenOpen | EventFlag::Scene | EventFlag::Running | EventFlag::RoomJump;
    return !Sys.gameFlags.has(GameFlag::GameOver) && !Sys.eventFlags.has(kBusy) &&
           !Sys.saveFlags.has(SaveFlag::MenuOpen) && Sys.currentRoom != kStartRoom;
}

void holdUntilControllerReturns() {
    const PadButton confirm = Sys.language == Language::Japanese ? PadButton::Circle : PadButton::Cross;
    // Keeps flags that were set before the wait; clearing just the two afterwards would show what
    // had been hidden already.
    const Flags<HideFlag> hiddenBefore = Sys.objFlags2;
    Cockpit->mess.SetMessNo(system_message::kNoController, 256, 220, 0);
    Sys.objFlags2.set(HideFlag::Cockpit | HideFlag::Fade);
    do {
        // `Move` does not run while this loop holds the task, so the cockpit is moved and drawn
        // here for its message to show.
        Cockpit->move();
        Cockpit->trans();
        drawBlackScreen(kUnderCockpit);
        TaskSleep(1);
    } while (!Sys.pad.port[0].pressed.has(confirm));
    Sys.objFlags2 = hiddenBefore;
    Cockpit->mess.clearMessage();
    TaskSleep(1);
}

}  // namespace

// Clearing GameFlowAlive ends the flow, but the pass under way finishes first, as the flag is
// tested once a pass.
void cGame::task() {
    Sys.gameFlags.set(GameFlag::GameFlowAlive);
    Game.setState(State::GameInit);
    while (Sys.gameFlags.has(GameFlag::GameFlowAlive)) {
        holdWhileTrayOpen();
        Game.checkController();
        Game.step();
        TaskSleep(1);
    }
}

void cGame::checkController() const {
    if (state == State::GameLoop && !Sys.pad.port[0].ready && isPlayerInControl()) {
        holdUntilControllerReturns();
    }
}

void cGame::step() {
    switch (state) {
        case State::GameInit: gameInit(); break;
        case State::SystemData: systemData(); break;
        case State::StageClear: stageClear(); break;
        case State::RoomSetup: roomSetup(); break;
        case State::GameLoop: gameLoop(); break;
        case State::RoomRelease: roomRelease(); break;
    }
}

void cGame::gameInit() {
    WorldTime.gameInit();
    Sys.gameFlags.set(GameFlag::FirstRoom);
    CamManager.setPlCamera();
    setState(State::SystemData);
    g_EmManage.Initialize();
    g_DmgManage.Reset();
    g_HeatSys.Initialize();
    g_CasinoWork.Init();
    CoreSave.gameInit();
    lodScale = kDefaultLodScale;
}

void cGame::systemData() {
    // Sleeps until the core data is in, as the textures below come out of its package.
    AwaitGameFlag(GameFlag::CoreDataLoaded);
    VramLoadTexture(cVram_work, PackageEntry(Sys.coreDat, 0));
    VramLoadTexture(cVram_work, PackageEntry(Sys.coreDat, 1));
    LayoutSystemInit();
    g_SaveManager->systemInit();
    PadVib.init();
    Font.systemInit();
    Message.systemInit();
    SubScr->systemInit();
    Event.systemInit();
    Cockpit->systemInit();
    Door.systemInit();
    SaveLoad->systemInit();
    g_DataManager.systemInit(nullptr);
    g_EmdManager.systemInit(&RoomHeap);
    SkillList.initialize();
    setState(State::StageClear);
}

void cGame::stageClear() {
    g_SaveManager->stageClear();
    Snd.StageClear();
    setState(State::RoomSetup);
}

void cGame::gameLoop() {
    // The limits go first, so the stops set by an ending already hold for this frame's `Move`.
    if (cShow::isEnabled()) {
        g_Show.check();
    }
    if (cE3::isEnabled()) {
        g_E3.check();
    }
    if (!Sys.debug.has(StartFlag::NoPathData)) {
        pathFinding.refreshLinks();
    }
    checkPause();
    Move();
    // Set between the two, so drawing begins in Normal whatever mode the update left behind.
    pCamWork->mode = cCamera::eMode::Normal;
    Trans();
}

void cGame::checkPause() {
    const bool blocked = Sys.eventFlags.has(EventFlag::PauseBlocked | EventFlag::Title | EventFlag::RoomJump) ||
                         Sys.objFlags.has(StopFlag::Pad);
    // A press during the cooldown is lost, not put off: with 2 left, two frames ignore the key and
    // the third hears it.
    if (pauseCooldown != 0) {
        --pauseCooldown;
    } else if (Sys.pad.key.keysPressed.has(Key::Pause) && !blocked && Sys.player && Sys.player->CkSubScreen()) {
        SubScr->SubScrOn(eSubScrId::Menu, 0, 0);
    }
}

void cGame::setReleaseActiveHeap(s32) {
    g_EmManage.ReleaseEmAll();
    releaseActiveCount = kReleaseActiveCalls;
}

// Counts calls, not frames, so a caller that wants to wait five frames must ask once in each.
// After a release the count falls from 5 to 0 over five false answers, and the sixth call answers
// true. With no release pending the answer is true at once.
bool cGame::isReleaseActiveHeap() {
    if (releaseActiveCount <= 0) {
        return true;
    }
    --releaseActiveCount;
    return false;
}

// The camera has two turns: `preMove` ahead of the enemies and objects, and `move` once they, the
// doors and the scenario have been updated, so its last step can work from this frame's state.
void Move() {
    g_CollisionManager.Move();
    g_CollScr.Move();
    WorldTime.move();
    Event.move();
    g_Sce->moveAt();
    CamManager.preMove();
    g_EmManage.Main();
    World_light_work.Move();
    g_DmgManage.Move();
    MoveObj();
    g_CollSolidManage.Move();
    SaveLoad->move();
    SubScr->move();
    MoveEffect();
    Door.move();
    g_Sce->move();
    CamManager.move();
    if (!Sys.objFlags.has(StopFlag::AllObjects)) {
        cScrArray::moveLayers(scrMoveArray);
    }
    HideModelMgr::g_Singleton.Update();
    Message.move();
    Cockpit->move();
    g_DataManager.move();
    g_EmdManager.move();
    Snd.Move();
}

void MoveEffect() {
    g_iObjCnt = 0;
    if (!Sys.objFlags.has(StopFlag::Effects)) {
        MoveEmitter();
        MoveEsp();
        // A changed rate lasts for one update; while effects are stopped it is left as it is.
        EspSys.speedRate = 1;
    }
}
