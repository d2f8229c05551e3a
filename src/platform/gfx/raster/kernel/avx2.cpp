// The kernel for processors with AVX2, eight pixels at a time. The instruction set is switched on here and not by a
// compiler option, so that no inline function of a shared header is built for it.
#ifdef __x86_64__

#include <immintrin.h>

#include <cstring>

#include "platform/gfx/raster/batch.h"

#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC target("avx2")
#endif

namespace platform::gfx {

namespace {

constexpr int kLanes = 8;

#include "platform/gfx/raster/kernel/lanes.inc"

Words gather(const u32* table, Words index) {
    return Words(_mm256_i32gather_epi32(reinterpret_cast<const int*>(table), __m256i(index), sizeof(u32)));
}

bool anyLane(Ints mask) {
    return _mm256_movemask_ps(__m256(mask)) != 0;
}

#include "platform/gfx/raster/kernel/band.inc"

}  // namespace

void drawBandAvx2(const Batch& batch, int band, LocalMemory& memory, const LocalMemory& snapshot) {
    BandPainter(batch, band, memory, snapshot).paint();
}

}  // namespace platform::gfx

#ifdef __clang__
#pragma clang attribute pop
#endif

#endif
