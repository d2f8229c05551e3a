/*
 * Gives each test a bare hero and freshly initialised scenario state, and stands in for the game
 * loop. A test may fill `package` first, then calls enterRoom, which makes the room from it, and
 * then steps time through frames, press or walkTo. The state sits in globals that the tests share,
 * so the constructor resets it before each one.
 */
#include "scenario/scenario_fixture.h"

#include "collision/level/collision_scroll.h"
#include "game/game.h"
#include "minigame/casino_work.h"
#include "player/heat.h"
#include "render/camera/cam_manager.h"
#include "render/screen/fade.h"
#include "scenario/door/door.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/save/room_save.h"
#include "scenario/scenario.h"
#include "scenario/trigger/trigger_manager.h"
#include "ui/text/message.h"

ScenarioTest::ScenarioTest() {
    Sys.player = hero = RoomHeap.create<pl00>();
    hero->setId(0x100);
    hero->vital = hero->vitalMax = 100;

    CoreSave.systemInit();
    CoreSave.gameInit();
    g_RoomSave.systemInit();
    g_CasinoWork.Init();
    g_HeatSys.Initialize();
    g_Sce->systemInit();
    g_Sce->keepExtraResult = false;
    Door = {};
    Fade.kill();
    CamManager.reset();
}

ScenarioTest::~ScenarioTest() {
    g_Sce->softReset();
    Fade.kill();
}

void ScenarioTest::enterRoom(RoomId room) {
    Sys.currentRoom = room;
    // The package is built here, so what is added to it after this call does not reach the room.
    Sys.roomPackage = loadBlob(package.build());
    Sys.objFlags.reset();
    Sys.eventFlags.reset();
    Game.setState(cGame::State::GameLoop);
    hero->setPos({100, 0, 100});
    g_CollScr.LoadData();
    g_Sce->roomSet();
    Message.roomInit();
    g_SceAt.setRoomData();
    g_ActBtn.reset();
    g_Sce->roomInit();
}

void ScenarioTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        g_Sce->moveAt();
        Door.move();
        g_Sce->move();
        Fade.draw();
        // Input lasts one frame: after press(keys), a later frames(3) runs with no key down.
        Sys.pad.key = {};
    }
}

void ScenarioTest::press(Flags<Key> keys) {
    Sys.pad.key.keys = Sys.pad.key.keysPressed = keys;
    frames(1);
}

void ScenarioTest::walkTo(const cVec& position, f32 heading) {
    hero->setPos(position);
    hero->rot.y = heading;
    frames(1);
}
