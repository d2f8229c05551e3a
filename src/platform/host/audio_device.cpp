#include "platform/host/audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/host/audio_output.h"
#include "platform/kernel/log.h"

namespace platform {

namespace {

constexpr u32 kChannels = 2;
constexpr u32 kFrameBytes = kChannels * sizeof(s16);
constexpr u16 kDeviceFrames = 512;

constexpr u32 framesIn(u32 milliseconds) {
    return milliseconds * kOutputSampleRate / 1000;
}

// What should be left when a tick comes: enough to ride out a frame whose work delays the next tick.
constexpr u32 kCushion = framesIn(40);
constexpr u32 kLimit = framesIn(78);
// Each tick makes up for this share of the distance to the cushion.
constexpr s32 kCorrectionShare = 8;

// The sound libraries write to standard error about every card that they fail to find.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

AudioDevice::AudioDevice() {
    const SDL_AudioSpec wanted{
        .freq = kOutputSampleRate, .format = AUDIO_S16SYS, .channels = kChannels, .samples = kDeviceFrames};
    if (const MutedErrors muted; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (device_ == 0) {
        log("no audio device; the game runs silently");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
}

u32 AudioDevice::queuedFrames() const {
    return device_ != 0 ? SDL_GetQueuedAudioSize(device_) / kFrameBytes : 0;
}

u32 AudioDevice::framesWanted(u32 due) const {
    if (device_ == 0 || due == 0) {
        return due;
    }
    const s32 shortfall = static_cast<s32>(kCushion) - static_cast<s32>(queuedFrames());
    return std::max(static_cast<s32>(due) + shortfall / kCorrectionShare, 0);
}

void AudioDevice::play(std::span<const s16> samples) {
    if (device_ == 0) {
        return;
    }
    if (queuedFrames() == 0) {
        static constexpr std::array<s16, kCushion * kChannels> kSilence{};
        SDL_QueueAudio(device_, kSilence.data(), sizeof kSilence);
    }
    const std::size_t room = kLimit - std::min(queuedFrames(), kLimit);
    SDL_QueueAudio(device_, samples.data(), static_cast<u32>(std::min(samples.size_bytes(), room * kFrameBytes)));
}

}  // namespace platform
