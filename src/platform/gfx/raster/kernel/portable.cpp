// The kernel for any processor, four pixels at a time.
#include <cstring>

#include "platform/gfx/raster/batch.h"

namespace platform::gfx {

namespace {

constexpr int kLanes = 4;

#include "platform/gfx/raster/kernel/lanes.inc"

Words gather(const u32* table, Words index) {
    return Words{table[index[0]], table[index[1]], table[index[2]], table[index[3]]};
}

bool anyLane(Ints mask) {
    const auto halves = std::bit_cast<std::array<u64, 2>>(mask);
    return (halves[0] | halves[1]) != 0;
}

#include "platform/gfx/raster/kernel/band.inc"

}  // namespace

void drawBandPortable(const Batch& batch, int band, LocalMemory& memory, const LocalMemory& snapshot) {
    BandPainter(batch, band, memory, snapshot).paint();
}

}  // namespace platform::gfx
