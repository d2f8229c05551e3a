// The gates that the room modules open and close: `cOl22`, a leaf that swings a quarter turn; `cOl26`, a panel that
// falls over and stays down; `cOl29`, a gate that slides sideways; and `cOl1b`, a two-leaf gate that starts open,
// can be battered, and swings shut when its vital runs out. The room module switches the level collision that goes
// with each.
#pragma once

#include <array>
#include <span>

#include "roomobj/om_base.h"
#include "roomobj/om_sub.h"

class cDamageTake;

// The leaves of a swinging gate: a short wait, the turn, a short settling. The first step, which starts the movers,
// is the gate's own.
enum class SwingStep : u8 { Start, Wait, Turn, Settle };
enum class SwingState : u8 { Running, Arrived, Settled };

struct SwingSounds {
    bool play = false;
    s16 start = 31;
    s16 stop = 32;
};

inline constexpr s16 kSwingWaitFrames = 7;
inline constexpr s16 kSwingSettleFrames = 15;
inline constexpr u32 kSwingFrames = 90;

// Starts each leaf's turn, with the gate's shake, and the wait before it.
void StartSwing(cObj& gate, std::span<cOmSub> leaves, std::span<const s32> parts, const cVec& turn, s16& timer);
// One frame of the wait, the turn or the settling.
SwingState RunSwing(cObj& gate, std::span<cOmSub> leaves, s16& timer, const SwingSounds& sounds);

class cOl22 final : public cOmBase {
public:
    enum class Mode : u8 { Idle, Open, Close, Die };

    bool Initialize() override;
    void move() override;

    bool setOpen();
    void setOpenFix();
    void setCloseFix();
    bool isOpen() const { return open != 0; }

    u8 request = 0;
    u8 open = 0;
    s16 timer = 0;
    cOmSub leaf;

private:
    void swing(bool opening);
};

class cOl26 final : public cOmBase {
public:
    enum class Mode : u8 { Idle, Fall, Die };
    enum class Step : u8 { Start, Wait, Fall, Settle };

    bool Initialize() override;
    void move() override;

    bool setOpen();
    bool isOpen() const { return open != 0; }

    u8 open = 0;
    f32 timer = 0;      // frames, by the world's rate
    f32 fallSpeed = 0;  // degrees a frame

private:
    void fall();
};

class cOl29 final : public cOmBase {
public:
    enum class Mode : u8 { Idle, Open, Close, Die };

    static constexpr f32 kSlide = 0.7f;
    static constexpr u32 kSlideFrames = 10;

    bool Initialize() override;
    void move() override;

    void setOpen();
    void setClose();
    void setOpenFix();
    void setCloseFix();
    bool isOpen() const { return open != 0; }

    cOmSub mover;
    u8 open = 0;
    u8 moving = 0;

private:
    // The step from the present place to the open (or closed) one.
    cVec slideTo(bool opening) const;
    void slide(bool opening);
};

class cOl1b final : public cOmBase {
public:
    enum class Mode : u8 { Stand, Open, Close, Die };

    static constexpr s16 kStartVital = 120;
    static constexpr f32 kOpenAngle = -1.3962634f;  // -80 degrees
    static constexpr f32 kPromptRange = 2.0f;

    ~cOl1b() override;
    bool Initialize() override;
    void move() override;
    const cVec* getLockOnPos() override;

    s32 setClose();
    void setCloseFix();
    bool isActive() const { return closing != 0; }

    u8 closing = 0;
    u8 open = 0;
    s16 timer = 0;
    s16 shakeCount = 0;
    f32 restAngle = 0;
    cDamageTake* dmgTake = nullptr;
    std::array<cOmSub, 2> leaves{};

private:
    void standing();
    void shake();
    void swing(bool opening);
    void setLeafAngle(f32 angle);

    cVec lockOnPos_;
};
