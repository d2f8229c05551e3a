// The sound card. It plays from a short queue, which the host tops up at every tick of the clock.
#pragma once

#include <span>

#include "base/types.h"

namespace platform {

class AudioDevice {
public:
    // Without a device it stays silent.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // How many frames to mix when `due` have passed. The card's clock is not ours, so it may be a few more or fewer.
    u32 framesWanted(u32 due) const;

    void play(std::span<const s16> samples);

    u32 queuedFrames() const;

private:
    u32 device_ = 0;
};

}  // namespace platform
