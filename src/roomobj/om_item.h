// `cOmItem`: a room object that the hero picks up.
#pragma once

#include "roomobj/om_base.h"

enum class ItemFlag : u8 {
    CheckSight = 0x1,
    FixedPos = 0x2,
    LongRange = 0x4,
};

// TODO: Items have no behaviour yet, and the factory builds none.
class cOmItem : public cOmBase {
public:
    bool isGet() const { return false; }
    void setHold(cObj* /*holder*/, s32 /*part*/, const cVec& /*offset*/, const cVec& /*angles*/) {}
    void releaseParent() {}

    u16 saveSlot = 0;  // the serial of its entry in the progress record; 0: none
    Flags<ItemFlag> itemFlags;
};
