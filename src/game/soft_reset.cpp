// Soft reset: everything goes but the system heap, what it holds, the language and the video mode.

#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "collision/shape/collision_manager.h"
#include "core/disc/dir.h"
#include "core/disc/dvd.h"
#include "core/disc/rel_sys.h"
#include "core/memory/heap.h"
#include "core/objects/object_manager.h"
#include "core/system/console.h"
#include "core/system/display.h"
#include "core/system/pacing.h"
#include "core/task/task.h"
#include "game/main_loop.h"
#include "object/model/pools.h"
#include "platform/kernel/clock.h"
#include "platform/loader/module_loader.h"
#include "render/light/world_light.h"
#include "render/screen/fade.h"
#include "scenario/event/event.h"
#include "scenario/save/mc.h"
#include "scenario/scenario.h"
#include "sound/movie/movie.h"
#include "sound/snd.h"
#include "ui/text/font.h"
#include "ui/text/message.h"

namespace {

constexpr Flags<PadButton> kResetChord =
    PadButton::L1 | PadButton::L2 | PadButton::R1 | PadButton::R2 | PadButton::Select | PadButton::Start;
constexpr s32 kChordFrames = 15;

// A count of 0 or less does not wait at all.
void waitBlanks(int count) {
    while (count-- > 0) {
        platform::waitVBlank();
    }
}

void releaseObjects() {
    ReleaseAllObj();
    ObjManagerRelease();
    PartsPoolRelease();
    MeshPoolRelease();
}

// Waits by vertical blanks and not by sleeping as a task, for SoftReset() has already killed the
// global tasks. Finish() is called once no movie is left running.
void finishMovies() {
    Movie.StopAll();
    while (!Movie.CheckAllEnd()) {
        waitBlanks(1);
    }
    Movie.Finish();
}

// Sound, disc and memory card are stopped first, with blanks in between, and only then are sound,
// disc and movies started afresh.
void restartDrivers() {
    Snd.Release();
    Dvd.CancelAll();
    waitBlanks(2);
    Mc.DllRelease();
    waitBlanks(1);
    Snd.Reset();
    Dvd.init();
    Movie.Init();
}

// Modules are unloaded last, after RelSys has let go of them and the managers have released what
// they hold.
void releaseRoom() {
    RelSys.releaseAll();
    Event.softReset();
    g_Sce->softReset();
    g_CollScr.Release();
    g_DmgManage.ReleaseAll();
    g_CollisionManager.releaseAll();
    g_CollisionManager.release();
    LightData_Release(World_light_work);
    Message.roomRelease();
    Font.roomRelease();
    platform::unloadUnlinkedModules();
}

}  // namespace

void SoftResetCheck() {
    if (!Sys.debug.has(BootFlag::ResetChord) || Sys.gameFlags.has(GameFlag::ResetRequested)) {
        return;
    }
    if (Sys.gameFlags.has(GameFlag::ResetBlocked)) {
        // This does not return, so with the whole chord held the count goes from 0 to 1 on every
        // frame and never reaches 15.
        Sys.resetHoldCount = 0;
    }
    if (!Sys.pad.port[0].buttons.hasAll(kResetChord)) {
        Sys.gameFlags.clear(GameFlag::ResetChordHeld);
        // The count goes from 1 to 15 over fifteen calls with all six buttons down, and the
        // fifteenth makes the request. ResetChordHeld then stays set until a button is let go, so
        // keeping the chord down asks for no second reset.
        Sys.resetHoldCount = 0;
    } else if (++Sys.resetHoldCount >= kChordFrames && !Sys.gameFlags.has(GameFlag::ResetChordHeld)) {
        Sys.gameFlags.set(GameFlag::ResetRequested | GameFlag::ResetChordHeld);
        Sys.resetHoldCount = 0;
    }
}

// Tears down from the users to what they use: objects, tasks, movies, drivers, then room data and
// modules. The heaps are set up anew only when all of these have let go.
void SoftReset() {
    std::puts("SOFT RESET START");
    waitBlanks(2);
    releaseObjects();
    Set_bg_mode(BgMode::Clear);
    GlobalTask.killAll();
    finishMovies();
    Sys.gameFlags.clear(GameFlag::SkipSceneLayers | GameFlag::RoomScoped | GameFlag::GameOver |
                        GameFlag::ResidentRegistered | GameFlag::ExtraGame);
    Fade.kill();
    restartDrivers();
    releaseRoom();
    Dir.loadPartition(kArchiveName);
    HeapSetup(HeapSetupMode::KeepSystem);
    ResetTickCounts();
    waitBlanks(1);
    // SoftResetCheck() ignores the chord as long as this flag is set, so it is cleared only when
    // the teardown is over.
    Sys.gameFlags.clear(GameFlag::ResetRequested);
    Sys.currentRoom = kStartRoom;
    // Makes the next room set-up read the hero files again even if the costume is unchanged.
    Sys.gameFlags2.set(GameFlag2::AfterSoftReset);
    Sys.resetHoldCount = 0;
    g_ps2.poll();
}
