/*
 * Checks an ADX file and decodes it with libavcodec in packets of up to 1024 frames. open() takes
 * the bytes, reads the header and proves the codec on the first block; decodeUpTo() then goes on
 * from wherever the playback stands. The codec predicts samples from earlier ones, so blocks must
 * reach it in order, and one decoder has to serve one playback that starts out empty.
 */
#include "platform/audio/stream_decoder.h"

#include "base/bytes.h"
#include "platform/audio/libav.h"
#include "platform/audio/stream_format.h"

namespace platform::audio {

namespace {

constexpr u32 kBlockSize = StreamHeader::kBlockSize;
constexpr u32 kFramesPerBlock = StreamHeader::kFramesPerBlock;
constexpr u32 kBlocksPerPacket = 32;
constexpr u32 kLowestRate = 1000;
constexpr u32 kHighestRate = 768000;

// The frames in front of the end mark, which is a block whose scale has its top bit set.
u32 countFrames(Bytes blocks, u32 channels) {
    const std::size_t count = blocks.size() / kBlockSize;
    std::size_t block = 0;
    while (block < count && (blocks.data()[block * kBlockSize] & 0x80) == 0) {
        ++block;
    }
    // Only blocks that every channel has are counted: 7 stereo blocks make 7 / 2 = 3 per channel,
    // or 96 frames.
    return static_cast<u32>(block / channels * kFramesPerBlock);
}

}  // namespace

// The libav functions take the address of a pointer in order to null it; here that is just the
// parameter. This one also frees the context's extradata.
void StreamDecoder::Deleter::operator()(AVCodecContext* context) const {
    avcodec_free_context(&context);
}

void StreamDecoder::Deleter::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void StreamDecoder::Deleter::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

std::unique_ptr<StreamDecoder> StreamDecoder::open(std::vector<u8>& file) {
    auto decoder = std::make_unique<StreamDecoder>();
    decoder->file_.swap(file);
    // The order matters: openCodec() needs the header size, rate and channels that readHeader()
    // stores.
    if (decoder->readHeader() && decoder->openCodec()) {
        return decoder;
    }
    file.swap(decoder->file_);
    return nullptr;
}

bool StreamDecoder::readHeader() {
    const Bytes file(file_);
    const auto header = file.read<StreamHeader>();
    headerSize_ = header.size();
    if (header.magic != StreamHeader::kMagic || header.encryption != 0 || header.channels == 0 ||
        header.channels > PcmPlayback::kMaxChannels || header.rate < kLowestRate || header.rate > kHighestRate) {
        return false;
    }

    // Some encoders count the end mark as a block.
    const u32 stored = countFrames(file.from(headerSize_), header.channels);
    // A count that is too high by up to one block is accepted and cut down below. With 96 frames
    // stored, 128 becomes 96, while 129 means that the file is cut short.
    if (stored == 0 || header.frames > stored + kFramesPerBlock) {
        return false;
    }
    info_ = {.frames = header.frames == 0 ? stored : std::min<u32>(header.frames, stored),
             .rate = header.rate,
             .channels = header.channels,
             .bitsPerSample = header.bitsPerSample};

    // The range ends before the signature, so that with a short header neither the signature nor
    // the sound is taken for loop points.
    const auto loop = file.sub(0, headerSize_ - StreamHeader::kSignatureSize).read<StreamLoop>(header.loopOffset());
    if (loop.enabled == 0) {
        return true;
    }
    info_.loopStart = loop.startFrame;
    info_.loopEnd = loop.endFrame;
    // Bad loop points refuse the whole file, even if the player would not loop it. The end may
    // equal the frame count: of 96 frames, 32 to 96 is accepted and 32 to 97 is not.
    return info_.loopStart < info_.loopEnd && info_.loopEnd <= info_.frames;
}

bool StreamDecoder::openCodec() {
    // This level holds for the whole process, not just for this decoder.
    av_log_set_level(AV_LOG_QUIET);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_ADPCM_ADX);
    codec_.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
    packet_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
    if (!codec_ || !packet_ || !frame_) {
        return false;
    }
    // The context frees this buffer, so it must come from libav's own allocator. The padding is
    // there because libav may read past the end of the data.
    codec_->extradata = static_cast<u8*>(av_mallocz(headerSize_ + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!codec_->extradata) {
        return false;
    }
    std::memcpy(codec_->extradata, file_.data(), headerSize_);
    codec_->extradata_size = static_cast<int>(headerSize_);
    codec_->sample_rate = static_cast<int>(info_.rate);
    libav::setChannels(*codec_, static_cast<int>(info_.channels));
    // A header too short for the codec's taste is passed over in silence, so ask for the first block as proof.
    if (avcodec_open2(codec_.get(), codec, nullptr) != 0 || !decodeBlocks(0, 1)) {
        return false;
    }
    // The trial block left its samples in the codec's prediction; without the flush the real start
    // would be decoded from the wrong history.
    avcodec_flush_buffers(codec_.get());
    return true;
}

bool StreamDecoder::decodeBlocks(u32 firstBlock, u32 count) {
    const u32 stride = kBlockSize * info_.channels;
    // Lets the previous packet's buffer go; av_new_packet() would overwrite the pointer to it.
    av_packet_unref(packet_.get());
    if (av_new_packet(packet_.get(), static_cast<int>(count * stride)) != 0) {
        return false;
    }
    std::memcpy(packet_->data, file_.data() + headerSize_ + std::size_t{firstBlock} * stride, count * stride);
    // A short result counts as a failure too, since the caller reads `count` blocks' worth of
    // frames from each plane.
    return avcodec_send_packet(codec_.get(), packet_.get()) == 0 &&
           avcodec_receive_frame(codec_.get(), frame_.get()) == 0 && frame_->format == AV_SAMPLE_FMT_S16P &&
           frame_->nb_samples == static_cast<int>(count * kFramesPerBlock);
}

void StreamDecoder::decodeUpTo(u64 frames, PcmPlayback& playback) {
    while (playback.framesAppended() < std::min<u64>(frames, info_.frames)) {
        const auto done = static_cast<u32>(playback.framesAppended());
        const u32 count = std::min(info_.frames - done, kBlocksPerPacket * kFramesPerBlock);

        // What cannot be decoded stays silent, so that the stream still reaches its end.
        std::array<s16, kBlocksPerPacket * kFramesPerBlock * PcmPlayback::kMaxChannels> samples{};
        // `done` is a multiple of 1024 here, as only the last round appends fewer, so the first
        // block is exact. Of 1500 frames the second round takes 476: 15 blocks give 480, and the
        // last 4 are dropped.
        if (decodeBlocks(done / kFramesPerBlock, (count + kFramesPerBlock - 1) / kFramesPerBlock)) {
            for (u32 channel = 0; channel < info_.channels; ++channel) {
                const auto* plane = reinterpret_cast<const s16*>(frame_->extended_data[channel]);
                for (u32 i = 0; i < count; ++i) {
                    samples[i * info_.channels + channel] = plane[i];
                }
            }
        }
        playback.append(std::span(samples).first(count * info_.channels));
    }
    // Once `playback` holds every frame nothing is decoded again, and the file has done its work.
    if (playback.framesAppended() >= info_.frames) {
        file_ = {};
    }
}

}  // namespace platform::audio
