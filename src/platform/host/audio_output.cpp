/*
 * Keeps one source callback and one reusable buffer; a pull zeroes the buffer before the source
 * writes over that silence.
 */
#include "platform/host/audio_output.h"

#include <vector>

namespace platform {

namespace {

AudioSource audioSource = nullptr;
std::vector<s16> mixed;

}  // namespace

void setAudioSource(AudioSource source) {
    audioSource = source;
}

std::span<const s16> pullAudio(u32 frames) {
    mixed.assign(std::size_t{frames} * 2, 0);
    if (audioSource && frames != 0) {
        audioSource(mixed);
    }
    return mixed;
}

}  // namespace platform
