// The wire format between the two halves of the sound driver. The game's half rewrites the command buffer every frame;
// the I/O processor's half plays it and answers in the status buffer.
#pragma once

#include <array>

#include "base/flags.h"

namespace platform::audio {

inline constexpr u32 kDriverServerId = 0x19720317;
inline constexpr s32 kVoiceCount = 48;
inline constexpr s32 kCoreCount = 2;
inline constexpr s32 kVoicesPerCore = kVoiceCount / kCoreCount;
inline constexpr s32 kDriverStreamCount = 2;
inline constexpr s32 kBankBlockCount = 52;

enum class DriverCall : u32 { Initialise = 0, Start = 1, Frame = 2, SoundTable = 3, SequenceTable = 6 };

// A call's arguments; words that a call does not set keep what the last one left.
struct CallBlock {
    enum Word {
        kCommandBuffer = 1,  // Initialise: bus addresses
        kStatusBuffer,

        kBlock = 1,  // SoundTable and SequenceTable
        kSoundCount,
        kSounds,
        kSampleDirectory,
        kWaveforms,
        kCurves,
        kSequenceCount,
        kSequences,
        kSequenceData,
    };

    std::array<u32, 16> words{};
};

enum class VoiceState : u16 {
    InUse = 0x1,
    Sounding = 0x2,
    Released = 0x10,  // key off: it has lost its slot and dies away
    StopRequested = 0x20,
    Fading = 0x40,
    Held = 0x8000,
};

enum class VoiceType : u8 { Music = 0x1, Effect = 0x2, Control = 0x10 };

enum class VoiceKind : u8 {
    Iss = 0x1,
    Stream = 0x2,
    Sequence = 0x4,
    Channel = 0x8,  // a sound effect played by a stream channel; always with Iss
};

enum class VoiceFunction : u16 { EffectSend = 0x1, Loop = 0x2 };

struct VoiceRecord {
    static constexpr s32 kPitchPerSemitone = 128;
    static constexpr s32 kFullLevel = 0x3fff;

    Flags<VoiceState> state;
    Flags<VoiceType> type;
    Flags<VoiceKind> kind;
    u32 id = 0;
    u32 owner = 0;
    s16 block = 0;
    s16 entry = 0;
    s16 sample = 0;
    s16 ownerIndex = 0;
    s16 ownerTrack = 0;
    Flags<VoiceFunction> funcFlags;
    s16 pitch = 0;  // 0 is the sample's own rate
    s16 left = 0;   // 15-bit two's complement; negative inverts the phase
    s16 right = 0;
    s16 unused = 0;
};
static_assert(sizeof(VoiceRecord) == 32);

enum class StreamState : u16 {
    InUse = 0x1,
    Ready = 0x2,
    Playing = 0x4,
    Stopped = 0x8,
    Fading = 0x10,
    StopRequested = 0x20,
    Held = 0x8000,
};

struct StreamRecord {
    Flags<StreamState> state;
    Flags<VoiceType> type;
    Flags<VoiceKind> kind;
    u32 id = 0;
    s16 block = 0;
    s16 entry = 0;
    s16 number = 0;
    Flags<VoiceFunction> funcFlags;
    u32 channelCount = 0;
    std::array<u32, 5> words{};
    u8 unused[24] = {};
};
static_assert(sizeof(StreamRecord) == 64);

enum class EffectType : u16 { Off, Room, StudioA, StudioB, StudioC, Hall, Space, Echo, Delay, Pipe, Count };

struct EffectRecord {
    static constexpr u16 kFullDepth = 128;

    EffectType type = EffectType::Off;
    u16 flags = 0;
    u16 depthLeft = 0;
    u16 depthRight = 0;
    u16 delay = 0;
    u16 feedback = 0;
    u32 endAddress = 0;  // of the work area in sound RAM
    u32 workSize = 0;
    u16 core = 0;
    u8 unused[10] = {};
};
static_assert(sizeof(EffectRecord) == 32);

struct CommandBuffer {
    std::array<VoiceRecord, kVoiceCount> voices{};
    std::array<StreamRecord, kDriverStreamCount> streams{};
    std::array<EffectRecord, kCoreCount> effects{};
    u32 commandWord = 0;
    u8 unused[0x13c] = {};
};
static_assert(sizeof(CommandBuffer) == 2048 && offsetof(CommandBuffer, commandWord) == 0x6c0);

enum class VoiceReport : u16 { Sounding = 0x2, Stopped = 0x10, Finished = 0x80, Held = 0x8000 };
enum class StreamReport : u16 { Ready = 0x2, Stopped = 0x8, Released = 0x200, Held = 0x8000 };

// A status counts only for the voice or stream that has its id.
struct VoiceStatus {
    Flags<VoiceReport> flags;
    u16 unused = 0;
    u32 id = 0;
};

struct StreamStatus {
    Flags<StreamReport> flags;
    u16 unused = 0;
    u32 id = 0;
    u8 detail[248] = {};
};

struct StatusBuffer {
    std::array<VoiceStatus, kVoiceCount> voices{};
    std::array<StreamStatus, kDriverStreamCount> streams{};
    u8 gap[0x40] = {};
    std::array<u32, 7> words{};
    u8 unused[0x424] = {};
};
static_assert(sizeof(StatusBuffer) == 2048 && offsetof(StatusBuffer, words) == 0x3c0);

}  // namespace platform::audio
