/*
 * Encodes PCM as ADX and builds the containers and tables around such streams. writeStream
 * prepares the samples in whole blocks, lets encode produce a complete file, then rebuilds its
 * header with a loop record. The lists and tables reserve or write their headers first and patch
 * in offsets once the data is placed.
 */
#include "disc/formats/stream_writer.h"

#include <stdexcept>

#include "platform/audio/libav.h"
#include "platform/audio/stream_format.h"

namespace disc {

using namespace platform::audio;

namespace {

constexpr u32 kFramesPerBlock = StreamHeader::kFramesPerBlock;

// The codec starts from silence and needs a moment to catch up. A loop is moved this far back, so that it does not
// replay that moment as a click.
constexpr u32 kRunIn = 2 * kFramesPerBlock;

void require(bool success) {
    if (!success) {
        throw std::runtime_error("the stream encoder failed");
    }
}

// `samples` fills whole blocks.
Blob encode(std::span<const s16> samples, u32 rate, u32 channels) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_ADPCM_ADX);
    const libav::Owned<AVCodecContext> context(avcodec_alloc_context3(codec));
    const libav::Owned<AVFrame> frame(av_frame_alloc());
    const libav::Owned<AVPacket> packet(av_packet_alloc());
    // All four are checked before any is used.
    require(codec && context && frame && packet);

    context->sample_rate = static_cast<int>(rate);
    frame->format = context->sample_fmt = AV_SAMPLE_FMT_S16;
    frame->nb_samples = kFramesPerBlock;
    libav::setChannels(*context, static_cast<int>(channels));
    libav::setChannels(*frame, static_cast<int>(channels));
    require(avcodec_open2(context.get(), codec, nullptr) == 0 && av_frame_get_buffer(frame.get(), 0) == 0);

    ByteWriter out;
    // Appends whatever packets the encoder has ready. Together they form a file that begins with
    // the codec's own header, which writeStream reads back.
    const auto send = [&](const AVFrame* input) {
        require(avcodec_send_frame(context.get(), input) == 0);
        while (avcodec_receive_packet(context.get(), packet.get()) == 0) {
            out.putAll(std::span(packet->data, packet->size));
        }
    };
    // The stride covers all channels. A partial block at the end would make the copy and subspan
    // run past the samples.
    for (const u32 stride = kFramesPerBlock * channels; !samples.empty(); samples = samples.subspan(stride)) {
        require(av_frame_make_writable(frame.get()) == 0);
        std::memcpy(frame->data[0], samples.data(), stride * sizeof(s16));
        send(frame.get());
    }
    // Ends the stream and collects what the encoder still holds.
    send(nullptr);
    return out.take();
}

Blob writeList(std::array<char, 4> magic, const std::vector<Blob>& streams) {
    ByteWriter out;
    out.put(StreamListHeader{.magic = magic, .count = static_cast<u32>(streams.size())});
    // Room for the item table, whose offsets are known only as each stream is appended.
    u32 item = out.putZeros(static_cast<u32>(streams.size() * sizeof(StreamListItem)));
    for (const Blob& stream : streams) {
        out.patch(item, StreamListItem{.offset = out.putAll(stream), .size = static_cast<u32>(stream.size())});
        item += sizeof(StreamListItem);
    }
    return out.take();
}

}  // namespace

Blob writeStream(const Pcm& pcm) {
    // Refuses a loop start past the end, and also empty sound, since 0 < 0 fails.
    require(pcm.loopStart.value_or(0) < pcm.frames());
    std::vector<s16> samples = pcm.samples;
    const u32 frames = pcm.frames() + (pcm.loopStart ? kRunIn : 0);
    // Continues the sound from the loop start. With 32 frames per block, 1000 frames looping to
    // 100 gain frames 100 to 163; the loop then runs from 164 to 1064 and is still 900 long. A
    // loop shorter than the run-in repeats, because the copy reads frames it has just added.
    // Without a loop nothing is appended.
    for (u32 i = 0; samples.size() < frames * pcm.channels; ++i) {
        samples.push_back(samples[*pcm.loopStart * pcm.channels + i]);
    }
    // Silence fills the last block, as encode needs: 1064 frames become 1088. The header still
    // gets the count without padding.
    samples.resize(base::alignUp(frames, kFramesPerBlock) * pcm.channels);
    Blob encoded = encode(samples, pcm.rate, pcm.channels);

    // The codec's header is widened by the loop record, between its fields and its signature.
    auto header = Bytes(encoded).read<StreamHeader>();
    // Starts at the signature, so the loop record can go in front of it.
    const Bytes rest = Bytes(encoded).from(header.size() - StreamHeader::kSignatureSize);
    header.frames = frames;
    header.sizeAfterThis = sizeof header + sizeof(StreamLoop) + StreamHeader::kSignatureSize - 4;
    // Position of the block that holds a frame, rounded down: at 32 frames per block, frame 164
    // lies behind 5 blocks of each channel.
    const auto byteOf = [&](u32 frame) {
        return header.size() + frame / kFramesPerBlock * StreamHeader::kBlockSize * pcm.channels;
    };
    // Written even without a loop, so the header's size doesn't depend on it.
    StreamLoop loop;
    if (pcm.loopStart) {
        const u32 start = *pcm.loopStart + kRunIn;
        // The end is rounded up to take in the last block: (1064 + 31) / 32 is 34 blocks, where
        // plain division gives 33.
        loop = {.enabled = 1,
                .startFrame = start,
                .startByte = byteOf(start),
                .endFrame = frames,
                .endByte = byteOf(frames + kFramesPerBlock - 1)};
    }

    ByteWriter out;
    out.put(header);
    out.put(loop);
    out.putAll(rest.span());
    return out.take();
}

Blob writeMultiTrack(const std::vector<Blob>& tracks) {
    return writeList(StreamListHeader::kMultiTrackMagic, tracks);
}

Blob writeStreamList(const std::vector<Blob>& streams) {
    return writeList({}, streams);
}

// The channel count sits above the two lowest flag bits: mono gives 4, stereo 8. The rate must fit
// 16 bits.
SDE_PART streamPart(u16 file, const Pcm& pcm) {
    return {.file = file,
            .rate = static_cast<u16>(pcm.rate),
            .trackCount = 1,
            .flags = static_cast<u8>(pcm.channels << 2),
            .baseVolume = 127,
            .surroundVolume = 127};
}

Blob writeStreamTable(const std::vector<SDE_PART>& parts, const std::vector<Blob>& inMemory) {
    ByteWriter out;
    StreamTableHeader header{.partCount = static_cast<u32>(parts.size())};
    out.put(header);
    header.partsOffset = out.putAll(parts);
    if (!inMemory.empty()) {
        // The offsets inside this list count from its own start, since it is built as a separate
        // blob. Without streams, memoryOffset keeps its default.
        header.memoryOffset = out.putAll(writeStreamList(inMemory));
    }
    out.patch(0, header);
    return out.take();
}

}  // namespace disc
