// The calls for single sounds.
#include "sound/driver/sde_work.h"

namespace {

Flags<VoiceKind> issKind(bool streamed) {
    return streamed ? VoiceKind::Iss | VoiceKind::Channel : VoiceKind::Iss;
}

// Requests are searched before slots, so a sound that has both a waiting start and a slot answers
// Queued. Fading is not among the answers for single sounds.
template <typename IsRequest, typename IsSlot>
SdeStatus statusOf(IsRequest isRequest, IsSlot isSlot) {
    if (std::ranges::any_of(Sde_req, [&](const SDE_REQ& r) { return r.isStartOf(VoiceKind::Iss) && isRequest(r); })) {
        return SdeStatus::Queued;
    }
    const bool held = std::ranges::any_of(Sde_slot, [&](const SDE_SLOT& slot) { return slot.voice && isSlot(slot); });
    return held ? SdeStatus::Sounding : SdeStatus::Gone;
}

}  // namespace

// Answers 0 for an empty record or when no request can be had. An id other than 0 is used as it
// is, without a check whether something already plays under it. The whole request is assigned, so
// nothing of its earlier use stays.
u32 SdeIssPlay(const SDE_ISS& record, u32 id) {
    SDE_REQ* request = SdeReqAlloc();
    if (record.flags.has(SdeEntryFlag::Empty) || !request) {
        return 0;
    }
    *request = {.state = VoiceState::InUse | VoiceState::Sounding,
                .id = id != 0 ? id : SdeNewId(),
                .type = VoiceType::Effect,
                .kind = issKind(record.isStreamed()),
                .entry = record};
    return request->id;
}

s32 SdeIssParamSet(u32 id, const SDE_ISS& record) {
    // The cast turns a negative block into a huge number, so one comparison covers both ends of
    // the range before the table is indexed.
    const bool hasStreams =
        static_cast<u32>(record.block) < Sde_stream_tbl.size() && !Sde_stream_tbl[record.block].parts.empty();
    return SdeReqChange(issKind(record.isStreamed() && hasStreams), id, record) ? kSdeOk : kSdeError;
}

s32 SdeIssStop(u32 id, s16 frames) {
    return SdeReqStop(VoiceKind::Iss, id, frames) ? kSdeOk : kSdeError;
}

// Id 0 matches every waiting start, but among the slots it is compared like any other id.
SdeStatus SdeIssStatus(u32 id) {
    return statusOf([id](const SDE_REQ& request) { return id == 0 || request.id == id; },
                    [id](const SDE_SLOT& slot) { return slot.id == id; });
}

SdeStatus SdeIssBlockStatus(s32 block) {
    return statusOf([block](const SDE_REQ& request) { return request.entry.block == block; },
                    [block](const SDE_SLOT& slot) { return slot.block == block; });
}

// Queued starts have to be asked for separately, because the count covers a different stage of a
// sound's life.
bool SdeIssBusy() {
    return SdeIssStatus(0) == SdeStatus::Queued || Sde_sys.count.iss != 0;
}
