// The game's half of the sound driver. Sounds and sequences are started, changed and stopped by queued requests; once a
// frame SdeUpdate turns those into voices, and SdeFlush hands the voices to the I/O processor.
#pragma once

#include "base/bytes.h"
#include "sound/driver/sde_format.h"

struct StreamTable;

using SDE_EFX = platform::audio::EffectRecord;

enum class SdeOutMode : s32 { Mono, Stereo, Surround };

// 0 to 127.
struct SDE_VOL {
    s16 masterMusic = 0;
    s16 masterEffects = 0;
    s16 unused = 0;
    s16 issEffects = 0;
    s16 streamMusic = 0;
    s16 streamEffects = 0;
    s16 sequenceMusic = 0;
    s16 sequenceEffects = 0;
};

// The three families of voices.
enum class SdeFamily : u32 { Iss = 0x1, Stream = 0x2, Sequence = 0x4, All = 0x7 };

enum class SdeStatus : s32 { Gone = 0, Queued = 1, Sounding = 2, Fading = 6 };

// The frames of a stop; any other number fades out.
inline constexpr s16 kSdeStopNow = 0;
inline constexpr s16 kSdeKeyOff = -1;

// What the calls that queue, look up or set something answer.
inline constexpr s32 kSdeOk = 0;
inline constexpr s32 kSdeError = -1;

void SdeInit();
void SdeWorkInit();
void SdeUpdate();
void SdeFlush();

void SdeSystemVolGet(SDE_VOL& volumes);
// Voices that sound already follow only after SdePlayVolReset.
void SdeSystemVolSet(const SDE_VOL& volumes);
void SdePlayVolReset(Flags<SdeFamily> families);
SdeOutMode SdeSystemOutModeGet();
void SdeSystemOutModeSet(SdeOutMode mode);

void SdeEffectGet(s32 core, SDE_EFX& effect);
s32 SdeEffectSet(s32 core, const SDE_EFX& effect);
u32 SdeEffectWorkSize(platform::audio::EffectType type);
// The last address of a core's work area in sound RAM.
constexpr u32 SdeEffectEndAddress(s32 core) {
    return core == 0 ? 0x1fffff : 0x1dffff;
}

// A bank's tables. `table` starts at its SoundTableHeader and must last until they are cleared.
bool SdeTblCheck(Bytes table);
void SdeIssTblSet(s32 block, Bytes table, u32 iopAddress, u32 spuAddress, const StreamTable& streams);
void SdeSsqTblSet(s32 block, Bytes table, u32 iopAddress, u32 spuAddress);
// Both also end what the block's tables still play.
void SdeIssTblClear(s32 block);
void SdeSsqTblClear(s32 block);

// A missing entry answers kSdeError and leaves a record that is marked empty.
s32 SdeIssTblGet(s32 block, s32 number, SDE_ISS& record);
s32 SdeSsqTblGet(s32 block, s32 number, SDE_SSQ& record);
void SdeIssEntryClear(s32 block, s32 number, SDE_ISS& record);
void SdeSsqEntryClear(s32 block, s32 number, SDE_SSQ& record);

// Single sounds. The start answers the id, a new one when it is given 0, or 0 when it is refused.
u32 SdeIssPlay(const SDE_ISS& record, u32 id);
s32 SdeIssParamSet(u32 id, const SDE_ISS& record);
// Id 0 stops them all.
s32 SdeIssStop(u32 id, s16 frames);
SdeStatus SdeIssStatus(u32 id);
SdeStatus SdeIssBlockStatus(s32 block);
bool SdeIssBusy();
// These two place a record before it is played or changed.
s32 SdeIssDistance(SDE_ISS& record, s32 distance);
s32 SdeIssDirection(SDE_ISS& record, s32 angle);

// Sequences.
u32 SdeSsqPlay(const SDE_SSQ& record);
s32 SdeSsqParamSet(u32 id, const SDE_SSQ& record);
// Fades to `level`, 0 to 127, and stops if that is 0. Id 0 means them all.
s32 SdeSsqStop(u32 id, s16 level, s16 frames);
SdeStatus SdeSsqStatus(u32 id);

// Never 0.
u32 SdeNewId();
