/*
 * Keeps the list of players and takes each through its life. start() opens the file and leaves the
 * player Preparing, runStreamServer() moves it on to Playing and PlayEnd, and mixInto() decodes
 * just enough for each block and mixes it. A multi-track player drives its tracks through the same
 * calls, all in one loop, so that they change status together.
 */
#include "platform/audio/stream_player.h"

#include "base/float_math.h"
#include "platform/audio/stream_format.h"

namespace platform::audio {

namespace {

// The players are held by pointer, so that those given to the game stay valid when the vector
// grows.
template <typename Player>
using Players = std::vector<std::unique_ptr<Player>>;

Players<StreamPlayer> singlePlayers;
Players<MultiTrackPlayer> multiPlayers;
bool monoOutput = false;

template <typename Player>
Player* addTo(Players<Player>& players) {
    return players.emplace_back(std::make_unique<Player>()).get();
}

template <typename Player>
void removeFrom(Players<Player>& players, Player* player) {
    // stop() comes first because a running player leaves its tail there. A null player matches
    // nothing in the list.
    if (player) {
        player->stop();
    }
    std::erase_if(players, [player](const auto& held) { return held.get() == player; });
}

// Constant power. `side` runs from -1 (left) to 1.
StereoGain panGain(f32 side) {
    // The middle gives 0.707 on both sides, whose squares add up to 1. A `side` outside the range
    // would take the root of a negative number.
    return {base::sqrt((1 - side) / 2), base::sqrt((1 + side) / 2)};
}

}  // namespace

void setUpStreams(const StreamSettings& /*settings*/) {
    shutDownStreams();
    monoOutput = false;
}

void shutDownStreams() {
    // Every pointer that the game still holds is invalid after this. Unlike destroy(), it leaves
    // no tails.
    singlePlayers.clear();
    multiPlayers.clear();
}

void runStreamServer() {
    for (const auto& player : singlePlayers) {
        player->serve();
    }
    for (const auto& player : multiPlayers) {
        player->serve();
    }
}

void setMonoStreams(bool mono) {
    monoOutput = mono;
}

bool monoStreams() {
    return monoOutput;
}

StreamPlayer* StreamPlayer::create(bool positional) {
    StreamPlayer* player = addTo(singlePlayers);
    player->positional_ = positional;
    return player;
}

void StreamPlayer::destroy(StreamPlayer* player) {
    removeFrom(singlePlayers, player);
}

void StreamPlayer::start(StreamFile file) {
    stop();
    // Volume, pans, balance, loop switch and pause are not touched by a start, so they may be set
    // before it.
    decoder_ = StreamDecoder::open(file.bytes);
    if (!decoder_) {
        file.logUnplayable();
        status_ = StreamPlayerStatus::Error;
        return;
    }
    info_ = decoder_->info();
    playback_ = PcmPlayback(info_.rate, info_.channels);
    playback_.reserve(info_.frames);
    status_ = StreamPlayerStatus::Preparing;
}

void StreamPlayer::stop() {
    // This has to come before the playback is cleared. A player whose pause has already faded out
    // is no longer running and leaves no tail.
    if (running_) {
        leaveTail();
    }
    status_ = StreamPlayerStatus::Stop;
    decoder_.reset();
    playback_ = {};
    served_ = false;
    running_ = false;
}

void StreamPlayer::setPan(s32 channel, s32 pan) {
    // The cast turns a negative channel into a huge number, so one comparison rejects both ends.
    // The default pan must bypass the clamp, which would turn -128 into -15, hard left.
    if (static_cast<u32>(channel) < pans_.size()) {
        pans_[channel] = pan == kDefaultPan ? pan : std::clamp(pan, -kPanRange, kPanRange);
    }
}

void StreamPlayer::setPosition(s32 x, s32 /*y*/) {
    positionSide_ = base::clamp(static_cast<f32>(x) / 127, -1, 1);
}

// Preparing lasts through one call, so that the game sees it and has time to set the volume.
void StreamPlayer::serve() {
    // The first call after a start only sets `served_`; the second begins to play. The end needs
    // both conditions, as a playback may run dry before the whole stream has been decoded.
    if (status_ == StreamPlayerStatus::Preparing && served_) {
        status_ = StreamPlayerStatus::Playing;
    } else if (status_ == StreamPlayerStatus::Playing && playback_.framesAppended() == info_.frames &&
               playback_.isDrained()) {
        status_ = StreamPlayerStatus::PlayEnd;
    }
    served_ = true;
}

f32 StreamPlayer::side(u32 channel) const {
    if (positional_) {
        return positionSide_;
    }
    if (pans_[channel] != kDefaultPan) {
        return static_cast<f32>(pans_[channel]) / kPanRange;
    }
    // Without a pan, a mono stream sits in the middle and the channels of a stereo one go to their
    // own sides.
    return info_.channels == 1 ? 0 : channel == 0 ? -1 : 1;
}

PcmPlayback::Gains StreamPlayer::gains() const {
    PcmPlayback::Gains gains{};
    const f32 tilt = static_cast<f32>(balance_) / kPanRange;
    for (u32 channel = 0; channel < info_.channels; ++channel) {
        // For mono output each channel of a stereo stream goes to both sides at half strength, so
        // two equal channels add up to the original level.
        const StereoGain middle = info_.channels == 1 ? panGain(0) : StereoGain{0.5f, 0.5f};
        const StereoGain pan = monoOutput ? middle : panGain(side(channel));
        // The balance only ever weakens the far side: 5 of 15 gives a tilt of 1/3, so left is
        // scaled by 2/3 and right stays at 1.
        gains[channel] = {gain_ * pan.left * std::min(1 - tilt, 1.0f), gain_ * pan.right * std::min(1 + tilt, 1.0f)};
    }
    return gains;
}

void StreamPlayer::mixInto(StereoBlock& output) {
    // A pause takes one more block, to fade out in. All tracks of a piece take it, however loud, to stay in step.
    if (status_ != StreamPlayerStatus::Playing || (paused_ && !running_)) {
        return;
    }
    // On the first paused block this becomes false, so the next one returns above and the position
    // stands still.
    running_ = !paused_;
    // Set anew for each block, so that setLoop() also works on a stream that is already playing.
    playback_.setLoop(info_.loopStart, loop_ ? info_.loopEnd : 0);
    decoder_->decodeUpTo(playback_.framesNeeded(), playback_);
    playback_.mixInto(output, paused_ ? PcmPlayback::Gains{} : gains());
}

MultiTrackPlayer* MultiTrackPlayer::create(s32 maxTracks) {
    // `maxTracks_` bounds the index into `tracks_` in start(), so it must not exceed that array.
    if (maxTracks < 1 || maxTracks > kMaxTracks) {
        return nullptr;
    }
    MultiTrackPlayer* player = addTo(multiPlayers);
    player->maxTracks_ = maxTracks;
    return player;
}

void MultiTrackPlayer::destroy(MultiTrackPlayer* player) {
    removeFrom(multiPlayers, player);
}

void MultiTrackPlayer::start(StreamFile file) {
    stop();
    const Bytes bytes(file.bytes);
    const auto header = Bytes(bytes).read<StreamListHeader>();
    if (header.magic != StreamListHeader::kMultiTrackMagic || header.count == 0) {
        file.logUnplayable();
        failed_ = true;
        return;
    }
    trackCount_ = static_cast<s32>(std::min<u32>(header.count, maxTracks_));
    for (s32 index = 0; index < trackCount_; ++index) {
        tracks_[index].setLoop(true);
        // Each track gets its own copy of its bytes, so nothing refers to `file` after this
        // returns.
        tracks_[index].start(StreamFile::fromList(bytes, index, file.name));
        if (tracks_[index].status() == StreamPlayerStatus::Error) {
            // One bad track fails the whole piece. stop() clears `failed_`, so the flag has to be
            // set after it.
            stop();
            failed_ = true;
            return;
        }
    }
}

void MultiTrackPlayer::stop() {
    for (StreamPlayer& player : tracks_) {
        player.stop();
    }
    trackCount_ = 0;
    failed_ = false;
}

void MultiTrackPlayer::pause(bool paused) {
    // This includes tracks that are not in use; the pause stays with them until it is lifted, even
    // across a start.
    for (StreamPlayer& player : tracks_) {
        player.pause(paused);
    }
}

MultiTrackStatus MultiTrackPlayer::status() const {
    const auto anyTrack = [this](StreamPlayerStatus status) {
        return std::ranges::any_of(tracks_, [status](const StreamPlayer& player) { return player.status() == status; });
    };
    if (failed_) {
        return MultiTrackStatus::Error;
    }
    // Preparing outranks Playing, so the piece counts as playing only when no track is still
    // waiting. Unused tracks are at Stop and match neither.
    if (anyTrack(StreamPlayerStatus::Preparing)) {
        return MultiTrackStatus::Preparing;
    }
    if (anyTrack(StreamPlayerStatus::Playing)) {
        return MultiTrackStatus::Playing;
    }
    return trackCount_ == 0 ? MultiTrackStatus::Stop : MultiTrackStatus::PlayEnd;
}

void MultiTrackPlayer::serve() {
    for (StreamPlayer& player : tracks_) {
        player.serve();
    }
}

}  // namespace platform::audio
