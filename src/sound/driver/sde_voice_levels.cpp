// What a voice sounds like: its volume, pan and pitch, and the two levels that come of them.
#include "base/float_math.h"
#include "platform/audio/stream_player.h"
#include "sound/driver/sde_work.h"

namespace {

// Works out how a voice is heard. SdeVoiceVolume, SdeVoicePan and SdeVoicePitch combine the
// voice's own values with those of its owner and the system volumes. SdeVoiceOutput then turns
// volume and pan into left and right levels, while stream channels take theirs through
// SdeStreamVolume and SdeStreamPan. Volume and pan must therefore be current before an output step
// is called.
constexpr s32 kPanRange = platform::audio::StreamPlayer::kPanRange;

bool isSurround() {
    return Sde_sys.outMode == SdeOutMode::Surround;
}

s32 scaled(s32 value, s32 level) {
    return value * level / kSdeFullLevel;
}

// Negative levels are sent as they are, in 15 bits, and invert the phase.
s16 surroundLevel(s32 level, f32 factor) {
    // For instance, -1000 is sent as 0x7c18.
    return static_cast<s16>(base::toInt(static_cast<f32>(level) * factor) & 0x7fff);
}

s32 streamPanOf(const SDE_VOICE& voice, s32 channel, s32 channelCount) {
    if (Sde_sys.outMode == SdeOutMode::Mono) {
        return 0;
    }
    if (channelCount >= 2) {
        return channel == 0 ? -kPanRange : kPanRange;
    }
    const s32 step = voice.pan / 4;
    // Steps kPanRange and kPanRange + 1 both give 0, which makes the two sides equally wide.
    return step <= kPanRange ? step - kPanRange : step - kPanRange - 1;
}

}  // namespace

void SdeVoiceVolume(SDE_VOICE& voice) {
    const s32 own = SdeVolScale(isSurround() ? voice.srdVol : voice.steVol);
    const s32 ownerLevel = isSurround() ? voice.mods.levelSrd : voice.mods.levelSte;
    const bool isMusic = voice.type.has(VoiceType::Music);
    const SDE_SYS::OutputVolumes& out = Sde_sys.out;

    s32 volume = 0;
    if (voice.kind.has(VoiceKind::Iss)) {
        // The fade level counts here alone; streams and sequences get their level from the owner's
        // mods instead, and a stream's own volume is not used.
        volume = scaled(scaled(out.issEffects, own), voice.fade.level);
    } else if (voice.kind.has(VoiceKind::Stream)) {
        volume = scaled(isMusic ? out.streamMusic : out.streamEffects, ownerLevel);
    } else if (voice.kind.has(VoiceKind::Sequence)) {
        volume = scaled(scaled(isMusic ? out.sequenceMusic : out.sequenceEffects, ownerLevel), own);
    }
    voice.volume = static_cast<s16>(std::clamp(volume, 0, 0x7fff));
}

void SdeVoicePan(SDE_VOICE& voice) {
    if (Sde_sys.outMode == SdeOutMode::Mono) {
        voice.pan = kSdeCentrePan;
    } else if (voice.kind.has(VoiceKind::Iss)) {
        voice.pan = isSurround() ? voice.srdDir : voice.stePan;
    } else if (voice.kind.has(VoiceKind::Sequence) && voice.mods.flags.has(SdeEntryFlag::FixedPan)) {
        voice.pan = voice.stePan;
    } else {
        voice.pan = voice.mods.pan;
    }
}

void SdeVoicePitch(SDE_VOICE& voice) {
    const s32 ownerPitch = voice.kind.has(VoiceKind::Iss) ? 0 : voice.mods.pitch;
    voice.pitch = static_cast<s16>(voice.randPitch + voice.pitchOfs + ownerPitch);
}

// Drawn once, when the voice starts, and kept in randPitch, so recomputing the pitch does not
// change it. Low -10 and high 10 give a spread of 20 above -10.
s16 SdeVoiceRandPitch(const SDE_ISS& entry) {
    return static_cast<s16>(entry.randPitchLow + SdeRandSpread(entry.randPitchHigh - entry.randPitchLow));
}

void SdeVoiceOutput(SDE_VOICE& voice) {
    // Halving leaves at most 0x3fff, so that a surround level with its sign fits the 15 bits of
    // surroundLevel.
    const s32 level = voice.volume >> 1;
    voice.left = voice.right = static_cast<s16>(level);
    if (isSurround()) {
        const SdePanPair curve = SdePanCurve(voice.pan);
        voice.left = surroundLevel(level, curve.cosine);
        voice.right = surroundLevel(level, curve.sine);
        return;
    }
    // One side keeps the full level while the other falls off towards the edge: pan 0 silences the
    // right, kSdeRightPan the left.
    const s32 pan = std::clamp<s32>(voice.pan, 0, kSdeRightPan);
    if (pan > kSdeCentrePan) {
        voice.left = static_cast<s16>(level * (kSdeRightPan - pan) / kSdeCentrePan);
    } else {
        voice.right = static_cast<s16>(level * pan / kSdeCentrePan);
    }
}

void SdeStreamVolume(const SDE_VOICE& voice) {
    // Brings the 15-bit volume down to 0 to 127; 0x4000 becomes 64.
    const auto volume = static_cast<f32>(voice.volume >> 8);
    SdeChannel[voice.index].SetBaseVolume(cAdx::kAllTracks, volume);
    SdeChannel[voice.index].SetVolume(cAdx::kAllTracks, volume);
}

void SdeStreamPan(const SDE_VOICE& voice) {
    constexpr s32 kRadius = 127;
    cAdx& channel = SdeChannel[voice.index];
    if (!channel.IsPositional()) {
        for (s32 i = 0; i < channel.GetChannelCount(); ++i) {
            channel.SetPan(streamPanOf(voice, i, channel.GetChannelCount()), i);
        }
    } else if (Sde_sys.outMode == SdeOutMode::Mono) {
        // The same place as a direction of 90 degrees gives below.
        channel.SetPosition(0, -kRadius);
    } else {
        const f32 direction = base::radians(voice.srdDir);
        channel.SetPosition(base::toInt(-std::cos(direction) * kRadius), base::toInt(-std::sin(direction) * kRadius));
    }
}
