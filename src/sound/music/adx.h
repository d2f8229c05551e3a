// `cAdx`, a stream channel: it plays one part of a stream table and adds fades, a delay, pause and placement, stepped
// once a frame. The driver owns three for streamed effects, and each music channel is one.
#pragma once

#include <array>

#include "base/flags.h"
#include "sound/music/stream_table.h"

namespace platform::audio {
class StreamPlayer;
class MultiTrackPlayer;
}  // namespace platform::audio

// Tenths of a decibel for each volume from 0 to 127.
extern const std::array<s16, 128> deciBelTbl;

enum class AdxStatus : s32 { Stop, HeaderDecoded, Preparing, Playing, DecodeEnd, PlayEnd, Error };

enum class AdxFlag : u32 {
    SetUp = 0x1,
    Paused = 0x2,
    KeepRunning = 0x4,
    PauseAtSilence = 0x8,  // instead of halting
    Positional = 0x10,
    Muted = 0x20,       // the present fade is to be undone, so the stream waits at its end
    SelfPaused = 0x40,  // by a delay or a mute, not by the owner
};

// Apart from SetTable, the operations do nothing and answer 0 while the channel is not active.
class cAdx {
public:
    static constexpr s32 kAllTracks = -1;

    virtual ~cAdx() = default;

    bool SetTable(s32 partition, const StreamTable& table, bool positional = false);
    // Both start a part, the first paused. A failure stops the channel.
    bool Prepare(s32 number);
    bool Play(s32 number);
    // Gives the player up and clears the channel.
    void Stop();
    // Ends the sound but keeps the player.
    void Halt();
    void Pause();
    void Resume();
    void Update();

    // Volumes run from 0 to 127.
    void SetVolume(s32 track, f32 volume);
    void SetBaseVolume(s32 track, f32 volume);
    f32 GetBaseVolume(s32 track) const;
    // To `factor` times the base volume. 0 frames means the part's own fade time.
    void SetFade(s32 track, f32 factor, f32 frames);
    void SetScale(bool immediate, f32 scale);
    void SetDelay(s32 frames);
    // -15 is left and 15 right.
    void SetPan(s32 pan, s32 channel);
    void SetPosition(s32 x, s32 y);

    bool TestFlag(Flags<AdxFlag> mask) const { return state_.flags.has(mask); }
    void SetFlag(Flags<AdxFlag> mask) { state_.flags.set(mask, IsActive()); }
    void ClearFlag(Flags<AdxFlag> mask) { state_.flags.clear(mask); }

    AdxStatus GetStatus() const;
    bool IsActive() const { return state_.active; }
    bool IsPaused() const { return TestFlag(AdxFlag::Paused); }
    bool IsPositional() const { return TestFlag(AdxFlag::Positional); }
    // Every track is at silence or on its way there.
    bool IsSilenced() const;
    bool IsMultiTrack() const { return GetTrackCount() > 1; }
    s32 GetTrackCount() const { return state_.part.trackCount; }
    s32 GetChannelCount() const { return state_.channels; }
    // A copy, which outlives the table.
    const SDE_PART& GetPart() const { return state_.part; }
    // Bytes of the sound heap that the playing part holds.
    u32 GetWorkBytes() const { return state_.work ? state_.workSize : 0; }

private:
    struct Track {
        f32 volume = 0;
        f32 fadeFactor = 0;
        f32 fadeFrames = 0;
        f32 baseVolume = 0;
    };

    struct State {
        platform::audio::StreamPlayer* single = nullptr;
        platform::audio::MultiTrackPlayer* multi = nullptr;
        void* work = nullptr;
        u32 workSize = 0;
        s32 channels = 0;
        std::array<Track, SDE_PART::kMaxTracks> tracks{};
        f32 scale = 0;
        f32 targetScale = 0;
        f32 surroundRatio = 0;
        bool active = false;
        Flags<AdxFlag> flags;
        s32 delay = 0;
        StreamTable table;
        SDE_PART part;
        s32 partition = 0;
        s32 partIndex = 0;
    };

    bool start(s32 number);
    bool createPlayer();
    u32 workSize() const;
    bool hasPlayer() const { return state_.single || state_.multi; }
    s32 tracksInUse() const { return IsMultiTrack() ? GetTrackCount() : 1; }
    std::span<Track> select(s32 track);
    platform::audio::StreamPlayer* playerOf(const Track& track) const;
    void sendVolume(Track& track, f32 volume);
    void pausePlayer(bool paused);
    void pauseForNow();
    void stepScale();
    void reactToSilence();

    State state_;
};
