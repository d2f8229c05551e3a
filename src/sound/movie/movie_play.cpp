/*
 * Plays one movie from a table entry. Open copies the entry, allocates draw packets and an
 * optional image, creates the player and starts the file. Move then runs the steps in a fixed
 * order: check for a stop, fetch a frame, turn it into output_, draw, and update the volume. Every
 * way of ending goes through Close, which resets the object so that Open can use it again.
 */
#include "sound/movie/movie_play.h"

#include "core/debug/debug_text.h"
#include "core/disc/dir.h"
#include "core/memory/heap.h"
#include "core/sys.h"
#include "platform/disc/archive.h"
#include "render/texture/image_format.h"
#include "render/texture/vram_layout.h"
#include "sound/driver/sde.h"
#include "sound/music/adx.h"

using platform::movie::kColumnRowBytes;
using platform::movie::MoviePlayer;

namespace {

constexpr u32 kAlignment = 128;
constexpr s32 kUnskippableFrames = 30;

// The sizes assume four bytes a pixel: 512 by 448 gives 917504 image bytes, and totalSize adds the
// picture header to that.
Tm3Record textureHeaders(u16 width, u16 height) {
    const u32 imageSize = sizeof(u32) * width * height;
    const gs::Tex0 tex0{.bufferWidth = GetTexBufWidth(gs::Format::Ct32, width),
                        .widthLog2 = GetTexSizeLog2(width),
                        .heightLog2 = GetTexSizeLog2(height),
                        .useAlpha = true};
    return {.picture = {.totalSize = imageSize + u32{sizeof(Tim2Picture)},
                        .imageSize = imageSize,
                        .headerSize = sizeof(Tim2Picture),
                        .imageType = Tim2ImageType::Rgba32,
                        .width = width,
                        .height = height,
                        .tex0 = gs::bits(tex0),
                        .tex1 = gs::bits(gs::kBilinear)}};
}

}  // namespace

bool cMoviePlay::Open(const MOVIE_TBL& entry) {
    if (player_) {
        return false;
    }
    // Setup may fail halfway, with packets or the image already allocated, so Close is needed to
    // give them back.
    if (!Setup(entry)) {
        Close();
        return false;
    }
    player_->start(platform::partitionEntry(platform::kDiscPartition, Dir.getFileIndex(entry.name)), entry.name,
                   entry.flags.has(MovieFlag::Loop));
    player_->setFrameSync(Sys.videoMode != VideoMode::Pal);
    return true;
}

// Create must come before updateVolume and pause, which both use player_. No fade is pending in a
// fresh object, so the volume jumps straight to the base volume.
bool cMoviePlay::Setup(const MOVIE_TBL& entry) {
    entry_ = entry;
    const bool surround = SdeSystemOutModeGet() == SdeOutMode::Surround;
    baseVolume_ = static_cast<f32>(surround ? entry.surroundVolume : entry.stereoVolume);
    if (!Create()) {
        return false;
    }
    updateVolume();
    player_->pause(!entry.flags.has(MovieFlag::Run));
    return true;
}

// The player comes last, so after a failure player_ is still null and isOpen stays false. Packets
// are allocated only for entries that draw themselves, one for each frame parity.
bool cMoviePlay::Create() {
    for (u32 parity = 0; parity < packets_.size() && entry_.flags.has(MovieFlag::Draw); ++parity) {
        packets_[parity] = MemDefalutHeapPtr->createArray<Quad>(static_cast<u32>(packetQuads()));
        if (packets_[parity].empty()) {
            return false;
        }
    }
    if (!createImage()) {
        return false;
    }
    player_ = MoviePlayer::create(
        {.width = entry_.width, .height = entry_.height, .bufferCount = static_cast<int>(entry_.bufferCount)});
    return player_ != nullptr;
}

bool cMoviePlay::createImage() {
    const bool texture = entry_.flags.has(MovieFlag::Tim2);
    // Only a texture, a converted movie or a Rows layout needs an image; for the others success
    // means that image_ stays empty.
    if (!texture && !entry_.flags.has(MovieFlag::Convert) && entry_.layout != MovieLayout::Rows) {
        return true;
    }
    const Tm3Record headers = textureHeaders(entry_.width, entry_.height);
    // A texture has its headers in front of the pixels; convertFrame skips the same number of
    // bytes.
    image_ = MemDefalutHeapPtr->allocBytes(headers.picture.imageSize + (texture ? sizeof headers : 0), kAlignment);
    if (texture) {
        image_.write(0, headers);
    }
    return bool(image_);
}

void cMoviePlay::Close() {
    if (player_) {
        player_->stop();
    }
    Destroy();
}

// The final reset also clears the pointers just freed, the stop request and the fade, so nothing
// carries over to the next movie.
void cMoviePlay::Destroy() {
    MoviePlayer::destroy(player_);
    for (const std::span<Quad> packet : packets_) {
        cHeap::free(packet.data());
    }
    cHeap::free(image_.data());
    *this = {};
}

void cMoviePlay::RequestStop() {
    // A request on a closed movie leaves the flag false, so it cannot stop the next one to be
    // opened.
    stopRequested_ = isOpen();
}

void cMoviePlay::Resume() {
    if (player_ && player_->isPaused()) {
        player_->pause(false);
    }
}

void cMoviePlay::Move() {
    if (!player_) {
        return;
    }
    // Frame 30 still ignores the key; frame 31 is the first that can be skipped.
    const bool skipped = entry_.flags.has(MovieFlag::Skippable) && GetFrameNo() > kUnskippableFrames &&
                         Sys.pad.key.keysPressed.has(Key::Skip);
    const Status status = GetStatus();
    printf(32, 32, 0, 0, "%s", frame_.buffer ? "OK" : "bufadr NULL");
    // Close has destroyed the player and cleared the entry, so the step must end here.
    if (stopRequested_ || skipped || status == Status::Error) {
        Close();
        return;
    }

    fetchFrame();
    if (frame_.buffer) {
        output_ = convertFrame();
    }
    if (entry_.flags.has(MovieFlag::Draw)) {
        Draw();
    }
    // This only sets the flag. The movie closes at the start of the next Move.
    if (status == Status::Ended && !frame_.buffer) {
        RequestStop();
    }
    updateVolume();
}

void cMoviePlay::fetchFrame() {
    // The fetch overwrites frame_, so the old id is saved first. The old frame is released only
    // once a new one has replaced it.
    const s32 held = frame_.id;
    if (player_->fetchFrame(frame_)) {
        player_->releaseFrame(held);
    }
}

// Absent when the entry's mode needs an image and its flags gave it none.
Bytes cMoviePlay::convertFrame() const {
    const bool convert = entry_.flags.has(MovieFlag::Convert);
    const bool opaque = entry_.mode == MovieMode::Auto || entry_.mode == MovieMode::Opaque;
    // This hands out the player's own buffer without a copy, so the output depends on the frame
    // that fetchFrame still holds.
    if (opaque && !convert) {
        return frame_.buffer;
    }
    const Bytes image = image_.from(entry_.flags.has(MovieFlag::Tim2) ? sizeof(Tm3Record) : 0);
    if (!image) {
        return {};
    }
    if (opaque) {
        Linearize(frame_.buffer, image);
    } else if (entry_.mode == MovieMode::HalfHeight && !convert) {
        copyUpperHalf(frame_.buffer, image);
    } else {
        std::ranges::copy(frame_.buffer.span(), image.data());
    }
    return image;
}

// Frames are stored column by column, images row by row. With height 448 and 32 columns, the piece
// for column 1, row 2 moves from position 1 * 448 + 2 = 450 to 2 * 32 + 1 = 65.
void cMoviePlay::Linearize(Bytes frame, Bytes image) const {
    for (int column = 0; column < columnCount(); ++column) {
        for (int y = 0; y < entry_.height; ++y) {
            std::copy_n(frame.data() + (column * entry_.height + y) * kColumnRowBytes, kColumnRowBytes,
                        image.data() + (y * columnCount() + column) * kColumnRowBytes);
        }
    }
}

// The kept halves are packed together: at height 448 each column gives 224 rows, so column 1 is
// read from row position 448 and written to 224.
void cMoviePlay::copyUpperHalf(Bytes frame, Bytes image) const {
    const int bytes = drawnRows() * kColumnRowBytes;
    for (int column = 0; column < columnCount(); ++column) {
        std::copy_n(frame.data() + column * entry_.height * kColumnRowBytes, bytes, image.data() + column * bytes);
    }
}

void cMoviePlay::updateVolume() {
    const f32 target = baseVolume_ * volumeFactor_;
    // Dividing by the frames left makes the steps equal: from 0 to 100 in 4 frames gives 25, 50,
    // 75, 100.
    if (fadeFrames_ > 0) {
        volume_ -= (volume_ - target) / fadeFrames_;
        fadeFrames_ -= 1;
    } else {
        volume_ = target;
    }
    // The clamp keeps the index within the table's 0 to 127.
    player_->setVolume(deciBelTbl[base::toInt(base::clamp(volume_, 0, deciBelTbl.size() - 1))]);
}
