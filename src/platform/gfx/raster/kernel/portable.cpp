// The kernel for any processor, four pixels at a time.
#include <cstring>

#include "platform/gfx/raster/batch.h"

namespace platform::gfx {

namespace {

constexpr int kLanes = 4;

#include "platform/gfx/raster/kernel/lanes.inc"

// Looks at the top bit of each lane, as the AVX2 version does. Each half holds two lanes, so one
// constant covers both.
KERNEL_INLINE bool anyLane(Ints mask) {
    const auto halves = std::bit_cast<std::array<u64, 2>>(mask);
    return ((halves[0] | halves[1]) & 0x8000000080000000) != 0;
}

// Lane numbers must be below 4. The AVX2 instruction drops the higher bits of a number, but a
// subscript does not.
KERNEL_INLINE Words permute(Words values, Words lanes) {
    return Words{values[lanes[0]], values[lanes[1]], values[lanes[2]], values[lanes[3]]};
}

// Red lands in the lowest byte: channels 1, 2, 3 and 4 give 0x04030201.
KERNEL_INLINE Words packColors(Floats red, Floats green, Floats blue, Floats alpha) {
    return Words(roundedUpTo(red, 255)) | Words(roundedUpTo(green, 255)) << 8 | Words(roundedUpTo(blue, 255)) << 16 |
           Words(roundedUpTo(alpha, 255)) << 24;
}

#include "platform/gfx/raster/kernel/band.inc"

}  // namespace

void drawBandPortable(const Batch& batch, int band, LocalMemory& memory, const LocalMemory& snapshot) {
    BandPainter(batch, band, memory, snapshot).paint();
}

void decodeTexelsPortable(const Texture& texture, const LocalMemory& memory, u32* texels) {
    decodeTexels(texture, memory.words(), texels);
}

}  // namespace platform::gfx
