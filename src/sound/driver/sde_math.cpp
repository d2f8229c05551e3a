// The driver's small numeric helpers.
#include "base/float_math.h"
#include "sound/driver/sde_work.h"

// State 0x1234 gives high 0x36 and result 0x6a, so the next state is 0x366a. A state that leads to
// itself, such as 0, is moved on by one, or the same number would come out for ever.
u8 SdeRand() {
    const u16 state = Sde_sys.rand;
    const auto high = static_cast<u8>(3 * state >> 8);
    const auto result = static_cast<u8>(state + high);
    const auto next = static_cast<u16>(high << 8 | result);
    Sde_sys.rand = next == state ? static_cast<u16>(state + 1) : next;
    return result;
}

// A random byte cannot cover a large range, so that is cut into 16 steps: a range of 100 gives
// multiples of 6 up to 96. Ranges up to 16 can be reached exactly, end included.
s16 SdeRandSpread(s32 range) {
    constexpr s32 kSteps = 16;
    if (range <= 0) {
        return 0;
    }
    return static_cast<s16>(range > kSteps ? SdeRand() % (kSteps + 1) * (range / kSteps) : SdeRand() % (range + 1));
}

// 127 gives 0x7f00, the full level; 128 would overflow an s16 and is held at 0x7fff.
s16 SdeVolScale(s16 volume) {
    return static_cast<s16>(std::clamp(volume * 256, 0, 0x7fff));
}

s16 SdeVolMul(s16 volume, s16 level) {
    return static_cast<s16>(std::clamp(SdeVolScale(volume) * level / kSdeFullLevel, 0, 0x7fff));
}

// Takes the frames from count and then reuses count for the steps taken. Division truncates, so 0
// to 1000 in 300 frames steps by 3 and needs 334.
void SdeRampSet(SdeRamp& ramp) {
    ramp.step = static_cast<s16>((ramp.end - ramp.level) / (ramp.count != 0 ? ramp.count : 1));
    if (ramp.step == 0) {
        ramp.step = ramp.end > ramp.level ? 1 : -1;
    }
    ramp.count = 0;
}

void SdeRampStep(SdeRamp& ramp) {
    const s32 next = ramp.level + ramp.step;
    ramp.level = static_cast<s16>(ramp.step > 0 ? std::min<s32>(next, ramp.end) : std::max<s32>(next, ramp.end));
    ++ramp.count;
}

s16 SdeAnglePan(s32 angle) {
    const s32 turn = angle % 360;
    const s32 fromLeft = turn >= 180 ? 360 - turn : turn;
    return base::toInt<s16>(static_cast<f32>(fromLeft) * kSdeRightPan / 180 + 0.5f);
}

// The levels go once round in two turns of the angle: the second turn is the first with its phase inverted.
SdePanPair SdePanCurve(s32 angle) {
    const s32 wrapped = (angle % 720 + 720) % 720;
    const bool secondTurn = wrapped >= 360;
    const f32 half = base::radians(static_cast<f32>(secondTurn ? 720 - wrapped : wrapped) / 2);
    return {std::cos(half), secondTurn ? -std::sin(half) : std::sin(half)};
}
