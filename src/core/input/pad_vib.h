// `cPadVib` plays the authored vibration sequences: level curves for both motors, turned into requests every frame.
#pragma once

#include "base/bytes.h"
#include "core/input/vibration_format.h"

class cPadVib {
public:
    static constexpr u32 kLoop = 0x1;

    void init();
    void move();

    // `speed` is in time units a frame. A number outside the table is ignored.
    void setSeq(s32 number, u32 loopFlags, f32 speed);
    void stopSeq() { playing_ = false; }
    bool isPlaying() const { return playing_; }

private:
    Bytes data_;
    std::span<const VIB_KEY> largeKeys_;
    std::span<const VIB_KEY> smallKeys_;
    bool enabled_ = false;
    bool playing_ = false;
    bool loop_ = false;
    f32 speed_ = 0;
    f32 time_ = 0;
    u32 smallCharge_ = 0;  // the small motor is only on or off, so its level becomes a duty cycle
};

extern cPadVib PadVib;
