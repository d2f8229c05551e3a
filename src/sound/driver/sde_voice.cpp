// The life of a voice: from a request, through a slot, to the report that it has ended.
#include "sound/driver/sde_work.h"

using platform::audio::kVoicesPerCore;
using platform::audio::VoiceRecord;
using platform::audio::VoiceReport;

// Turns queued requests into voices and follows each voice until it ends. SdeVoiceRequestRun takes
// the requests: a start claims a slot and a voice, which then point at each other, and a control
// request changes or stops voices already there. SdeVoiceStatusMerge takes in the reports that
// voices sound or have ended, SdeVoiceRun steps fades and recomputes what is marked dirty, and
// SdeVoiceWrite copies the hardware voices into the command buffer. The last voices belong to the
// SdeChannel stream players, which are driven directly instead of through that buffer.
std::array<SDE_REQ, 48> Sde_req;
std::array<SDE_SLOT, kSdeSlotCount> Sde_slot;
std::array<SDE_VOICE, kSdeSlotCount> Sde_voice;

namespace {

constexpr Flags<SdeDirty> kVolumeChanged = SdeDirty::Volume | SdeDirty::Output;

void freeSlot(SDE_VOICE& voice) {
    if (voice.slot) {
        *voice.slot = {};
        voice.slot = nullptr;
    }
}

void freeVoice(SDE_VOICE& voice) {
    // The slot must go first: resetting the voice loses the pointer, and the slot would stay
    // claimed by a free voice.
    freeSlot(voice);
    voice = {};
}

// Takes the slot away. A hardware voice lives on until it is reported ended.
void detach(SDE_VOICE& voice) {
    if (!voice.isChannel()) {
        freeSlot(voice);
        // The voice keeps its place in Sde_voice, so findFreeVoice passes it over until
        // mergeStatus frees it.
        voice.state.set(VoiceState::Released);
        return;
    }
    SdeChannel[voice.index].Halt();
    SdeChannel[voice.index].Stop();
    freeVoice(voice);
}

void stopNow(SDE_VOICE& voice) {
    // Set before detach, which may free the voice; a state bit set afterwards would make a free
    // voice look in use.
    voice.state.set(VoiceState::StopRequested);
    detach(voice);
}

// The slots that the request may use. Streamed sounds have the stream channels' slots, and nothing else does.
std::span<SDE_SLOT> slotsFor(const SDE_REQ& request) {
    const bool streamed = request.kind.has(VoiceKind::Channel);
    const s32 begin = streamed ? kSdeHardwareVoices : 0;
    const s32 end = streamed ? kSdeSlotCount : kSdeHardwareVoices;
    const s32 first = request.entry.firstSlot;
    const s32 poly = request.kind.has(VoiceKind::Iss) ? request.entry.poly : 0;
    // An entry with firstSlot -1 or a slot of the other group gets no slots, and SdeVoiceStart
    // then drops the request.
    if (first < begin || first >= end || poly < 0) {
        return {};
    }
    // Poly counts the slots beyond the first: firstSlot 4 with poly 2 gives slots 4 to 6, cut off
    // at the end of the group.
    return std::span(Sde_slot).subspan(first, std::min(poly + 1, end - first));
}

SDE_SLOT* takeSlot(const SDE_REQ& request) {
    SDE_SLOT* weakest = nullptr;
    for (SDE_SLOT& slot : slotsFor(request)) {
        if (!slot.voice) {
            return &slot;
        }
        // The lowest priority loses, and among equals the oldest; with equal ages the later slot
        // is picked.
        if (!weakest || slot.priority < weakest->priority ||
            (slot.priority == weakest->priority && slot.age >= weakest->age)) {
            weakest = &slot;
        }
    }
    const SDE_ISS& entry = request.entry;
    // Only an Iss request may displace a voice, and at equal priority only with LastWins.
    if (!weakest || !request.kind.has(VoiceKind::Iss) || entry.priority < weakest->priority ||
        (entry.priority == weakest->priority && !entry.flags.has(SdeEntryFlag::LastWins))) {
        return nullptr;
    }
    // This empties the slot for the caller, but a hardware voice may go on sounding without it, so
    // the newcomer needs a voice of its own.
    SdeVoiceOff(*weakest->voice, kSdeKeyOff);
    return weakest;
}

// A voice of the core that the first slot belongs to.
SDE_VOICE* findFreeVoice(s32 firstSlot) {
    // Rounds down to the first voice of the core: with 24 voices to a core, slot 30 gives 24.
    const s32 first = firstSlot / kVoicesPerCore * kVoicesPerCore;
    const auto group = std::span(Sde_voice).subspan(first, std::min(kVoicesPerCore, kSdeSlotCount - first));
    const auto found = std::ranges::find_if_not(group, &SDE_VOICE::inUse);
    return found != group.end() ? &*found : nullptr;
}

const StreamTable& streamsOf(const SDE_VOICE& voice) {
    static const StreamTable kNone;
    return static_cast<u32>(voice.block) < Sde_stream_tbl.size() ? Sde_stream_tbl[voice.block] : kNone;
}

void scaleByStreamPart(SDE_VOICE& voice) {
    // A voice without a slot, or with a part that the table does not have, keeps its volumes. A
    // base volume of 127 changes nothing; 64 turns 100 into 50.
    if (const SDE_PART* part = voice.slot ? streamsOf(voice).part(voice.slot->streamPart) : nullptr) {
        voice.steVol = static_cast<s16>(voice.steVol * part->baseVolume / 127);
        voice.srdVol = static_cast<s16>(voice.srdVol * part->baseVolume / 127);
    }
}

void startChannel(SDE_VOICE& voice, const SDE_ISS& entry) {
    // The channel follows from the slot, not from the voice's place in Sde_voice, so the two need
    // not line up.
    voice.index = static_cast<s16>(voice.slot - &Sde_slot[kSdeHardwareVoices]);
    const StreamTable& streams = streamsOf(voice);
    if (streams.parts.empty()) {
        return;  // its channel stays stopped, which frees it
    }
    const bool surround = Sde_sys.outMode == SdeOutMode::Surround;
    const bool fixed = entry.flags.has(surround ? SdeEntryFlag::FixedDirection : SdeEntryFlag::FixedPan);
    cAdx& channel = SdeChannel[voice.index];
    channel.SetTable(SdeBlockPartition(voice.block), streams, streams.parts[0].channelBits() < 2 && !fixed);
    if (!channel.Play(entry.streamPart)) {
        freeVoice(voice);
        return;
    }
    SdeStreamVolume(voice);
    channel.SetFade(cAdx::kAllTracks, 1, 0);
    SdeStreamPan(voice);
}

void changeVoice(SDE_VOICE& voice, const SDE_REQ& request) {
    const SDE_ISS& entry = request.entry;
    if (entry.changeMask.has(SdeChange::StereoVolume)) {
        voice.steVol = entry.steVol;
    }
    if (entry.changeMask.has(SdeChange::SurroundVolume)) {
        voice.srdVol = entry.srdVol;
    }
    if (entry.changeMask.has(SdeChange::StereoVolume | SdeChange::SurroundVolume)) {
        voice.dirty.set(kVolumeChanged);
        if (request.kind.has(VoiceKind::Channel)) {
            scaleByStreamPart(voice);
        }
    }
    if (entry.changeMask.has(SdeChange::Pan)) {
        voice.stePan = entry.stePan;
        voice.srdDir = entry.srdDir;
        voice.dirty.set(SdeDirty::Pan | SdeDirty::Output);
    }
    if (entry.changeMask.has(SdeChange::Pitch)) {
        voice.pitchOfs = entry.pitchOfs;
        voice.dirty.set(SdeDirty::Pitch);
    }
}

void mergeStatus(SDE_VOICE& voice, Flags<VoiceReport> report) {
    voice.state.set(VoiceState::Held, report.has(VoiceReport::Held));
    // A held voice is neither freed nor credited with a frame, whatever else the report says.
    if (report.has(VoiceReport::Held)) {
        return;
    }
    const bool sounding = report.has(VoiceReport::Sounding);
    // Which flag means the end depends on the report: Finished counts while it also says Sounding,
    // Stopped only when it does not.
    if (report.has(sounding ? VoiceReport::Finished : VoiceReport::Stopped)) {
        freeVoice(voice);
    } else if (sounding) {
        voice.state.set(VoiceState::Sounding);
        ++voice.frames;
    }
}

void stepFade(SDE_VOICE& voice) {
    if (!voice.state.has(VoiceState::Fading)) {
        return;
    }
    // Tested before the step, so the final level is still output in the run that reaches it, and
    // the voice stops in the next.
    if (voice.fade.level == voice.fade.end) {
        stopNow(voice);
        return;
    }
    SdeRampStep(voice.fade);
    voice.dirty.set(kVolumeChanged);
}

void recompute(SDE_VOICE& voice) {
    // The order matters: SdeVoiceOutput and the stream calls below read the volume and pan worked
    // out here.
    if (voice.dirty.has(SdeDirty::Volume)) {
        SdeVoiceVolume(voice);
    }
    if (voice.dirty.has(SdeDirty::Pan)) {
        SdeVoicePan(voice);
    }
    if (voice.dirty.has(SdeDirty::Pitch)) {
        SdeVoicePitch(voice);
    }
    if (voice.isChannel() && voice.dirty.has(SdeDirty::Volume)) {
        SdeStreamVolume(voice);
    }
    if (voice.isChannel() && voice.dirty.has(SdeDirty::Pan)) {
        SdeStreamPan(voice);
    }
    if (!voice.isChannel() && voice.dirty.has(SdeDirty::Output)) {
        SdeVoiceOutput(voice);
    }
    voice.dirty.reset();
}

bool hasChannelEnded(const SDE_VOICE& voice) {
    const AdxStatus status = SdeChannel[voice.index].GetStatus();
    return status == AdxStatus::Stop || status == AdxStatus::Error;
}

}  // namespace

void SdeVoiceInit() {
    Sde_req = {};
    Sde_slot = {};
    Sde_voice = {};
}

SDE_REQ* SdeReqAlloc() {
    // Finding a place does not reserve it: until the caller sets a state, the next call returns
    // the same one.
    const auto found = std::ranges::find_if(Sde_req, [](const SDE_REQ& request) { return request.state.none(); });
    return found != Sde_req.end() ? &*found : nullptr;
}

bool SdeReqQueue(const SDE_REQ& request) {
    SDE_REQ* place = SdeReqAlloc();
    if (place) {
        *place = request;
    }
    return place != nullptr;
}

bool SdeReqStop(Flags<VoiceKind> kind, u32 id, s16 frames) {
    return SdeReqQueue({.state = VoiceState::InUse,
                        .id = id,
                        .type = VoiceType::Control,
                        .kind = kind,
                        .control = SdeControl::Stop,
                        .frames = frames});
}

bool SdeReqChange(Flags<VoiceKind> kind, u32 id, const SDE_ISS& entry) {
    return SdeReqQueue({.state = VoiceState::InUse,
                        .id = id,
                        .type = VoiceType::Control,
                        .kind = kind,
                        .control = SdeControl::Change,
                        .entry = entry});
}

SDE_ISS SdeOwnedEntry(s32 slot, Flags<VoiceFunction> funcFlags) {
    // Clamped before narrowing to s8, where 260 would wrap to 4, a valid slot. Both limits lie
    // outside the slots, so slotsFor rejects them.
    return {.firstSlot = static_cast<s8>(std::clamp(slot, -1, kSdeSlotCount)),
            .priority = kSdeTopPriority,
            .funcFlags = funcFlags,
            .flags = SdeEntryFlag::NoCurves | SdeEntryFlag::FixedPan | SdeEntryFlag::FixedDirection |
                     SdeEntryFlag::FirstWins,
            .curveRow = -1,
            .streamPart = SDE_ISS::kNotStreamed};
}

void SdeVoiceRequestRun() {
    // Requests run in array order. SdeReqQueue fills the lowest free place, so this is the order
    // of queueing unless an earlier place was emptied in between, as SdeIssTblClear can do.
    for (SDE_REQ& request : Sde_req) {
        if (request.state.any()) {
            request.type.has(VoiceType::Control) ? SdeVoiceControl(request) : SdeVoiceStart(request);
            request = {};
        }
    }
}

void SdeVoiceStart(const SDE_REQ& request) {
    const SDE_ISS& entry = request.entry;
    SDE_SLOT* slot = takeSlot(request);
    SDE_VOICE* found = slot ? findFreeVoice(entry.firstSlot) : nullptr;
    if (!found) {
        return;
    }
    SDE_VOICE& voice = *found;
    *slot = {.voice = &voice,
             .kind = request.kind,
             .streamPart = entry.streamPart,
             .id = request.id,
             .owner = request.owner.id,
             .block = entry.block,
             .priority = entry.priority};
    voice = {.state = request.state,
             .type = request.type,
             .kind = request.kind,
             .slot = slot,
             .id = request.id,
             .owner = request.owner,
             .block = entry.block,
             .entry = entry.number,
             .sample = entry.sample,
             .funcFlags = entry.funcFlags,
             .mods = request.mods,
             .fade = {.level = kSdeFullLevel},
             .steVol = entry.steVol,
             .srdVol = entry.srdVol,
             .stePan = entry.stePan,
             .srdDir = entry.srdDir,
             .randPitch = SdeVoiceRandPitch(entry),
             .pitchOfs = entry.pitchOfs};
    if (voice.isChannel()) {
        scaleByStreamPart(voice);
    }
    SdeVoiceVolume(voice);
    SdeVoicePan(voice);
    SdeVoicePitch(voice);
    // Comes last, because both paths use the volume and pan just computed.
    voice.isChannel() ? startChannel(voice, entry) : SdeVoiceOutput(voice);
}

void SdeVoiceControl(const SDE_REQ& request) {
    const bool isChange = request.control == SdeControl::Change;
    // Stopping id 0 means every voice of the kind; a change with id 0 matches only voices whose id
    // is 0.
    const bool meansAll = !isChange && request.id == 0;
    for (SDE_VOICE& voice : Sde_voice) {
        if (!voice.inUse() || !voice.kind.has(request.kind) || (!meansAll && voice.id != request.id)) {
            continue;
        }
        if (isChange) {
            changeVoice(voice, request);
        } else if (voice.slot || request.frames == kSdeStopNow) {  // only this reaches a released voice
            SdeVoiceOff(voice, request.frames);
            if (!meansAll) {
                return;
            }
        }
    }
}

void SdeVoiceOff(SDE_VOICE& voice, s16 frames) {
    // The count is 0 until the first Sounding report. A channel in this state is cut at once, even
    // if a fade was asked for.
    if (voice.frames == 0) {
        if (voice.isChannel()) {
            detach(voice);
            return;
        }
        if (!voice.state.has(VoiceState::Sounding)) {
            detach(voice);
        } else if (voice.slot && voice.slot->age == 0) {
            freeVoice(voice);  // the I/O processor has never seen it
            return;
        }
    }

    if (frames == kSdeStopNow) {
        stopNow(voice);
    } else if (frames == kSdeKeyOff) {
        detach(voice);
    } else if (voice.fade.level != 0) {
        // The fade runs from the present level down to 0, and the slot stays claimed until
        // stepFade stops the voice. SdeRampSet needs the end and the count set first.
        voice.fade.end = 0;
        voice.fade.count = frames;
        SdeRampSet(voice.fade);
        voice.state.set(VoiceState::Fading);
    }
}

void SdeVoiceApplyReset(SdeFamily family, VoiceKind kind) {
    if (!Sde_sys.reset.take(family)) {
        return;
    }
    for (SDE_VOICE& voice : Sde_voice) {
        if (voice.inUse() && voice.kind.has(kind)) {
            voice.dirty.set(kVolumeChanged);
        }
    }
}

void SdeVoiceStatusMerge() {
    const auto& statuses = SdeGetLink().statuses.voices;
    for (s32 index = 0; index < kSdeSlotCount; ++index) {
        SDE_VOICE& voice = Sde_voice[index];
        // Channel voices have no status record, so they are merged as Sounding to keep their frame
        // count running; SdeVoiceRun notices their end.
        if (voice.inUse() && index >= kSdeHardwareVoices) {
            mergeStatus(voice, VoiceReport::Sounding);
        } else if (voice.inUse() && statuses[index].id == voice.id) {
            // The ids differ while the report is still about an earlier voice in this place; that
            // voice's end must not free the new one.
            mergeStatus(voice, statuses[index].flags);
        }
    }
}

void SdeSlotAge() {
    for (SDE_SLOT& slot : Sde_slot) {
        // Stops at the largest value; wrapping to 0 would make the oldest slot look like the
        // newest.
        if (slot.voice && slot.age != 0xffffffff) {
            ++slot.age;
        }
    }
}

void SdeVoiceRun() {
    SDE_SYS::VoiceCounts count;
    for (SDE_VOICE& voice : Sde_voice) {
        if (voice.isChannel() && hasChannelEnded(voice)) {
            detach(voice);
        }
        if (!voice.inUse()) {
            continue;
        }
        count.iss += voice.kind.has(VoiceKind::Iss);
        count.stream += voice.kind.has(VoiceKind::Stream);
        count.sequence += voice.kind.has(VoiceKind::Sequence);
        stepFade(voice);
        // If the fade has just freed a channel's voice, its dirty flags are clear and this does
        // nothing.
        recompute(voice);
    }
    count.total = count.iss + count.stream + count.sequence;
    Sde_sys.count = count;
}

void SdeVoiceWrite() {
    auto& records = SdeGetLink().commands.voices;
    for (s32 index = 0; index < kSdeHardwareVoices; ++index) {
        const SDE_VOICE& voice = Sde_voice[index];
        VoiceRecord& record = records[index];
        if (!voice.inUse()) {
            record.state.reset();
            record.id = record.owner = 0;
            continue;
        }
        record = {.state = voice.state,
                  .type = voice.type,
                  .kind = voice.kind,
                  .id = voice.id,
                  .owner = voice.owner.id,
                  .block = voice.block,
                  .entry = voice.entry,
                  .sample = voice.sample,
                  .ownerIndex = voice.owner.index,
                  .ownerTrack = voice.owner.track,
                  .funcFlags = voice.funcFlags,
                  .pitch = voice.pitch,
                  .left = voice.left,
                  .right = voice.right};
    }
}
