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

// The life that a request allows an emitter, and the emitter its particles.
struct EspLifeLimit {
    u16 frames = 0;  // 0: no limit
    EspTimer lifeTimer;

    s32 left() const { return frames - lifeTimer.whole(); }

    // True when it has run out.
    bool advance(bool scaled) { return EspTimeAdvance(lifeTimer, scaled) >= frames && frames != 0; }

    void extend(u16 more, LifeExtension mode) {
        if (frames == 0) {
            frames = more;
        } else if (mode == LifeExtension::Exactly || (mode == LifeExtension::AtLeast && left() < more)) {
            frames = static_cast<u16>(more + lifeTimer.whole());
        }
    }
};
