/*
 * Runs a stream channel over either a single player or a multi-track one. SetTable must come
 * first, then Prepare or Play creates the player, and Update moves delay, scale and fades on by
 * one frame each call. All volumes reach the player through sendVolume. Stop clears the whole
 * state, table included, so a new part needs SetTable again.
 */
#include "sound/music/adx.h"

#include "base/float_math.h"
#include "core/memory/heap.h"
#include "platform/audio/stream_player.h"
#include "platform/kernel/log.h"
#include "sound/driver/sde.h"
#include "sound/effect/se_misses.h"
#include "sound/snd.h"

using namespace platform::audio;

// Entry 0 is set by hand because the logarithm of 0 has no finite value. Volume 127 gives 0, 64
// gives -60 and 1 gives -421.
const std::array<s16, 128> deciBelTbl = [] {
    std::array<s16, 128> table{kSilentVolume};
    for (u32 volume = 1; volume < table.size(); ++volume) {
        table[volume] = static_cast<s16>(std::lround(200 * std::log10(volume / 127.0)));
    }
    return table;
}();

namespace {

constexpr f32 kLoudest = 127;

// The ratio is taken in whole hundredths plus one: surround 90 over base 120 is 75, so the result
// is 0.76. A base of 0 returns 1 to avoid the division.
f32 surroundRatioOf(const SDE_PART& part) {
    if (part.baseVolume == 0) {
        return 1;
    }
    return static_cast<f32>(base::toInt(static_cast<f32>(part.surroundVolume) / part.baseVolume * 100) + 1) / 100;
}

AdxStatus statusOf(const MultiTrackPlayer& player) {
    switch (player.status()) {
        case MultiTrackStatus::Stop: return AdxStatus::Stop;
        case MultiTrackStatus::Preparing: return AdxStatus::Preparing;
        case MultiTrackStatus::Playing: return AdxStatus::Playing;
        case MultiTrackStatus::PlayEnd: return AdxStatus::PlayEnd;
        case MultiTrackStatus::Error: break;
    }
    return AdxStatus::Error;
}

}  // namespace

bool cAdx::SetTable(s32 partition, const StreamTable& table, bool positional) {
    state_.active = true;
    state_.partition = partition;
    state_.table = table;
    state_.flags.set(positional ? AdxFlag::SetUp | AdxFlag::Positional : AdxFlag::SetUp);
    return true;
}

// Failure includes a channel that already has a player, so calling this during playback ends the
// current part.
bool cAdx::Prepare(s32 number) {
    if (!start(number)) {
        Stop();
        return false;
    }
    Pause();
    return true;
}

bool cAdx::Play(s32 number) {
    const bool started = Prepare(number);
    Resume();
    return started;
}

// The part, channel count and positional flag must be settled before workSize and createPlayer,
// which read them.
bool cAdx::start(s32 number) {
    const SDE_PART* part = state_.table.part(number);
    if (!part || hasPlayer()) {
        return false;
    }
    state_.part = *part;
    state_.partIndex = number;
    state_.channels = part->channelBits() != 0 ? part->channelBits() : 2;
    // The fade factor starts at 0, so the tracks head for silence until SetFade raises it.
    state_.tracks.fill({.baseVolume = static_cast<f32>(part->baseVolume)});
    state_.scale = state_.targetScale = 1;
    state_.surroundRatio = surroundRatioOf(*part);
    // Placement is kept only for single-track parts with fewer than two channel bits.
    if (!IsMultiTrack() && part->channelBits() >= 2) {
        ClearFlag(AdxFlag::Positional);
    }
    state_.workSize = workSize();
    state_.work = SoundHeap.alloc(state_.workSize, 64);
    return state_.work && createPlayer();
}

bool cAdx::createPlayer() {
    const SDE_PART& part = state_.part;
    // Multi-track parts are read from the partition even when marked as in memory.
    const Bytes memory = part.inMemory != 0 && !IsMultiTrack() ? state_.table.memory : Bytes();
    StreamFile file = memory ? StreamFile::fromList(memory, part.file, platform::loadedFileName(memory))
                             : StreamFile::fromPartition(state_.partition, part.file);
    // A missing file is only noted; the player is still created and started with it.
    if (file.bytes.empty()) {
        BgmMisses.note({.partition = state_.partition, .number = state_.partIndex, .tableLoaded = true});
    }
    if (IsMultiTrack()) {
        state_.multi = MultiTrackPlayer::create(part.trackCount);
        if (state_.multi) {
            state_.multi->start(std::move(file));
        }
        return hasPlayer();
    }
    state_.single = StreamPlayer::create(IsPositional() && state_.channels == 1);
    state_.single->setLoop(true);
    state_.single->start(std::move(file));
    return true;
}

// The input buffer grows by whole sectors, with one more even for an exact fit. Two channels at
// rate 48000 give 54545 bytes a second; with one extra second that is 109090, rounded up to
// 110592. Reader and decoder work bring it to 143844. A part played from memory needs only the
// decoder work.
u32 cAdx::workSize() const {
    constexpr u32 kSector = 2048;
    constexpr u32 kDecoderWork = 16576;  // for each channel
    constexpr u32 kPositionalWork = 34240;
    constexpr u32 kReaderWork = 36;
    constexpr u32 kAlignmentSlack = 64;

    const SDE_PART& part = state_.part;
    const u32 channels = state_.channels;
    const u32 bytesPerSecond = channels * (part.rate / 1000 * 25000) / 44;
    const u32 input = (bytesPerSecond * (part.extraSeconds + 1) + kSector) / kSector * kSector + kReaderWork;
    if (IsMultiTrack()) {
        return (input + channels * kDecoderWork) * part.trackCount + kAlignmentSlack;
    }
    const u32 decoding = IsPositional() && channels == 1 ? kPositionalWork : channels * kDecoderWork + kAlignmentSlack;
    return part.inMemory != 0 && state_.table.memory ? decoding : input + decoding;
}

void cAdx::Stop() {
    StreamPlayer::destroy(state_.single);
    MultiTrackPlayer::destroy(state_.multi);
    cHeap::free(state_.work);
    state_ = {};
}

void cAdx::Halt() {
    if (state_.single) {
        state_.single->stop();
    } else if (state_.multi) {
        state_.multi->stop();
    }
}

void cAdx::pausePlayer(bool paused) {
    if (state_.single) {
        state_.single->pause(paused);
    } else if (state_.multi) {
        state_.multi->pause(paused);
    }
    // Both flags are cleared in either case, so a pause by the owner replaces a self-made one and
    // Update will not end it.
    ClearFlag(AdxFlag::Paused | AdxFlag::SelfPaused);
    if (paused) {
        SetFlag(AdxFlag::Paused);
    }
}

void cAdx::Pause() {
    pausePlayer(true);
}

void cAdx::Resume() {
    pausePlayer(false);
}

// A pause that Update ends by itself, unless the owner pauses the channel too.
void cAdx::pauseForNow() {
    // A channel already paused is left alone, which keeps the owner's pause from being marked as
    // temporary. SelfPaused is set after Pause because Pause clears it.
    if (!IsPaused()) {
        Pause();
        SetFlag(AdxFlag::SelfPaused);
    }
}

// Without a player the result is empty, so the loops over it never reach a null player. A
// single-track part ignores the track number, and a number out of range selects nothing.
std::span<cAdx::Track> cAdx::select(s32 track) {
    const std::span<Track> inUse = std::span(state_.tracks).first(hasPlayer() ? tracksInUse() : 0);
    if (track == kAllTracks || !IsMultiTrack()) {
        return inUse;
    }
    return static_cast<u32>(track) < inUse.size() ? inUse.subspan(track, 1) : std::span<Track>();
}

StreamPlayer* cAdx::playerOf(const Track& track) const {
    // The index comes from the address, so the argument must be an element of state_.tracks and
    // not a copy.
    return state_.multi ? &state_.multi->track(static_cast<s32>(&track - state_.tracks.data())) : state_.single;
}

void cAdx::sendVolume(Track& track, f32 volume) {
    // The volume is stored before category, surround and scale are applied, so the next fade step
    // starts from the unscaled value.
    track.volume = volume;
    f32 output = Snd.byCategory(volume, state_.part.category());
    if (SdeSystemOutModeGet() == SdeOutMode::Surround) {
        output *= state_.surroundRatio;
    }
    playerOf(track)->setVolume(deciBelTbl[base::toInt(base::clamp(output * state_.scale, 0, kLoudest))]);
}

void cAdx::SetVolume(s32 track, f32 volume) {
    for (Track& selected : select(track)) {
        sendVolume(selected, volume);
    }
}

void cAdx::SetBaseVolume(s32 track, f32 volume) {
    for (Track& selected : select(track)) {
        selected.baseVolume = volume;
    }
}

f32 cAdx::GetBaseVolume(s32 track) const {
    return state_.tracks[std::clamp(track, 0, tracksInUse() - 1)].baseVolume;
}

void cAdx::SetFade(s32 track, f32 factor, f32 frames) {
    const f32 target = factor >= 0.001f ? base::saturate(factor) : 0;
    for (Track& selected : select(track)) {
        // The comparison needs the old factor, so it comes before the assignment: going from 0 to
        // 1 uses the part's fade-up time, from 1 to 0 its fade-down time.
        const u16 ownFrames = target > selected.fadeFactor ? state_.part.fadeUpFrames : state_.part.fadeDownFrames;
        selected.fadeFactor = target;
        selected.fadeFrames = frames != 0 ? base::saturate(frames) : ownFrames;
    }
    // Any new fade cancels a mute, so a caller that wants Muted must set it after the fade.
    ClearFlag(AdxFlag::Muted);
}

void cAdx::SetScale(bool immediate, f32 scale) {
    if (IsActive()) {
        state_.targetScale = scale;
        state_.scale = immediate ? scale : state_.scale;
    }
}

void cAdx::SetDelay(s32 frames) {
    state_.delay = IsActive() ? std::max(frames, 0) : 0;
}

void cAdx::SetPan(s32 pan, s32 channel) {
    for (const Track& track : select(kAllTracks)) {
        playerOf(track)->setPan(channel, pan);
    }
}

void cAdx::SetPosition(s32 x, s32 y) {
    if (state_.single) {
        state_.single->setPosition(x, y);
    }
}

AdxStatus cAdx::GetStatus() const {
    if (state_.multi) {
        return statusOf(*state_.multi);
    }
    // The cast needs the single player's status values to match AdxStatus in number; the
    // multi-track ones are mapped by name.
    return state_.single ? static_cast<AdxStatus>(state_.single->status()) : AdxStatus::Stop;
}

bool cAdx::IsSilenced() const {
    // Unused tracks keep the factor 0 that start gave them, so they do not affect the answer.
    return std::ranges::all_of(state_.tracks, [](const Track& track) { return track.fadeFactor <= 0; });
}

void cAdx::Update() {
    if (!hasPlayer()) {
        return;
    }
    // Fades and scale stand still during a delay. With a delay of 2, two updates hold the stream
    // and the third moves it on, where reactToSilence lifts the pause if there is sound.
    if (state_.delay != 0) {
        --state_.delay;
        if (!TestFlag(AdxFlag::KeepRunning)) {
            pauseForNow();
        }
        return;
    }
    if (TestFlag(AdxFlag::KeepRunning)) {
        Resume();
    }

    stepScale();
    for (Track& track : select(kAllTracks)) {
        // The last step lands on the target, also when the frames are not whole.
        const f32 target = track.baseVolume * track.fadeFactor;
        // From 100 to 0 with 4 frames left, the updates give 75, 50, 25 and 0.
        sendVolume(track, track.fadeFrames > 1 ? track.volume - (track.volume - target) / track.fadeFrames : target);
        track.fadeFrames = std::max(track.fadeFrames - 1, 0.0f);
    }
    reactToSilence();

    // This comes last because Stop wipes the state that the steps above use.
    if (GetStatus() == AdxStatus::Stop || GetStatus() == AdxStatus::PlayEnd) {
        Stop();
    }
}

void cAdx::stepScale() {
    constexpr f32 kStep = 0.1f;
    // The scale moves by at most 0.1 a frame: from 1 to 0.75 it passes 0.9 and 0.8.
    state_.scale = base::clamp(state_.targetScale, state_.scale - kStep, state_.scale + kStep);
}

void cAdx::reactToSilence() {
    // This looks at the volume reached, not the fade target, so a fade runs to its end before
    // anything is paused or halted.
    const bool silent = std::ranges::all_of(select(kAllTracks), [](const Track& track) { return track.volume <= 0; });
    if (TestFlag(AdxFlag::PauseAtSilence)) {
        pausePlayer(silent);
    } else if (silent && TestFlag(AdxFlag::Muted)) {
        pauseForNow();
    } else if (silent) {
        Halt();
    } else if (TestFlag(AdxFlag::SelfPaused)) {
        Resume();
    }
}
