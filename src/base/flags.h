// A flag word whose bits are the enumerators of one `enum class`. It has the size of the enumeration, so it can stand
// in a file record.
//
//     Sys.objFlags.set(StopFlag::Hero | StopFlag::Enemies);
//     if (Sys.objFlags.has(StopFlag::Hero)) ...
#pragma once

#include "base/types.h"

namespace base {

template <ScopedEnum E>
class Flags {
public:
    using Word = std::underlying_type_t<E>;

    constexpr Flags() = default;
    constexpr Flags(E bit) : word_(toNumber(bit)) {}

    static constexpr Flags fromWord(Word word) { return static_cast<E>(word); }
    constexpr Word word() const { return word_; }

    // True when at least one of `bits` is set.
    constexpr bool has(Flags bits) const { return (word_ & bits.word_) != 0; }
    constexpr bool hasAll(Flags bits) const { return (word_ & bits.word_) == bits.word_; }
    constexpr bool any() const { return word_ != 0; }
    constexpr bool none() const { return word_ == 0; }

    constexpr void set(Flags bits) { word_ |= bits.word_; }
    constexpr void set(Flags bits, bool on) { on ? set(bits) : clear(bits); }
    constexpr void clear(Flags bits) { word_ &= static_cast<Word>(~bits.word_); }
    constexpr void toggle(Flags bits) { word_ ^= bits.word_; }
    constexpr void reset() { word_ = 0; }

    // Clears `bits` and tells whether any of them was set.
    constexpr bool take(Flags bits) {
        const bool wasSet = has(bits);
        clear(bits);
        return wasSet;
    }

    constexpr Flags without(Flags bits) const { return fromWord(word_ & ~bits.word_); }
    friend constexpr Flags operator|(Flags a, Flags b) { return fromWord(a.word_ | b.word_); }
    friend constexpr Flags operator&(Flags a, Flags b) { return fromWord(a.word_ & b.word_); }
    friend constexpr bool operator==(Flags a, Flags b) = default;

private:
    Word word_ = 0;
};

}  // namespace base

using base::Flags;

template <base::ScopedEnum E>
constexpr Flags<E> operator|(E a, E b) {
    return Flags<E>(a) | Flags<E>(b);
}
