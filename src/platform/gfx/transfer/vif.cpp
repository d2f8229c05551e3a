/*
 * Splits a stream of words into VIF codes and their data, and acts on each code once its data is
 * there. readCode() runs codes without data at once and sets remaining_ for the others; feed()
 * then passes words to takeData() until that count is used up. Direct data flows on to the GIF as
 * it arrives, while unpacks and program uploads wait until they are whole. The held_ buffer
 * gathers whatever a cut between pieces leaves incomplete.
 */
#include "platform/gfx/transfer/vif.h"

#ifdef __x86_64__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace platform::gfx {

namespace {

using vif::Command;

constexpr std::size_t kQuadWords = 4;

// Widens to four words; a pair of elements is written twice.
template <typename Element, int kElements>
void expand(const u8* from, VuQuad& to) {
#ifdef __x86_64__
    // In a few vector steps, extending a signed element's sign.
    if constexpr (sizeof(Element) < 4 && sizeof(Element) * kElements <= 8) {
        constexpr bool kSigned = std::is_signed_v<Element>;
        __m128i value;
        // Loads exactly the 4 or 8 bytes that the elements take up, so nothing past the end of the
        // data is read.
        if constexpr (sizeof(Element) * kElements == 4) {
            u32 bytes;
            std::memcpy(&bytes, from, sizeof bytes);
            value = _mm_cvtsi32_si128(static_cast<int>(bytes));
        } else {
            value = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
        }
        if constexpr (sizeof(Element) == 1) {
            // Doubling a signed byte here and again below fills all four bytes with it: 0x80
            // becomes 0x80808080, and the shift right by 24 leaves 0xffffff80.
            value = kSigned ? _mm_unpacklo_epi8(value, value) : _mm_unpacklo_epi8(value, _mm_setzero_si128());
        }
        value = kSigned ? _mm_unpacklo_epi16(value, value) : _mm_unpacklo_epi16(value, _mm_setzero_si128());
        if constexpr (kSigned) {
            value = _mm_srai_epi32(value, sizeof(Element) == 1 ? 24 : 16);
        }
        if constexpr (kElements == 2) {
            value = _mm_shuffle_epi32(value, _MM_SHUFFLE(1, 0, 1, 0));
        }
        // This store needs a target aligned to 16 bytes.
        _mm_store_si128(reinterpret_cast<__m128i*>(to.words.data()), value);
        return;
    }
#endif
    std::array<Element, kElements> elements;
    std::memcpy(elements.data(), from, sizeof elements);
    // For a pair, 2 % 2 and 3 % 2 pick elements 0 and 1 again. The cast to u32 extends the sign of
    // signed elements.
    to.words = {static_cast<u32>(elements[0]), static_cast<u32>(elements[1]), static_cast<u32>(elements[2 % kElements]),
                static_cast<u32>(elements[3 % kElements])};
}

}  // namespace

void Vif::feed(std::span<const u32> words) {
    while (!words.empty() && !faults_.abandoned()) {
        if (remaining_ == 0) {
            readCode(words.front());
            words = words.subspan(1);
            continue;
        }
        const std::size_t taken = std::min(remaining_, words.size());
        // Lowered before the call, because takeData() takes 0 to mean that these words complete
        // the data.
        remaining_ -= taken;
        takeData(words.first(taken));
        words = words.subspan(taken);
    }
}

bool Vif::close() {
    held_.clear();
    return std::exchange(remaining_, 0) != 0;
}

int Vif::count() const {
    const int field = code_ >> 16 & 0xff;
    // The field has only 8 bits, so 256 is stored as 0.
    return field ? field : 256;
}

void Vif::readCode(vif::Code code) {
    code_ = code;
    switch (command()) {
        case Command::Nop:
        case Command::Flush: break;
        case Command::Stcycl:
            // Unpacks rely on 1 <= written <= stride: with 0 written a cycle would never complete,
            // and with more than the stride the skip would be negative.
            if ((immediate() >> 8) == 0 || (immediate() >> 8) > (immediate() & 0xff)) {
                return faults_.abandon("unsupported VIF code 0x%08x", code);
            }
            stride_ = immediate() & 0xff;
            written_ = immediate() >> 8;
            break;
        case Command::Base: unit_.setBase(address()); break;
        case Command::Offset: unit_.setOffset(address()); break;
        case Command::Mscal: unit_.start(immediate()); break;
        case Command::Mscnt: unit_.runBatch(); break;
        // An immediate of 0 leaves nothing to wait for, so the next word is read as a code.
        case Command::Direct: remaining_ = immediate() * kQuadWords; break;
        // Counted in words per quad: four 32-bit elements take 4 words, four 16-bit ones 2, and
        // four bytes or two 16-bit ones 1. An Mpg instruction takes 2.
        case Command::UnpackV4x32: remaining_ = count() * 4; break;
        case Command::Mpg:
        case Command::UnpackV4x16: remaining_ = count() * 2; break;
        case Command::UnpackV2x16:
        case Command::UnpackV4x8: remaining_ = count(); break;
        default: faults_.abandon("unknown VIF code 0x%08x", code); break;
    }
}

// Data nearly always comes in one piece, and is then used where it lies.
void Vif::takeData(std::span<const u32> words) {
    if (command() == Command::Direct) {
        // Needs no gathering beyond a single quadword, since the GIF itself accepts its data in
        // pieces.
        return passToGif(words);
    }
    if (remaining_ == 0 && held_.empty()) {
        return runWithData(words.data());
    }
    held_.insert(held_.end(), words.begin(), words.end());
    if (remaining_ == 0) {
        runWithData(held_.data());
        held_.clear();
    }
}

void Vif::passToGif(std::span<const u32> words) {
    const bool aligned = reinterpret_cast<std::uintptr_t>(words.data()) % alignof(Quad) == 0;
    // Words can be read in place as Quads only at a suitable address and with no partial quad
    // waiting, since held words must go first.
    if (aligned && held_.empty()) {
        gif_.feed({reinterpret_cast<const Quad*>(words.data()), words.size() / kQuadWords});
        // Leaves the 0 to 3 words that do not fill a quad; the loop below holds them for the next
        // piece.
        words = words.last(words.size() % kQuadWords);
    }
    for (const u32 word : words) {
        held_.push_back(word);
        if (held_.size() == kQuadWords) {
            const Quad quad = vif::quad(held_[0], held_[1], held_[2], held_[3]);
            gif_.feed({&quad, 1});
            held_.clear();
        }
    }
}

void Vif::runWithData(const u32* data) {
    const bool isUnsigned = code_ & vif::kUnpackUnsigned;
    switch (command()) {
        case Command::UnpackV4x32: return unpack<u32, 4>(data);
        case Command::UnpackV4x16: return isUnsigned ? unpack<u16, 4>(data) : unpack<s16, 4>(data);
        case Command::UnpackV4x8: return isUnsigned ? unpack<u8, 4>(data) : unpack<s8, 4>(data);
        case Command::UnpackV2x16: return isUnsigned ? unpack<u16, 2>(data) : unpack<s16, 2>(data);
        // Only Mpg gets here, as the other codes with data are handled above or in takeData(). Its
        // first two words are the first instruction, which may name a program.
        default: return unit_.load(immediate(), count(), vif::pair(data[0], data[1]));
    }
}

template <typename Element, int kElements>
void Vif::unpack(const u32* data) {
    VectorUnit& unit = unit_;
    const int written = written_;
    const int skipped = stride_ - written_;
    const u8* from = reinterpret_cast<const u8*>(data);
    // A relative address counts from the batch buffer that the next swap will hand to the program.
    int to = address() + (code_ & vif::kUnpackRelative ? unit.filling() : 0);
    if (skipped == 0) {  // the usual cycle: one quad after another, in runs up to where the addresses wrap
        for (int left = count(); left > 0;) {
            // With 10 quads to write and 4 places left before the end of memory, the runs are 4
            // and 6.
            const int run = std::min(left, Vu1::kMemorySize - (to & (Vu1::kMemorySize - 1)));
            VuQuad* into = &unit[to];
            for (int i = 0; i < run; ++i) {
                expand<Element, kElements>(from + i * sizeof(Element) * kElements, into[i]);
            }
            from += run * sizeof(Element) * kElements;
            to += run;
            left -= run;
        }
        return;
    }
    // The count covers written quads only, not skipped ones: with stride 3 and 2 written, 5 quads
    // go to offsets 0, 1, 3, 4 and 6. The source has no gaps, so `from` moves on only with a
    // write.
    for (int left = count(), inCycle = 0; left > 0; --left) {
        expand<Element, kElements>(from, unit[to++]);
        from += sizeof(Element) * kElements;
        if (++inCycle == written) {
            inCycle = 0;
            to += skipped;
        }
    }
}

}  // namespace platform::gfx
