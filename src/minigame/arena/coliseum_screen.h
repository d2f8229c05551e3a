// `ColiseumScreen`: the flat overlay of an arena fight: the opening title, the opponents still to beat, the clock, the
// clear and lost banners, the completion-bonus panel and a message window. `ColiseumBattle` owns it; its layouts are
// sets 1 and 2 of the arena's package, which the battle registers.
#pragma once

#include "minigame/layout_panel.h"

// The arena's layout package: the opponent menu (set 0), the fight (set 1) and its message window (set 2).
inline constexpr char kColiseumLayoutName[] = "idcolosseum";

class ColiseumScreen {
public:
    enum class Flag : u32 { Opening = 0x1, ClearBanner = 0x2, LostBanner = 0x4 };
    enum class WindowLook : u8 { Hidden, Shown, SlideIn, Dim };

    void setup();
    void release();
    void update();
    void draw();

    void counters(bool hasTimeLimit);
    void remaining(s32 count, bool shown);
    void time(bool shown, s32 minutes, s32 seconds, s32 hundredths, bool warn);
    void startOpening();
    void clearBanner(bool on);
    void startLostBanner();
    void bonusPanel(bool on, s32 amount);
    void windowLook(WindowLook look);

    Flags<Flag> flags;
    LayoutPanel<18> fight;
    LayoutPanel<3> window;
    s32 openingStep = 0;
    s32 openingTimer = 0;
    s32 clearStep = 0;
    s32 clearTimer = 0;
    s32 lostStep = 0;
    s32 lostTimer = 0;

private:
    void runOpening();
    void runClearBanner();
    void runLostBanner();
};
