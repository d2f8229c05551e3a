// The players of streamed music and sound. The platform owns them; the game holds plain pointers, from `create` to
// `destroy`.
#pragma once

#include "platform/audio/stream_decoder.h"
#include "platform/audio/stream_file.h"

namespace platform::audio {

struct StreamSettings {
    std::string_view hostRoot;  // for development set-ups
    std::string_view key;       // for encrypted streams, which these players refuse
};

// Both may be repeated. Shutting down destroys every player.
void setUpStreams(const StreamSettings& settings);
void shutDownStreams();

// Once a frame: this is where the players' statuses advance.
void runStreamServer();

// One switch for all players, those of movies included.
void setMonoStreams(bool mono);
bool monoStreams();

enum class StreamPlayerStatus : s32 { Stop, HeaderDecoded, Preparing, Playing, DecodeEnd, PlayEnd, Error };

class StreamPlayer final : public Source {
public:
    static constexpr s32 kPanRange = 15;  // to either side
    static constexpr s32 kDefaultPan = -128;

    // A positional player is placed with `setPosition` and ignores its pans.
    static StreamPlayer* create(bool positional = false);
    static void destroy(StreamPlayer* player);

    // The status is Preparing with `info` known, or Error, when this returns.
    void start(StreamFile file);
    void stop();
    void pause(bool paused) { paused_ = paused; }
    // Only a file with loop points loops.
    void setLoop(bool loop) { loop_ = loop; }

    // In tenths of a decibel, from kSilentVolume to 0.
    void setVolume(s32 volume) { gain_ = volumeGain(volume); }
    void setPan(s32 channel, s32 pan);
    void setBalance(s32 balance) { balance_ = std::clamp(balance, -kPanRange, kPanRange); }
    // -127 to 127 on both axes; (0, -127) is straight ahead and negative x is left.
    void setPosition(s32 x, s32 y);

    StreamPlayerStatus status() const { return status_; }
    const StreamInfo& info() const { return info_; }
    s32 balance() const { return balance_; }
    u64 framesPlayed() const { return playback_.framesPlayed(); }
    u64 framesDecoded() const { return playback_.framesAppended(); }

    void serve();
    void mixInto(StereoBlock& output) override;

private:
    PcmPlayback::Gains gains() const;
    f32 side(u32 channel) const;

    StreamPlayerStatus status_ = StreamPlayerStatus::Stop;
    StreamInfo info_;
    std::unique_ptr<StreamDecoder> decoder_;
    PcmPlayback playback_;
    bool served_ = false;
    bool paused_ = false;
    bool running_ = false;  // it played the last block unpaused
    bool loop_ = false;
    bool positional_ = false;
    f32 gain_ = 1;
    f32 positionSide_ = 0;
    std::array<s32, PcmPlayback::kMaxChannels> pans_ = {kDefaultPan, kDefaultPan};
    s32 balance_ = 0;
};

enum class MultiTrackStatus : s32 { Stop, Preparing, Playing, PlayEnd, Error };

// Loops the tracks of an ".aix" file in step. Each track has a player of its own, for its volume and pan.
class MultiTrackPlayer {
public:
    static constexpr s32 kMaxTracks = 4;

    // Null for a number of tracks that it cannot play.
    static MultiTrackPlayer* create(s32 maxTracks);
    static void destroy(MultiTrackPlayer* player);

    // Tracks beyond the player's own number are left out.
    void start(StreamFile file);
    void stop();
    void pause(bool paused);

    MultiTrackStatus status() const;
    s32 trackCount() const { return trackCount_; }
    // `index` is below kMaxTracks.
    StreamPlayer& track(s32 index) { return tracks_[index]; }

    void serve();

private:
    std::array<StreamPlayer, kMaxTracks> tracks_;
    s32 maxTracks_ = 0;
    s32 trackCount_ = 0;
    bool failed_ = false;
};

}  // namespace platform::audio
