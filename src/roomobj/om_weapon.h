// `cOmWeapon`: a room object that is held, swung and thrown.
#pragma once

#include "roomobj/om_base.h"

// TODO: Weapons have no behaviour yet, and the factory builds none. These are the calls that their holders make.
class cOmWeapon : public cOmBase {
public:
    bool isLauncher() const { return objId == 0x377 || objId == 0x378; }
    // It is stuck in something and has to be pulled out.
    bool getHitFlag() const { return false; }

    void setParent(cObj* /*holder*/, s32 /*part*/, const cVec& /*offset*/, const cVec& /*angles*/) {}
    void calcParentPos() {}
    void setFall() {}
    void setDiscard() {}
    void setPutPL() {}
};
