// `cOm60`: a bomb with a fuse. The main enemy creates one (id 0x364) in his hand, lights it and throws it; the hero
// can throw it too. In flight it falls, spins, bounces off floors and walls and comes to rest; when the fuse has
// burnt down it explodes for one update with two spheres, one for each side. With id 0x360 the model is drawn at
// twice its size; with id 0x364 part 1 turns as the fuse burns.
#pragma once

#include "collision/damage/damage_unit.h"
#include "object/obj_ref.h"
#include "roomobj/scenery/gimmick.h"
#include "sound/sound_ids.h"

class cDamageGive;

namespace OmId {
inline constexpr eObjId LargeBomb = 0x360;
inline constexpr eObjId HandBomb = 0x364;
}  // namespace OmId

class cOm60 : public cOmBase {
public:
    enum class Mode : u8 { Flight, Held, Spare, Remove };

    static constexpr f32 kFuseFrames = 150;
    static constexpr f32 kGravity = 0.026f;  // per frame squared
    static constexpr f32 kRestSpeed = 0.104f;
    static constexpr f32 kSpinningSpeed2 = 2.5e-05f;
    static constexpr f32 kSpinFade = 0.1f;
    static constexpr f32 kFloorGap = 0.2f;
    static constexpr f32 kFloorSearch = 10.5f;
    static constexpr f32 kBounceKeep = 0.4f;
    static constexpr f32 kBounceBack = -0.5f;
    static constexpr f32 kBounceSpin = 0.8f;
    static constexpr f32 kWallKeep = 0.8f;
    static constexpr f32 kThrowSpin = kPi / 6;
    static constexpr f32 kBlastRadius = 3;
    static constexpr s32 kBlastDamage = 50;
    static constexpr s16 kBlastKindHero = 48;   // hurts enemies and objects
    static constexpr s16 kBlastKindEnemy = 72;  // hurts the hero's side
    static constexpr s32 kFuseEffectKey = 7;
    static constexpr eEffId kFuseEffect = 5;
    static constexpr eEffId kBlastEffect = 6;
    static constexpr s16 kFuseSe = 279;  // core sounds
    static constexpr s16 kBounceSe = 280;
    static constexpr s16 kBlastSe = 2;
    static constexpr s32 kFusePart = 1;
    static constexpr s8 kRadarFlying = 2;
    static constexpr s8 kRadarGone = -1;

    cOm60();
    ~cOm60() override;

    bool Initialize() override;
    void move() override;

    void setThrow(cVec const& velocity, float fuse);
    bool ckParent();
    // Burns the fuse by the frame step; true once it is out.
    bool ckTimeUp();
    void setHold(cGameObj* holder, s32 part, const cVec& offset, const cVec& rotation);
    void setOwnerSe(s32 block, s16 base);

    ObjRef<cGameObj> bombHolder;
    s32 bombHolderPart = 0;
    cVec bombOfs = V0001;
    cVec bombRot = V0001;
    f32 bombFuse = kFuseFrames;
    cVec bombVel{0, 0, 0, 0};
    cVec bombSpin{0, 0, 0, 0};
    s32 bombSeBlock = 0;
    s16 bombSeBase = 0;
    u8 bombBounced = 0;
    u8 bombLit = 0;
    eSndId bombFuseSe{};
    cDamageGive* bombGiveA = nullptr;
    cDamageGive* bombGiveB = nullptr;
    DamageCollId bombCollA = kNoDamageColl;
    DamageCollId bombCollB = kNoDamageColl;

private:
    void modeFlight();
    void modeRemove();
    void lightFuse();
    void hold();
    void fall(const cVec& last);
    void bounceOffWalls(const cVec& last);
    void explode();
    void stopFuseSe();

    static constexpr GimmickHandler<cOm60> kModes[] = {&cOm60::modeFlight, nullptr, nullptr, &cOm60::modeRemove};
};
