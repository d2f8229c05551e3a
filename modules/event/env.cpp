/*
 * Moves the scene from frame to frame and cut to cut, and ends it early on a skip. `updateFrame`
 * takes the key; `calcNextFrame` moves the count and returns true when the scene is over. The
 * functions that a scene has registered are called from here and dropped at the end.
 */
#include "event/env.h"

#include <utility>

#include "core/sys.h"
#include "core/system/pacing.h"
#include "event/shots.h"
#include "scenario/event/event_config.h"
#include "scenario/screen_fades.h"

cEventEnv EventEnv;

namespace {

constexpr s32 kMaxTicksPerFrame = 6;
constexpr u32 kSkipFadeFrames = 10;

}  // namespace

void cEventEnv::initPlay() {
    cutNo = 0;
    cutFrame = 0;
    isNewFrame_ = true;
    SetEventFrame(std::min(ticksPerFrame, kMaxTicksPerFrame));
}

void cEventEnv::updateFrame() {
    if (!skipped && Sys.pad.key.keysPressed.has(Key::Skip) && !EventConfig.flags.has(SceneFlag::NoSkip)) {
        skipped = true;
        // Keeps cues from starting once the skip's fade has begun.
        isNewFrame_ = false;
        FadeToBlack(kFadeAndHold, kSkipFadeFrames);
    }
}

bool cEventEnv::calcNextFrame() {
    isNewFrame_ = false;
    if (skipped) {
        return !Fade.isChanging();
    }
    if (stillFrames_ != 0) {
        // `isNewFrame_` is already false, so the held frame's cues do not play again.
        --stillFrames_;
        return false;
    }
    // A cut of 3 frames counts 0, 1 and 2; one of 0 frames still gets frame 0.
    if (cutFrame + 1 < cut().frames) {
        ++cutFrame;
    } else if (cut().waitsForMessage && EventMessage.isOpen()) {
        return false;
    } else if (cutNo + 1 < std::ssize(cuts)) {
        ++cutNo;
        cutFrame = 0;
    } else {
        return true;
    }
    isNewFrame_ = true;
    return false;
}

void cEventEnv::quitPlay() {
    SetEventFrame(Sys.ticksPerFrame);
}

// The game fades in after the other scenes.
void cEventEnv::setQuitFadeIn() {
    if (EventConfig.flags.has(SceneFlag::KeepRoom)) {
        FadeFromBlack();
    }
}

void cEventEnv::setCutSyncMess(s32 cut) {
    if (cut >= 0 && cut < std::ssize(cuts)) {
        cuts[cut].waitsForMessage = 1;
    }
}

void cEventEnv::callExtraPlayInit() {
    if (EventConfig.entry.hook) {
        EventConfig.entry.hook();
    }
}

void cEventEnv::callExtraPlayMove() {
    if (onFrame_) {
        onFrame_(cutNo, cutFrame);
    }
}

void cEventEnv::callExtraPlayMoveObj(cObj* actor, u8 instance) const {
    if (onActor_) {
        onActor_(actor, instance, cutNo, cutFrame);
    }
}

void cEventEnv::callExtraPlayQuit() {
    onFrame_ = nullptr;
    onActor_ = nullptr;
    if (onQuit_) {
        // Cleared before the call, so a function registered during it is not lost.
        std::exchange(onQuit_, nullptr)(skipped);
    }
}
