// Turns one movie file into pictures and PCM, a little at a time. A movie player owns it. It reads MPEG program streams
// with MPEG-1 or MPEG-2 pictures and layer II or ADX sound, and opens nothing but the range that it is given.
#pragma once

#include <deque>
#include <optional>

#include "platform/audio/libav.h"
#include "platform/audio/pcm_playback.h"
#include "platform/disc/drive.h"
#include "platform/kernel/clock.h"

namespace platform::movie {

// Times count from the first picture.
class MovieDecoder {
public:
    // Null when the file has no first picture.
    static std::unique_ptr<MovieDecoder> open(const FileRange& file);

    // Makes the picture that belongs to `time` the current one.
    void advanceTo(Nanoseconds time);
    // The current picture is number `pictureCount() - 1`.
    u32 pictureCount() const { return pictureCount_; }
    // Scales the current picture to rows of 32-bit pixels, red in the low byte. Empty on failure.
    std::span<const u32> pixels(int width, int height);

    // Adds the next block of sound.
    void mixInto(audio::StereoBlock& output, f32 gain, bool mono);

    bool hasEndedBy(Nanoseconds time) const;
    // Decoding does not go on behind the damage.
    bool isDamaged() const { return damaged_; }

private:
    struct Track {
        int stream = -1;  // the first one of its kind
        libav::Owned<AVCodecContext> codec;
        std::deque<libav::Owned<AVPacket>> packets;
        std::optional<s64> firstStamp;  // 90 kHz
        bool ended = false;
    };

    static int readFile(void* self, u8* out, int size);

    bool openContainer();
    Track* trackFor(const AVStream& stream);
    bool readPacket();
    bool decode(Track& track, AVFrame& frame);
    void decodeSound(u64 frames);
    void startSound(const AVFrame& first);
    void appendSound(const AVFrame& frame);

    FileRange file_;
    u64 position_ = 0;
    libav::Owned<AVIOContext> io_;
    libav::Owned<AVFormatContext> format_;
    bool fileEnded_ = false;
    bool damaged_ = false;

    Track video_;
    libav::Owned<AVFrame> picture_{av_frame_alloc()};
    libav::Owned<AVFrame> nextPicture_{av_frame_alloc()};  // decoded ahead, until the video has ended
    Nanoseconds nextPictureTime_{};
    u32 pictureCount_ = 0;
    libav::Owned<SwsContext> scaler_;
    std::vector<u32> pixels_;

    Track sound_;
    libav::Owned<AVFrame> samples_{av_frame_alloc()};
    audio::PcmPlayback playback_;
    u32 rate_ = 0;          // 0 until the sound has begun
    s64 framesToSkip_ = 0;  // of sound that lies before the first picture
};

}  // namespace platform::movie
