// The two limits that end a demonstration play with a fade and a soft reset. Only debug switches turn them on.
#pragma once

#include "base/types.h"

// What the two share: a limit in minutes and the ending.
class cDemoLimit {
public:
    enum class State : u8 { Watching, Ending };
    enum class EndStep : u8 { StartFade, AwaitBlack, Reset };

    // The limit stays, so it survives soft resets.
    void init();

    State state = State::Watching;
    EndStep endStep = EndStep::StartFade;
    s8 timeLimit = 0;      // in minutes; below 1 there is none
    bool fadeOut = false;  // else the screen turns black at once

protected:
    explicit cDemoLimit(s8 minutes) : timeLimit(minutes) {}

    static bool isWatched();
    bool isTimeUp() const;
    void beginEnding(bool fade);
    void stepEnding();
    void editTimeLimit();
};

class cShow : public cDemoLimit {
public:
    cShow() : cDemoLimit(20) {}

    static bool isEnabled();

    void check();
    void setEnding(bool fade);
    // One frame of the setting's menu, worked from the second controller.
    void menu();

    s16 bossVital = 1000;  // of the main enemy in room 0x45
};

// This one also ends the play at a game over.
class cE3 : public cDemoLimit {
public:
    cE3() : cDemoLimit(15) {}

    static bool isEnabled();

    void check();
    void setEnding(bool fade);
    void menu();
};

extern cShow g_Show;
extern cE3 g_E3;
