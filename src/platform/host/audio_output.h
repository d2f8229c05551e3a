// Where mixed sound goes: the audio device, the WAV file, or nowhere. The mixer is pulled on the game's own thread,
// from inside the clock's waits, for the time that has passed, so it needs no locks and runs without a device too.
#pragma once

#include <span>

#include "platform/kernel/clock.h"

namespace platform {

inline constexpr u32 kOutputSampleRate = 48000;

// Fills `samples`, left and right interleaved.
using AudioSource = void (*)(std::span<s16> samples);

// Without a source the output is silence.
void setAudioSource(AudioSource source);

// Mixes the next `frames` stereo frames. The result is valid until the next call.
std::span<const s16> pullAudio(u32 frames);

// How many stereo frames have been played by clock time `time`.
constexpr u64 audioFramesAt(Nanoseconds time) {
    return static_cast<u64>(time.count()) / 1000 * kOutputSampleRate / 1'000'000;
}

}  // namespace platform
