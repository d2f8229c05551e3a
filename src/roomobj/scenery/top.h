// `cOmb2`, an object that a room module launches on a ballistic path (knocked off a ledge, say), and `cOmb3`, a
// spinning top with a blade: it waits, wobbles, spins up, drives its blade (part 8) out and runs along the module's
// table of points, hurting whoever it touches, then slows down and waits again. Hits make it glow (parts 9 and 10)
// and 75 points of damage break it.
#pragma once

#include <array>

#include "collision/damage/damage_unit.h"
#include "roomobj/move_work.h"
#include "roomobj/om_sub.h"
#include "roomobj/scenery/gimmick.h"
#include "sound/sound_ids.h"

class cCollisionScrollBox;
class cDamageGive;
class cDamageTake;

namespace OmId {
inline constexpr eObjId Mover = 0x3b2;
inline constexpr eObjId SpinningTop = 0x3b3;
}  // namespace OmId

class cOmb2 : public cOmBase {
public:
    enum class Mode : u8 { Idle, Move, Remove };

    static constexpr f32 kHeightChange = -50;

    cOmb2();

    bool Initialize() override;
    void move() override;

    // Turns it to `angles` and sends it off at `velocity` under `gravity` (per frame squared).
    void SetMove(cVec angles, cVec velocity, float gravity);

    cOmSub moverSub;

private:
    void modeMove() { moverSub.move(); }
    void modeRemove() { dieCommon(); }

    static constexpr GimmickHandler<cOmb2> kModes[] = {nullptr, &cOmb2::modeMove, &cOmb2::modeRemove};
};

// cOmb3::topFlags
enum class TopFlag : u32 {
    Backwards = 0x1,
    BackAndForth = 0x2,  // set by the room module
    SetUp = 0x4,
    HitWobble = 0x10,
};

class cOmb3 : public cOmBase {
public:
    enum class Mode : u8 { Wait, Wobble, Run, Break, Remove };
    enum class WaitAction : u8 { Start, Count };
    enum class WobbleAction : u8 { Start, Sway };
    enum class RunAction : u8 { Start, SpinUp, Run, SlowDown };
    enum class SpinStep : u8 { Start, Still, Up, Down };

    static constexpr s32 kBody = 0;
    static constexpr s32 kFirstPiece = 1;
    static constexpr s32 kPieceEnd = 8;  // parts 1 to 7 fly
    static constexpr s32 kBlade = 8;
    static constexpr s32 kGlowParts[] = {9, 10};
    static constexpr u32 kGlowLayer = 1;
    static constexpr u32 kBrokenLayer = 64;
    static constexpr s16 kVital = 75;
    static constexpr f32 kRadius = 0.8f;
    static constexpr f32 kHeight = 2.2f;
    static constexpr cVec kBoard{1.12f, 2.2f, 1.12f, 0};
    static constexpr f32 kBladeIn = 0.2f;
    static constexpr f32 kBladeOut = 1.0f;
    static constexpr f32 kBladeStep = 0.1f;
    static constexpr f32 kGlowMax = 0.3f;
    static constexpr f32 kGlowHit = 0.04f;
    static constexpr f32 kGlowFade = 0.05f;
    static constexpr s32 kWobbleUpdates = 30;
    static constexpr f32 kWobbleTurn = kPi / 45;
    static constexpr f32 kHitTurn = kPi / 30;
    static constexpr s16 kHitWobbleUpdates = 4;
    static constexpr f32 kFloorSearch = 10;

    cOmb3();
    ~cOmb3() override;

    bool Initialize() override;
    void move() override;

    void SetPointTbl(cVec* points, unsigned short count);
    // False, and no change, for a number at or beyond the count.
    bool SetNextPoint(unsigned short number);

    Flags<TopFlag> topFlags = TopFlag::SetUp;
    cVec* topPoints = nullptr;
    u16 topPointCount = 0;
    u16 topPointNo = 0;
    f32 topSpeedMax = 1.0f / 15;
    f32 topSpeed = 0;
    f32 topAccel = 1.0f / 225;
    f32 topDecel = 1.0f / 225;
    f32 topSpinMax = kPi / 5;
    f32 topSpin = 0;
    f32 topSpinAccel = kPi / 75;
    f32 topSpinDecel = kPi / 75;
    f32 topWait = 90;
    f32 topWaitTimer = 0;
    f32 topRunBase = 150;
    f32 topRunTimer = 0;
    s32 topWobble = 0;
    f32 topWobbleRot = 0;
    s16 topHitWobble = 0;
    eSndId topRunSe{};
    cCollisionScrollBox* topBoard = nullptr;
    cDamageTake* topTake = nullptr;
    cDamageGive* topGiveA = nullptr;
    cDamageGive* topGiveB = nullptr;
    std::array<MoveWork, kPieceEnd> topPiece{};  // by part; record 0 stays unused
    f32 topGlow = 0;

private:
    void modeWait();
    void modeWobble();
    void modeRun();
    void modeBreak();
    void modeRemove() { dieCommon(); }
    void takeHits();
    void spin(f32 rate);
    void hitWobble();
    void glow();
    void standOnFloor();
    void drive(f32 rate);
    void nextPoint();
    void setBlades(bool on);
    void stopRunSe();
    f32 rate() const;

    s16 breakTimer_ = 0;
    u32 hitWobbleCount_ = 0;

    static constexpr GimmickHandler<cOmb3> kModes[] = {&cOmb3::modeWait, &cOmb3::modeWobble, &cOmb3::modeRun,
                                                       &cOmb3::modeBreak, &cOmb3::modeRemove};
};
