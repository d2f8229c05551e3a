// `cOmScrfix`: breakable scenery fixed in the level. It shrugs off hits while its vital lasts, with a short reaction,
// and then breaks into flying pieces, may hurt what stands beside it for a moment, drops its item and fades away. The
// children create the damage units, set vital, effects, sounds and pieces, and call this `Initialize` last; they may
// play other effects and sounds by overriding the four hooks.
#pragma once

#include "roomobj/move_work.h"
#include "roomobj/om_base.h"

class cDamageGive;
class cDamageTake;

class cOmScrfix : public cOmBase {
public:
    enum class Mode : u8 { Wait, Hit, Break, Die };
    enum class HitAction : u8 { Start, Wait };

    static constexpr s16 kHitFrames = 3;
    static constexpr s16 kBreakGiveFrames = 4;

    ~cOmScrfix() override;
    bool Initialize() override;
    void move() override;
    void setPos(const cVec& position) override;
    void setRot(const cVec& angles) override;
    void setBreak() override;

    virtual void hitEffect();
    virtual void breakEffect();
    virtual void hitSe();
    virtual void breakSe();

    cDamageTake* dmgTake = nullptr;
    cDamageGive* dmgGive = nullptr;  // optional: flashed when it breaks
    MoveWork* pieces = nullptr;      // by part index; at least `pieceCount` records
    s8 pieceCount = 0;               // parts 0 to count - 1 fly
    s16 timer = 0;

private:
    void waiting();
    void hitReaction();
    void breaking();
    void breakIntoPieces();
    void bringPiecesAlong();
};
