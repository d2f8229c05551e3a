/*
 * Sets the camera and opens the message of a cut when `EventEnv` enters it. `setCameraCut` must
 * come first: it gives the clock its cuts and keeps the file that the camera offsets count from.
 */
#include "event/shots.h"

#include "event/env.h"
#include "render/camera/cam_manager.h"
#include "scenario/event/event_config.h"
#include "scenario/scenario.h"

cEventCamera EventCamera;
cEventMessage EventMessage;

namespace {

u16 messageNumber(u16 named) {
    // One value stands for the scene's own code; a number in the System bank is converted, and
    // others are used as they are.
    if (named == EventCut::kSceneMessage) {
        return Event.flags.has(cEvent::Flag::BgmCodeValid) ? Event.bgmCode : static_cast<u16>(EventConfig.entry.code);
    }
    return BankOf(named) == MessBank::System ? Message.getRoomMessNo(named) : named;
}

}  // namespace

void cEventCamera::setCameraCut(EventTable cuts, Bytes file) {
    EventEnv.cuts = EntriesOf<EventCut>(cuts);
    file_ = file;
    if (EventEnv.cuts.empty()) {
        platform::logBadData(file, "cut table");
    }
}

void cEventCamera::movePlay() {
    // A cut with camera 0 goes on with the motion before it: after a 30-frame cut its first frame
    // has time 30.
    if (EventEnv.isNewCut() && EventEnv.cut().camera != 0) {
        g_Sce->setCamData(file_.from(EventEnv.cut().camera));
        time_ = 0;
    } else if (EventEnv.isNewFrame()) {
        ++time_;
    }
    // The scene's clock drives the camera, not its own.
    CamManager.motCamera.time = time_;
    CamManager.motCamera.speed = 0;
}

void cEventCamera::quitPlay() {
    CamManager.motCamera.setMotion({});  // the file is about to go
    g_Sce->resetCam();
}

void cEventMessage::movePlay() {
    if (!EventEnv.isNewCut() || EventConfig.flags.has(SceneFlag::NoSubtitles)) {
        return;
    }
    if (const u16 number = messageNumber(EventEnv.cut().message); number != kNoMessage) {
        // Kept so that `isOpen` can hold the clock on a cut that waits.
        work_ = Message.create(number);
    }
}

void cEventMessage::quitPlay() {
    Message.deleteAll();
    work_ = cMessage::kNoWork;
}
