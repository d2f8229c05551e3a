/*
 * Plays one request for a sound effect, from its delay to its end, one step for each call of
 * `Move`; false means that the request is over. Every step past the delay reads a fresh entry from
 * the bank's table and works out volume, pan and direction from it, so scaling never piles up from
 * frame to frame. What was last sent to the driver is remembered, and later changes are eased from
 * there.
 */
#include "sound/effect/se_req.h"

#include "core/sys.h"
#include "object/game_obj.h"
#include "render/camera/hide_model.h"
#include "sound/driver/sde.h"
#include "sound/snd.h"

namespace {

constexpr s16 kSlowPitchDrop = 0xf00;
constexpr f32 kSlowGain = 1.4f;
constexpr f32 kOccludedGain = 0.3f;

// The most that a sounding request changes in one frame.
constexpr s32 kVolumeStep = 6;
constexpr s32 kPanStep = 3;
// Half a turn, the longest way there is, takes 15 changes.
constexpr s32 kAngleStep = 12;

bool isSubScreenOpen() {
    return Sys.eventFlags.has(EventFlag::SubScreenOpen);
}

void scaleVolumes(SDE_ISS& entry, f32 factor) {
    entry.steVol = base::toInt<s16>(entry.steVol * factor);
    entry.srdVol = base::toInt<s16>(entry.srdVol * factor);
}

void capVolumes(SDE_ISS& entry) {
    entry.steVol = std::min(entry.steVol, kSdeFullVolume);
    entry.srdVol = std::min(entry.srdVol, kSdeFullVolume);
}

void slowDown(SDE_ISS& entry, Flags<SlowMotion> behaviour) {
    entry.pitchOfs = static_cast<s16>(entry.pitchOfs - kSlowPitchDrop);
    if (behaviour.has(SlowMotion::Louder)) {
        scaleVolumes(entry, kSlowGain);
        capVolumes(entry);
    }
    // Comes after the gain, so silence wins when both are set.
    if (behaviour.has(SlowMotion::Silent)) {
        scaleVolumes(entry, 0);
    }
}

// From 100 towards 40 in steps of 6 gives 94; towards 97 it gives 97, without overshooting.
s16 approach(s32 from, s32 to, s32 step) {
    return static_cast<s16>(std::clamp(to, from - step, from + step));
}

// Picks the equal angle that is nearest to the reference, so easing takes the short way round: 10
// seen from 350 becomes 370.
s32 withinHalfTurnOf(s32 reference, s32 angle) {
    while (angle - reference > 180) {
        angle -= 360;
    }
    while (angle - reference < -180) {
        angle += 360;
    }
    return angle;
}

}  // namespace

// `source` gives the position when it is set, but only while there is an owner. Without one the
// last position stays.
void cSeReq::followOwner(bool raised) {
    if (const cObj* object = owner) {
        position = *(source ? source : object)->pos + cVec{0, raised ? kSeSourceHeight : 0, 0};
    }
}

bool cSeReq::Move() {
    if (delay > 0) {
        // The delay stands still while the sub screen is open.
        delay -= isSubScreenOpen() ? 0 : 1;
        return true;
    }
    SDE_ISS entry;
    // Also ends a request whose bank has left the block.
    if (SdeIssTblGet(base::toNumber(block), number, entry) != kSdeOk) {
        return false;
    }
    if (Flags<SeFlag>::fromWord(entry.seFlagsLow).has(SeFlag::CutsOthers)) {
        Snd.setFlag(SndFlag::CutOthers);
    }
    // Renewed each frame, with a stricter limit than `start` uses: an owner at speed 0.7 slows the
    // sound's start, but not its updates.
    flags.set(SeFlag::OwnerSlowed, reactsToOwnerBelow(0.5f));

    if (!isStarted()) {
        ++age;
        return start(entry);
    }
    if (flags.has(SeFlag::Ducker)) {
        duck(entry);
    }
    const SdeStatus status = SdeIssStatus(id);
    // Held as it is: neither updated nor aged while the stop lasts.
    if (status == SdeStatus::Sounding && Sys.objFlags.has(StopFlag::SoundEffects)) {
        return true;
    }
    // A request that is neither sounding nor queued is still kept until its age exceeds the
    // entry's guard frames.
    const bool goesOn =
        status == SdeStatus::Sounding ? update(entry) : status == SdeStatus::Queued || age <= entry.guardFrames;
    ++age;
    return goesOn;
}

bool cSeReq::reactsToOwnerBelow(f32 speed) const {
    if (!slowMotion.has(SlowMotion::Reacts)) {
        return false;
    }
    const auto* mover = dynamic_cast<const cGameObj*>(owner.get());
    return mover && mover->playSpeed < speed;
}

bool cSeReq::isOccluded() const {
    return ChkScrollOcclusion({}, position, Snd.listenerPos);
}

void cSeReq::duck(const SDE_ISS& entry) const {
    const bool surround = SdeSystemOutModeGet() == SdeOutMode::Surround;
    const s32 full = surround ? entry.srdVol : entry.steVol;
    // Keeps the division below from dividing by zero.
    if (full != 0) {
        const s32 missing = (full - (surround ? sentSrdVol : sentSteVol)) / full;
        Snd.baseAreaLevel = static_cast<f32>(std::clamp(missing, 0, 1));
    }
}

// Negative overrides mean "not set". `FixedDistance` keeps the request's own distance and asks
// only for the angle, while `Once` asks only for the distance. False means that the driver refused
// the placing, which ends the request.
bool cSeReq::place(SDE_ISS& entry, SePositionMode how) const {
    if (how == SePositionMode::None) {
        if (volumeOverride >= 0) {
            entry.steVol = entry.srdVol = volumeOverride;
        }
        if (panOverride >= 0) {
            entry.stePan = panOverride;
        }
        return true;
    }
    s32 distance = fixedDistance;
    s32 angle = 0;
    const bool turns = how != SePositionMode::Once;
    Snd.GetDistAngle(position, how == SePositionMode::FixedDistance ? nullptr : &distance, turns ? &angle : nullptr);
    return SdeIssDistance(entry, distance) == kSdeOk && (!turns || SdeIssDirection(entry, angle) == kSdeOk);
}

bool cSeReq::start(SDE_ISS& entry) {
    if (flags.has(SeFlag::RefusedWhenOccluded) && isOccluded()) {
        return false;
    }
    if (flags.has(SeFlag::AreaDependent) && !isSubScreenOpen() && Snd.SeAreaCheck(position)) {
        entry.funcFlags.set(VoiceFunction::EffectSend);
        entry.streamPart += entry.isStreamed() ? 1 : 0;
    }
    // Any placed mode starts as `Follow`, with measured distance and direction; the differences
    // between modes begin with `update`.
    if (!place(entry, mode == SePositionMode::None ? mode : SePositionMode::Follow)) {
        return false;
    }

    if (isSubScreenOpen() && owner) {
        scaleVolumes(entry, Snd.level(SndLevel::MenuEffects));
        capVolumes(entry);
        // Tells `applyLevels` not to put the pause level on top of this one.
        flags.set(SeFlag::PauseScaled);
    }
    if (flags.has(SeFlag::AreaLevel)) {
        scaleVolumes(entry, Snd.level(SndLevel::Area));
        capVolumes(entry);
    }
    if (flags.has(SeFlag::MuffledWhenOccluded) && isOccluded()) {
        scaleVolumes(entry, kOccludedGain);
    }
    if (!Sys.debug.has(DebugFlag::Halt) && reactsToOwnerBelow(1)) {
        flags.set(SeFlag::OwnerSlowed);
        slowDown(entry, slowMotion);
    }

    // The first update eases from these values.
    rememberSent(entry);
    SdeIssPlay(entry, id);
    state.set(SeState::Started);
    return true;
}

bool cSeReq::update(SDE_ISS& entry) {
    followOwner();
    entry.changeMask.reset();
    if (!place(entry, mode)) {
        return false;
    }
    // In the other modes only the levels below can cause a change to be sent.
    if (mode == SePositionMode::Follow || mode == SePositionMode::FixedDistance) {
        markVolumeChange(entry);
        entry.changeMask.set(SdeChange::Pan);
    }
    applyLevels(entry);
    return !state.take(SeState::Changed) || sendChange(entry);
}

void cSeReq::applyLevels(SDE_ISS& entry) {
    const auto differsFromSent = [&] { return entry.steVol != sentSteVol || entry.srdVol != sentSrdVol; };
    // These volumes are not eased into.
    const auto jumpToVolumes = [&] {
        // With the target noted as already sent, `sendChange` has no distance left to ease over. A
        // volume of 100 drops to an occluded 30 at once; once the way is clear, it climbs back by
        // 6 a frame. The `differsFromSent` branches keep marking changes until it has arrived.
        sentSteVol = entry.steVol;
        sentSrdVol = entry.srdVol;
    };

    if (flags.has(SeFlag::PauseLevel) && !flags.has(SeFlag::PauseScaled)) {
        scaleVolumes(entry, Snd.level(SndLevel::PausedEffects));
        markVolumeChange(entry);
    }
    if (flags.has(SeFlag::ExtraLevel)) {
        scaleVolumes(entry, Snd.level(SndLevel::Extra));
        markVolumeChange(entry);
    }

    if (flags.has(SeFlag::OwnerSlowed)) {
        slowDown(entry, slowMotion);
        if (slowMotion.has(SlowMotion::Silent)) {
            jumpToVolumes();
        }
        markVolumeChange(entry);
    } else if (slowMotion.has(SlowMotion::Louder | SlowMotion::Silent) && differsFromSent()) {
        markVolumeChange(entry);
    }

    if (flags.has(SeFlag::MuffledWhenOccluded) && isOccluded()) {
        scaleVolumes(entry, kOccludedGain);
        jumpToVolumes();
        markVolumeChange(entry);
    } else if (flags.has(SeFlag::MuffledWhenOccluded) && differsFromSent()) {
        markVolumeChange(entry);
    }
}

// The pitch goes along, since slow motion changes both.
void cSeReq::markVolumeChange(SDE_ISS& entry) {
    entry.changeMask.set(SdeChange::StereoVolume | SdeChange::SurroundVolume | SdeChange::Pitch);
    state.set(SeState::Changed);
}

bool cSeReq::sendChange(SDE_ISS& entry) {
    // Capped before easing, so the steps head for a volume that can be reached. Pitch is sent as
    // it is, without easing.
    capVolumes(entry);
    entry.steVol = approach(sentSteVol, entry.steVol, kVolumeStep);
    entry.srdVol = approach(sentSrdVol, entry.srdVol, kVolumeStep);
    entry.stePan = approach(sentPan, entry.stePan, kPanStep);
    // Sent 350 and wanted 10: the target becomes 370, and 362 goes out.
    entry.srdDir = approach(sentAngle, withinHalfTurnOf(sentAngle, entry.srdDir), kAngleStep);
    rememberSent(entry);
    return SdeIssParamSet(id, entry) == kSdeOk;
}

void cSeReq::rememberSent(const SDE_ISS& entry) {
    sentSteVol = entry.steVol;
    sentSrdVol = entry.srdVol;
    sentPan = entry.stePan;
    // Eased angles can run past a full turn. Taking off two turns at a time keeps the direction
    // and holds the number between -719 and 719.
    sentAngle = entry.srdDir % 720;
}
