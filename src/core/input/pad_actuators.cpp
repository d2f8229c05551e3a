/*
 * Mixes up to 32 timed vibration requests into one motor setting for port 0. `Pad_act_set` fills a
 * free slot; `Pad_act_step` advances the slots, unless vibration is off or events are stopped.
 * Where requests overlap, the large motor takes the highest level.
 */
#include "core/input/pad.h"
#include "core/sys.h"

namespace {

constexpr int kRampUnit = 16;

}  // namespace

void classPAD_WORK::Pad_act_set(u32 request, u32 timing) {
    const auto slot = std::ranges::find_if(actuators_, [](const Actuator& actuator) { return actuator.type.none(); });
    if (slot != actuators_.end()) {
        *slot = {.type = Flags<PadActType>::fromWord(request >> 24),
                 .level = static_cast<u8>(request >> 16),
                 .startLevel = static_cast<u8>(request >> 8),
                 .endLevel = static_cast<u8>(request),
                 .delay = static_cast<u16>(timing + 1),
                 .steps = static_cast<u16>(timing >> 16)};
    }
}

void classPAD_WORK::Pad_act_all_stop() {
    actuators_ = {};
}

void classPAD_WORK::Pad_act_step() {
    platform::ControllerMotors motors;
    if (Sys.debug.has(DebugFlag::NoVibration) || !vibrationEnabled) {
        Pad_act_all_stop();
    } else if (!Sys.objFlags.has(StopFlag::EventObjects)) {
        for (Actuator& actuator : actuators_) {
            actuator.advance(motors);
        }
    }
    if (!Sys.gameFlags.has(GameFlag::InterruptContext)) {
        platform::setMotors(0, motors);
    }
}

void classPAD_WORK::Actuator::advance(platform::ControllerMotors& motors) {
    if (!type.has(PadActType::SmallMotor | PadActType::LargeMotor)) {
        return;
    }
    if (delay > 0) {
        --delay;
        return;
    }
    // A slot is freed one call after its last step, so a request of one step without extra delay
    // holds it for three calls: wait, run, free.
    if (steps == 0) {
        type.reset();
        return;
    }
    if (type.has(PadActType::SmallMotor)) {
        motors.small = 1;
    }
    if (type.take(PadActType::Ramp)) {
        level = startLevel;
        ramp = 0;
        // A positive slope falls. From 200 to 100 in 10 steps it is 100 * 16 / 10 = 160, so the
        // levels run 200, 190 and so on to 110; the end level itself is not reached.
        slope = static_cast<s16>((startLevel - endLevel) * kRampUnit / steps);
    }
    if (type.has(PadActType::LargeMotor)) {
        if (ramp != 0) {
            level = static_cast<u8>((startLevel * kRampUnit - ramp) / kRampUnit);
        }
        motors.large = std::max(motors.large, level);
    }
    ramp = static_cast<s16>(ramp + slope);
    --steps;
}
