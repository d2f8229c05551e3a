/*
 * Holds the sound driver's shared state and runs its frame. `SdeInit` clears the state and starts
 * the driver. After that, `SdeUpdate` merges the statuses in the link, advances streams, sequences
 * and voices and writes the resulting commands back into the link, and `SdeFlush` makes the Frame
 * call. Effects set in between wait in `Sde_sys` until the next `SdeUpdate` copies them.
 */
#include "sound/driver/sde.h"

#include <chrono>

#include "platform/audio/stream_player.h"
#include "platform/kernel/arena.h"
#include "sound/driver/sde_work.h"
#include "sound/test/sound_test.h"

using platform::audio::CallBlock;
using platform::audio::DriverCall;
using platform::audio::EffectType;

SDE_SYS Sde_sys;
std::array<cAdx, kSdeChannelCount> SdeChannel;

namespace {

// Indexed by the number of the EffectType, so the entries have to follow the order of that enum.
constexpr u32 kEffectWorkSizes[base::toNumber(EffectType::Count)] = {0,      0x26c0, 0x1f40,  0x4840,  0x6fe0,
                                                                     0xade0, 0xf6c0, 0x18040, 0x18040, 0x3c00};

// For the status block only; nothing depends on what it measures.
class Stopwatch {
public:
    u32 timerTicks() const { return elapsed<std::ratio<1, 576'000>>(); }
    u32 microseconds() const { return elapsed<std::micro>(); }

private:
    using Clock = std::chrono::steady_clock;

    template <typename Period>
    u32 elapsed() const {
        return std::chrono::duration_cast<std::chrono::duration<u32, Period>>(Clock::now() - start_).count();
    }

    Clock::time_point start_ = Clock::now();
};

// The product is taken in int: 127 and 127 give 32512. With both within 0 to 127 the result fits;
// a master of 128 at full adjust would give 32768, one too many for s16.
s16 outputVolume(s16 master, s16 adjust) {
    return static_cast<s16>(master * 256 * adjust / 127);
}

bool isCore(s32 core) {
    // A negative core turns into a large unsigned number and fails the same test.
    return static_cast<u32>(core) < Sde_sys.efx.size();
}

bool isValidEffect(s32 core, const SDE_EFX& effect) {
    constexpr u32 kPageEnd = 0x1ffff;
    constexpr u16 kNotOnFirstCore = 0x1;
    // The end address needs its low 17 bits set: 0x5ffff passes and 0x50000 does not.
    return effect.type < EffectType::Count && effect.depthLeft <= SDE_EFX::kFullDepth &&
           effect.depthRight <= SDE_EFX::kFullDepth && effect.delay < 128 && effect.feedback < 128 &&
           (effect.endAddress & kPageEnd) == kPageEnd && (core != 0 || (effect.flags & kNotOnFirstCore) == 0);
}

}  // namespace

void SdeInit() {
    SdeWorkInit();
    SdeRpcBind();
    SdeLink& link = SdeGetLink();
    // Written after SdeWorkInit, which empties the link, and before the Initialise call.
    link.send.words[CallBlock::kCommandBuffer] = platform::busAddress(&link.commands);
    link.send.words[CallBlock::kStatusBuffer] = platform::busAddress(&link.statuses);
    SdeRpcCall(DriverCall::Initialise);
    SdeRpcCall(DriverCall::Start);
}

void SdeWorkInit() {
    // Cleared first, since SdeEffectSet stores the default effects in it.
    Sde_sys = {};
    for (s32 core = 0; isCore(core); ++core) {
        SdeEffectSet(core, {.type = EffectType::Room,
                            .depthLeft = SDE_EFX::kFullDepth,
                            .depthRight = SDE_EFX::kFullDepth,
                            .endAddress = SdeEffectEndAddress(core)});
    }
    SdeGetLink() = {};
    Sde_iss_hed = {};
    Sde_ssq_hed = {};
    Sde_stream_tbl = {};
    SdeStrInit();
    SdeSsqInit();
    SdeVoiceInit();
    SdeTestWorkInit();
}

void SdeUpdate() {
    const Stopwatch stopwatch;
    SdeLink& link = SdeGetLink();
    ++Sde_sys.frame;
    SdeRand();

    // The order matters: statuses are merged before the requests run, and commands are written
    // after the voices have run, so that they carry this frame's changes.
    SdeStrStatusMerge();
    SdeVoiceStatusMerge();
    Sde_sys.iopWords = link.statuses.words;
    SdeSlotAge();

    SdeVoiceApplyReset(SdeFamily::Iss, VoiceKind::Iss);
    SdeVoiceRequestRun();
    SdeStrUpdate();
    SdeSsqUpdate();
    SdeVoiceRun();

    link.commands.effects = Sde_sys.efx;
    SdeStrWrite();
    SdeVoiceWrite();
    link.commands.commandWord = Sde_sys.cmdWord;

    for (cAdx& channel : SdeChannel) {
        channel.Update();
    }
    Sde_sys.updTicks.record(stopwatch.timerTicks());
}

void SdeFlush() {
    const Stopwatch stopwatch;
    SdeRpcCall(DriverCall::Frame);
    Sde_sys.flushTicks.record(stopwatch.timerTicks());
    Sde_sys.flushUs.record(stopwatch.microseconds());
}

void SdeSystemVolGet(SDE_VOL& volumes) {
    volumes = Sde_sys.vol;
}

void SdeSystemVolSet(const SDE_VOL& volumes) {
    Sde_sys.vol = volumes;
    // Worked out here from the volumes just stored, so `vol` and `out` agree as long as both are
    // changed through this function.
    Sde_sys.out = {.issEffects = outputVolume(volumes.masterEffects, volumes.issEffects),
                   .streamMusic = outputVolume(volumes.masterMusic, volumes.streamMusic),
                   .streamEffects = outputVolume(volumes.masterEffects, volumes.streamEffects),
                   .sequenceMusic = outputVolume(volumes.masterMusic, volumes.sequenceMusic),
                   .sequenceEffects = outputVolume(volumes.masterEffects, volumes.sequenceEffects)};
}

void SdePlayVolReset(Flags<SdeFamily> families) {
    // Adds to the families that are already marked.
    Sde_sys.reset.set(families);
}

SdeOutMode SdeSystemOutModeGet() {
    return Sde_sys.outMode;
}

void SdeSystemOutModeSet(SdeOutMode mode) {
    platform::audio::setMonoStreams(mode == SdeOutMode::Mono);
    Sde_sys.outMode = mode;
}

void SdeEffectGet(s32 core, SDE_EFX& effect) {
    effect = isCore(core) ? Sde_sys.efx[core] : SDE_EFX{};
}

s32 SdeEffectSet(s32 core, const SDE_EFX& effect) {
    // A refused effect leaves the stored one as it was.
    if (!isCore(core) || !isValidEffect(core, effect)) {
        return kSdeError;
    }
    SDE_EFX& stored = Sde_sys.efx[core];
    stored = effect;
    // The size and the core are filled in here, whatever the caller has put in them.
    stored.workSize = SdeEffectWorkSize(effect.type);
    stored.core = static_cast<u16>(core);
    return kSdeOk;
}

u32 SdeEffectWorkSize(EffectType type) {
    return type < EffectType::Count ? kEffectWorkSizes[base::toNumber(type)] : 0;
}

u32 SdeNewId() {
    // After 0xffffffff the count wraps to 0, which is skipped, so 0 is never handed out.
    if (++Sde_sys.lastId == 0) {
        Sde_sys.lastId = 1;
    }
    return Sde_sys.lastId;
}
