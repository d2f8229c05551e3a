/*
 * Plays one vibration sequence at a time by sampling its two level curves and handing the results
 * to `g_ps2` as short requests. `init` must come first, since it finds the data; `setSeq` then
 * picks the keys and resets the clock, which each `move` advances until the end.
 */
#include "core/input/pad_vib.h"

#include <ranges>

#include "core/package.h"
#include "core/sys.h"
#include "core/system/console.h"
#include "platform/kernel/log.h"

cPadVib PadVib;

namespace {

constexpr u32 kFullLevel = 255;

// The keys must be in order of time; outside their range the level is 0. Between level 0 at time 0
// and level 100 at time 10, time 4 has a share of 0.4 and gives 40.
u8 sample(std::span<const VIB_KEY> keys, f32 time) {
    const auto backwards = keys | std::views::reverse;
    const auto earlier = std::ranges::find_if(backwards, [time](const VIB_KEY& key) { return key.time <= time; });
    const auto later = std::ranges::find_if(keys, [time](const VIB_KEY& key) { return key.time >= time; });
    if (earlier == backwards.end() || later == keys.end()) {
        return 0;
    }
    // On a key's own time `earlier` is the last key of that time.
    if (earlier->time == later->time) {
        return earlier->level;
    }
    const f32 share = (time - earlier->time) / static_cast<f32>(later->time - earlier->time);
    return base::toInt<u8>(earlier->level * (1 - share) + later->level * share);
}

u16 lastTime(std::span<const VIB_KEY> keys) {
    return keys.empty() ? 0 : keys.back().time;
}

}  // namespace

void cPadVib::init() {
    *this = {};
    data_ = PackageEntry(Sys.coreBin, 0);
    enabled_ = true;
}

void cPadVib::setSeq(s32 number, u32 loopFlags, f32 speed) {
    const u32 count = data_.read<VIB_HEADER>().sequenceCount;
    // The cast makes a negative number huge, so one test rejects both ends.
    if (static_cast<u32>(number) >= count) {
        return;
    }
    const auto sequence = data_.read<VIB_SEQUENCE>(sizeof(VIB_HEADER) + number * sizeof(VIB_SEQUENCE));
    const std::size_t keyArea = sizeof(VIB_HEADER) + count * sizeof(VIB_SEQUENCE);
    const std::size_t keyCount = sequence.largeKeyCount + sequence.smallKeyCount;
    const auto keys = data_.array<const VIB_KEY>(keyArea + sequence.firstKey * sizeof(VIB_KEY), keyCount);
    if (keys.size() != keyCount) {
        platform::logBadData(data_, "vibration sequence");
        return;
    }
    largeKeys_ = keys.first(sequence.largeKeyCount);
    smallKeys_ = keys.last(sequence.smallKeyCount);
    playing_ = true;
    loop_ = (loopFlags & kLoop) != 0;
    speed_ = speed;
    time_ = 0;
    smallCharge_ = 0;
}

void cPadVib::move() {
    if (!enabled_ || !playing_) {
        return;
    }
    const u32 timing = PadActTiming(Sys.is60 ? 2 : 1);
    g_ps2.Pad_act_set(PadActRequest(PadActType::LargeMotor, sample(largeKeys_, time_)), timing);
    smallCharge_ += sample(smallKeys_, time_);
    // A steady level of 100 adds up to 100, 200, 300, so it pulses on the third call and carries
    // 45 over; 255 pulses on every call.
    if (smallCharge_ >= kFullLevel) {
        smallCharge_ -= kFullLevel;
        g_ps2.Pad_act_set(PadActRequest(PadActType::SmallMotor), timing);
    }

    time_ += speed_;
    // With a last key at 31 the end is 30: at speed 1 a loop goes from 29 back to 0, while a
    // single play still samples 30 before it stops.
    const auto end = static_cast<f32>(std::max(lastTime(largeKeys_), lastTime(smallKeys_)) - 1);
    if (loop_ && time_ >= end) {
        time_ -= end;
    } else if (!loop_ && time_ > end) {
        stopSeq();
    }
}
