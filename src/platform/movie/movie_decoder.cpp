/*
 * Splits a program stream into packets with libavformat and decodes picture and sound on demand.
 * Both tracks go through decode, which takes a frame from the codec, feeds it a queued packet or
 * reads further in the file, and that reading may queue packets for the other track. One picture
 * is kept decoded ahead of the current one, while sound is decoded up to a requested frame count
 * into playback_. An error in either track sets the shared damaged_ flag, which stops both.
 */
#include "platform/movie/movie_decoder.h"

namespace platform::movie {

namespace {

constexpr int kReadSize = 0x8000;
constexpr s64 kStampRate = 90000;
// Ten seconds, or 900000 ticks. The limit bounds the silence that startSound may have to append
// when a stamp is wrong.
constexpr s64 kLongestSoundOffset = 10 * kStampRate;
constexpr s64 kMaxPixels = 4096 * 4096;
constexpr int kLowestSampleRate = 1000;
constexpr int kHighestSampleRate = 768000;

// How far the search for sound may run ahead of the picture, which keeps a silent movie from being read whole.
constexpr std::size_t kMaxQueuedPictures = 120;

// Time stamps are not trusted with the pace: a damaged one could hold a picture for hours.
Nanoseconds durationOf(const AVFrame& picture, AVRational rate) {
    constexpr double kSlowest = 5;
    const double perSecond = rate.den > 0 ? std::max(av_q2d(rate), kSlowest) : kSlowest;
    // repeat_pict counts extra fields, and a plain picture has two. At 25 pictures a second, a
    // value of 1 gives 3 / 2 / 25 s, or 60 ms.
    const double fields = 2 + picture.repeat_pict;
    return std::chrono::duration_cast<Nanoseconds>(std::chrono::duration<double>(fields / 2 / perSecond));
}

libav::Owned<AVCodecContext> openCodec(AVCodecID id) {
    const AVCodec* codec = avcodec_find_decoder(id);
    libav::Owned<AVCodecContext> context(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!context) {
        return nullptr;
    }
    context->flags |= AV_CODEC_FLAG_BITEXACT;
    context->idct_algo = FF_IDCT_SIMPLE;
    context->thread_count = 1;
    context->max_pixels = kMaxPixels;
    // Makes the codec report errors that it would otherwise pass over, so that decode can set
    // damaged_.
    context->err_recognition = AV_EF_EXPLODE;
    return avcodec_open2(context.get(), codec, nullptr) == 0 ? std::move(context) : nullptr;
}

}  // namespace

std::unique_ptr<MovieDecoder> MovieDecoder::open(const FileRange& file) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<MovieDecoder>();
    decoder->file_ = file;
    // The first picture goes into nextPicture_ with its time at zero, so it becomes current at the
    // first advanceTo, and pictureCount_ is 0 until then.
    if (!decoder->picture_ || !decoder->nextPicture_ || !decoder->samples_ || !decoder->openContainer() ||
        !decoder->decode(decoder->video_, *decoder->nextPicture_)) {
        return nullptr;
    }
    // Asking for one frame runs the search for sound now, so that rate_ is normally known before
    // the mixer pulls.
    decoder->decodeSound(1);
    return decoder;
}

int MovieDecoder::readFile(void* self, u8* out, int size) {
    auto& decoder = *static_cast<MovieDecoder*>(self);
    // position_ never passes the file's size, so the subtraction cannot wrap.
    const std::size_t length = std::min<u64>(size, decoder.file_.size() - decoder.position_);
    if (length == 0 || !decoder.file_.read(decoder.position_, {out, length})) {
        return AVERROR_EOF;
    }
    decoder.position_ += length;
    return static_cast<int>(length);
}

bool MovieDecoder::openContainer() {
    auto* buffer = static_cast<u8*>(av_malloc(kReadSize));
    // There is no seek callback, so the file is read strictly forwards.
    io_.reset(buffer ? avio_alloc_context(buffer, kReadSize, 0, this, readFile, nullptr, nullptr) : nullptr);
    const auto programStream = av_find_input_format("mpeg");
    AVFormatContext* format = io_ && programStream ? avformat_alloc_context() : nullptr;
    if (!format) {
        return false;
    }
    format->pb = io_.get();
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->video_codec_id = AV_CODEC_ID_MPEG2VIDEO;  // which covers MPEG-1
    // On failure this frees the context.
    avformat_open_input(&format, nullptr, programStream, nullptr);
    format_.reset(format);
    return format != nullptr;
}

MovieDecoder::Track* MovieDecoder::trackFor(const AVStream& stream) {
    const AVCodecID id = stream.codecpar->codec_id;
    Track* track = id == AV_CODEC_ID_MPEG1VIDEO || id == AV_CODEC_ID_MPEG2VIDEO ? &video_
                   : id == AV_CODEC_ID_MP2 || id == AV_CODEC_ID_ADPCM_ADX       ? &sound_
                                                                                : nullptr;
    // The first stream of each kind claims the track. Packets of later streams get null here and
    // are dropped by readPacket. If the codec does not open, the track stays free for the next
    // packet.
    if (track && !track->codec) {
        track->codec = openCodec(track == &video_ ? AV_CODEC_ID_MPEG2VIDEO : id);
        track->stream = track->codec ? stream.index : -1;
    }
    return track && track->stream == stream.index ? track : nullptr;
}

// False at the end of the file.
bool MovieDecoder::readPacket() {
    libav::Owned<AVPacket> packet(av_packet_alloc());
    fileEnded_ = fileEnded_ || !packet || av_read_frame(format_.get(), packet.get()) < 0;
    if (fileEnded_) {
        return false;
    }
    // Streams are matched packet by packet, because this format may reveal them only while it is
    // being read.
    if (Track* track = trackFor(*format_->streams[packet->stream_index])) {
        if (!track->firstStamp) {
            track->firstStamp = packet->pts == AV_NOPTS_VALUE ? 0 : packet->pts;
        }
        track->packets.push_back(std::move(packet));
    }
    return true;
}

// False when the track has ended, or when its next packet is too far away for now.
bool MovieDecoder::decode(Track& track, AVFrame& frame) {
    while (!track.ended && !damaged_) {
        // A track without a codec has not met its stream yet. Treating that as a request for input
        // keeps the file being read until the stream turns up.
        const int result = track.codec ? avcodec_receive_frame(track.codec.get(), &frame) : AVERROR(EAGAIN);
        if (result != AVERROR(EAGAIN)) {
            track.ended = result == AVERROR_EOF;
            damaged_ = !track.ended && (result != 0 || frame.decode_error_flags != 0);
            return !track.ended && !damaged_;
        }
        if (!track.packets.empty()) {
            damaged_ = avcodec_send_packet(track.codec.get(), track.packets.front().get()) != 0;
            track.packets.pop_front();
        } else if (video_.packets.size() >= kMaxQueuedPictures) {
            return false;
        } else if (!readPacket()) {
            // An empty packet brings out what the codec still holds.
            track.ended = !track.codec || avcodec_send_packet(track.codec.get(), nullptr) != 0;
        }
    }
    return false;
}

void MovieDecoder::advanceTo(Nanoseconds time) {
    while (!video_.ended && !damaged_ && nextPictureTime_ <= time) {
        // The swap leaves the old picture's frame to be decoded into, so two frames last for the
        // whole movie.
        std::swap(picture_, nextPicture_);
        ++pictureCount_;
        // After the last picture this is the time at which it is over, which hasEndedBy relies on.
        // At 25 pictures a second, advancing to 100 ms shows those due at 0, 40 and 80 ms and
        // leaves 120 ms here.
        nextPictureTime_ += durationOf(*picture_, video_.codec->framerate);
        decode(video_, *nextPicture_);
    }
    // The mixer does this as it goes, but the end must come even when nobody pulls it.
    decodeSound(static_cast<u64>(std::chrono::duration<double>(time).count() * rate_) + 1);
}

std::span<const u32> MovieDecoder::pixels(int width, int height) {
    // The call either reuses the old context or frees it, so ownership has to be released to it
    // first.
    scaler_.reset(sws_getCachedContext(scaler_.release(), picture_->width, picture_->height,
                                       static_cast<AVPixelFormat>(picture_->format), width, height, AV_PIX_FMT_RGBA,
                                       SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr));
    if (!scaler_) {
        return {};
    }
    // The scaler may write a little past the last row.
    pixels_.resize(std::size_t(width) * (height + 1));
    const std::array<u8*, 4> planes{reinterpret_cast<u8*>(pixels_.data())};
    const std::array<int, 4> strides{width * int{sizeof(u32)}};
    sws_scale(scaler_.get(), picture_->data, picture_->linesize, 0, picture_->height, planes.data(), strides.data());
    // Leaves out the spare row. The span points into pixels_ and holds until the next call.
    return std::span(pixels_).first(std::size_t(width) * height);
}

void MovieDecoder::decodeSound(u64 frames) {
    while (playback_.framesAppended() < frames && decode(sound_, *samples_)) {
        if (samples_->format != AV_SAMPLE_FMT_S16P || samples_->sample_rate < kLowestSampleRate ||
            samples_->sample_rate > kHighestSampleRate || libav::channelsOf(*samples_) < 1) {
            damaged_ = true;
            return;
        }
        if (rate_ == 0) {
            startSound(*samples_);
        }
        appendSound(*samples_);
    }
}

// Lines the sound up with the first picture.
void MovieDecoder::startSound(const AVFrame& first) {
    rate_ = static_cast<u32>(first.sample_rate);
    playback_ = audio::PcmPlayback(rate_, 2);
    // Both stamps are set by now, as each track has already given a frame. Sound that starts 9000
    // ticks late at 48000 Hz gets 4800 frames of silence, and sound that starts as much too early
    // loses 4800 frames.
    const s64 late = std::clamp(*sound_.firstStamp - *video_.firstStamp, -kLongestSoundOffset, kLongestSoundOffset);
    const s64 frames = late * rate_ / kStampRate;
    playback_.append(std::vector<s16>(2 * std::max<s64>(frames, 0)));
    framesToSkip_ = std::max<s64>(-frames, 0);
}

void MovieDecoder::appendSound(const AVFrame& frame) {
    const auto* left = reinterpret_cast<const s16*>(frame.extended_data[0]);
    const auto* right = reinterpret_cast<const s16*>(frame.extended_data[libav::channelsOf(frame) > 1 ? 1 : 0]);
    // The skip may cover several frames: 4800 samples take four frames of 1152 whole and 192
    // samples of the fifth.
    const s64 skipped = std::min<s64>(framesToSkip_, frame.nb_samples);
    framesToSkip_ -= skipped;
    for (s64 i = skipped; i < frame.nb_samples; ++i) {
        playback_.append(std::array{left[i], right[i]});
    }
}

void MovieDecoder::mixInto(audio::StereoBlock& output, f32 gain, bool mono) {
    decodeSound(playback_.framesNeeded());
    // In mono each side gets half of both channels. Otherwise other is 0 and the channels stay
    // apart.
    const f32 own = mono ? gain / 2 : gain;
    const f32 other = gain - own;
    playback_.mixInto(output, {{{own, other}, {other, own}}});
}

bool MovieDecoder::hasEndedBy(Nanoseconds time) const {
    return video_.ended && nextPictureTime_ <= time && sound_.ended &&
           static_cast<double>(playback_.framesAppended()) <= std::chrono::duration<double>(time).count() * rate_;
}

}  // namespace platform::movie
