// The widgets that show a sign or a line for as long as someone asks: the action button, the alerts, the message line.
#pragma once

#include "ui/cockpit/widget.h"

// The action prompts write the public fields every frame.
class cCockActButton : public cCockBase {
public:
    enum class Sign : u8 { Triangle, Circle, Square, Cross, WiggleStick, PushDown, PushLeft };
    static constexpr s32 kNoLabel = -1;

    void init() override;
    void roomInit() override { restartAnim(); }
    void move() override;
    void trans() override;

    bool shown = false;
    Sign sign = Sign::Triangle;
    f32 x = 0;
    f32 y = 0;
    s32 label = kNoLabel;  // a message number

private:
    void showSign();
    void wiggle(cIDWork& stick);

    bool swingRight = true;
};

class cCockAlert : public cCockBase {
public:
    enum class Icon : u32 { First = 0x80000000, Second = 0x40000000, Third = 0x20000000, Fourth = 0x10000000 };

    void init() override;
    void roomInit() override { restartAnim(); }
    void move() override;
    void trans() override { cIDBase::trans(); }

    Flags<Icon> requests;  // for one frame
};

// One line of text that is shown even while the rest of the cockpit is away.
class cCockMess : public cCockBase {
public:
    void init() override;
    void roomInit() override { restartAnim(); }
    void move() override;
    void trans() override;

    // Ignored while a message is shown.
    void SetMessNo(u16 number, f32 x, f32 y, u8 backdropAlpha);
    void clearMessage() { messNo = kNone; }

private:
    static constexpr u16 kNone = 0xffff;

    u16 messNo = kNone;
};
