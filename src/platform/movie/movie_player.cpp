/*
 * Keeps the list of players and drives each one's decoder from the clock. serve moves the play
 * time and the status on, fetchFrame copies the current picture into a free buffer, and mixInto
 * passes the decoder's sound on. A buffer is free while heldAs is kNoId, and stays taken from
 * fetchFrame to releaseFrame. decoder_ exists whenever the status is Preparing or Playing.
 */
#include "platform/movie/movie_player.h"

#include <utility>

#include "platform/audio/stream_player.h"
#include "platform/gfx/registers.h"
#include "platform/kernel/log.h"
#include "platform/movie/movie_decoder.h"

namespace platform::movie {

namespace {

MovieSettings settings;

// Never destroyed: at exit the memory that a player would give back may be gone already.
std::vector<std::unique_ptr<MoviePlayer>>& players = *new std::vector<std::unique_ptr<MoviePlayer>>;

}  // namespace

void setUpMovies(const MovieSettings& newSettings) {
    settings = newSettings;
}

void shutDownMovies() {
    players.clear();
}

void runMovieServer() {
    for (const auto& player : players) {
        player->serve();
    }
}

MoviePlayer* MoviePlayer::create(const Format& format) {
    if (players.size() == kMaxPlayers || !settings.allocate) {
        return nullptr;
    }
    auto player = std::make_unique<MoviePlayer>(format);
    // If one buffer is missing, the player is dropped before it joins the list, and its destructor
    // gives the memory back.
    const bool complete = std::ranges::all_of(player->buffers_, [](const Buffer& b) { return bool(b.memory); });
    return complete ? players.emplace_back(std::move(player)).get() : nullptr;
}

void MoviePlayer::destroy(MoviePlayer* player) {
    std::erase_if(players, [player](const auto& held) { return held.get() == player; });
}

MoviePlayer::MoviePlayer(const Format& format) : format_(format), buffers_(format.bufferCount) {
    const std::size_t size = sizeof(u32) * format.width * format.height;
    for (Buffer& buffer : buffers_) {
        buffer.memory = Bytes(settings.allocate(size), size);
    }
}

MoviePlayer::~MoviePlayer() {
    for (const Buffer& buffer : buffers_) {
        settings.release(buffer.memory.data());
    }
}

void MoviePlayer::start(const FileRange& file, std::string_view name, bool loop) {
    file_ = file;
    name_ = name;
    loop_ = loop;
    // nextId_ and the buffers are left alone, so frames still held from an earlier movie keep
    // their ids and contents.
    picturesBeforeLoop_ = picturesFetched_ = 0;
    status_ = PlayerStatus::Preparing;
    openFile();
}

void MoviePlayer::openFile() {
    playTime_ = {};
    decoder_ = MovieDecoder::open(file_);
    if (!decoder_) {
        fail();
    }
}

void MoviePlayer::fail() {
    log("%s: %s movie", name_.c_str(), file_ ? "bad" : "missing");
    stop();
    // Set after stop, which would overwrite it with Stop.
    status_ = PlayerStatus::Error;
}

void MoviePlayer::stop() {
    if (decoder_) {
        leaveTail();
    }
    status_ = PlayerStatus::Stop;
    decoder_.reset();
}

void MoviePlayer::pause(bool paused) {
    // Counts the time up to now under the old state before the state changes.
    serve();
    paused_ = paused;
}

void MoviePlayer::serve() {
    // Measured in every state, so that time spent paused or stopped is not added to the play time
    // later.
    const Nanoseconds passed = clockTime() - std::exchange(servedAt_, clockTime());
    if (status_ == PlayerStatus::Preparing) {
        // No time is added on this first round, so the movie starts at its first picture however
        // long ago start was called.
        status_ = PlayerStatus::Playing;
    } else if (status_ == PlayerStatus::Playing && !paused_) {
        playTime_ += passed;
    }
    if (status_ != PlayerStatus::Playing || paused_) {
        return;
    }

    // Looking half a blank period ahead rounds to the nearest blank: with a period of 16 ms, a
    // picture due in 7 ms is taken now.
    decoder_->advanceTo(playTime_ + (frameSync_ ? settings.blankPeriod / 2 : Nanoseconds{}));
    if (decoder_->isDamaged()) {
        fail();
    } else if (decoder_->hasEndedBy(playTime_) && loop_) {
        // Must come before openFile replaces the decoder. After a round of 300 pictures, the next
        // round's first one is number 300.
        picturesBeforeLoop_ += decoder_->pictureCount();
        openFile();
    } else if (decoder_->hasEndedBy(playTime_)) {
        stop();
        status_ = PlayerStatus::Ended;
    }
}

bool MoviePlayer::fetchFrame(MovieFrame& frame) {
    if (!decoder_) {
        frame.buffer = {};
        return false;
    }
    const u32 pictures = picturesBeforeLoop_ + decoder_->pictureCount();
    const auto buffer = std::ranges::find(buffers_, MovieFrame::kNoId, &Buffer::heldAs);
    if (decoder_->pictureCount() == 0 || pictures == picturesFetched_ || buffer == buffers_.end()) {
        return false;
    }
    // Noted before scaling, so a picture that fails to scale is not tried again.
    picturesFetched_ = pictures;
    const std::span<const u32> rows = decoder_->pixels(format_.width, format_.height);
    if (rows.empty()) {
        return false;
    }
    storeColumns(rows, buffer->memory);
    buffer->heldAs = nextId_++;
    frame = {.buffer = buffer->memory, .id = buffer->heldAs, .number = static_cast<s32>(pictures - 1)};
    return true;
}

void MoviePlayer::storeColumns(std::span<const u32> rows, Bytes buffer) const {
    constexpr u32 kOpaque = gs::rgba(0, 0, 0, gs::kFull);
    u32* out = buffer.array<u32>(0, rows.size()).data();
    // Needs a width of whole columns, or the last one would run over the row's end. At a height of
    // 448, the pixel at x 17, y 2 lands at 16 * 448 + 2 * 16 + 1 = 7201.
    for (int left = 0; left < format_.width; left += kColumnWidth) {
        for (int y = 0; y < format_.height; ++y) {
            const u32* in = &rows[y * format_.width + left];
            out = std::transform(in, in + kColumnWidth, out, [](u32 rgb) { return (rgb & gs::kKeepColor) | kOpaque; });
        }
    }
}

void MoviePlayer::releaseFrame(s32 id) {
    if (const auto buffer = std::ranges::find(buffers_, id, &Buffer::heldAs); buffer != buffers_.end()) {
        buffer->heldAs = MovieFrame::kNoId;
    }
}

void MoviePlayer::mixInto(audio::StereoBlock& output) {
    // Sound waits for the serve that leaves Preparing, so it cannot run ahead of the play time.
    if (status_ == PlayerStatus::Playing && !paused_) {
        decoder_->mixInto(output, gain_, audio::monoStreams());
    }
}

}  // namespace platform::movie
