// Owning pointers for the codec libraries' objects, and what differs between their versions. Header-only, so the disc
// tool uses it too; keep it out of other headers' way, since it brings the libraries' own in.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace libav {

struct Deleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    // Its input or output is the owner's to free.
    void operator()(AVFormatContext* format) const {
        format->iformat ? avformat_close_input(&format) : avformat_free_context(format);
    }
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

template <typename T>
using Owned = std::unique_ptr<T, Deleter>;

// Both take a codec context or a frame.
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(59, 24, 100)
inline void setChannels(auto& sound, int count) {
    av_channel_layout_default(&sound.ch_layout, count);
}
inline int channelsOf(const auto& sound) {
    return sound.ch_layout.nb_channels;
}
#else
inline void setChannels(auto& sound, int count) {
    sound.channels = count;
    sound.channel_layout = av_get_default_channel_layout(count);
}
inline int channelsOf(const auto& sound) {
    return sound.channels;
}
#endif

}  // namespace libav
