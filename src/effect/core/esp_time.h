// Effect time. It counts frames, and in slow motion fractions of them.
#pragma once

#include "base/float_math.h"

// The frames that scaled time advances by in this update.
f32 EspTimeRate();

// Whole hundredths of a frame, so that it cannot drift.
class EspTimer {
public:
    constexpr EspTimer(s64 frames = 0) : hundredths_(frames * kUnit) {}

    s32 whole() const { return static_cast<s32>(hundredths_ / kUnit); }
    f32 value() const { return static_cast<f32>(hundredths_) / kUnit; }
    bool isPositive() const { return hundredths_ > 0; }

    // Both answer the whole frames.
    friend s32 EspTimeAdvance(EspTimer& timer, bool scaled) { return timer.add(step(scaled)); }
    friend s32 EspTimeCountDown(EspTimer& timer, bool scaled) { return timer.add(-step(scaled)); }

private:
    static constexpr s64 kUnit = 100;

    static s64 step(bool scaled) { return scaled ? base::toInt(EspTimeRate() * kUnit) : kUnit; }
    s32 add(s64 hundredths) {
        hundredths_ += hundredths;
        return whole();
    }

    s64 hundredths_ = 0;
};

enum class LifeExtension : s32 { AtLeast, Exactly };

// The life that a request allows an emitter, and the emitter its particles: `limit` frames (0: none) against `timer`.
inline s32 LifeLeft(u16 limit, const EspTimer& timer) {
    return limit - timer.whole();
}

// True when it has run out.
inline bool AdvanceLife(u16 limit, EspTimer& timer, bool scaled) {
    return EspTimeAdvance(timer, scaled) >= limit && limit != 0;
}

inline void ExtendLifeLimit(u16& limit, const EspTimer& timer, u16 more, LifeExtension mode) {
    if (limit == 0) {
        limit = more;
    } else if (mode == LifeExtension::Exactly || (mode == LifeExtension::AtLeast && LifeLeft(limit, timer) < more)) {
        limit = static_cast<u16>(more + timer.whole());
    }
}
