// The movie players. The platform owns them; the game holds plain pointers, from `create` to `destroy`. Pictures follow
// the clock, and the sound goes straight to the mixer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/audio/mixer.h"
#include "platform/disc/drive.h"
#include "platform/kernel/clock.h"

namespace platform::movie {

struct MovieSettings {
    Nanoseconds blankPeriod = kNtscBlankPeriod;
    // The frame buffers come from here, so that DMA can reach them.
    void* (*allocate)(std::size_t size) = nullptr;
    void (*release)(void* memory) = nullptr;
};

// May be repeated. Shutting down destroys every player.
void setUpMovies(const MovieSettings& settings);
void shutDownMovies();

// As often as the game likes: this is where the players decode and their statuses advance.
void runMovieServer();

enum class PlayerStatus : s32 { Stop, Preparing, Playing, Ended, Error };

// A frame lies in columns, each this many 32-bit pixels wide and as high as the picture. Red is in the low byte.
inline constexpr int kColumnWidth = 16;
inline constexpr int kColumnRowBytes = kColumnWidth * 4;

struct MovieFrame {
    static constexpr s32 kNoId = -1;

    Bytes buffer;  // absent before the first picture and after the last
    s32 id = kNoId;
    s32 number = 0;  // from the start; pictures that came too late are counted too
};

class MovieDecoder;

class MoviePlayer final : public audio::Source {
public:
    static constexpr std::size_t kMaxPlayers = 3;

    // Every movie is scaled to this size.
    struct Format {
        int width = 0;  // whole columns
        int height = 0;
        int bufferCount = 2;
    };

    // Null when there are too many players or no memory.
    static MoviePlayer* create(const Format& format);
    static void destroy(MoviePlayer* player);

    explicit MoviePlayer(const Format& format);
    ~MoviePlayer() override;

    // A missing or bad file is logged under `name` and gives Error.
    void start(const FileRange& file, std::string_view name, bool loop);
    void stop();
    // It may be set before the start.
    void pause(bool paused);
    // Takes each picture at the blank nearest to its time, so that a movie at the display's pace cannot stutter.
    void setFrameSync(bool on) { frameSync_ = on; }
    // In tenths of a decibel, from kSilentVolume to 0.
    void setVolume(s32 volume) { gain_ = audio::volumeGain(volume); }

    PlayerStatus status() const { return status_; }
    bool isPaused() const { return paused_; }

    // True when `frame` has become a new picture. Its buffer stays as it is until its id is released.
    bool fetchFrame(MovieFrame& frame);
    void releaseFrame(s32 id);

    void serve();
    void mixInto(audio::StereoBlock& output) override;

private:
    struct Buffer {
        Bytes memory;
        s32 heldAs = MovieFrame::kNoId;
    };

    void openFile();
    void fail();
    void storeColumns(std::span<const u32> rows, Bytes buffer) const;

    Format format_;
    std::vector<Buffer> buffers_;
    PlayerStatus status_ = PlayerStatus::Stop;
    FileRange file_;
    std::string name_;
    std::unique_ptr<MovieDecoder> decoder_;
    bool loop_ = false;
    bool paused_ = false;
    bool frameSync_ = false;
    f32 gain_ = 1;

    Nanoseconds servedAt_{};
    Nanoseconds playTime_{};
    u32 picturesBeforeLoop_ = 0;
    u32 picturesFetched_ = 0;
    s32 nextId_ = 0;
};

}  // namespace platform::movie
