/*
 * Encodes numbered pictures and optional PCM sound into an MPEG program stream built in memory.
 * writeMovie takes the size from picture 0, feeds the pictures to MovieWriter in order and ends
 * with one call of finish. The constructor must open the tracks before it writes the container
 * header, since the header describes them. Both tracks then pass through encode, which hands their
 * packets to the one container.
 */
#include "disc/formats/movie_writer.h"

#include <stdexcept>

#include "platform/audio/libav.h"

namespace disc {

using libav::Owned;

namespace {

// Used as the video time base, so a picture's number is also its timestamp: picture 30 is shown at
// 30 * 1001 / 30000 = 1.001 seconds.
constexpr AVRational kPictureTime{1001, 30000};
constexpr int kQuantiser = 2;
constexpr int kSoundBitRate = 160'000;
// In libav's microseconds: 500,000, half a second.
constexpr int kMuxDelay = AV_TIME_BASE / 2;

void require(bool success) {
    if (!success) {
        throw std::runtime_error("the movie encoder failed");
    }
}

// Its output is the same on every machine.
Owned<AVCodecContext> makeEncoder(AVCodecID id) {
    const AVCodec* codec = avcodec_find_encoder(id);
    Owned<AVCodecContext> context(avcodec_alloc_context3(codec));
    // The codec is checked only here because avcodec_alloc_context3 accepts a null one.
    require(codec && context);
    // Fixed integer transforms and a single thread keep the result from depending on the
    // processor's features or its number of cores.
    context->flags |= AV_CODEC_FLAG_BITEXACT;
    context->dct_algo = FF_DCT_INT;
    context->idct_algo = FF_IDCT_SIMPLE;
    context->thread_count = 1;
    return context;
}

// An encoder, its stream in the container, and one frame that is refilled for each input. The
// stream belongs to the container. A track without a codec is unused.
struct Track {
    Owned<AVCodecContext> codec;
    AVStream* stream = nullptr;
    Owned<AVFrame> frame{av_frame_alloc()};
};

class MovieWriter {
public:
    MovieWriter(const Image& first, const Pcm& sound) : sound_(sound) {
        AVFormatContext* format = nullptr;
        require(avformat_alloc_output_context2(&format, nullptr, "mpeg", nullptr) >= 0);
        format_.reset(format);
        format_->flags |= AVFMT_FLAG_BITEXACT;
        format_->max_delay = kMuxDelay;
        // Zero turns off the limit after which libav writes queued packets although another stream
        // has none yet.
        format_->max_interleave_delta = 0;  // the pictures wait for the sound, which comes last
        openVideo(first.width(), first.height());
        if (!sound.samples.empty()) {
            openSound();
        }
        // The dynamic buffer must exist before the header, which is the first thing written to it.
        require(avio_open_dyn_buf(&format_->pb) == 0 && avformat_write_header(format_.get(), nullptr) >= 0);
    }

    void addPicture(const Image& image, int number) {
        AVFrame& frame = *video_.frame;
        // The scaler and the frame are set up for the first picture's size, so others are refused.
        // The encoder may still hold the frame's buffer; making it writable avoids overwriting a
        // picture in use.
        require(image.width() == frame.width && image.height() == frame.height && av_frame_make_writable(&frame) == 0);
        const std::array<const u8*, 4> planes{reinterpret_cast<const u8*>(image.pixels().data())};
        const std::array<int, 4> strides{image.width() * int{sizeof(Rgba)}};
        sws_scale(scaler_.get(), planes.data(), strides.data(), 0, frame.height, frame.data, frame.linesize);
        frame.pts = number;
        encode(video_, &frame);
    }

    // Ends the pictures, encodes all the sound, then writes the trailer. The buffer may only be
    // closed after that; its bytes belong to libav's allocator, so they are copied and released
    // with av_free. No picture can follow.
    Blob finish() {
        encode(video_, nullptr);
        if (audio_.codec) {
            addSound();
        }
        require(av_write_trailer(format_.get()) == 0);
        u8* bytes = nullptr;
        const int size = avio_close_dyn_buf(format_->pb, &bytes);
        const Blob file(bytes, bytes + size);
        av_free(bytes);
        return file;
    }

private:
    // The codec's settings must be complete before this call. The parameters are copied after
    // opening, because opening fills some of them in.
    void open(Track& track) {
        track.stream = avformat_new_stream(format_.get(), nullptr);
        require(track.stream && avcodec_open2(track.codec.get(), nullptr, nullptr) == 0 &&
                avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()) >= 0);
    }

    void openVideo(int width, int height) {
        video_.codec = makeEncoder(AV_CODEC_ID_MPEG1VIDEO);
        AVCodecContext& codec = *video_.codec;
        AVFrame& frame = *video_.frame;
        frame.width = codec.width = width;
        frame.height = codec.height = height;
        frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
        // With the QSCALE flag the quantiser is constant and the bit rate varies. libav wants it
        // in lambda units, and each frame carries it too.
        frame.quality = codec.global_quality = kQuantiser * FF_QP2LAMBDA;
        codec.flags |= AV_CODEC_FLAG_QSCALE;
        codec.time_base = kPictureTime;
        open(video_);
        scaler_.reset(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, codec.pix_fmt,
                                     SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr));
        require(scaler_ && av_frame_get_buffer(&frame, 0) == 0);
    }

    void openSound() {
        audio_.codec = makeEncoder(AV_CODEC_ID_MP2);
        AVCodecContext& codec = *audio_.codec;
        AVFrame& frame = *audio_.frame;
        frame.format = codec.sample_fmt = AV_SAMPLE_FMT_S16;
        codec.sample_rate = static_cast<int>(sound_.rate);
        codec.time_base = {1, codec.sample_rate};
        codec.bit_rate = kSoundBitRate;
        libav::setChannels(codec, static_cast<int>(sound_.channels));
        libav::setChannels(frame, static_cast<int>(sound_.channels));
        open(audio_);
        // The encoder dictates its frame size and sets it when opened, so the buffer can't be
        // allocated earlier.
        frame.nb_samples = codec.frame_size;
        require(av_frame_get_buffer(&frame, 0) == 0);
    }

    void addSound() {
        AVFrame& frame = *audio_.frame;
        // Counts values of all channels: a frame of 1152 samples in stereo takes 2304.
        const std::size_t stride = frame.nb_samples * sound_.channels;
        for (std::size_t done = 0; done < sound_.samples.size(); done += stride) {
            require(av_frame_make_writable(&frame) == 0);
            auto* out = reinterpret_cast<s16*>(frame.data[0]);
            // Silence fills what the last piece leaves free. Of 5000 stereo values the third frame
            // gets 392, and 1912 zeros remain.
            std::fill_n(out, stride, 0);
            std::copy_n(&sound_.samples[done], std::min(stride, sound_.samples.size() - done), out);
            // Time counts in samples per channel: value 2304 of a stereo track is at 1152.
            frame.pts = static_cast<s64>(done / sound_.channels);
            encode(audio_, &frame);
        }
        encode(audio_, nullptr);
    }

    // A null frame ends the track. The container puts the tracks' packets in order.
    void encode(const Track& track, const AVFrame* frame) {
        const Owned<AVPacket> packet(av_packet_alloc());
        require(packet && avcodec_send_frame(track.codec.get(), frame) == 0);
        while (avcodec_receive_packet(track.codec.get(), packet.get()) == 0) {
            // The container chooses its own time base when the header is written. At 90 kHz,
            // picture 1 moves from 1 to 3003.
            av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
            packet->stream_index = track.stream->index;
            // Writing takes over the packet's data and leaves it blank, so the loop can reuse it.
            require(av_interleaved_write_frame(format_.get(), packet.get()) == 0);
        }
    }

    // Not a copy: the sound must outlive the writer, as finish still reads it.
    const Pcm& sound_;
    Owned<AVFormatContext> format_;
    Owned<SwsContext> scaler_;
    Track video_;
    Track audio_;
};

}  // namespace

Blob writeMovie(int pictureCount, const std::function<Image(int)>& pictureAt, const Pcm& sound) {
    av_log_set_level(AV_LOG_QUIET);
    // Picture 0 is fetched even when the count is 0, because the encoder needs a size. The loop
    // reuses it, so pictureAt runs once per number.
    const Image first = pictureAt(0);
    MovieWriter writer(first, sound);
    for (int number = 0; number < pictureCount; ++number) {
        writer.addPicture(number == 0 ? first : pictureAt(number), number);
    }
    return writer.finish();
}

}  // namespace disc
