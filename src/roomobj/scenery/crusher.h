// `cOm1f`: the crusher. A crushing head (part 2) hangs below a trolley (part 1) that runs over a rectangle of the
// floor. Started by its room's module it hunts the hero inside the rectangle, or stays where it stands, and each time
// it is over its target it shakes, drops its head in a killing blow, rests and lifts it again. Damage, or the hero's
// touch in tension mode, destroys it; the wreck stays. Its four controls are for the room modules.
#pragma once

#include <array>

#include "collision/damage/damage_unit.h"
#include "roomobj/move_work.h"
#include "roomobj/om_base.h"
#include "roomobj/om_sub.h"
#include "sound/sound_ids.h"

class cDamageGive;
class cDamageTake;

class cOm1f : public cOmBase {
public:
    enum eSetType : u32 { Hunting = 0, Fixed = 1 };

    enum class Mode : u8 { Idle, Active, Destroyed, Gone };
    enum class ActiveAction : u8 { Hunt, Stand, Attack };
    enum class HuntStep : u8 { Start, Wait, Chase };
    enum class AttackStep : u8 { Start, Shake, Drop, Rest, Lift, Back };
    enum class DestroyedAction : u8 { Start, Wreck, Settle, Idle };

    static constexpr s32 kTrolley = 1;
    static constexpr s32 kHead = 2;
    static constexpr s32 kFirstPiece = 3;
    static constexpr s32 kPieceEnd = 9;
    static constexpr eEffDataType kEffectType = static_cast<eEffDataType>(375);
    static constexpr s16 kVital = 120;
    static constexpr cVec kBlowBox{2.1f, 2.5f, 2.1f, 0};
    static constexpr cVec kHurtBox{2.2f, 2.5f, 2.2f, 0};
    static constexpr s16 kBlowKind = 84;
    static constexpr s32 kBlowAmount = 9999;
    static constexpr s16 kBlowFrames = 7;
    static constexpr cVec kDrop{0, -2.27f, 0, 0};
    static constexpr u32 kDropKind = 7;
    static constexpr f32 kDropShare = 0.2f;
    static constexpr f32 kLiftDuration = 30;
    static constexpr s16 kShakeFrames = 30;
    static constexpr f32 kShake = 0.05f;
    static constexpr s16 kRestFrames = 60;
    static constexpr s16 kHuntStartFrames = 30;
    static constexpr s16 kHuntFrames = 90;
    static constexpr f32 kHuntSpeed = 0.06f;
    static constexpr f32 kNear2 = 0.49f;   // within 0.7
    static constexpr f32 kClose2 = 0.25f;  // within 0.5
    static constexpr f32 kRangeMargin = 1;
    static constexpr f32 kPromptRange = 2.3f;
    static constexpr s16 kHitSe = 140;
    static constexpr s16 kLoopSe = 181;
    static constexpr s16 kImpactSe = 182;
    static constexpr s16 kLiftSe = 183;
    static constexpr s16 kWreckSe = 135;
    static constexpr u32 kBlinkFrames = 8;
    static constexpr s16 kWreckFrames = 150;
    static constexpr s16 kSettleFrames = 15;
    static constexpr f32 kPieceShare = 0.01f;
    static constexpr f32 kPieceSpread = 0.005f;
    static constexpr f32 kLockOnDrop = 2;
    static constexpr f32 kLockOnAboveHero = 0.5f;
    static constexpr s32 kBoundEffectKey = 1;

    cOm1f();
    ~cOm1f() override;
    bool Initialize() override;
    void move() override;
    const cVec* getLockOnPos() override;
    const cVec* getHitCheckPos() override { return getLockOnPos(); }

    void changeSetType(eSetType type);
    void setStart();
    void setMoveRange(float xMin, float xMax, float zMin, float zMax);
    void setHomePos(const cVec& position);

    eSetType setType = Hunting;
    cDamageTake* dmgTake = nullptr;
    cDamageGive* blow = nullptr;
    DamageCollId hurtShape = kNoDamageColl;
    DamageCollId blowShape = kNoDamageColl;
    cVec lockOnPos = V0001;
    std::array<MoveWork, kPieceEnd> pieces{};
    cOmSub mover;
    s16 timer = 0;
    u8 resumeAction = 0;
    u8 headDown = 0;
    u32 blinkTimer = 0;
    f32 rangeXMin = 0, rangeXMax = 0, rangeZMin = 0, rangeZMax = 0;
    f32 headRestHeight = 0;
    cVec homePos = V0001;
    eSndId loopSe{};

private:
    void active();
    void hunt();
    void attack();
    void checkDamage();
    void destroyed();
    void burst();
    void destroy();
};
