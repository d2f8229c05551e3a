// Music that scripts ask for: event music such as jingles, and the parts of an event scene's sound.
#include "sound/snd.h"

namespace {

// The factor chooses where the fade begins, as a share of track 0's base volume, and sets all
// tracks to it: a base of 0.8 and a factor of 0.5 begin at 0.4. A negative factor keeps the
// current volume as the beginning.
void fade(cBgm& channel, f32 level, f32 frames, f32 factor) {
    if (factor >= 0) {
        channel.SetVolume(cAdx::kAllTracks, channel.GetBaseVolume(0) * factor);
    }
    channel.FadeTo(level, frames);
}

bool matches(const cBgm& channel, eBgmPt table, eBgmReqNo number) {
    // With kAnyBgm the table is ignored too.
    return number == kAnyBgm || channel.plays(table, number);
}

bool isPreparedAt(const SDE_PART& part, s32 cut) {
    // A prepareCut of 0 means the cut just before the start: a part with startCut 5 is then
    // prepared at cut 4.
    return part.prepareCut != 0 ? part.prepareCut == cut : part.startCut - 1 == cut;
}

}  // namespace

void cSnd::BgmEventSet(eBgmReqNo number, u16 a, u16 b) {
    // The channel waits with the Prepared flag, by which BgmEventStart finds and resumes it. The
    // result is dropped, as BgmEventStart starts the music afresh if no prepared channel is there.
    startChannel(eBgmPt::Music, {.number = number, .type = BgmType::EventMusic, .a = a, .b = b}, true);
}

void cSnd::BgmEventStart(eBgmReqNo number, u16 a, u16 b) {
    cBgm* music = activeChannels.find(
        [number](const cBgm& channel) { return channel.playsMusic(number) && channel.flags.has(BgmFlag::Prepared); });
    if (music) {
        music->Resume();
    } else {
        music = startChannel(eBgmPt::Music, {.number = number, .type = BgmType::EventMusic, .a = a, .b = b});
    }
    if (!music) {
        // Nothing will sound, so any earlier event music is ended and the channels it muted are
        // let back in.
        BgmEventStop(false);
        return;
    }
    setFlag(SndFlag::EventMusic);
    // A nonzero solo leaves the other channels as they are.
    if (music->GetPart().solo != 0) {
        return;
    }
    for (cBgm& channel : activeChannels) {
        // Held channels already have their own way back, and prepared ones have yet to be resumed,
        // so neither is muted.
        if (&channel != music && !channel.isHeld() && !channel.flags.has(BgmFlag::Prepared)) {
            channel.Mute(BgmFlag::MutedByEvent, 10);
            if (channel.request.type == BgmType::EventMusic) {
                channel.FadeOut(10);  // nothing would bring it back, and the others would wait for it
            }
        }
    }
}

void cSnd::BgmEventFade(eBgmReqNo number, f32 frames, f32 level, f32 factor) {
    if (cBgm* channel = findChannel(eBgmPt::Music, number)) {
        fade(*channel, level, frames, factor);
    }
}

void cSnd::BgmEventStop(bool keep) {
    // Cleared even when keep spares the event music itself. BgmControl calls this while the flag
    // is set and no event music is left, so clearing it also stops that from repeating each frame.
    setFlag(SndFlag::EventMusic, false);
    for (cBgm& channel : activeChannels) {
        if (channel.request.type != BgmType::EventMusic) {
            channel.Unmute(BgmFlag::MutedByEvent, 15);
        } else if (!keep) {
            channel.FadeOut(0);
        }
    }
}

void cSnd::BgmEvDataInit(u32 event) {
    GetBgmData(eBgmPt::Event)->Load(eBgmPt::Event, static_cast<s32>(event));
}

void cSnd::BgmEvDataEnd() {
    for (cBgm& channel : activeChannels) {
        if (channel.isFrom(eBgmPt::Event)) {
            channel.FadeOut(10);
        }
    }
    GetBgmData(eBgmPt::Event)->Free();
}

bool cSnd::BgmEvDataCheck() const {
    // A free slot counts as done, so a scene without sound data, or one whose load failed, is not
    // kept waiting.
    return eventData().IsFree() || eventData().IsReady();
}

void cSnd::BgmEvCutSet(s32 cut) {
    // The walk ends at the first number without a part, which is at once if the slot is not ready.
    // Unused parts are skipped but still take up a number.
    for (s32 number = 0; const SDE_PART* part = eventData().GetTblPtr(number); ++number) {
        if (part->flags == SDE_PART::kUnused) {
            continue;
        }
        // Tested before the preparing cut, so a part for which both are the same cut starts
        // directly. BgmEvStart resumes the channel if an earlier cut prepared it.
        if (part->startCut == cut) {
            BgmEvStart(eBgmPt::Event, number, 0);
        } else if (isPreparedAt(*part, cut)) {
            BgmEvSet(eBgmPt::Event, number);
        }
    }
}

bool cSnd::BgmEvCutCheck(s32 cut) const {
    for (s32 number = 0; const SDE_PART* part = eventData().GetTblPtr(number); ++number) {
        // Looks only at parts that start at this cut. One without a channel counts as finished, so
        // the answer is also true when nothing could be started.
        const cBgm* channel = part->startCut == cut ? findChannel(eBgmPt::Event, number) : nullptr;
        if (channel && !channel->IsEnd()) {
            return false;
        }
    }
    return true;
}

void cSnd::BgmEvSet(eBgmPt table, eBgmReqNo number) {
    if (cBgm* channel = findChannel(table, number)) {
        // Stop frees the old channel at once, so the part does not end up on two channels and
        // findChannel stays unambiguous.
        channel->Stop();
    }
    startChannel(table, {.number = number, .type = BgmType::EventPart}, true);
}

bool cSnd::BgmEvStart(eBgmPt table, eBgmReqNo number, s32 delay) {
    if (cBgm* channel = findChannel(table, number)) {
        // A part that already has a channel counts as started: it is resumed if it was prepared
        // and otherwise left alone. The delay applies only to a channel started below.
        if (channel->flags.has(BgmFlag::Prepared)) {
            channel->Resume();
        }
        return true;
    }
    cBgm* channel = startChannel(table, {.number = number, .type = BgmType::EventPart});
    if (channel) {
        channel->SetDelay(delay);
    }
    return channel != nullptr;
}

void cSnd::BgmEvPause(eBgmPt table, eBgmReqNo number) {
    for (cBgm& channel : activeChannels) {
        if (channel.request.type == BgmType::EventPart && matches(channel, table, number)) {
            channel.Pause();
        }
    }
}

void cSnd::BgmEvReStart(eBgmPt table, eBgmReqNo number, s32 delay) {
    for (cBgm& channel : activeChannels) {
        if (channel.request.type == BgmType::EventPart && matches(channel, table, number)) {
            // The qualifier picks the base class's Resume, which cBgm's own Resume hides.
            channel.cAdx::Resume();
            // A negative delay leaves the channel's delay untouched, while 0 sets it.
            if (delay >= 0) {
                channel.SetDelay(delay);
            }
        }
    }
}

void cSnd::BgmEvFadeSet(eBgmPt table, eBgmReqNo number, f32 level, f32 frames, f32 factor) {
    for (cBgm& channel : activeChannels) {
        // The type is not tested here, unlike in BgmEvPause and BgmEvReStart, so kAnyBgm reaches
        // the room's music too.
        if (matches(channel, table, number)) {
            fade(channel, level, frames, factor);
        }
    }
}

void cSnd::BgmEvAllSuspend(f32 frames) {
    for (cBgm& channel : activeChannels) {
        channel.Mute(BgmFlag::Suspended, frames);
    }
}

void cSnd::BgmEvAllSignal(f32 frames) {
    for (cBgm& channel : activeChannels) {
        // Unmute is kept to channels that BgmEvAllSuspend muted; those started since are not
        // touched.
        if (channel.flags.has(BgmFlag::Suspended)) {
            channel.Unmute(BgmFlag::Suspended, frames);
        }
    }
}
