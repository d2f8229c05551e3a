// Runs a motion's sequence: the changes of rate, sounds, flag windows and effects that belong to its frames.
#pragma once

#include "base/bytes.h"
#include "object/motion/sequence_format.h"
#include "sound/sound_ids.h"

class cObjBase;
class cParts;

// The bits that a sequence's windows raise. Each class has its own enumeration for what they mean, and this takes any.
class SeqBits {
public:
    constexpr SeqBits() = default;
    constexpr explicit SeqBits(u16 word) : word_(word) {}
    template <base::ScopedEnum E>
    constexpr SeqBits(E bit) : word_(static_cast<u16>(bit)) {}
    template <base::ScopedEnum E>
    constexpr SeqBits(Flags<E> bits) : word_(static_cast<u16>(bits.word())) {}

    constexpr u16 word() const { return word_; }
    constexpr bool has(SeqBits bits) const { return (word_ & bits.word_) != 0; }
    constexpr void set(SeqBits bits) { word_ |= bits.word_; }
    constexpr void clear(SeqBits bits) { word_ &= static_cast<u16>(~bits.word_); }
    constexpr void reset() { word_ = 0; }

private:
    u16 word_ = 0;
};

struct SequenceState {
    static constexpr u32 kMaxEffects = 8;

    SeqSound lastSound;  // of this update
    u16 effectCount = 0;
    std::array<SeqEffect, kMaxEffects> effects{};  // due in this update, for `SetSeqEffect`
    std::array<bool, kMaxEffects> fired{};
    f32 prevFrame = 0;
};

// Whether this is a sequence whose tables all fit. One that has the magic but is not gets logged.
bool Motion_seq_checkHeader(Bytes sequence);

// One update, before the frame advances.
void Motion_seq_ctr(cObjBase* object, Bytes sequence);

// Record `index` of each table; all zeros for a version that is not known.
SeqSpeed Motion_seq_readSpdData(Bytes sequence, u32 index);
SeqSound Motion_seq_readSeData(Bytes sequence, u32 index);
SeqWindow Motion_seq_readFlagData(Bytes sequence, u32 index);
SeqEffect Motion_seq_readEffectData(Bytes sequence, u32 index);

struct SeqSoundChoice {
    eSeBlk block = eSeBlk::None;  // None: silence
    s16 number = 0;
    cParts* source = nullptr;
};

// Adapts a sound record to the ground under the object, its costume and what it holds.
SeqSoundChoice ChooseSeqSound(const cObjBase& object, const SeqSound& record);
void PlaySeqSound(cObjBase& object, const SeqSound& record);
