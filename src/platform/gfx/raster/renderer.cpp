/*
 * Gathers primitives into batches with one target each and draws them band by band, on worker
 * threads or on the caller's. A state set by setState enters the open batch with its first visible
 * primitive; submit then draws the batch at once or queues it and takes a free one. Each batch
 * records the pages that it reads, writes, copies or uploads to, so that an access to memory waits
 * only where it has to. Two counters per page serve the caches: `writes_` rises when a write is
 * scheduled, `changes_` when it is carried out.
 */
#include "platform/gfx/raster/renderer.h"

#ifdef __x86_64__
#include <emmintrin.h>
#endif

#include "base/float_math.h"

namespace platform::gfx {

namespace {

constexpr int kSetupCost = 64;                // of a primitive, in pixels
constexpr s64 kCostWorthSharing = 8192;       // a smaller batch is done before a worker would wake
constexpr std::size_t kEarlyBatchStep = 256;  // primitives; idle workers are not kept waiting for a full batch
constexpr int kMostDefaultThreads = 4;
constexpr int kMostThreads = 32;

// The calling thread is included. By default 16 cores give 4 threads, and an unknown core count,
// reported as 0, gives 1. Without drawing there is nothing to share.
int threadCount(const Settings& settings) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int wanted = settings.threads > 0 ? settings.threads : std::min(cores, kMostDefaultThreads);
    return settings.draw ? std::clamp(wanted, 1, kMostThreads) : 1;
}

bool usesAvx2([[maybe_unused]] Simd simd) {
#ifdef __x86_64__
    return simd == Simd::Avx2 && bestSimd() == Simd::Avx2;
#else
    return false;
#endif
}

BandKernel kernelFor(Simd simd) {
#ifdef __x86_64__
    if (usesAvx2(simd)) {
        return drawBandAvx2;
    }
#endif
    return drawBandPortable;
}

TexelDecoder decoderFor(Simd simd) {
#ifdef __x86_64__
    if (usesAvx2(simd)) {
        return decodeTexelsAvx2;
    }
#endif
    return decodeTexelsPortable;
}

// Writes past the cache. The workers' caches still hold the batch that lay here before, and taking each line back from
// them would cost more than all the rest of a primitive's way through the device.
void streamTo(Primitive& place, const Primitive& primitive) {
#ifdef __x86_64__
    // Both addresses must be multiples of 16, and so must the size, as the loop copies whole
    // 16-byte pieces.
    const auto* from = reinterpret_cast<const __m128i*>(&primitive);
#pragma GCC unroll 8
    for (std::size_t i = 0; i < sizeof primitive / sizeof *from; ++i) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(&place) + i, from[i]);
    }
#else
    place = primitive;
#endif
}

// Streamed writes are not ordered with others.
void finishStreaming() {
#ifdef __x86_64__
    _mm_sfence();
#endif
}

// The first pixel whose sample point, its top-left corner, is not before this position.
int pixelFrom(int position) {
    // Position 16 gives pixel 1 and 17 gives pixel 2. Used for a right or bottom edge, it yields
    // an exclusive end: an edge at 32 leaves pixel 2 out.
    return (position + gs::kSubpixels - 1) >> 4;
}

Rect boundsOf(PrimitiveKind kind, const Vertex& a, const Vertex& b, const Vertex& c) {
    Rect box{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
             std::max({a.y, b.y, c.y})};
    // A level or upright line has no height or width, and its box would be empty without this
    // margin of a pixel on each side.
    if (kind == PrimitiveKind::Line) {
        box = {box.left - gs::kSubpixels, box.top - gs::kSubpixels, box.right + gs::kSubpixels,
               box.bottom + gs::kSubpixels};
    }
    return {pixelFrom(box.left), pixelFrom(box.top), pixelFrom(box.right), pixelFrom(box.bottom)};
}

struct Span {
    int first = 0;
    int end = 0;
};

// The texels along one axis that coordinates from `low` to `high` (s / q) can touch.
Span texelSpan(const TextureAxis& axis, bool bilinear, f32 low, f32 high) {
    // The limit keeps huge quotients within the range of an int. A bilinear sample reaches half a
    // texel further to either side, and the one sixteenth on top is a margin.
    constexpr f32 kLimit = 1 << 20;
    const int reach = 1 + (bilinear ? gs::kSubpixels / 2 : 0);
    const int first = (base::toInt(base::clamp(low * axis.scale, -kLimit, kLimit)) - reach) >> 4;
    const int last = (base::toInt(base::clamp(high * axis.scale, -kLimit, kLimit)) + reach) >> 4;
    // The ends lie in different repeats of the texture, so the span wraps and the whole axis
    // counts. On a repeating axis of 256 texels, 4080 to 4112 sixteenths gives texels 254 to 257,
    // which crosses 256. Without wrapping the mask has all bits set and this is never true.
    if ((first & ~axis.mask) != (last & ~axis.mask)) {
        return {axis.low, axis.high + 1};
    }
    return {std::clamp(first & axis.mask, axis.low, axis.high), std::clamp(last & axis.mask, axis.low, axis.high) + 1};
}

// The texels that a primitive can read. A sprite counts only where it shows, as filters draw one in scissored strips.
Rect texelBounds(const Primitive& primitive, const Texture& texture) {
    const auto& [a, b, c] = primitive.vertices;
    // Written as a negation so that a q that is not a number ends here too. For positive q the
    // quotients inside a triangle stay between those at its corners, so the corners are enough.
    if (!(a.q > 0 && b.q > 0 && c.q > 0) || primitive.kind == PrimitiveKind::Line) {
        return texture.extent();
    }
    std::pair<f32, f32> s = std::minmax({a.s / a.q, b.s / b.q, c.s / c.q});
    std::pair<f32, f32> t = std::minmax({a.t / a.q, b.t / b.q, c.t / c.q});
    if (primitive.kind == PrimitiveKind::Sprite) {
        // Interpolates the coordinate at a shown pixel. The bounds are not empty, so start and end
        // differ and the division is sound. The ends below are exclusive, hence the - 1.
        const auto at = [q = b.q](f32 from, f32 to, int start, int end, int pixel) {
            return base::lerp(from, to, static_cast<f32>(pixel * gs::kSubpixels - start) / (end - start)) / q;
        };
        const Rect& shown = primitive.bounds;
        s = std::minmax({at(a.s, b.s, a.x, b.x, shown.left), at(a.s, b.s, a.x, b.x, shown.right - 1)});
        t = std::minmax({at(a.t, b.t, a.y, b.y, shown.top), at(a.t, b.t, a.y, b.y, shown.bottom - 1)});
    }
    const Span u = texelSpan(texture.u, texture.bilinear, s.first, s.second);
    const Span v = texelSpan(texture.v, texture.bilinear, t.first, t.second);
    return {u.first, v.first, u.end, v.end};
}

}  // namespace

Simd bestSimd() {
#ifdef __x86_64__
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) {
        return Simd::Avx2;
    }
#endif
    return Simd::Portable;
}

Renderer::Renderer(const Settings& settings)
    : kernel_(kernelFor(settings.simd)),
      decoder_(decoderFor(settings.simd)),
      enabled_(settings.draw),
      workers_(
          threadCount(settings) - 1,
          [this](u64 round, int job) {
              // submit enters the batch under its round before it starts that round. A batch that
              // must keep its order has a single job, which draws every band; otherwise a job
              // takes each kMostJobs-th band, matching the job bits set in submit.
              const Batch& batch = *ofRound_[round % kBatches];
              batch.inOrder ? drawBands(batch, 0, 1) : drawBands(batch, job, Workers::kMostJobs);
          },
          [this](u64 round) { beginDrawing(*ofRound_[round % kBatches]); }) {
    for (Batch& batch : batches_) {
        if (&batch != open_) {
            free_.push_back(&batch);
        }
    }
}

// Only remembered here: a state under which nothing visible is drawn does not reach a batch.
void Renderer::setState(DrawState state) {
    state_ = std::move(state);
    stateEntered_ = false;
}

void Renderer::draw(PrimitiveKind kind, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Rect bounds = boundsOf(kind, a, b, c).clippedTo(state_.scissor);
    if (bounds.empty() || !enabled_) {
        return;
    }
    if (!stateEntered_) {
        enterState();
    }
    // enterState decides on the snapshot, so this has to follow it. It may also submit the batch,
    // which is why `open_` is looked up only afterwards.
    if (state_.texture.fromSnapshot) {
        copyTexelsFirst({{a, b, c}, bounds, 0, kind});
    }
    Batch& batch = *open_;
    const auto index = static_cast<u16>(batch.count++);
    const Primitive primitive{{a, b, c}, bounds, static_cast<u32>(batch.states.size() - 1), kind};
    if (workers_.any()) {
        streamTo(batch.primitives[index], primitive);
    } else {
        batch.primitives[index] = primitive;
    }
    // A primitive is listed in every band that its bounds touch. Indices are appended in drawing
    // order, which keeps later primitives on top within a band.
    for (int band = bounds.top / kBandHeight; band * kBandHeight < bounds.bottom; ++band) {
        batch.bands[band].push_back(index);
    }
    batch.bounds = batch.bounds.joinedWith(bounds);
    batch.cost += bounds.area() + kSetupCost;
    if (batch.count == batch.primitives.size() || (batch.count % kEarlyBatchStep == 0 && workers_.idle())) {
        submit();
    }
}

// Adds the state to the open batch, or to a new one where it would disturb that batch or depend on it.
void Renderer::enterState() {
    // The primitives to come are not known yet, so the whole scissor counts as written.
    PageSet writable = state_.target.frame.pages(state_.scissor);
    if (state_.rules.writesDepth) {
        writable.add(state_.target.depth.pages(state_.scissor));
    }
    PageSet read;
    if (state_.textured) {
        const PageSet texels = state_.texture.surface.pages(state_.texture.extent());
        state_.texture.fromSnapshot = texels.overlaps(writable);
        // Texels read from a snapshot cannot be disturbed by drawing, so they are no reason to
        // split the batch.
        read = state_.texture.fromSnapshot ? PageSet() : texels;
    }
    // Bands are drawn in no fixed order, so one batch must not both write a page and read it as a
    // texture. After submit `open_` may be another batch, and what follows goes into that one.
    if (open_->target != state_.target || writable.overlaps(open_->read) || read.overlaps(open_->written())) {
        submit();
    }
    open_->target = state_.target;
    open_->states.push_back(state_);
    open_->read.add(read);
    open_->usesDepth |= state_.rules.testsDepth || state_.rules.writesDepth;
    open_->writesDepth |= state_.rules.writesDepth;
    stateEntered_ = true;
}

// A primitive whose texture overlaps its target reads the texels as they were before it.
void Renderer::copyTexelsFirst(const Primitive& primitive) {
    const PageSet texels = state_.texture.surface.pages(texelBounds(primitive, state_.texture));
    // The snapshot is taken once, before the first primitive of a batch. If the batch itself has
    // drawn to these texels, it has to go first so that the new snapshot includes them.
    if (texels.overlaps(open_->written())) {
        submit();
        enterState();
    }
    open_->snapshot.add(texels);
}

void Renderer::submit() {
    if (open_->count == 0) {
        return;
    }
    // The streamed primitives must be visible before a worker can see the batch.
    finishStreaming();
    // The next batch has no states, so the current one must be entered again.
    stateEntered_ = false;
    reclaim();
    Batch& batch = *open_;
    noteWrites(batch.written());
    batch.inOrder = batch.aliased();
    // The caller may draw a batch itself only if none is queued, as it may depend on those before
    // it. Small batches are not worth waking a worker, and one that keeps its order could not be
    // shared out anyway.
    if (!workers_.any() || (queued_.empty() && (batch.cost < kCostWorthSharing || batch.inOrder))) {
        beginDrawing(batch);
        drawBands(batch, 0, 1);
        batch.clear();
        return;
    }
    u64 jobs = 1;
    if (!batch.inOrder) {
        jobs = 0;
        for (int band = batch.bounds.top / kBandHeight; band * kBandHeight < batch.bounds.bottom; ++band) {
            // The remainder is taken before the shift: the bit for a job is set if at least one of
            // its bands has a primitive, so jobs without work are not started.
            jobs |= u64{!batch.bands[band].empty()} << band % Workers::kMostJobs;
        }
    }
    // Waiting for the oldest round makes sure that reclaim can return at least one batch.
    if (free_.empty()) {
        workers_.finish(queued_.front().round);
        reclaim();
    }
    // Set before the start, because a worker may look it up at once.
    ofRound_[workers_.nextRound() % kBatches] = &batch;
    queued_.push_back({&batch, workers_.start(jobs)});
    open_ = free_.back();
    free_.pop_back();
}

// Once the batches before it are done.
void Renderer::beginDrawing(Batch& batch) {
    // The uploads come first, as the snapshot and the decoded textures must contain them. The
    // batch's own drawing is noted last: counted any earlier, texels decoded before it would carry
    // the count that belongs after it, and a later batch would take them for current.
    writeUploads(batch);
    snapshot_.copyPages(memory_, batch.snapshot);
    decodeTextures(batch);
    noteChanges(batch.written());
}

void Renderer::decodeTextures(Batch& batch) {
    for (DrawState& state : batch.states) {
        if (state.textured) {
            // The counters only grow, so a change to any of these pages changes the sum.
            u64 changes = 0;
            state.texture.surface.pages(state.texture.extent()).forEach([&](int page) {
                changes += changes_[page].load(std::memory_order_relaxed);
            });
            state.texture.decoded = textures_.decodedFor(state.texture, memory_, changes, decoder_);
        }
    }
}

void Renderer::writeUploads(Batch& batch) {
    for (auto& [upload, bytes] : batch.uploads) {
        upload.feed(memory_, bytes);
    }
    noteChanges(batch.uploaded);
}

void Renderer::drawBands(const Batch& batch, int first, int step) {
    // A start above the bounds does no harm, since the bands there are empty and are skipped.
    for (int band = first; band * kBandHeight < batch.bounds.bottom; band += step) {
        if (!batch.bands[band].empty()) {
            kernel_(batch, band, memory_, snapshot_);
        }
    }
}

void Renderer::reclaim() {
    // Stops at the first unfinished batch, so the queue stays in order of submission.
    while (!queued_.empty() && workers_.done(queued_.front().round)) {
        queued_.front().batch->clear();
        free_.push_back(queued_.front().batch);
        queued_.pop_front();
    }
}

// Searches from the newest batch back, since the last one that matches is done only after those
// before it. Batches queued after it may go on. The return is needed because reclaim removes
// entries from the queue being walked.
template <typename Uses>
void Renderer::finishQueued(Uses uses) {
    for (auto last = queued_.rbegin(); last != queued_.rend(); ++last) {
        if (uses(*last->batch)) {
            workers_.finish(last->round);
            reclaim();
            return;
        }
    }
}

void Renderer::finishQueued() {
    workers_.finish();
    reclaim();
}

void Renderer::finish() {
    submit();
    finishQueued();
    // submit leaves a batch without primitives alone, so its uploads may still be waiting here.
    writeUploads(*open_);  // with no primitive after them
    open_->uploads.clear();
    open_->uploaded = {};
}

// The result is up to date for the given pages only, as workers may still be writing to others.
const LocalMemory& Renderer::memoryToRead(const PageSet& pages) {
    const auto changes = [&](const Batch& batch) {
        return pages.overlaps(batch.written()) || pages.overlaps(batch.uploaded);
    };
    if (changes(*open_)) {
        finish();
    } else {
        finishQueued(changes);
    }
    return memory_;
}

// Unlike a read, a write must also wait for batches that read the pages, including those that test
// depth without writing it. The counts rise before the caller writes.
LocalMemory& Renderer::memoryToWrite(const PageSet& pages) {
    const auto usedBy = [&](const Batch& batch) {
        return pages.overlaps(batch.read) || pages.overlaps(batch.snapshot) || pages.overlaps(batch.written()) ||
               pages.overlaps(batch.uploaded) ||
               (batch.usesDepth && pages.overlaps(batch.target.depth.pages(batch.bounds)));
    };
    if (usedBy(*open_)) {
        finish();
    } else {
        finishQueued(usedBy);
    }
    noteWrites(pages);
    noteChanges(pages);
    return memory_;
}

void Renderer::noteWrites(const PageSet& pages) {
    pages.forEach([this](int page) { ++writes_[page]; });
}

void Renderer::noteChanges(const PageSet& pages) {
    pages.forEach([this](int page) { changes_[page].fetch_add(1, std::memory_order_relaxed); });
}

// An equal sum for the same pages means that no write to them was noted in between.
u64 Renderer::writesTo(const PageSet& pages) const {
    u64 count = 0;
    pages.forEach([&](int page) { count += writes_[page]; });
    return count;
}

// Most meshes send their texture again before each drawing, into the same pages; leaving those alone spares a wait for
// every batch that reads them. A texture that does change waits with the batch after those that read it, so that the
// game can go on sending meanwhile.
void Renderer::feed(Upload& upload, std::span<const u8> bytes) {
    const std::optional<Upload::Place> place = upload.place();
    KnownUpload* known = place ? knownUploadFor(*place, bytes.size()) : nullptr;
    const PageSet pages = upload.pages();
    const auto waits = [&](const Batch& batch) { return pages.overlaps(batch.uploaded); };
    // The remembered bytes are still in memory if nothing was written there since. The open
    // batch's drawing is not counted yet and so is checked apart, and comparing the bytes, the
    // longest step, comes last.
    if (known && known->place == place && known->writes == writesTo(pages) && !openBatchWrites(pages) &&
        !waits(*open_) && std::ranges::none_of(queued_, [&](const Queued& queued) { return waits(*queued.batch); }) &&
        std::ranges::equal(known->bytes, bytes)) {
        upload.pass(bytes);
        return;
    }
    store(upload, bytes);
    if (known) {
        known->place = place;
        known->bytes.assign(bytes.begin(), bytes.end());
        // Counted after store, which may itself raise the count.
        known->writes = writesTo(pages);
    }
}

Renderer::KnownUpload* Renderer::knownUploadFor(const Upload::Place& place, std::size_t size) {
    if (size > kLargestKnown) {
        return nullptr;
    }
    const auto mix = [](u64 hash, u64 value) { return (hash ^ value) * 0x100000001b3; };
    u64 hash = 0xcbf29ce484222325;
    for (const int value : {place.surface.block, place.surface.pitch, static_cast<int>(place.surface.format),
                            place.area.left, place.area.top, place.area.right, place.area.bottom, place.x, place.y}) {
        hash = mix(hash, static_cast<u32>(value));
    }
    // Different places can share an entry, so the caller compares the whole place; the newer one
    // then replaces the older.
    return &known_[(hash >> 32) % kKnownUploads];
}

void Renderer::store(Upload& upload, std::span<const u8> bytes) {
    const PageSet pages = upload.pages();
    const auto anyBatch = [&](const auto& test) {
        return test(*open_) || std::ranges::any_of(queued_, [&](const Queued& queued) { return test(*queued.batch); });
    };
    const auto waits = [&](const Batch& batch) { return pages.overlaps(batch.uploaded); };
    // Memory can be compared only if no upload to these pages is pending, as it would still hold
    // the older bytes.
    if (!anyBatch(waits) && upload.skipUnchanged(memoryToRead(pages), bytes)) {
        return;
    }
    const auto changes = [&](const Batch& batch) {
        return pages.overlaps(batch.snapshot) || pages.overlaps(batch.written()) ||
               (batch.usesDepth && pages.overlaps(batch.target.depth.pages(batch.bounds)));
    };
    if (workers_.any() && !anyBatch(changes)) {
        // Uploads are written before the primitives of their batch. If the open batch reads these
        // pages, it must go first, or it would be drawn with the new texels.
        if (pages.overlaps(open_->read)) {
            submit();
        }
        // Finished batches are taken off first, so that they no longer count as readers and the
        // bytes can be written directly.
        reclaim();
        const auto reads = [&](const Batch& batch) { return pages.overlaps(batch.read) || waits(batch); };
        if (anyBatch(reads)) {
            // submit counts the drawing of a batch but not its uploads, so these are counted here.
            noteWrites(pages);
            open_->uploads.push_back({upload, {bytes.begin(), bytes.end()}});
            open_->uploaded.add(pages);
            upload.pass(bytes);
            return;
        }
    }
    upload.feed(memoryToWrite(pages), bytes);
}

}  // namespace platform::gfx
