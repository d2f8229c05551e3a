// Turns primitives into pixels of local memory. It gathers them into one batch while the workers draw those before, one
// after another, and cuts a batch wherever order matters, so the result is always that of drawing one primitive after
// another.
#pragma once

#include <deque>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/gfx/memory/upload.h"
#include "platform/gfx/raster/batch.h"
#include "platform/gfx/raster/texture_cache.h"
#include "platform/gfx/raster/workers.h"

namespace platform::gfx {

class Renderer {
public:
    explicit Renderer(const Settings& settings);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setState(DrawState state);
    // A line or a sprite repeats its second vertex.
    void draw(PrimitiveKind kind, const Vertex& a, const Vertex& b, const Vertex& c);

    // Starts on what has been gathered.
    void submit();
    void finish();

    // Local memory, once no unfinished drawing has a use for these pages that the access would disturb.
    const LocalMemory& memoryToRead(const PageSet& pages);
    LocalMemory& memoryToWrite(const PageSet& pages);
    void feed(Upload& upload, std::span<const u8> bytes);

    // A count that changes whenever something is written to these pages, or is to be once the batches before it are
    // drawn; except by the open batch, which is asked separately.
    u64 writesTo(const PageSet& pages) const;
    bool openBatchWrites(const PageSet& pages) const { return pages.overlaps(open_->written()); }

private:
    static constexpr int kBatches = 8;  // the open one and those queued for the workers

    struct Queued {
        Batch* batch = nullptr;
        u64 round = 0;
    };

    // The last piece uploaded to a place, and the pages' write count just after it. While that count stands and the
    // open batch does not draw there, the pages hold that piece, so the same piece again needs no reading back.
    struct KnownUpload {
        std::optional<Upload::Place> place;
        u64 writes = 0;
        std::vector<u8> bytes;
    };
    static constexpr std::size_t kKnownUploads = 64;       // places, found by a hash of the place
    static constexpr std::size_t kLargestKnown = 1 << 15;  // bytes; a larger piece is compared with local memory

    KnownUpload* knownUploadFor(const Upload::Place& place, std::size_t size);
    void store(Upload& upload, std::span<const u8> bytes);

    void enterState();
    void copyTexelsFirst(const Primitive& primitive);
    // Waits for the queued batches up to the last one for which `uses` is true.
    template <typename Uses>
    void finishQueued(Uses uses);
    void finishQueued();
    void reclaim();
    void beginDrawing(Batch& batch);
    void writeUploads(Batch& batch);
    void noteWrites(const PageSet& pages);
    void noteChanges(const PageSet& pages);
    void decodeTextures(Batch& batch);
    void drawBands(const Batch& batch, int first, int step);

    LocalMemory memory_;
    LocalMemory snapshot_;
    BandKernel kernel_ = nullptr;
    TexelDecoder decoder_ = nullptr;
    bool enabled_ = true;

    DrawState state_;
    bool stateEntered_ = false;  // it is the last state of the open batch

    std::array<u64, kPageCount> writes_{};  // by page
    // By page, a count of the writes that have been made, or are being made by the batch being drawn. Unlike writes_,
    // it leaves out those of batches still queued; batches begin on any thread, hence the atomics.
    std::array<std::atomic<u32>, kPageCount> changes_{};
    TextureCache textures_;  // used only as a batch begins
    std::vector<KnownUpload> known_ = std::vector<KnownUpload>(kKnownUploads);
    std::array<Batch, kBatches> batches_;
    Batch* open_ = &batches_[0];
    std::vector<Batch*> free_;
    std::deque<Queued> queued_;               // the oldest first
    std::array<Batch*, kBatches> ofRound_{};  // by round
    Workers workers_;
};

}  // namespace platform::gfx
