/*
 * Steers the driver's streams by filling in request records and reads their condition back as one
 * set of flags. SdeStrTblGet makes a self-contained record from the tables, SdeStrStart queues it
 * for a channel and SdeStrPlay then lets it sound. Changes, fades and stops go through
 * queueControl as control requests, so no call here writes to Sde_str itself.
 */
#include "sound/test/stream_calls.h"

#include "sound/driver/sde_work.h"

namespace {

// Play needs no record and sends the default one; Change and Stop carry their values in it.
s32 queueControl(s32 channel, SdeControl control, const SDE_STR_ENTRY& record = {}) {
    SDE_STR_REQ* request = SdeStrRequest();
    if (!request) {
        return kSdeError;
    }
    *request = {.pending = true,
                .type = VoiceType::Control,
                .control = control,
                .stream = static_cast<s16>(channel),
                .entry = record};
    return kSdeOk;
}

}  // namespace

s32 SdeStrTblGet(s32 block, s32 number, SDE_STR_ENTRY& record) {
    // The cast turns a negative number into a huge one, so a single comparison rejects both ends:
    // -1 becomes 4294967295. A bad block yields an empty table, which makes the entry check on the
    // next line fail too.
    const SDE_STR_HED table = static_cast<u32>(block) < Sde_str_hed.size() ? Sde_str_hed[block] : SDE_STR_HED{};
    const SDE_STR_ENTRY* entry = static_cast<u32>(number) < table.entries.size() ? &table.entries[number] : nullptr;
    if (!entry || entry->flags.has(SdeEntryFlag::Empty) ||
        static_cast<u32>(entry->stream) >= table.descriptors.size()) {
        SdeStrEntryClear(block, number, record);
        return kSdeError;
    }
    record = *entry;
    // The format comes from the stream's descriptor and replaces whatever the entry held. The
    // block and number are stamped in so that the record tells where it came from.
    record.format = table.descriptors[entry->stream].format;
    record.block = static_cast<s16>(block);
    record.number = static_cast<s16>(number);
    return kSdeOk;
}

void SdeStrEntryClear(s32 block, s32 number, SDE_STR_ENTRY& record) {
    record = {.block = static_cast<s16>(block), .number = static_cast<s16>(number), .flags = SdeEntryFlag::Empty};
}

u32 SdeStrStart(s32 channel, const SDE_STR_ENTRY& record) {
    // Any status at all refuses the start, standing by included, so a channel that is already
    // taken is not started over.
    const bool refused = SdeStrStatus(channel).any() || record.flags.has(SdeEntryFlag::Empty);
    SDE_STR_REQ* request = refused ? nullptr : SdeStrRequest();
    if (!request) {
        return 0;
    }
    *request = {
        .pending = true, .id = SdeNewId(), .type = record.type, .stream = static_cast<s16>(channel), .entry = record};
    return request->id;
}

s32 SdeStrPlay(s32 channel) {
    return SdeStrStatus(channel).has(SdeStrState::Playing) ? kSdeError : queueControl(channel, SdeControl::Play);
}

s32 SdeStrParamSet(s32 channel, const SDE_STR_ENTRY& record) {
    return queueControl(channel, SdeControl::Change, record);
}

s32 SdeStrFade(s32 channel, s16 level, s16 frames, u32 trackMask) {
    // Both special values override the caller's level and mask: the call is repeated as a fade of
    // all tracks to level 0 in one frame.
    if (frames == kSdeKeyOff || frames == kSdeStopNow) {
        return SdeStrFade(channel, 0, 1, kSdeAllTracks);
    }
    SDE_STR_ENTRY fade{.trackMask = trackMask};
    for (s32 track = 0; track < SDE_STR_ENTRY::kTrackCount; ++track) {
        // Tracks outside the mask keep their default fade values; mask 0x1 fills in track 0 alone.
        if ((trackMask >> track & 1) != 0) {
            fade.tracks[track] = {.fadeTarget = level, .fadeFrames = frames};
        }
    }
    return queueControl(channel, SdeControl::Stop, fade);
}

s32 SdeStrStop(s32 channel, s16 level, s16 frames, u32 trackMask) {
    if (channel != kSdeBothStreams) {
        return SdeStrFade(channel, level, frames, trackMask);
    }
    // The second stream's fade is queued only once the first one's has been accepted.
    return SdeStrFade(0, level, frames, trackMask) == kSdeOk ? SdeStrFade(1, level, frames, trackMask) : kSdeError;
}

// The channel must be a real index into Sde_str; kSdeBothStreams is understood by SdeStrStop
// alone. While SdeStrFind finds something for the channel, StandBy is the whole answer and the
// stream's own state is not looked at.
Flags<SdeStrState> SdeStrStatus(s32 channel) {
    if (SdeStrFind(channel)) {
        return SdeStrState::StandBy;
    }
    const Flags<StreamState> state = Sde_str[channel].state;
    Flags<SdeStrState> status;
    status.set(SdeStrState::InUse, state.any());
    status.set(SdeStrState::Ready, state.has(StreamState::Ready));
    status.set(SdeStrState::Playing, state.has(StreamState::Playing));
    status.set(SdeStrState::Fading, state.has(StreamState::Fading));
    status.set(SdeStrState::Held, state.has(StreamState::Held));
    return status;
}
