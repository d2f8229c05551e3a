// `cSubScrBonus`, the page of bonus movies. The manager plays the chosen movie and opens the page again afterwards.
#pragma once

#include "ui/subscreen/bonus_layout.h"
#include "ui/subscreen/sub_scr_base.h"

class cSubScrBonus : public cSubScrBase {
public:
    s32 reset() override;
    void open() override;
    void close() override;
    void move() override;
    void control() override;
    void trans() override { cIDBase::trans(); }

    // By the language: three or four.
    static s32 EntryCount();
    static bool IsUnlocked();

    s8 cursor = 0;
    bool keepCursor = false;  // when it opens again after a movie
};
