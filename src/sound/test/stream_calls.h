// Starting and steering the driver's own streams, which only the sound test does. A call that answers kSdeError, or a
// start that answers 0, has queued nothing.
#pragma once

#include "sound/driver/sde.h"

enum class SdeStrState : u32 { StandBy = 0x01, InUse = 0x02, Ready = 0x04, Playing = 0x08, Fading = 0x10, Held = 0x20 };

inline constexpr s32 kSdeBothStreams = -1;
inline constexpr u32 kSdeAllTracks = (1u << SDE_STR_ENTRY::kTrackCount) - 1;

// A missing entry answers kSdeError and leaves a record that is marked empty.
s32 SdeStrTblGet(s32 block, s32 number, SDE_STR_ENTRY& record);
void SdeStrEntryClear(s32 block, s32 number, SDE_STR_ENTRY& record);

// Answers the sound id. The stream stands by until SdeStrPlay.
u32 SdeStrStart(s32 channel, const SDE_STR_ENTRY& record);
s32 SdeStrPlay(s32 channel);
s32 SdeStrParamSet(s32 channel, const SDE_STR_ENTRY& record);
// With kSdeStopNow or kSdeKeyOff for the frames, all tracks fall silent at once.
s32 SdeStrFade(s32 channel, s16 level, s16 frames, u32 trackMask);
s32 SdeStrStop(s32 channel, s16 level, s16 frames, u32 trackMask);
Flags<SdeStrState> SdeStrStatus(s32 channel);
