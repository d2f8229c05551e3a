// Scripted moments: soft events, and the cameras, messages and up-cuts that play in them.
#include <utility>

#include "core/input/pad.h"
#include "core/objects/player_place.h"
#include "core/package.h"
#include "core/sys.h"
#include "effect/effect_system.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "render/camera/hide_model.h"
#include "scenario/scenario.h"
#include "ui/text/message.h"

namespace {

constexpr auto kActors =
    StopFlag::Hero | StopFlag::Enemies | StopFlag::RoomObjects | StopFlag::Effects | StopFlag::EventObjects;
constexpr auto kWholePicture = kActors | StopFlag::Scenery | StopFlag::Camera | StopFlag::Cockpit;
constexpr auto kInteraction = StopFlag::Prompts | StopFlag::Triggers;

constexpr auto kEventRuns = EventFlag::Running | EventFlag::SoftEvent;
constexpr auto kWorldFrozen = EventFlag::EffectsFrozen | EventFlag::WorldFrozen | EventFlag::EnemyAiOff;

void suspendWorld(bool suspend) {
    g_EmManage.SetSuspendEmAll(suspend);
    cScenario::setOmSuspend(suspend);
    Getplayer()->setSuspend(suspend);
}

// `Light` touches no flags. `Message` stops everything through stop flags, the camera included.
// `Scene` stops the actors but leaves scenery and camera running. The remaining types need a
// moving camera, so they suspend the objects one by one instead.
void freeze(eSoftEventType type) {
    if (type == eSoftEventType::Light) {
        cScenario::showHiddenModels();
        return;
    }
    Sys.eventFlags.set(kEventRuns);
    KeyStop();
    Sys.objFlags.set(kInteraction);
    Sys.objFlags2.set(HideFlag::Cockpit | HideFlag::Prompts);
    Getplayer()->clearActBtnUnit();

    if (type == eSoftEventType::Message) {
        Sys.objFlags.set(kWholePicture);
    } else if (type == eSoftEventType::Scene) {
        Sys.objFlags.set(kActors);
        Sys.eventFlags.set(EventFlag::BattleEvent);
    } else {
        Sys.objFlags.set(StopFlag::Cockpit);
        Sys.eventFlags.set(kWorldFrozen);
        cScenario::showHiddenModels();
        suspendWorld(true);
        SetEventObjPause(true);
    }
}

// Clears the union of what the types can set rather than what this one did set, so a stop flag
// from the same groups that someone else raised goes too. After a `Scene`, `HideFlag::Cockpit`
// stays set.
void thaw(eSoftEventType type) {
    Sys.objFlags.clear(kWholePicture | kInteraction | StopFlag::Pad);
    Sys.eventFlags.clear(kEventRuns | kWorldFrozen);
    Sys.objFlags2.clear(HideFlag::Prompts);

    if (type == eSoftEventType::Scene) {
        Sys.eventFlags.clear(EventFlag::BattleEvent);
        Getplayer()->reset();
    } else if (type != eSoftEventType::Light) {
        Sys.objFlags2.clear(HideFlag::Cockpit);
        SetEventObjPause(false);
    }
    // A message alone does not take over the camera, so there is nothing to hand back.
    if (type != eSoftEventType::Message) {
        g_Sce->resetCam();
    }
    suspendWorld(false);
}

eSoftEventType upCutType(bool hasCamera, bool hasMessage) {
    // Equal means both or neither; an up-cut with neither is also treated as `CameraAndMessage`.
    if (hasCamera == hasMessage) {
        return eSoftEventType::CameraAndMessage;
    }
    return hasCamera ? eSoftEventType::Camera : eSoftEventType::Message;
}

}  // namespace

void cScenario::startSoftEvent(eSoftEventType type) {
    // An inner event only adds to the count and its type is ignored: a `Camera` event inside a
    // `Scene` makes the count 2, and the world stays frozen as for `Scene`.
    if (++softEventNest > 1) {
        return;
    }
    softEventType = type;
    freeze(type);
    runOnlyCurrentTask(true);
}

void cScenario::endSoftEvent() {
    // An end without a start is ignored, so the count cannot go below 0. From 2 to 1 nothing
    // thaws; from 1 to 0 it does.
    if (softEventNest <= 0 || --softEventNest > 0) {
        return;
    }
    thaw(softEventType);
    runOnlyCurrentTask(false);
}

// The filter holds back tasks that lack the mark, so the current one is marked first. The mark is
// taken off whichever task is current at the end, so the outermost start and end belong in the
// same task. Outside a task only the filter changes.
void cScenario::runOnlyCurrentTask(bool only) {
    if (taskMgr.current) {
        taskMgr.current->flags.set(TaskFilter::SoftEvent, only);
    }
    taskMgr.filter.set(TaskFilter::SoftEvent, only);
}

void cScenario::showHiddenModels() {
    HideModelMgr::g_Singleton.ResetHiddenModels();
    HideModelMgr::g_Singleton.ClearHiddenModelList();
}

// Needs a hero to exist, as he is asked without a null test.
bool cScenario::isEventStartOk() const {
    return !Sys.eventFlags.has(EventFlag::Running) && Getplayer()->ckEventStartOk();
}

void cScenario::waitEventStartOk() const {
    while (!isEventStartOk()) {
        sleep();
    }
}

bool cScenario::setCam(std::string_view name) {
    return setCamData(SearchCameraData(name));
}

bool cScenario::setCamData(Bytes motion) {
    // Empty data leaves the present camera alone. An up-cut without a camera relies on this and on
    // the false answer.
    if (!motion) {
        return false;
    }
    Sys.objFlags.set(StopFlag::ModelHiding);
    CamManager.setMotCamera();
    CamManager.motCamera.setMotion(motion);
    // Moved once right here, so that the shot does not wait for the next camera update to take its
    // first step.
    CamManager.motCamera.move();
    camActive = true;
    return true;
}

void cScenario::resetCam() {
    Sys.objFlags.clear(StopFlag::ModelHiding);
    CamManager.plCamera.setCamUpdate(false);
    CamManager.setPlCamera();
    Getplayer()->clearMotionCam(false, true);
    camActive = false;
}

bool cScenario::isCamEnd() {
    // Once the end has been seen, `camActive` stays false and the motion camera is not asked
    // again. With no shot running the answer is true at once, so `waitCam` cannot hang.
    camActive = camActive && !CamManager.motCamera.isEnded();
    return !camActive;
}

void cScenario::waitCam() {
    while (!isCamEnd()) {
        sleep();
    }
}

u16 cScenario::setMess(u32 number) {
    endMess();
    const u16 work = Message.create(number);
    if (work != cMessage::kNoWork) {
        // `messNo` keeps the message number, while the caller gets the id of the work. If none
        // could be created, `messNo` remains `kNoMessage` from `endMess` above.
        messNo = static_cast<u16>(number);
    }
    return work;
}

bool cScenario::isMessOpen() const {
    return messNo != kNoMessage && Message.ckMessage(messNo);
}

void cScenario::endMess() {
    if (messNo != kNoMessage) {
        Message.deleteMessNo(std::exchange(messNo, kNoMessage));
    }
}

void cScenario::waitMess() {
    while (isMessOpen()) {
        sleep();
    }
    // Also needed when the message has closed by itself, to forget its number.
    endMess();
}

void cScenario::execUpCut(u16 message, const char* camera, bool inOwnTask, bool noWait, int slot) {
    setUpCut(message, camera ? SearchCameraData(camera) : Bytes(), inOwnTask, noWait, slot);
}

void cScenario::setUpCut(u16 message, Bytes camera, bool inOwnTask, bool noWait, int slot) {
    // The task body takes no arguments, so the up-cut travels through these members. There is one
    // set of them, so a second up-cut must not be set before a waiting one has begun.
    upCutMessNo = message;
    upCutCamera = camera;
    upCutInTask = inOwnTask;
    upCutNoWait = noWait;
    if (!inOwnTask) {
        runUpCut();
        return;
    }
    const auto body = +[] { g_Sce->runUpCut(); };
    if (const int taken = taskExec(body, slot); taken != cTaskManager::kNoSlot) {
        // Without the mark the new task would be held back if a soft event is already under way.
        taskMgr.works[taken].flags.set(TaskFilter::SoftEvent);
    }
}

void cScenario::runUpCut() {
    // The camera is tried first, because the type of the soft event depends on whether it was
    // accepted.
    const bool hasCamera = setCamData(upCutCamera);
    const bool hasMessage = upCutMessNo != kNoMessage;
    if (hasMessage) {
        setMess(upCutMessNo);
    }
    startSoftEvent(upCutType(hasCamera, hasMessage));
    // With both, the message decides the length and the camera is not waited for. With
    // `upCutNoWait` the soft event ends immediately, so a shot lasts only inside an outer soft
    // event, whose end resets the camera.
    if (hasMessage && !upCutNoWait) {
        waitMess();
    } else if (hasCamera && !upCutNoWait) {
        waitCam();
    }
    endSoftEvent();
}
