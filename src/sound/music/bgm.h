// `cBgm`, a music channel: a stream channel with a play type and the marks that music control steers it by. `Snd` owns
// the sixteen channels and links those in use.
#pragma once

#include "sound/music/adx.h"
#include "sound/music/bgm_data.h"

enum class BgmType : s32 { None = 0, Plain = 1, EventPart = 4, EventMusic = 5 };

enum class BgmFlag : u32 {
    Prepared = 0x1,  // started paused, and waiting for Resume
    FadeOverride = 0x4,
    StopAtRelease = 0x100,
    Suspended = 0x800,
    MutedByEvent = 0x1000,
    MutedByArea = 0x4000,
    Dying = 0x10000,
    Ducked = 0x20000,
    Unducked = 0x40000,
    HeldForLater = 0x80000,  // while other music takes over for a time
    Held = 0x100000,         // by the room's end or a battle pause
    ResumedFromLater = 0x200000,
    ResumedFromHeld = 0x400000,

    // While one of these is set, nothing fades the channel in by itself.
    HoldBits = 0x1ff00,
};

struct BgmRequest {
    static constexpr u32 kAlways = 0xffffffff;
    static constexpr u16 kPauseAtSilence = 0x1;  // in `a`

    eBgmReqNo number = 0;
    BgmType type = BgmType::None;
    u32 mask = kAlways;  // it sounds while the music mask shares a bit with this
    u16 a = 0;
    u16 b = 0;
};

class cBgm : public cAdx {
public:
    static constexpr f32 kHeldLevel = 0.01f;

    enum class Step : s32 { Waiting, Sounding, Stopping };

    void Clear() { *this = {}; }
    bool Request(cBgmData& slot, const BgmRequest& wanted, Flags<BgmFlag> startFlags);
    // Both refuse a slot that is not ready and a number outside its table.
    bool Start(cBgmData& slot, const BgmRequest& wanted);
    bool StartPrepared(cBgmData& slot, const BgmRequest& wanted);
    void Resume();
    // Also frees the channel.
    void Stop();
    void Move(f32 scale);

    // Scales the volume by the distance from an exclusive area, at once or gradually.
    void setAreaScale(bool immediate, f32 scale);

    // 0 frames means the part's own fade time.
    void FadeIn(f32 frames);
    void FadeOut(f32 frames);
    void FadeTo(f32 level, f32 frames) { SetFade(kAllTracks, level, frames); }
    // Fades to next to nothing and then pauses.
    void Hold(Flags<BgmFlag> bits, f32 frames);
    void Unhold(Flags<BgmFlag> set, Flags<BgmFlag> clear, f32 frames);
    // Fades out under one of the hold bits; the stream waits at silence until the last of them is gone.
    void Mute(BgmFlag reason, f32 frames);
    void Unmute(BgmFlag reason, f32 frames);

    bool IsEnd() const;
    bool isFree() const { return request.type == BgmType::None; }
    bool isStopping() const { return step == Step::Stopping; }
    bool isHeld() const { return flags.has(BgmFlag::Held | BgmFlag::HeldForLater); }
    // Silenced for good, not by a mute.
    bool isFadingAway() const { return IsSilenced() && !TestFlag(AdxFlag::Muted); }
    bool isFrom(eBgmPt table) const { return partition - PartitionOf(eBgmPt::Music) == base::toNumber(table); }
    bool plays(eBgmPt table, eBgmReqNo number) const { return isFrom(table) && request.number == number; }
    bool playsMusic(eBgmReqNo number) const { return plays(eBgmPt::Music, number); }

    cBgm* prev = nullptr;
    cBgm* next = nullptr;
    s32 partition = kNoPartition;
    BgmRequest request{.number = -1};
    Flags<BgmFlag> flags;
    Step step = Step::Waiting;
    s32 timer = 0;
    cBgmData* data = nullptr;
    f32 overrideFrames = 0;
    f32 holdFrames = 0;

private:
    bool startStream();
    void moveMusic();
    void moveEventPart();

    f32 areaScale_ = 1;
};
