/*
 * Sets up a playing card's suit, number and face from its object id and the given number.
 */
#include "roomobj/scenery/om_trump.h"

bool cOmTrump::Initialize(eNumberId number) {
    // A card whose model failed is released already.
    if (!cOmBase::Initialize()) {
        return false;
    }
    // This id lies just below the suit range, so it is handled first; its face is texture set 0
    // whatever the number.
    if (objId == OmId::SpecialTrump) {
        trumpSuit = kSpecialSuit;
        setTexChange(0);
        trumpNumber = number;
        return true;
    }
    if (objId < OmId::FirstTrump || objId > OmId::LastTrump) {
        return false;
    }
    trumpSuit = objId - OmId::FirstTrump;
    setTexChange(static_cast<u32>(number));
    trumpNumber = number;
    return true;
}

void cOmTrump::move() {
    if (moveCheck()) {
        moveCommon();
    }
}
