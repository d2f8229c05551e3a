// `cOmTrump`: one playing card of the card tables. The object id gives the suit, `Initialize` the number and with it
// the face among the model's texture sets; the tables read both straight from the object.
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
    bool Initialize() override { return cOmBase::Initialize(); }
    // False for an id that is no card, or when the model failed; then nothing is set.
    bool Initialize(eNumberId number);
    void move() override;

    s32 trumpSuit = kNoSuit;
    s32 trumpNumber = NoNumber;
    s32 trumpFlag = 0;
};
