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

KERNEL_INLINE bool anyLane(Ints mask) {
    return _mm256_movemask_ps(__m256(mask)) != 0;
}

KERNEL_INLINE Words permute(Words values, Words lanes) {
    return Words(_mm256_permutevar8x32_epi32(__m256i(values), __m256i(lanes)));
}

KERNEL_INLINE Words packColors(Floats red, Floats green, Floats blue, Floats alpha) {
    const __m256i redGreen = _mm256_packs_epi32(_mm256_cvtps_epi32(red), _mm256_cvtps_epi32(green));
    const __m256i blueAlpha = _mm256_packs_epi32(_mm256_cvtps_epi32(blue), _mm256_cvtps_epi32(alpha));
    const __m256i transpose =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15));
    return Words(_mm256_shuffle_epi8(_mm256_packus_epi16(redGreen, blueAlpha), transpose));
}

#include "platform/gfx/raster/kernel/band.inc"

}  // namespace

void drawBandAvx2(const Batch& batch, int band, LocalMemory& memory, const LocalMemory& snapshot) {
    BandPainter(batch, band, memory, snapshot).paint();
}

void decodeTexelsAvx2(const Texture& texture, const LocalMemory& memory, u32* texels) {
    decodeTexels(texture, memory.words(), texels);
}

}  // namespace platform::gfx

#ifdef __clang__
#pragma clang attribute pop
#endif

#endif
