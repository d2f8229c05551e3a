// The sound driver's tables and the steps of its frame. For the driver's own files and the sound test.
#pragma once

#include "sound/driver/sde.h"
#include "sound/music/adx.h"

using platform::audio::StreamState;
using platform::audio::VoiceKind;
using platform::audio::VoiceState;

inline constexpr s32 kSdeHardwareVoices = platform::audio::kVoiceCount;
inline constexpr s32 kSdeChannelCount = 3;
// The last three slots and voices are those of the stream channels.
inline constexpr s32 kSdeSlotCount = kSdeHardwareVoices + kSdeChannelCount;
inline constexpr s32 kSdeBlockCount = platform::audio::kBankBlockCount;
inline constexpr s32 kSdeStreamBlockCount = 4;
inline constexpr s8 kSdeTopPriority = 127;

// The partition that holds a block's streamed effects.
constexpr s32 SdeBlockPartition(s32 block) {
    return 130 + block;
}

// How long a step took, the last time and at most.
struct SdeTiming {
    u32 last = 0;
    u32 most = 0;

    void record(u32 duration) { *this = {duration, std::max(most, duration)}; }
};

struct SDE_SYS {
    struct VoiceCounts {
        u8 iss = 0;
        u8 stream = 0;
        u8 sequence = 0;
        u8 total = 0;
    };

    // The system volumes multiplied out, up to kSdeFullLevel.
    struct OutputVolumes {
        s16 issEffects = 0;
        s16 streamMusic = 0;
        s16 streamEffects = 0;
        s16 sequenceMusic = 0;
        s16 sequenceEffects = 0;
    };

    char version[16] = "Version 1.100";
    u32 frame = 0;
    SdeOutMode outMode = SdeOutMode::Mono;
    u32 lastId = 0;
    s32 allocMode = 1;  // by channel group, the only way there is
    u16 rand = 3383;
    Flags<SdeFamily> reset;  // whose volumes are to be worked out again
    VoiceCounts count;
    SDE_VOL vol;
    OutputVolumes out;
    std::array<SDE_EFX, platform::audio::kCoreCount> efx{};
    SdeTiming updTicks;
    SdeTiming flushTicks;
    SdeTiming flushUs;
    u32 cmdWord = 0;
    std::array<u32, 7> iopWords{0xffffffff};
};

// A registered bank. The sound test edits the entries in place.
struct SDE_HED {
    std::span<SDE_ISS> sounds;
    u32 iopAddress = 0;
    u32 spuAddress = 0;
    Bytes curves;
    std::span<SDE_SSQ> sequences;
    Bytes sequenceData;
};

// A registered table of driver streams. Only the sound test fills these.
struct SDE_STR_HED {
    std::span<SDE_STR_ENTRY> entries;
    std::span<const SdeStreamDescriptor> descriptors;
};

struct SdeRamp {
    s16 level = 0;
    s16 end = 0;
    s16 step = 0;
    s16 count = 0;  // the frames to take, for SdeRampSet; then the steps taken
};

enum class SdeControl : s16 { Start = -1, Stop = 0, Change = 1, Play = 2 };

// What a sequence or a stream imposes on its voices.
struct SdeMods {
    Flags<SdeEntryFlag> flags;
    s16 levelSte = 0;
    s16 levelSrd = 0;
    s16 pan = 0;
    s16 pitch = 0;
};

// Who a voice plays for.
struct SdeOwner {
    u32 id = 0;      // of the sequence or stream; 0 for a single sound
    s16 index = -1;  // its player or stream number
    s16 track = 0;
};

struct SDE_REQ {
    Flags<VoiceState> state;  // that of the voice that it starts; none while it is free
    u32 id = 0;
    SdeOwner owner;
    Flags<VoiceType> type;
    Flags<VoiceKind> kind;
    SdeControl control = SdeControl::Start;
    s16 frames = 0;
    SdeMods mods;
    SDE_ISS entry;

    bool isStartOf(VoiceKind wanted) const { return state.any() && !type.has(VoiceType::Control) && kind.has(wanted); }
};

struct SDE_VOICE;

// A channel slot is a sound's claim to be heard; a sound of higher priority may take it away.
struct SDE_SLOT {
    SDE_VOICE* voice = nullptr;  // null while the slot is free
    Flags<VoiceKind> kind;
    u16 streamPart = 0;
    u32 age = 0;
    u32 id = 0;
    u32 owner = 0;
    s16 block = 0;
    s8 priority = 0;
};

enum class SdeDirty : u16 { Volume = 0x1, Pan = 0x2, Pitch = 0x4, Output = 0x8 };

struct SDE_VOICE {
    Flags<VoiceState> state;
    s16 index = 0;  // of a stream channel's voice: the channel
    Flags<VoiceType> type;
    Flags<VoiceKind> kind;
    Flags<SdeDirty> dirty;
    SDE_SLOT* slot = nullptr;  // null once it is released
    s32 frames = 0;            // in which it was reported sounding
    u32 id = 0;
    SdeOwner owner;
    s16 block = 0;
    s16 entry = 0;
    s16 sample = 0;
    Flags<VoiceFunction> funcFlags;
    SdeMods mods;
    SdeRamp fade;
    s16 steVol = 0;
    s16 srdVol = 0;
    s16 volume = 0;
    s16 stePan = 0;
    s16 srdDir = 0;
    s16 pan = 0;  // in surround mode a direction
    s16 randPitch = 0;
    s16 pitchOfs = 0;
    s16 pitch = 0;
    s16 left = 0;
    s16 right = 0;

    bool inUse() const { return state.any(); }
    bool isChannel() const { return kind.has(VoiceKind::Channel); }
};

struct SDE_SEQ_REQ {
    bool pending = false;
    u32 id = 0;
    SdeControl control = SdeControl::Start;
    SDE_SSQ entry;
};

struct SDE_SEQ {
    enum class State : u16 { InUse = 0x1, Fading = 0x100, Ended = 0x1000 };

    struct Track {
        bool pending = false;  // its note waits out its delay
        u32 noteId = 0;
        s16 sound = 0;
        s16 volume = 0;
        s16 pan = 0;
        s16 pitch = 0;
        u16 delay = 0;
    };

    Flags<State> state;
    s16 index = 0;
    u32 id = 0;
    SDE_SSQ entry;  // with the changes since its start
    Flags<SdeDirty> dirty;
    SdeRamp ramp;
    s16 steLevel = 0;
    s16 srdLevel = 0;
    u32 current = 0;  // this and the loop point are offsets into the bank's sequence data
    u32 loopPoint = 0;
    s32 wait = 0;
    std::array<Track, 8> tracks{};
};

// SdeControl::Stop is a fade of the tracks in the entry's mask.
struct SDE_STR_REQ {
    bool pending = false;
    u32 id = 0;
    Flags<VoiceType> type;
    SdeControl control = SdeControl::Start;
    s16 stream = 0;
    SDE_STR_ENTRY entry;
};

struct SDE_STR {
    static constexpr s32 kTrackCount = SDE_STR_ENTRY::kTrackCount;
    static constexpr u32 kMaxChannels = 2 * kTrackCount;

    enum class Phase : s16 { New, StandBy, Playing, Done };

    Flags<StreamState> state;
    s16 index = 0;
    u32 id = 0;
    s16 block = 0;
    s16 entry = 0;
    s16 number = 0;
    Flags<VoiceType> type;
    Flags<SdeDirty> dirty;
    Flags<VoiceFunction> funcFlags;
    Phase phase = Phase::New;
    bool play = false;
    std::array<u32, kMaxChannels> channelIds{};
    std::array<SdeRamp, kTrackCount> tracks{};
    u32 fadeMask = 0;
    s16 steVol = 0;
    s16 srdVol = 0;
    std::array<s16, kTrackCount> steLevel{};
    std::array<s16, kTrackCount> srdLevel{};
    s16 panL = 0;
    s16 panR = 0;
    SdeStreamFormat format;
};

extern SDE_SYS Sde_sys;
extern std::array<SDE_HED, kSdeBlockCount> Sde_iss_hed;
extern std::array<SDE_HED, kSdeBlockCount> Sde_ssq_hed;
extern std::array<SDE_STR_HED, kSdeStreamBlockCount> Sde_str_hed;
extern std::array<StreamTable, kSdeBlockCount> Sde_stream_tbl;
extern std::array<SDE_REQ, 48> Sde_req;
extern std::array<SDE_SLOT, kSdeSlotCount> Sde_slot;
extern std::array<SDE_VOICE, kSdeSlotCount> Sde_voice;
extern std::array<SDE_STR, platform::audio::kDriverStreamCount> Sde_str;
extern std::array<cAdx, kSdeChannelCount> SdeChannel;

// The link to the I/O processor (sde_link.cpp).
struct SdeLink {
    alignas(64) platform::audio::CallBlock send;
    alignas(64) platform::audio::CallBlock receive;
    alignas(64) platform::audio::CommandBuffer commands;
    alignas(64) platform::audio::StatusBuffer statuses;
};

SdeLink& SdeGetLink();
void SdeRpcBind();
u32 SdeRpcCall(platform::audio::DriverCall function);
void SdeRpcSendTable(platform::audio::DriverCall function, s32 block, const SDE_HED& header);

// Arithmetic (sde_math.cpp).
struct SdePanPair {
    f32 cosine;
    f32 sine;
};

u8 SdeRand();
// From 0 to `range`, in sixteen steps at most.
s16 SdeRandSpread(s32 range);
// 0 to 128 as 0 to 0x7fff.
s16 SdeVolScale(s16 volume);
s16 SdeVolMul(s16 volume, s16 level);
void SdeRampSet(SdeRamp& ramp);
void SdeRampStep(SdeRamp& ramp);
s16 SdeAnglePan(s32 angle);
SdePanPair SdePanCurve(s32 angle);

// Voices (sde_voice.cpp).
SDE_REQ* SdeReqAlloc();
// False when the pool is full.
bool SdeReqQueue(const SDE_REQ& request);
bool SdeReqStop(Flags<VoiceKind> kind, u32 id, s16 frames);
bool SdeReqChange(Flags<VoiceKind> kind, u32 id, const SDE_ISS& entry);
// A request for one voice of a sequence or a stream: it has the entry's first slot to itself.
SDE_ISS SdeOwnedEntry(s32 slot, Flags<VoiceFunction> funcFlags);
void SdeVoiceInit();
void SdeVoiceRequestRun();
void SdeVoiceStart(const SDE_REQ& request);
void SdeVoiceControl(const SDE_REQ& request);
void SdeVoiceOff(SDE_VOICE& voice, s16 frames);
// Takes the family's pending volume reset, if there is one.
void SdeVoiceApplyReset(SdeFamily family, VoiceKind kind);
void SdeVoiceStatusMerge();
void SdeSlotAge();
void SdeVoiceRun();
void SdeVoiceWrite();

template <typename Action>
void SdeForOwnedVoices(VoiceKind kind, u32 owner, Action action) {
    for (SDE_VOICE& voice : Sde_voice) {
        if (voice.inUse() && voice.kind.has(kind) && voice.owner.id == owner) {
            action(voice);
        }
    }
}

// A voice's levels (sde_voice_levels.cpp).
void SdeVoiceVolume(SDE_VOICE& voice);
void SdeVoicePan(SDE_VOICE& voice);
void SdeVoicePitch(SDE_VOICE& voice);
s16 SdeVoiceRandPitch(const SDE_ISS& entry);
void SdeVoiceOutput(SDE_VOICE& voice);
void SdeStreamVolume(const SDE_VOICE& voice);
void SdeStreamPan(const SDE_VOICE& voice);

// Sequences (sde_sequence.cpp).
void SdeSsqInit();
void SdeSsqUpdate();
void SdeSsqReleaseBlock(s32 block);

// Driver streams (sde_stream.cpp).
void SdeStrInit();
void SdeStrTblSet(s32 block, const SDE_STR_HED& table);
// A free request to fill in, or null.
SDE_STR_REQ* SdeStrRequest();
// The pending start of that stream, or null.
SDE_STR_REQ* SdeStrFind(s32 stream);
void SdeStrStatusMerge();
void SdeStrUpdate();
void SdeStrWrite();
