// What the sound manager does to its music channels as a whole.
#include "sound/effect/se_misses.h"
#include "sound/snd.h"

cBgmData* cSnd::GetBgmData(eBgmPt table) {
    // The cast makes a negative table number large, so the single comparison rejects it as well.
    return static_cast<u32>(table) < bgmData_.size() ? &bgmData_[base::toNumber(table)] : nullptr;
}

cBgm* cSnd::BgmAlloc() {
    const auto found = std::ranges::find_if(channels_, &cBgm::isFree);
    if (found == channels_.end()) {
        return nullptr;
    }
    // Wipes what the last user left, such as flags, links and fade settings, before the channel is
    // started again.
    found->Clear();
    return &*found;
}

cBgm* cSnd::findChannel(eBgmPt table, eBgmReqNo number) const {
    return activeChannels.find([=](const cBgm& channel) { return channel.plays(table, number); });
}

cBgm* cSnd::startChannel(eBgmPt table, const BgmRequest& wanted, bool prepared) {
    cBgmData* slot = GetBgmData(table);
    // Not while the table is still loading.
    if (slot && (slot->IsFree() || (slot->IsReady() && !slot->GetTblPtr(wanted.number)))) {
        BgmMisses.note({.partition = PartitionOf(table), .number = wanted.number, .tableLoaded = slot->IsReady()});
    }
    cBgm* channel = BgmAlloc();
    if (!slot || !channel) {
        return nullptr;
    }
    // Null covers a missing slot, no free channel and a refused start alike, so callers need only
    // one test.
    return (prepared ? channel->StartPrepared(*slot, wanted) : channel->Start(*slot, wanted)) ? channel : nullptr;
}

void cSnd::BgmFadeOutAll(f32 frames, eBgmPt table, eBgmReqNo except) {
    for (cBgm& channel : activeChannels) {
        if (channel.isFrom(table) && channel.request.number != except) {
            // A paused channel gets 3 frames whatever the caller asked for.
            channel.FadeOut(channel.IsPaused() ? 3 : frames);
        }
    }
}

void cSnd::BattleBgmAllPause(f32 frames) {
    for (cBgm& channel : activeChannels) {
        if (!channel.isStopping()) {
            channel.Hold(BgmFlag::Held, frames);
        }
    }
}

void cSnd::BattleBgmAllResume(f32 frames) {
    for (cBgm& channel : activeChannels) {
        // Tests Held alone, so music that is only held for later stays held when the battle
        // resumes.
        if (!channel.isStopping() && channel.flags.has(BgmFlag::Held)) {
            channel.Unhold(BgmFlag::ResumedFromHeld, BgmFlag::Held, frames);
        }
    }
}

void cSnd::setFadeOverride(f32 frames) {
    // Reaches the channels active now; one started afterwards does not get the override.
    for (cBgm& channel : activeChannels) {
        channel.overrideFrames = frames;
        channel.flags.set(BgmFlag::FadeOverride);
    }
}

void cSnd::SetBgmDefAttr(u32 mask, f32 fadeFrames) {
    // Both are set because moveMusicAreas copies the base mask over bgmMask on each pass; a change
    // to bgmMask alone would be lost there.
    bgmMask = baseBgmMask = mask;
    setFadeOverride(fadeFrames);
}

void cSnd::SetBgmLevel(s32 table, eBgmReqNo number, s32 pattern, f32 fadeFrames) {
    // There is one request, so a newer one replaces it.
    levelRequest_ = {table, number, pattern, fadeFrames};
}
