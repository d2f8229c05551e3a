/*
 * Writes the recording, the screenshot and the report through OutputFile, which turns a failed
 * open, write or close into a fatal exit and does nothing when its path was empty. WavFile puts a
 * provisional header first, appends samples as they come, and on close goes back to write the true
 * sizes. The screenshot and the report are built whole in memory, then written in one call and
 * closed.
 */
#include "platform/host/output_files.h"

#include <png.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/hash.h"
#include "platform/host/audio_output.h"
#include "platform/kernel/log.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// Written to the file as raw bytes, so the order and width of the fields are the format itself.
// WAV numbers are little-endian, which the host must be as well.
struct WavHeader {
    char riff[4]{'R', 'I', 'F', 'F'};
    u32 riffSize = 0;
    char wave[8]{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    u32 formatSize = 16;
    u16 pcm = 1;
    u16 channels = 2;
    u32 sampleRate = kOutputSampleRate;
    // Two channels of 16 bits make 4 bytes for each frame.
    u32 byteRate = kOutputSampleRate * 4;
    u16 frameBytes = 4;
    u16 sampleBits = 16;
    char data[4]{'d', 'a', 't', 'a'};
    u32 dataSize = 0;
};
static_assert(sizeof(WavHeader) == 44);

// Leaves room for the header, so that riffSize, which is dataSize + 36, cannot overflow 32 bits.
constexpr u64 kMaxWavData = UINT32_MAX - sizeof(WavHeader);

std::string hexText(u64 hash) {
    // 16 digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Sorts the caller's vector in place; writeReport took its times by value, so only its own copy is
// reordered.
Json percentiles(std::vector<Nanoseconds>& times) {
    std::ranges::sort(times);
    const auto at = [&](std::size_t percent) {
        // With 200 times, the median is index 100 and p99 index 198; a percent below 100 keeps the
        // index in range. The integer division drops what is below a microsecond: 16,683,333 ns
        // becomes 16.683 ms.
        return times.empty() ? 0.0 : static_cast<double>(times[times.size() * percent / 100].count() / 1000) / 1000;
    };
    return {{"median", at(50)}, {"p99", at(99)}};
}

Json heroJson(const std::optional<GameReport::Hero>& hero) {
    if (!hero) {
        // The report keeps its "hero" key, with null as the value.
        return nullptr;
    }
    return {{"x", hero->x},         {"y", hero->y},       {"z", hero->z},
            {"vital", hero->vital}, {"mode", hero->mode}, {"action", hero->action}};
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
    if (!path_.empty() && !(file_ = std::fopen(path_.c_str(), "wb"))) {
        fail();
    }
}

void OutputFile::fail() {
    // Cleared before fatal, whose handler may close files: a close of this one then does nothing
    // instead of failing again.
    file_ = nullptr;
    fatal("%s: cannot be written: %s", path_.c_str(), std::strerror(errno));
}

void OutputFile::write(const void* data, std::size_t size) {
    if (file_ && size != 0 && std::fwrite(data, 1, size, file_) != size) {
        fail();
    }
}

bool OutputFile::rewind() {
    return file_ && std::fseek(file_, 0, SEEK_SET) == 0;
}

void OutputFile::close() {
    // fclose flushes what is still buffered, so a full disk may show only here. The handle is
    // given up first, which makes a second close harmless.
    if (file_ && std::fclose(std::exchange(file_, nullptr)) != 0) {
        fail();
    }
}

// The largest size stands in until the real one is known, and stays if the file is a pipe.
WavFile::WavFile(std::string path) : file_(std::move(path)) {
    writeHeader(kMaxWavData);
}

void WavFile::writeHeader(u64 dataSize) {
    WavHeader header{.dataSize = static_cast<u32>(std::min(dataSize, kMaxWavData))};
    // RIFF counts the bytes after its own size field: 400 bytes of samples give 400 + 44 - 8 =
    // 436.
    header.riffSize = header.dataSize + sizeof header - offsetof(WavHeader, wave);
    file_.write(&header, sizeof header);
}

void WavFile::append(std::span<const s16> samples) {
    file_.write(samples.data(), samples.size_bytes());
    // Counted in 64 bits, so a recording beyond 4 GiB doesn't wrap; writeHeader clamps the size.
    dataSize_ += samples.size_bytes();
}

void WavFile::close() {
    // The second header has the same 44 bytes as the first, so it replaces that one and leaves the
    // samples alone.
    if (file_.rewind()) {
        writeHeader(dataSize_);
    }
    file_.close();
}

void writeScreenshot(OutputFile& file, const gfx::Picture& picture) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<u32>(picture.width),
                    .height = static_cast<u32>(picture.height),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound for the buffer; the encoder then sets `size` to the bytes it really used, and
    // only those are written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<u8> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, picture.pixels.data(), 0, nullptr)) {
        fatal("cannot encode the screenshot: %s", image.message);
    }
    file.write(png.data(), size);
    file.close();
}

void writeReport(OutputFile& file, u32 frames, const GameReport& game, const gfx::Picture& picture, RunTimes times) {
    base::Hash pictureHash;
    for (const u32 pixel : picture.pixels) {
        // Only pixels are hashed, not the width or height.
        pictureHash.add(pixel);
    }
    Json enemies = Json::array();
    for (const GameReport::Enemy& enemy : game.enemies) {
        enemies.push_back({{"id", enemy.id},
                           {"kind", enemy.kind},
                           {"set", enemy.set},
                           {"vital", enemy.vital},
                           {"mode", enemy.mode},
                           {"action", enemy.action},
                           {"step", enemy.step},
                           {"x", enemy.x},
                           {"y", enemy.y},
                           {"z", enemy.z}});
    }
    Json heaps = Json::object();
    for (const GameReport::Heap& heap : game.heaps) {
        heaps[heap.name] = heap.usedBytes;
    }
    // ordered_json keeps the keys in the order given here.
    const Json report{{"frames", frames},
                      {"room", game.room},
                      {"objects", game.objects},
                      {"hero", heroJson(game.hero)},
                      {"enemies", enemies},
                      {"kills", game.kills},
                      {"heaps", heaps},
                      {"stateHash", hexText(game.stateHash)},
                      {"pictureHash", hexText(pictureHash.value())},
                      {"frameMs", percentiles(times.frame)},
                      {"logicMs", percentiles(times.logic)}};
    const std::string text = report.dump(2) + '\n';
    file.write(text.data(), text.size());
    file.close();
}

}  // namespace platform
