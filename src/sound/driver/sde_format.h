// The sound driver's tables as they lie in a bank: sounds, distance curves, sequences and driver streams. Shared with
// the bank's writer.
#pragma once

#include "platform/audio/driver_protocol.h"

using platform::audio::VoiceFunction;
using platform::audio::VoiceType;

// Offsets count from the start of this header; 0 means that the bank has no such table.
struct SoundTableHeader {
    u16 soundCount = 0;
    u16 unused0 = 0;
    u32 soundsOffset = 0;
    u32 unused1[2] = {};
    u32 curvesOffset = 0;
    u16 sequenceCount = 0;
    u16 unused2 = 0;
    u32 sequencesOffset = 0;
    u32 sequenceDataOffset = 0;
};
static_assert(sizeof(SoundTableHeader) == 32);

// What a parameter change changes.
enum class SdeChange : u16 { StereoVolume = 0x1, SurroundVolume = 0x2, Pan = 0x4, Pitch = 0x8 };

enum class SdeEntryFlag : u16 {
    NoCurves = 0x1,
    FixedPan = 0x2,  // of a sequence: its notes take the pan of their events
    FixedDirection = 0x4,
    FirstWins = 0x10,  // between equal priorities
    LastWins = 0x20,
    Empty = 0x8000,
};

// How a sound follows its source.
enum class SurroundType : s8 { Off, Direct, Update, Once };

// What a sound does while its owner moves slowly.
enum class SlowMotion : u8 { Reacts = 0x1, Louder = 0x2, Silent = 0x4 };

inline constexpr s16 kSdeFullVolume = 128;
inline constexpr s16 kSdeCentrePan = 64;
inline constexpr s16 kSdeRightPan = 127;
inline constexpr s16 kSdeFullLevel = 0x7f00;

struct SDE_ISS {
    static constexpr u16 kNotStreamed = 0xffff;

    s16 block = 0;  // this and the number are filled in by the lookup
    s16 number = 0;
    s16 sample = 0;
    s8 firstSlot = 0;
    s8 poly = 0;  // how many further slots it may use
    s8 priority = 0;
    SurroundType surroundType = SurroundType::Off;
    Flags<SdeChange> changeMask;
    Flags<VoiceFunction> funcFlags;
    Flags<SdeEntryFlag> flags;
    s16 steVol = 0;
    s16 srdVol = 0;
    s16 stePan = 0;
    s16 srdDir = 0;  // degrees: 0 is left, 90 ahead
    s16 randPitchLow = 0;
    s16 randPitchHigh = 0;
    s16 pitchOfs = 0;
    s8 curveRow = 0;  // -1: none
    u8 unused0 = 0;

    // For the game; the driver does not read these.
    u8 seFlagsLow = 0;
    u8 variantCount = 0;  // further numbers, after this one, that may play in its place
    u8 guardFrames = 0;   // how long it refuses to start again
    u8 historyDepth = 0;  // how many other variants must play before one repeats
    u8 seFlagsHigh = 0;
    Flags<SlowMotion> slowMotion;
    u8 slowMotionHigh = 0;
    u8 unused1 = 0;

    u16 streamPart = 0;
    u8 unused2[6] = {};

    bool isStreamed() const { return streamPart != kNotStreamed; }
};
static_assert(sizeof(SDE_ISS) == 48 && offsetof(SDE_ISS, seFlagsLow) == 32 && offsetof(SDE_ISS, streamPart) == 40);

// Offsets count from the start of this header.
struct CurveTableHeader {
    u32 unused = 0;
    u32 rowsOffset = 0;
    u32 volumeCurvesOffset = 0;
    u32 pitchCurvesOffset = 0;
};

// Curve numbers; negative for none.
struct CurveRow {
    s8 volume = -1;
    s8 pitch = -1;
    s8 surroundVolume = -1;
    s8 surroundPitch = -1;
};

struct CurveDescriptor {
    u32 pointsOffset = 0;
    u16 unused = 0;
    u16 pointCount = 0;
};

// A curve's points ascend in distance.
struct CurvePoint {
    s16 distance = 0;
    u16 value = 0;
};
static_assert(sizeof(CurveRow) == 4 && sizeof(CurveDescriptor) == 8 && sizeof(CurvePoint) == 4);

struct SDE_SSQ {
    s16 block = 0;  // this and the number are filled in by the lookup
    s16 number = 0;
    s16 sequence = 0;
    Flags<VoiceType> type;
    s8 firstSlot = 0;  // track t plays on this slot plus t
    s8 priority = 0;
    s8 player = 0;
    Flags<SdeChange> changeMask;
    Flags<VoiceFunction> funcFlags;
    Flags<SdeEntryFlag> flags;
    s16 level = 0;
    s16 fadeLevel = 0;  // this and the frames only in a stop request
    s16 unused0 = 0;
    s16 fadeFrames = 0;
    s16 steVol = 0;
    s16 srdVol = 0;
    s16 stePan = 0;
    s16 unused1[3] = {};
    s16 pitchOfs = 0;
    s8 curveRow = 0;
    u8 unused2 = 0;
    s8 free[4] = {};
    u8 unused3[4] = {};
};
static_assert(sizeof(SDE_SSQ) == 48 && offsetof(SDE_SSQ, pitchOfs) == 36);

enum class SeqCommand : u8 { Nothing, NoteOn, NoteOff, NoteChange, LoopMark, Jump, End };

// The sequence data are a table of u32 offsets, one for each sequence, to its first event.
struct SeqEvent {
    u32 wait = 0;  // frames before it runs
    u8 track = 0;
    SeqCommand command = SeqCommand::End;
    s16 sound = 0;  // of the same bank
    s16 volume = 0;
    s16 pan = 0;
    s16 pitch = 0;
    s16 randomDelay = 0;
};
static_assert(sizeof(SeqEvent) == 16);

// The format of a driver stream.
struct SdeStreamFormat {
    u32 channelCount = 0;
    std::array<u32, 5> words{};  // the sampling rate first; handed to the I/O processor as they are
};

struct SdeStreamDescriptor {
    SdeStreamFormat format;
    u32 unused[2] = {};
};
static_assert(sizeof(SdeStreamDescriptor) == 32);

struct SDE_STR_ENTRY {
    static constexpr s32 kTrackCount = 4;

    struct Track {
        s16 level = 0;
        s16 fadeTarget = 0;
        s16 unused = 0;
        s16 fadeFrames = 0;
    };

    s16 block = 0;  // this, the number and the format are filled in by the lookup
    s16 number = 0;
    s16 stream = 0;  // its descriptor
    Flags<VoiceType> type;
    s8 firstSlot = 0;
    SurroundType surroundType = SurroundType::Off;
    u8 unused0 = 0;
    Flags<SdeChange> changeMask;
    Flags<VoiceFunction> funcFlags;
    Flags<SdeEntryFlag> flags;
    std::array<Track, kTrackCount> tracks{};
    u32 trackMask = 0;
    s16 steVol = 0;
    s16 srdVol = 0;
    s16 panL = 0;
    s16 panR = 0;
    s16 srdDirL = 0;
    s16 srdDirR = 0;
    SdeStreamFormat format;
    s8 free[4] = {};
    u8 unused1[4] = {};
};
static_assert(sizeof(SDE_STR_ENTRY) == 96 && offsetof(SDE_STR_ENTRY, format) == 64);
