// Turns one ".adx" file into PCM, a little at a time. A stream player owns it.
#pragma once

#include <memory>

#include "platform/audio/pcm_playback.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace platform::audio {

struct StreamInfo {
    u32 frames = 0;
    u32 rate = 0;
    u32 channels = 0;
    u32 bitsPerSample = 0;
    u32 loopStart = 0;  // both 0 without loop points
    u32 loopEnd = 0;
};

class StreamDecoder {
public:
    // Null when the file is no stream that can be played to its end. The decoder takes the bytes over and leaves
    // `file` empty; when it fails, `file` is left as it was.
    static std::unique_ptr<StreamDecoder> open(std::vector<u8>& file);

    const StreamInfo& info() const { return info_; }

    // Appends to `playback` until it holds `frames` frames or the whole stream; once it holds the whole stream the
    // decoder lets its copy of the file go.
    void decodeUpTo(u64 frames, PcmPlayback& playback);

private:
    struct Deleter {
        void operator()(AVCodecContext* context) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
    };

    bool readHeader();
    bool openCodec();
    bool decodeBlocks(u32 firstBlock, u32 count);

    std::vector<u8> file_;
    StreamInfo info_;
    u32 headerSize_ = 0;
    std::unique_ptr<AVCodecContext, Deleter> codec_;
    std::unique_ptr<AVPacket, Deleter> packet_;
    std::unique_ptr<AVFrame, Deleter> frame_;
};

}  // namespace platform::audio
