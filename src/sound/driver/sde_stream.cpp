// Driver streams: the two streams that the I/O processor reads by itself. Each channel is a voice, and two channels
// make a track.
#include <utility>

#include "sound/driver/sde_work.h"

using platform::audio::StreamRecord;
using platform::audio::StreamReport;

std::array<SDE_STR_HED, kSdeStreamBlockCount> Sde_str_hed;
std::array<SDE_STR, platform::audio::kDriverStreamCount> Sde_str;

namespace {

using Phase = SDE_STR::Phase;

// Holds what is asked between two updates; SdeStrRequest hands out the places and SdeStrUpdate
// empties them all.
std::array<SDE_STR_REQ, 8> requests;

// A track's level is shared by its two channels, so one product for each track is enough.
void updateLevels(SDE_STR& stream) {
    for (s32 track = 0; track < SDE_STR::kTrackCount; ++track) {
        stream.steLevel[track] = SdeVolMul(stream.steVol, stream.tracks[track].level);
        stream.srdLevel[track] = SdeVolMul(stream.srdVol, stream.tracks[track].level);
    }
}

// Channels 0 and 1 belong to track 0, channels 2 and 3 to track 1. The even one takes the left pan
// and the odd one the right, so channel 3 plays with track 1's levels and panR.
SdeMods modsOf(const SDE_STR& stream, s32 channel) {
    return {.levelSte = stream.steLevel[channel / 2],
            .levelSrd = stream.srdLevel[channel / 2],
            .pan = channel % 2 == 0 ? stream.panL : stream.panR};
}

// Reads the stored levels, so updateLevels must have run. The numbers are -1 because the voice
// plays no sound of a bank. Unlike a single sound or a note, it is queued without the Sounding
// state.
void queueChannel(SDE_STR& stream, s16 channel, s32 slot) {
    const SdeMods mods = modsOf(stream, channel);
    SDE_ISS entry = SdeOwnedEntry(slot, stream.funcFlags & VoiceFunction::EffectSend);
    entry.block = entry.number = entry.sample = -1;
    entry.steVol = stream.steVol;
    entry.srdVol = stream.srdVol;
    entry.stePan = mods.pan;
    stream.channelIds[channel] = SdeNewId();
    SdeReqQueue({.state = VoiceState::InUse,
                 .id = stream.channelIds[channel],
                 .owner = {.id = stream.id, .index = stream.index, .track = channel},
                 .type = stream.type,
                 .kind = VoiceKind::Stream,
                 .mods = mods,
                 .entry = entry});
}

void start(SDE_STR& stream, const SDE_STR_REQ& request) {
    const SDE_STR_ENTRY& entry = request.entry;
    // A stream that is still in use refuses a new start; it becomes free only when it is cleared.
    // The channel limit protects the arrays that are indexed by channel and track below.
    if (stream.state.any() || entry.format.channelCount > SDE_STR::kMaxChannels) {
        return;
    }
    stream = {.state = StreamState::InUse,
              .index = request.stream,
              .id = request.id,
              .block = entry.block,
              .entry = entry.number,
              .number = entry.stream,
              .type = request.type,
              .funcFlags = entry.funcFlags,
              .fadeMask = entry.trackMask,
              .steVol = entry.steVol,
              .srdVol = entry.srdVol,
              .panL = entry.panL,
              .panR = entry.panR,
              .format = entry.format};
    // Signed on purpose: with 0 channels, (0 - 1) / 2 is 0 and the loop below ends after track 0,
    // where unsigned arithmetic would wrap. Three channels give tracks 0 and 1.
    const auto channelCount = static_cast<s16>(entry.format.channelCount);
    for (s32 track = 0; track <= (channelCount - 1) / 2; ++track) {
        stream.tracks[track].level = entry.tracks[track].level;
    }
    // Must come before the channels are queued, as each takes its levels from here.
    updateLevels(stream);
    for (s16 channel = 0; channel < channelCount; ++channel) {
        queueChannel(stream, channel, entry.firstSlot + channel);
    }
}

// The shift binds before the mask: a fadeMask of 5 means tracks 0 and 2.
bool isFadingTrack(const SDE_STR& stream, s32 track) {
    return (stream.fadeMask >> track & 1) != 0;
}

void beginFade(SDE_STR& stream, const SDE_STR_ENTRY& entry) {
    // Bits beyond the last track are cut off. stepFade clears only the bits of real tracks, so a
    // stray one would keep the fade from ever finishing.
    stream.fadeMask = entry.trackMask & ((1u << SDE_STR::kTrackCount) - 1);
    for (s32 track = 0; track < SDE_STR::kTrackCount; ++track) {
        if (isFadingTrack(stream, track)) {
            stream.tracks[track].end = SdeVolScale(entry.tracks[track].fadeTarget);
            stream.tracks[track].count = entry.tracks[track].fadeFrames;
            // SdeRampSet needs the level, end and count in place, and afterwards count no longer
            // holds the length.
            SdeRampSet(stream.tracks[track]);
        }
    }
    stream.state.set(StreamState::Fading);
}

// Streams take volume and pan only; a pitch bit in the mask has no effect. Changes made before
// playback stay in the dirty bits until the Playing phase passes them on.
void change(SDE_STR& stream, const SDE_STR_ENTRY& entry) {
    if (entry.changeMask.has(SdeChange::StereoVolume)) {
        stream.steVol = entry.steVol;
        stream.dirty.set(SdeDirty::Volume);
    }
    if (entry.changeMask.has(SdeChange::SurroundVolume)) {
        stream.srdVol = entry.srdVol;
        stream.dirty.set(SdeDirty::Volume);
    }
    if (entry.changeMask.has(SdeChange::Pan)) {
        stream.panL = entry.panL;
        stream.panR = entry.panR;
        stream.dirty.set(SdeDirty::Pan);
    }
}

// Requests for an idle stream are dropped. Play only leaves a flag, because the data may not be
// ready yet; step acts on it.
void control(SDE_STR& stream, const SDE_STR_REQ& request) {
    if (stream.state.none()) {
        return;
    }
    switch (request.control) {
        case SdeControl::Stop: beginFade(stream, request.entry); break;
        case SdeControl::Change: change(stream, request.entry); break;
        case SdeControl::Play: stream.play = true; break;
        case SdeControl::Start: break;
    }
}

// Switches the voices off but keeps the stream in use. SdeStrWrite sends the new state across, and
// the place is freed only when the I/O processor reports Released.
void stop(SDE_STR& stream) {
    SdeForOwnedVoices(VoiceKind::Stream, stream.id, [](SDE_VOICE& voice) { SdeVoiceOff(voice, kSdeKeyOff); });
    stream.phase = Phase::Done;
    stream.state.set(StreamState::Stopped | StreamState::StopRequested);
}

void stepFade(SDE_STR& stream) {
    if (!stream.state.has(StreamState::Fading)) {
        return;
    }
    for (s32 track = 0; track < SDE_STR::kTrackCount; ++track) {
        SdeRamp& ramp = stream.tracks[track];
        // Compared for every track, fading or not; clearing a bit that is not set changes nothing.
        // As in a sequence, the bit goes one frame after the end is reached, so the last level
        // still gets out.
        if (ramp.level == ramp.end) {
            stream.fadeMask &= ~(1u << track);
        } else if (isFadingTrack(stream, track)) {
            SdeRampStep(ramp);
            stream.dirty.set(SdeDirty::Volume);
        }
    }
    if (stream.fadeMask != 0) {
        return;
    }
    stream.state.clear(StreamState::Fading);
    // Fading one track to 0 while another is still heard leaves the stream running. Tracks that
    // were never given a level do not stand in the way.
    if (std::ranges::all_of(stream.tracks, [](const SdeRamp& ramp) { return ramp.level == 0; })) {
        stop(stream);
    }
}

void passChangesOn(SDE_STR& stream) {
    if (stream.dirty.none()) {
        return;
    }
    updateLevels(stream);
    // For a stream the owner's track holds the channel number, which modsOf needs to choose the
    // levels and the pan.
    SdeForOwnedVoices(VoiceKind::Stream, stream.id, [&](SDE_VOICE& voice) {
        voice.mods = modsOf(stream, voice.owner.track);
        voice.dirty.set(stream.dirty | SdeDirty::Output);
    });
    stream.dirty.reset();
}

// The phase moves by at most one step a frame. Playing needs both the Ready report and the Play
// request, in whichever order they come. Done has no way out here: the stream waits for the
// Released report.
void step(SDE_STR& stream) {
    switch (stream.phase) {
        case Phase::New: stream.phase = Phase::StandBy; break;
        case Phase::StandBy:
            // Fades are not stepped before playback, so a fade to 0 on the first track ends the
            // stream straight away.
            if (stream.state.has(StreamState::Fading) && stream.tracks[0].end == 0) {
                stop(stream);
            } else if (stream.state.has(StreamState::Ready) && stream.play) {
                stream.state.set(StreamState::Playing);
                stream.phase = Phase::Playing;
            }
            break;
        case Phase::Playing:
            // While the stream is held its fade stands still, but changes of volume and pan still
            // reach the voices.
            if (stream.state.has(StreamState::Held)) {
                passChangesOn(stream);
            } else if (stream.state.has(StreamState::Stopped)) {
                stream.phase = Phase::Done;
            } else {
                stepFade(stream);
                passChangesOn(stream);
            }
            break;
        case Phase::Done: break;
    }
}

// Held follows each report both ways, while Stopped and Ready are only ever added. During a hold
// the other bits of the report are left unread. Released wins over Ready and clears the whole
// stream, which makes its place free for a new start.
void mergeStatus(SDE_STR& stream, Flags<StreamReport> report) {
    stream.state.set(StreamState::Held, report.has(StreamReport::Held));
    if (report.has(StreamReport::Held)) {
        return;
    }
    if (report.has(StreamReport::Stopped)) {
        stream.state.set(StreamState::Stopped);
    }
    if (report.has(StreamReport::Released)) {
        stream = {};
    } else if (report.has(StreamReport::Ready)) {
        stream.state.set(StreamState::Ready);
    }
}

}  // namespace

void SdeStrInit() {
    Sde_str_hed = {};
    Sde_str = {};
    requests = {};
}

void SdeStrTblSet(s32 block, const SDE_STR_HED& table) {
    if (static_cast<u32>(block) < Sde_str_hed.size()) {
        Sde_str_hed[block] = table;
    }
}

// Does not claim the place: until the caller sets pending, a second call answers the same one.
// Null when all eight are taken.
SDE_STR_REQ* SdeStrRequest() {
    const auto found = std::ranges::find(requests, false, &SDE_STR_REQ::pending);
    return found != requests.end() ? &*found : nullptr;
}

// Finds a start that has not been handled yet; requests with the Control bit are for a stream that
// is already there.
SDE_STR_REQ* SdeStrFind(s32 stream) {
    const auto found = std::ranges::find_if(requests, [stream](const SDE_STR_REQ& request) {
        return request.pending && !request.type.has(VoiceType::Control) && request.stream == stream;
    });
    return found != requests.end() ? &*found : nullptr;
}

void SdeStrStatusMerge() {
    const auto& statuses = SdeGetLink().statuses.streams;
    for (std::size_t index = 0; index < Sde_str.size(); ++index) {
        // The ids must agree, or a report about an earlier stream in the same place would change
        // the new one.
        if (Sde_str[index].state.any() && Sde_str[index].id == statuses[index].id) {
            mergeStatus(Sde_str[index], statuses[index].flags);
        }
    }
}

void SdeStrUpdate() {
    SdeVoiceApplyReset(SdeFamily::Stream, VoiceKind::Stream);
    for (SDE_STR_REQ& request : requests) {
        // The flag is cleared before the number is checked, so a request for a stream that does
        // not exist is used up as well and frees its place.
        if (std::exchange(request.pending, false) && static_cast<u32>(request.stream) < Sde_str.size()) {
            SDE_STR& stream = Sde_str[request.stream];
            request.type.has(VoiceType::Control) ? control(stream, request) : start(stream, request);
        }
    }
    for (SDE_STR& stream : Sde_str) {
        if (stream.state.any()) {
            step(stream);
        }
    }
    SdeVoiceRequestRun();
}

// Copies each stream's state as it stands into the command records. For an idle stream only the
// state and the id are cleared; the other fields keep old values and mean nothing.
void SdeStrWrite() {
    auto& records = SdeGetLink().commands.streams;
    for (std::size_t index = 0; index < Sde_str.size(); ++index) {
        const SDE_STR& stream = Sde_str[index];
        StreamRecord& record = records[index];
        if (stream.state.none()) {
            record.state.reset();
            record.id = 0;
            continue;
        }
        record = {.state = stream.state,
                  .type = stream.type,
                  .kind = VoiceKind::Stream,
                  .id = stream.id,
                  .block = stream.block,
                  .entry = stream.entry,
                  .number = stream.number,
                  .funcFlags = stream.funcFlags,
                  .channelCount = stream.format.channelCount,
                  .words = stream.format.words};
    }
}
