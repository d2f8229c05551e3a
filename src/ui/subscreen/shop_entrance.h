// `cSubScrShopEntrance`, the skill shop's entrance: a veil over the game on which the player picks the counter that
// sells or the one that buys back, or leaves. The choice is left in the manager's `shopKind`.
#pragma once

#include "ui/subscreen/shop_layout.h"
#include "ui/subscreen/sub_scr_base.h"

class cSubScrShopEntrance : public cSubScrBase {
public:
    enum class Mode : u8 { FadeIn, Choose, Leave };
    static constexpr s8 kLeaveRow = -1;
    static constexpr u8 kFullAlpha = 128;

    s32 reset() override;
    void open() override;
    void close() override;
    void move() override;
    void control() override;
    void trans() override { cIDBase::trans(); }

    Mode mode() const { return static_cast<Mode>(step[0]); }

    u8 overlayAlpha = 0;
    s8 counter = 0;  // 0 or 1, or the leave row

private:
    void setMode(Mode next) { step[0] = static_cast<u8>(next); }
    void fade();
    void placeCursor();
};
