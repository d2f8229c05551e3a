// The liftable stage props: the hero lifts, carries and throws them (`cOmThrow` does that), and they shatter into
// flying pieces when hit or when they land. All six are one class over a row of numbers.
#pragma once

#include <array>

#include "roomobj/move_work.h"
#include "roomobj/om_throw.h"
#include "roomobj/stage/stage_common.h"
#include "roomobj/stage/stage_rows.h"

class cStageLiftable : public cOmThrow {
public:
    enum class Mode : u8 { Wait, Hit, Break, Die };
    enum class HitStep : u8 { Start, Wait };

    static constexpr s16 kHitFrames = 15;

    explicit cStageLiftable(const LiftRow& row) : row_(row) {}
    ~cStageLiftable() override;
    bool Initialize() override;
    void move() override;
    void setBreak() override;
    void onLift() override;

    const LiftRow& row() const { return row_; }

    cDamageTake* dmgTake = nullptr;
    s16 timer = 0;

private:
    void waiting();
    void hitReaction();
    void breaking();
    void showIntact(bool intact);
    void launchPieces();
    s32 pieceEnd() const;

    const LiftRow& row_;
    std::array<MoveWork, kMaxLiftPieces> records_{};
};

class cOl10 final : public cStageLiftable {
public:
    cOl10() : cStageLiftable(*liftRowOf(0x410)) {}
};
class cOl11 final : public cStageLiftable {
public:
    cOl11() : cStageLiftable(*liftRowOf(0x411)) {}
};
class cOl19 final : public cStageLiftable {
public:
    cOl19() : cStageLiftable(*liftRowOf(0x419)) {}
};
class cOl1a final : public cStageLiftable {
public:
    cOl1a() : cStageLiftable(*liftRowOf(0x41a)) {}
};
class cOl1f final : public cStageLiftable {
public:
    cOl1f() : cStageLiftable(*liftRowOf(0x41f)) {}
};
class cOl2e final : public cStageLiftable {
public:
    cOl2e() : cStageLiftable(*liftRowOf(0x42e)) {}
};
