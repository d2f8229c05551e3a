// The five stages of a scene, from darkening the screen to putting the room back.
#include <utility>

#include "core/disc/data_manager.h"
#include "core/disc/rel_sys.h"
#include "core/memory/heap.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "core/system/display.h"
#include "enemy/em_manage.h"
#include "enemy/placement.h"
#include "game/game.h"
#include "game/now_loading.h"
#include "platform/loader/module_loader.h"
#include "player/pl00.h"
#include "player/pl01.h"
#include "render/light/world_light.h"
#include "roomobj/om_weapon.h"
#include "scenario/event/event_config.h"
#include "scenario/event/event_module.h"
#include "scenario/module_path.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "scenario/screen_fades.h"
#include "sound/snd.h"

namespace {

// Released objects and their data take some frames to go.
constexpr u8 kObjectsGoneStep = 6;
// Counted in calls of a stage: ClearRoom waits this long before it empties the enemy data, and
// Release before it asks whether the actors have gone.
constexpr u8 kDataGoneStep = 8;

constexpr s32 kBeforeFirstCut = -1;

bool config(Flags<SceneFlag> bits) {
    return EventConfig.flags.has(bits);
}

// Hidden models are shown before ModelHiding is set. The loading task started at the end runs
// until the Hold step of moveLoad, or until finish if the scene never gets that far.
void takeOverRoom() {
    Sys.objFlags2.set(HideFlag::Cockpit);
    cScenario::showHiddenModels();
    Sys.objFlags.set(StopFlag::ModelHiding);
    cScenario::setOmSuspend(true);
    Sys.objFlags.clear(StopFlag::EventObjects | StopFlag::Effects | StopFlag::RoomObjects);
    Sys.eventFlags.set(EventFlag::EnemyAiOff);
    CutToBlack(kFadeOnce);
    NowLoading->executeTask();
}

// The jacket and the paper object may be null and are then skipped. The hero must exist, because
// paperObj is read from him before the loop tests anything.
void showHero() {
    pl00* const hero = Getplayer();
    for (cObj* const object : std::initializer_list<cObj*>{hero, GetJacket(), hero->paperObj}) {
        if (object) {
            object->objFlag.clear(ObjFlag::Suspended | ObjFlag::Hidden);
        }
    }
}

void restoreRoom() {
    g_EmSet.setEmAll();
    const LightColor& background = World_light_work.current.background;
    Set_bg_mode(BgMode::Clear, background.r, background.g, background.b);
    Sys.objFlags2.clear(HideFlag::Cockpit);
    FadeFromBlack();
    Game.pauseCooldown = kShortFadeFrames;
}

}  // namespace

void cEvent::move() {
    if (flags.has(Flag::PlayOnly)) {
        playFrame();
        return;
    }
    // A stage returns true when the next one may start within the same call, and false to wait for
    // the next call. A scene that needs no fade and keeps the room thus passes from Prepare
    // through ClearRoom to the first Load step in one go.
    while (flags.has(Flag::Requested) && moveStage()) {
    }
}

// Returns true so that a stage can end with "return enter(...)" and keep the loop in move()
// running. The step goes back to zero because every stage counts its own from there.
bool cEvent::enter(Stage next) {
    stage = next;
    step = 0;
    return true;
}

bool cEvent::moveStage() {
    switch (stage) {
        case Stage::Prepare: return movePrepare();
        case Stage::ClearRoom: return moveClearRoom();
        case Stage::Load: return moveLoad();
        case Stage::Play: return movePlay();
        case Stage::Release: return moveRelease();
    }
    return false;
}

bool cEvent::movePrepare() {
    const bool halted = Sys.debug.has(DebugFlag::Halt);
    const bool fades = !config(SceneFlag::NoFadeOut | SceneFlag::NoFadeOut2 | SceneFlag::StartBlack);
    // The exchange lets the fade start on the first call only; later calls merely wait until it
    // has stopped changing.
    if (std::exchange(step, 1) == 0 && fades && !halted) {
        FadeToBlack(kFadeAndHold);
    }
    if (halted || (fades && Fade.isChanging())) {
        return false;
    }
    takeOverRoom();
    return enter(Stage::ClearRoom);
}

bool cEvent::moveClearRoom() {
    Getplayer()->reset();
    // There are three ways out: at once when the room is kept, at step 6 when only the enemy data
    // stays, and otherwise at step 8 after that data has been cleared. The enemies are released at
    // step 0, so the later two give them time to go.
    if (config(SceneFlag::KeepRoom) || (step == kObjectsGoneStep && config(SceneFlag::KeepEnemyData))) {
        return enter(Stage::Load);
    }
    if (step == kDataGoneStep) {
        g_EmdManager.clear();
        g_EmdManager.resetHolders();
        return enter(Stage::Load);
    }
    if (step++ == 0) {
        g_EmManage.ReleaseEmAll();
    }
    return false;
}

bool cEvent::moveLoad() {
    // A step that breaks out of the switch moves on to the next step in the next call, while one
    // that returns false is tried again. Any failure goes to the Release stage, so that whatever
    // was set up so far is put back by the same path as after a normal scene.
    switch (static_cast<LoadStep>(step)) {
        case LoadStep::ReadModule: readModule(); break;
        case LoadStep::Link:
            if (!Dvd.isFinished(readId_)) {
                return false;
            }
            if (!linkModule()) {
                return enter(Stage::Release);
            }
            clearSystem(eventNo);
            break;
        case LoadStep::ReadFile:
            readId_ = Dvd.ReadAlloc(EventFileName(eventNo), &eventData, *MemDefalutHeapPtr);
            // This records that the file got its memory, not that it has been read. The read is
            // still running and is awaited in the Bind step.
            flags.set(Flag::FileLoaded, static_cast<bool>(eventData));
            break;
        case LoadStep::AwaitMusic:
            if (!eventData) {
                return enter(Stage::Release);
            }
            if (!Snd.BgmEvDataCheck()) {
                return false;
            }
            // Asks for the music's position before cut 0, which needs the music data to be there;
            // Bind then waits until that position is ready.
            Snd.BgmEvCutSet(kBeforeFirstCut);
            break;
        case LoadStep::Bind:
            if (!Dvd.isFinished(readId_) || !Snd.BgmEvCutCheck(kBeforeFirstCut)) {
                return false;
            }
            bindFile();
            startCreateWork();
            if (flags.has(Flag::WorkFailed)) {
                return enter(Stage::Release);
            }
            break;
        case LoadStep::AwaitActors:
            if (!isEndCreateWork()) {
                return false;
            }
            if (!module_->actor->isEndNormal()) {
                Snd.BgmEvFadeOut(eBgmPt::Event, kAnyBgm);
                return enter(Stage::Release);
            }
            flags.set(Flag::ActorsCreated);
            // Falling through skips the increment at the end, so it is done here. If Hold has to
            // wait, the next call must resume at Hold and not check the actors again.
            ++step;
            [[fallthrough]];
        case LoadStep::Hold:
            if (flags.has(Flag::Hold) && !flags.has(Flag::HoldReleased)) {
                return false;
            }
            NowLoading->exitTask();
            // From here on the loading screen is down. finish reads this to decide whether it
            // still has to end that task.
            started_ = true;
            return enter(Stage::Play);
    }
    ++step;
    return false;
}

void cEvent::readModule() {
    for (s32 block = 0; block < kSeBlockCount; ++block) {
        Snd.SeStopBlk(eSeBlk{block}, 0);
    }
    // With the module still linked nothing is read, and linkModule succeeds without linking again.
    if (!module_) {
        readId_ = Dvd.ReadAlloc(ModulePath(kEventModulePath), &moduleImage, *MemDefalutHeapPtr);
    }
    if (preLoadFunc) {
        // The pointer is emptied before the call, so the function serves one scene only and may
        // even register a successor.
        std::exchange(preLoadFunc, nullptr)();
    } else {
        Snd.BgmEvDataInit(eventNo);
    }
}

bool cEvent::linkModule() {
    constexpr auto kSlot = cRelSys::eRelType::Event;
    // A null image, left by a failed allocation, ends here as a plain false and leads moveLoad to
    // the Release stage.
    if (!module_ && moduleImage && RelSys.linkNoAlloc(moduleImage, kEventModulePath, kSlot)) {
        module_ = platform::findModuleExport<const EventModule>(*RelSys.module(kSlot), EventModule::kExportName);
        flags.set(Flag::Linked, module_ != nullptr);
    }
    return module_ != nullptr;
}

bool cEvent::movePlay() {
    // The first call sets up and also plays the first frame; later calls only play.
    if (std::exchange(step, 1) == 0) {
        movePlayInit();
    }
    if (!playFrame()) {
        return false;
    }
    movePlayQuit();
    return enter(Stage::Release);
}

bool cEvent::moveRelease() {
    // Without work there is nothing to release, and module_ may be null, so hasWork must be tested
    // first. Otherwise the step climbs to 8 and is held there until the actors report that they
    // have gone.
    if (!hasWork() || (step == kDataGoneStep && module_->actor->isEndReleaseObj())) {
        finish();
        return false;
    }
    if (step == 0) {
        if (!config(SceneFlag::LeadsOn)) {
            CutToBlack(kFadeOnce);
            Set_bg_mode(BgMode::Clear);
            NowLoading->executeTask();
        }
        startReleaseObj();
    }
    step = std::min<u8>(step + 1, kDataGoneStep);
    return false;
}

void cEvent::finish() {
    releaseWork();
    CoreSave.setGameFlag(ProgressFlag::UntilSceneEnd, false);
    showHero();
    cScenario::moveObjPos(Getplayer(), startPos.x, startPos.y, startPos.z, startYaw);
    Sys.eventFlags.clear(EventFlag::Scene);
    Sys.objFlags.clear(StopFlag::ModelHiding);
    Sys.objFlags.set(StopFlag::Enemies);
    // module_ is null if loading failed before linking. The fade must be asked for before
    // unlinkModule, since env belongs to the module.
    if (module_) {
        module_->env->setQuitFadeIn();
    }
    unlinkModule();
    // Worked out before reset, so that it reflects how this scene went. The screen is up if the
    // scene never started, when takeOverRoom's task still runs, or if moveRelease put it up again.
    const bool isLoadingScreenUp = !started_ || !config(SceneFlag::LeadsOn);
    reset();

    if (config(SceneFlag::KeepRoom)) {
        Sys.objFlags2.clear(HideFlag::Cockpit);
    } else if (!config(SceneFlag::LeadsOn | SceneFlag::NoRestore)) {
        restoreRoom();
    }
    if (isLoadingScreenUp) {
        NowLoading->exitTask();
    }
}
