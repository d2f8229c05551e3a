// The widgets that show what the hero owns: money, keys and casino tickets.
#pragma once

#include <array>

#include "ui/cockpit/widget.h"

// Floats each recent gain by the money counter, and then counts it up.
class cCockPrintData : public cCockBase {
public:
    void init() override;
    void roomInit() override;
    void move() override;
    void trans() override;

    // Shows the money as it is, without counting.
    void resetGold();

    // Both hold for one frame.
    bool captionWanted = false;  // the hero carries something
    bool bossShown = false;

private:
    struct Gain {
        f32 offset = 0;
        s32 amount = 0;
        s16 timer = 0;
        u8 alpha = 0;
        bool active = false;
    };

    void count();
    void takeGains();
    void moveGain(Gain& gain);

    cIDBase gainLine;
    s32 target = 0;
    std::array<Gain, 16> gains;
};

class cCockItem : public cCockBase {
public:
    void init() override;
    void roomInit() override;
    void move() override;
    void trans() override;
    void roomRelease() { ticketPackage.forget(tickets); }

    // For casino rooms. Always true.
    bool LoadTicket();

    s32 ticketCount = 0;
    bool showSecondCount = false;

private:
    RoomLayoutPackage ticketPackage{kTicketFile};
    cIDBase tickets;
};

// Pick-ups report here, but nothing is shown for them.
class cCockGetPoint : public cCockBase {
public:
    void init() override;

    void setData(cVec, u16, s16) {}

private:
    std::array<cIDBase, 8> popups;
};
