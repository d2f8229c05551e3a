// Turns primitives into pixels of local memory. It gathers them into one batch while the workers draw the one before,
// and cuts a batch wherever order matters, so the result is always that of drawing one primitive after another.
#pragma once

#include "platform/gfx/device.h"
#include "platform/gfx/memory/upload.h"
#include "platform/gfx/raster/batch.h"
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

private:
    void enterState();
    void copyTexelsFirst(const Primitive& primitive);
    void finishRunning();
    void drawBands(int first, int step);

    LocalMemory memory_;
    LocalMemory snapshot_;
    BandKernel kernel_ = nullptr;
    bool enabled_ = true;

    DrawState state_;
    bool stateEntered_ = false;  // it is the last state of the open batch

    std::array<Batch, 2> batches_;
    Batch* open_ = &batches_[0];
    Batch* running_ = &batches_[1];  // empty when there is none
    Workers workers_;
};

}  // namespace platform::gfx
