/*
 * Takes the program from power-on to the running game through tasks that load data in stages. The
 * boot tasks load the core and language files, then go on to the card task, the language screen or
 * the game itself; another task plays the opening movie before the game. `GameStartTask` loads
 * what the game flow needs. The tasks work together through flags in `Sys`, which record what is
 * loaded and block a reset during loading.
 */
#include "game/boot.h"

#include "core/disc/dvd.h"
#include "core/disc/file_names.h"
#include "core/flow/resident_data.h"
#include "core/memory/heap.h"
#include "core/package.h"
#include "core/task/task.h"
#include "game/game.h"
#include "game/lang_select.h"
#include "platform/host/settings.h"
#include "platform/kernel/log.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/mc.h"
#include "sound/movie/movie.h"
#include "sound/snd.h"
#include "sound/test/sound_test.h"
#include "ui/layout/id_manager.h"
#include "ui/text/font.h"
#include "ui/text/message.h"

namespace {

// The game goes on without a core file, as well as it can.
eDvdId requestCoreFile(const char* path, Bytes& file, eDvdId chainedTo = eDvdId::None) {
    const eDvdId request = Dvd.ReadAlloc(path, &file, SystemHeap, chainedTo);
    if (request == eDvdId::None) {
        platform::log("%s: missing or too large", path);
    }
    return request;
}

void loadBootData() {
    Sys.gameFlags.set(GameFlag::SoundStarted | GameFlag::ResetBlocked);
    Snd.SystemDataLoad();
    Dvd.CheckSleep(requestCoreFile(kCoreBinPath, Sys.coreBin));
    Dvd.CheckSleep(requestCoreFile(LanguageFileName(Sys.language).c_str(), Sys.langBin));
    // The files come first: the layout set-up below searches `Sys.langBin`, and `Sys.language`
    // must be set by then to name the right one.
    Font.systemInit();
    Message.systemInit();
    LayoutSystemInit();
}

void loadCoreData() {
    const eDvdId request = requestCoreFile(kCoreDatPath, Sys.coreDat);
    Dvd.CheckSleep(request);
    Dvd.CheckSleep(request);
    // Chained to the core data request. If that one failed, `request` is `None`, the default, and
    // the table is read unchained.
    Dvd.CheckSleep(requestCoreFile(kRoomJumpTablePath, Sys.roomJmpTbl, request));
}

void playOpeningMovie() {
    const MovieHandle movie = Movie.Start(kLogoMovie);
    while (Movie.GetStatus(movie) != MovieStatus::None) {
        // Gives up the rest of the frame, so other tasks can run while the movie plays.
        TaskSleep(1);
    }
    Movie.Stop(movie);
}

}  // namespace

void LayoutSystemInit() {
    IDSys = &IDManager;
    IDSys->systemInit(SearchData(Sys.langBin, "IDD"));
}

void StartGameTasks(int gameStartSlot) {
    GlobalTask.execute(cGame::task, kGameFlowSlot);
    GlobalTask.execute(GameStartTask, gameStartSlot);
}

void BootTask() {
    loadBootData();
    Sys.gameFlags.set(GameFlag::Booted);
    if (platform::settings().soundTestDir) {
        RunSoundTest();
    }
    if (Sys.debug.has(StartFlag::NoCard)) {
        StartGameTasks(kCardSlot);
    } else {
        GlobalTask.execute(cMc::BootTask, kCardSlot);
    }
}

void LangSelectBootTask() {
    loadBootData();
    // If the screen cannot be created, the choice is skipped, but the flags below are still set
    // and the reset still follows.
    if (LangSelect* screen = MemDefalutHeapPtr->create<LangSelect>()) {
        for (screen->move(); !screen->done(); screen->move()) {
            TaskSleep(1);
        }
        cHeap::destroy(screen);
    }
    Sys.gameFlags2.set(GameFlag2::LanguageChosen | GameFlag2::DisplayChosen);
    // `loadBootData` blocked resets, so the block is lifted before one is requested.
    Sys.gameFlags.clear(GameFlag::ResetBlocked);
    Sys.gameFlags.set(GameFlag::ResetRequested);
}

void MovieThenGameTask() {
    if (!platform::settings().startRoom) {
        playOpeningMovie();
    }
    StartGameTasks(kBootSlot);
}

void GameStartTask() {
    Sys.gameFlags.set(GameFlag::ResetBlocked);
    // `take` reads the flag and clears it. The first start finds it set by `loadBootData` and
    // skips the sound load; a later start finds it clear and loads the sound data again.
    if (!Sys.gameFlags.take(GameFlag::SoundStarted)) {
        // After a soft reset the core data is still there, and the game flow would set up the title while the music
        // table loads: it waits for both, as at power-on.
        const bool coreLoaded = Sys.gameFlags.take(GameFlag::CoreDataLoaded);
        Snd.SystemDataLoad();
        Sys.gameFlags.set(GameFlag::CoreDataLoaded, coreLoaded);
    }
    if (!Sys.gameFlags.has(GameFlag::CoreDataLoaded)) {
        loadCoreData();
        Sys.gameFlags.set(GameFlag::CoreDataLoaded);
    }
    if (!Sys.gameFlags.has(GameFlag::ResidentLoaded)) {
        LoadResidentFiles();
    }
    if (!Sys.gameFlags.has(GameFlag::HeroDataLoaded)) {
        AllocHeroBuffers();
        LoadHeroFiles(HeroFileId(CoreSave.getCostumeNo()));
    }
    Sys.gameFlags.clear(GameFlag::ResetBlocked);
    // Set after both loads are done, so a task that tests these flags does not see data that is
    // still on its way.
    Sys.gameFlags.set(GameFlag::HeroDataLoaded | GameFlag::ResidentLoaded);
}
