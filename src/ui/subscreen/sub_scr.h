// `SubScr`, the manager of the full-screen pages that stop the game. It owns one of each page for the whole run.
#pragma once

#include "base/types.h"

enum class eSubScrId : s32 { Menu, Waza, KyrReel, Map, Option, OptionT, Bonus, ShopMain, ShopEntrance };

// What the door sequence reads once the map has closed.
class cSubScrMap {
public:
    static constexpr u16 kToReturnPoint = 0;
    static constexpr u16 kNoDestination = 0xffff;

    u16 destRoom = kNoDestination;
    u16 returnPoint = 0;
};

// TODO: the nine pages and the state machine that opens them are missing, so no request opens anything.
class cSubScr {
public:
    void systemInit() { map = {}; }
    void roomInit() {}
    void roomRelease() { close(); }
    void SubScrOn(eSubScrId id, u8 param, u8 flags);
    void move() {}
    void trans() {}
    void close() {}

    // For the music, which follows the map's destination and softens in pages that were opened from the pause menu.
    bool isMapShown() const { return false; }
    bool cameFromMenu() const { return false; }

    cSubScrMap map;
};

extern cSubScr* SubScr;
