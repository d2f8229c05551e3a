// `cOmTrump`: one playing card of the card tables. The object id gives the suit, `Initialize` the number; the tables
// read both straight from the object.
#pragma once

#include "roomobj/om_base.h"

namespace OmId {
inline constexpr eObjId SpecialTrump = 0x3e4;
inline constexpr eObjId FirstTrump = 0x3e5;  // suit 0; 0x3e6 to 0x3e8 are suits 1 to 3
inline constexpr eObjId LastTrump = 0x3e8;
}  // namespace OmId

class cOmTrump : public cOmBase {
public:
    enum eNumberId : s32 {
        Ace = 0,  // 1 to 9 are two to ten
        Jack = 10,
        Queen = 11,
        King = 12,
        NoNumber = 14,
    };
    static constexpr s32 kSpecialSuit = 4;
    static constexpr s32 kNoSuit = 5;

    // The placement path gives no number.
    bool Initialize() override { return true; }
    // False for an id that is no card; then nothing is set.
    bool Initialize(eNumberId number) {
        if (objId == OmId::SpecialTrump) {
            trumpSuit = kSpecialSuit;
            trumpNumber = number;
            return true;
        }
        if (objId < OmId::FirstTrump || objId > OmId::LastTrump) {
            return false;
        }
        trumpSuit = objId - OmId::FirstTrump;
        trumpNumber = number;
        return true;
    }
    // TODO: the face texture set (`cOmBase::setTexChange`) and `moveCheck`/`moveCommon` come with the room objects.
    void move() override {}

    s32 trumpSuit = kNoSuit;
    s32 trumpNumber = NoNumber;
    s32 trumpFlag = 0;
};
