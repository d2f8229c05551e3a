// `cOmItem`: a room object that the hero picks up.
#pragma once

#include "roomobj/om_base.h"

// TODO: Items have no behaviour yet, and the factory builds none.
class cOmItem : public cOmBase {
public:
    bool isGet() const { return false; }
    void setHold(cObj* /*holder*/, s32 /*part*/, const cVec& /*offset*/, const cVec& /*angles*/) {}
    void releaseParent() {}
};
