/*
 * Powers the machine up once and then runs frames for ever. Each frame first puts finished work on
 * display and sends the last frame's drawing, then either runs the tasks or, on a reset request,
 * does a soft reset and `GameInit`. `GameInit` is thus both the end of power-on and the restart
 * after a reset, while `SysInit` and `SysTaskInit` hold what is set up once.
 */
#include "game/main_loop.h"

#include "core/debug/debug_text.h"
#include "core/disc/dir.h"
#include "core/disc/dvd.h"
#include "core/disc/rel_sys.h"
#include "core/input/pad_vib.h"
#include "core/memory/heap.h"
#include "core/random.h"
#include "core/system/console.h"
#include "core/system/display.h"
#include "core/system/pacing.h"
#include "core/task/task.h"
#include "effect/effect_system.h"
#include "game/boot.h"
#include "game/core_links.h"
#include "game/demo_limit.h"
#include "game/game.h"
#include "game/now_loading.h"
#include "platform/host/host.h"
#include "platform/host/settings.h"
#include "platform/kernel/clock.h"
#include "render/filter/filter.h"
#include "render/ordering_table.h"
#include "render/packet_area.h"
#include "render/screen/fade.h"
#include "render/texture/texture_manager.h"
#include "render/trans.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "scenario/scenario.h"
#include "sound/movie/movie.h"
#include "sound/snd.h"
#include "ui/subscreen/sub_scr.h"
#include "ui/text/font.h"

namespace {

void resetDebugWords() {
    // Refilled from the settings at each frame's start, so a debug bit set by other code lasts no
    // longer than that.
    Sys.debug = {};
    for (u32 word = 0; word < DebugWords::kCount; ++word) {
        Sys.debug.setWord(word, platform::settings().debugBits[word]);
    }
}

// Puts the frame before last on display, sends the last one to be drawn, and makes room for this one.
void startFrame() {
    resetDebugWords();
    WaitFrameEnd();
    platform::beginHostFrame();
    SetFrameTimeConstants();
    Movie.Move();
    ResetTickCounts();
    DispSwap();
    // Sends the table that the last frame filled, so it must come before `OtReset` readies the
    // table for this one.
    OtKick(Ot_work);
    ++Sys.frameCount;
    GpPacketFlip();
    EffDebugHook();
    OtReset(Ot_work);
    Moji_frame_reset();
}

void playFrame() {
    VramDebugDisp(cVram_work);
    PadVib.move();
    g_ps2.poll();
    if (Sys.videoMode == VideoMode::Pal && !Sys.objFlags.has(StopFlag::Deflicker)) {
        PalResampleDraw();
    }
    Font.move();
    // The result is dropped, but the call still advances the random sequence; removing it would
    // shift the numbers drawn after it.
    irand();
    Sys.frameRandom = fRand1_1();

    GlobalTask.run();

    Fade.draw();
    Dvd.service();
    Snd.Update();
    if (Sys.ticksPerFrame >= 2) {
        Movie.ExecServer();
    }
    TransFilter();
    if (EspFlareZCheckReq()) {
        EspFlareZCheck();
    }
    platform::endHostFrame();
}

void startFirstTasks() {
    // Without the LanguageChosen test, the soft reset that ends the language screen would bring up
    // the same screen again.
    const bool languageWanted = platform::settings().selectLanguage && !Sys.gameFlags2.has(GameFlag2::LanguageChosen);
    if (Sys.gameFlags.has(GameFlag::Booted)) {
        StartGameTasks(kBootSlot);
    } else {
        GlobalTask.execute(languageWanted ? LangSelectBootTask : BootTask, kBootSlot);
    }
}

}  // namespace

void GameMain() {
    PowerOn();
    for (;;) {
        RunFrame();
    }
}

void PowerOn() {
    SysInit();
    SysTaskInit();
    GameInit();
}

void RunFrame() {
    startFrame();
    SoftResetCheck();
    // A blocked request is not dropped here: the flag is left set and tested again next frame,
    // while the tasks run on.
    if (Sys.gameFlags.has(GameFlag::ResetRequested) && !Sys.gameFlags.has(GameFlag::ResetBlocked)) {
        SoftReset();
        GameInit();
    } else {
        playFrame();
    }
}

void SysInit() {
    VramClear();
    HeapSetup(HeapSetupMode::All);
    GpPacketInit();
    SeedRandom();
    // Comes before the language, video mode and debug words are filled in, as it would wipe them.
    Sys.clear();
    Sys.language = Language{platform::settings().language};
    Sys.videoMode = platform::settings().pal ? VideoMode::Pal : VideoMode::Ntsc;
    DeflickerWeight = DeflickerWeightFor(Sys.videoMode);
    resetDebugWords();

    LinkCoreToGame();
    g_ps2.init();
    DispEnvSet();
    if (Sys.videoMode == VideoMode::Pal) {
        ResetGraph();
        platform::waitVBlank();
    }
    platform::setVBlankHandler(VSyncHandler);
    Timer0Init();
    Dir.open();
    Sys.ticksPerFrame = 2;
    RelSys.init();
}

void SysTaskInit() {
    // Set before the first task starts, so a reset request has to wait until the block is lifted.
    Sys.gameFlags.set(GameFlag::ResetBlocked);
    OtInit(Ot_work);
    g_Sce->systemInit();
    GlobalTaskInit();
    Moji_init();
}

void GameInit() {
    std::puts("GAME INITIALIZE START");
    Sys.clearGameState();
    cFilter_tag.clear();
    OtReset(Ot_work);
    EffDebugHook();
    Fade.initialize();
    SubScr->systemInit();
    CoreSave.systemInit();
    g_RoomSave.systemInit();
    Game.pathFinding.reset();
    // Both tests read the debug words, which `SysInit` or `startFrame` has filled by now.
    if (cShow::isEnabled()) {
        g_Show.init();
    }
    if (cE3::isEnabled()) {
        g_E3.init();
    }
    std::puts("GAME START");
    startFirstTasks();
    NowLoading->init();
    Sys.fieldParity = platform::displayField();
}
