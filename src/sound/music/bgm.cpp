/*
 * Drives a music channel on top of cAdx through the steps Waiting, Sounding and Stopping. Request
 * stores what to play and runs the first Move at once; later Moves retry while the table is not
 * ready, apply the volume scale, and give the channel up when its stream has stopped. Holds and
 * mutes work through fades, which Update at the end of Move carries out.
 */
#include "sound/music/bgm.h"

#include "sound/snd.h"

bool cBgm::Request(cBgmData& slot, const BgmRequest& wanted, Flags<BgmFlag> startFlags) {
    if (wanted.type == BgmType::None) {
        return false;
    }
    data = &slot;
    partition = slot.partition();
    request = wanted;
    flags = startFlags;
    Move(Snd.level(SndLevel::Music));
    // That first Move may already have stopped and cleared the channel, so only one still in use
    // is linked.
    if (isFree()) {
        return false;
    }
    Snd.activeChannels.link(*this);
    return true;
}

bool cBgm::Start(cBgmData& slot, const BgmRequest& wanted) {
    return wanted.number < kBgmCount && slot.GetTblPtr(wanted.number) && Request(slot, wanted, {});
}

bool cBgm::StartPrepared(cBgmData& slot, const BgmRequest& wanted) {
    return slot.GetTblPtr(wanted.number) && Request(slot, wanted, BgmFlag::Prepared);
}

void cBgm::Resume() {
    flags.clear(BgmFlag::Prepared);
    cAdx::Resume();
}

void cBgm::Stop() {
    cAdx::Stop();
    Snd.activeChannels.unlink(*this);
    Clear();
}

bool cBgm::IsEnd() const {
    // Playing counts as well, since it lies above Preparing. An active channel that is not
    // prepared gives false only up to Preparing.
    return !IsActive() || flags.has(BgmFlag::Prepared) || GetStatus() > AdxStatus::Preparing;
}

bool cBgm::startStream() {
    if (flags.has(BgmFlag::StopAtRelease) || !data->IsReady()) {
        return false;
    }
    // The old player must go first, because cAdx::start refuses a channel that has one.
    cAdx::Stop();
    SetTable(partition, *data->GetHeadPtr());
    if (!(flags.has(BgmFlag::Prepared) ? Prepare(request.number) : Play(request.number))) {
        return false;
    }
    SetVolume(kAllTracks, 0);
    FadeIn(0);
    timer = 0;
    return true;
}

void cBgm::Move(f32 scale) {
    SetScale(false, scale * areaScale_);
    request.type == BgmType::EventPart ? moveEventPart() : moveMusic();
    // The override lasts for one Move, so it must be cleared after the step that may call FadeOut.
    flags.clear(BgmFlag::FadeOverride);
    Update();
}

void cBgm::setAreaScale(bool immediate, f32 scale) {
    areaScale_ = scale;
    SetScale(immediate, scale * Snd.level(SndLevel::Music));
}

void cBgm::moveMusic() {
    if (step == Step::Waiting) {
        if (!startStream()) {
            return;
        }
        // This must follow startStream, which resets both the channel's flags and the timer.
        if ((request.a & BgmRequest::kPauseAtSilence) != 0) {
            SetFlag(AdxFlag::PauseAtSilence);
            timer = request.b;
        }
        step = Step::Sounding;
    }
    if (step == Step::Sounding) {
        if ((Snd.bgmMask & request.mask) == 0) {
            // Otherwise silence would only pause the stream and its status would never reach Stop.
            ClearFlag(AdxFlag::PauseAtSilence);
            FadeOut(0);
            step = Step::Stopping;
        }
        // The count stands still while paused. After a hold of 30 frames, the 31st Move pauses.
        if (isHeld() && !IsPaused() && --holdFrames < 0) {
            Pause();
        }
    }
    if (GetStatus() == AdxStatus::Stop) {
        Stop();
    }
}

void cBgm::moveEventPart() {
    if (step == Step::Waiting) {
        // The result is not checked: a stream that did not start has status Stop and is given up
        // below.
        startStream();
        if (request.a == 0) {
            ClearFlag(AdxFlag::PauseAtSilence);
        }
        step = Step::Sounding;
    }
    if (!TestFlag(AdxFlag::PauseAtSilence) && GetStatus() == AdxStatus::Stop) {
        Stop();
    }
}

void cBgm::FadeIn(f32 frames) {
    if (!flags.has(BgmFlag::StopAtRelease)) {
        FadeTo(1, frames);
    }
}

void cBgm::FadeOut(f32 frames) {
    FadeTo(0, flags.has(BgmFlag::FadeOverride) ? overrideFrames : frames);
}

void cBgm::Hold(Flags<BgmFlag> bits, f32 frames) {
    flags.set(bits);
    holdFrames = frames;
    FadeTo(kHeldLevel, frames);
}

void cBgm::Unhold(Flags<BgmFlag> set, Flags<BgmFlag> clear, f32 frames) {
    holdFrames = frames;
    // A bit in both sets ends up cleared. The base class Resume is used below so that Prepared
    // stays as it is.
    flags = (flags | set).without(clear);
    cAdx::Resume();
    FadeTo(1, frames);
}

void cBgm::Mute(BgmFlag reason, f32 frames) {
    flags.set(reason);
    if (isStopping()) {
        return;
    }
    // Read before FadeOut begins a fade of its own. Muted is then set after it, since
    // cAdx::SetFade clears that flag.
    const bool comesBack = !isFadingAway();
    FadeOut(frames);
    if (comesBack) {
        SetFlag(AdxFlag::Muted);
    }
}

// What was on its way out anyway is not brought back.
void cBgm::Unmute(BgmFlag reason, f32 frames) {
    flags.clear(reason);
    // Clearing one reason is not enough: a channel still held, stopping or fading away stays as it
    // is.
    if (!flags.has(BgmFlag::HoldBits) && !isStopping() && !isFadingAway()) {
        FadeIn(frames);
    }
}
