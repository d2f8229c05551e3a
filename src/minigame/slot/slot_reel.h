// The reels and the lever of the slot machines. Each drives a scroll object of the room's background: a reel spins its
// drum of 21 symbols around x and brings it to rest on a stop position chosen when it is asked to stop; the lever
// swings and tells its machine when the pull is complete. The machines drive them by writing `state` and reading
// `flag`.
#pragma once

#include <array>

#include "object/obj_ref.h"
#include "object/placed/obj_scroll.h"

class SlotReelBase {
public:
    enum ePattId : s32 {
        Seven,        // "777"
        Bar,          // "BAR"
        Vardu,        // "VARDU"
        Tolmera,      // "TOLMERA"
        Grusk,        // "GRUSK"
        LittleZako,   // "LITTLE_ZAKO"
        BonusStart,   // starts or renews the bonus period
        BonusEnd,     // ends it
        TreasureBox,  // "TREASURE_BOX": a casino ticket
        None,
    };

    enum State : s32 { Reset, Idle, SpinUp, Spinning, Stop, Stopping, Stopped };
    enum Flag : u32 { Ready = 0x1, Stoppable = 0x2, Halted = 0x4, TargetsIgnored = 0x8 };
    enum Row : s32 { Upper, Centre, Lower };

    static constexpr s32 kPositions = 21;  // the stop logic's, whatever the strip
    static constexpr u16 kMaxStrip = 22;   // strips must be shorter
    static constexpr f32 kPositionDegrees = 360.0f / kPositions;
    static constexpr f32 kDegreesPerRadian = 57.29578f;
    static constexpr f32 kMaxSpeed = 0.13425609f;  // radians a frame
    static constexpr f32 kSpinUpStep = 0.008726646f;
    static constexpr s32 kSpinUpFrames = 30;

    SlotReelBase();

    // Ignored with no drum or strip, or a length of 0 or 22 and more.
    bool SetStrip(objScroll* scroll, const ePattId* symbols, u16 stripLength);
    void UpdateRows();
    // Degrees in [0, 360), with a bias of 0.01 so that a drum resting on a position counts as that one.
    f32 CurrentAngle() const;
    void SetSpeed(f32 radiansPerFrame);
    void Accelerate(f32 step, f32 limit);
    bool DrumPos(cVec* out) const;

    bool has(u32 bit) const { return (flag & bit) != 0; }
    bool bound() const { return drum.get() != nullptr; }
    ePattId at(s32 position) const { return strip[static_cast<std::size_t>(wrap(position))]; }

    ObjRef<objScroll> drum;
    s32 state = Reset;
    s32 subState = 0;
    s32 step = 0;
    s32 timer = 0;
    std::array<ePattId, kPositions> strip{};
    std::array<ePattId, 3> rows{};
    u16 length = 0;
    f32 speed = 0;
    f32 maxSpeed = kMaxSpeed;
    u32 flag = 0;

protected:
    static s32 wrap(s32 position) { return ((position % kPositions) + kPositions) % kPositions; }
    // The position under the drum plus one: where it would stop by itself.
    s32 naturalStop() const;
    // One frame of states 0 to 6, with `choose` answering the stop position and `plan` storing it.
    template <typename Reel>
    void run(Reel& reel);
    void land();
};

class SlotReel1 : public SlotReelBase {
public:
    bool Initialize(objScroll* scroll, const ePattId* symbols, u16 stripLength) {
        return SetStrip(scroll, symbols, stripLength);
    }
    void Update();
    s32 ChooseStop() const;
    void clearAims();

    std::array<ePattId, 3> target{};
    std::array<std::array<ePattId, 3>, 3> forbidden{};  // by row, three each
    std::array<ePattId, 3> planned{};
    f32 stopAngle = 0;
    u16 slideLimit = 0;
};

class SlotReel2 : public SlotReelBase {
public:
    bool Initialize(objScroll* scroll, const ePattId* symbols, u16 stripLength);
    void Update();
    s32 ChooseStop() const;
    void clearAims();

    ePattId target = None;
    u8 targetRow = 0;
    std::array<ePattId, 3> forbidden{};  // for all rows
    std::array<ePattId, 3> planned{};
    f32 stopAngle = 0;
};

class SlotLever {
public:
    enum State : s32 { Reset, Idle, Pull, Pulling, Return, Returning };
    static constexpr u32 kPulled = 0x1;
    static constexpr s32 kSwingFrames = 20;

    void Initialize(objScroll* scroll);
    void Update();

    ObjRef<objScroll> lever;
    s32 state = Reset;
    s32 subState = 0;
    s32 step = 0;
    s32 timer = 0;
    u32 flag = 0;

private:
    void turn(f32 radiansPerFrame);
    void setAngle(f32 radians);
};
