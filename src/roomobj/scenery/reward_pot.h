// `cOm51`: a closed pot that the hero breaks open. Hits make it wobble; once its vital is gone its lid (part 1) flies
// off and comes to rest. The hero may then press the action button at it: a short soft event with the close-up "A00"
// grants, once, a tension boost, or gold when the gauge is already full.
#pragma once

#include "roomobj/move_work.h"
#include "roomobj/scenery/gimmick.h"

class cDamageTake;

namespace OmId {
inline constexpr eObjId RewardPot = 0x351;
}  // namespace OmId

class cOm51 : public cOmBase {
public:
    enum class Mode : u8 { Closed, Wobble, Remove };
    enum class WobbleAction : u8 { Start, Sway };
    enum class PotState : u8 { Start, Shut, LidFlying, LidLaunch, Open, Reward };

    static constexpr s32 kLid = 1;
    static constexpr s16 kVital = 40;
    static constexpr f32 kTakeRadius = 0.8f;
    static constexpr f32 kTakeHeight = 2.24f;
    static constexpr s16 kWobbleUpdates = 15;
    static constexpr s16 kWobbleSe = 140;  // room sounds
    static constexpr s16 kLidSe = 151;
    static constexpr f32 kPush = 0.04f;
    static constexpr f32 kPushSpread = 0.01f;
    static constexpr f32 kSpin = kPi / 120;
    static constexpr f32 kWobbleFade = 0.9f;  // per update
    static constexpr f32 kLidSpeed = 0.02f;   // along its heading, per frame
    static constexpr f32 kLidRise = 0.3f;     // up, per frame
    static constexpr f32 kLidSpin = kPi / 180;
    static constexpr f32 kLidGravity = -0.02f;
    static constexpr f32 kLidTurn = 0.05f;  // per update, until it lies flat
    static constexpr f32 kReach2 = 9;       // within 3
    static constexpr f32 kTension = 120;
    static constexpr s32 kGold = 1000;
    static constexpr s32 kGoldAfterClear = 2000;
    static constexpr const char* kCloseUp = "A00";

    cOm51();
    ~cOm51() override;

    bool Initialize() override;
    void move() override;

    MoveWork potLid{};
    u8 potState = 0;
    u8 potBroken = 0;
    u8 potRewarded = 0;
    cDamageTake* potTake = nullptr;
    cVec potPush = V0001;
    f32 potSpin = 0;

private:
    static void openCallback(void* pot);
    static void rewardTask(void* pot);

    void modeClosed();
    void modeWobble();
    void modeRemove() { dieCommon(); }
    void stateWork();
    void launchLid();
    void flyLid();

    s16 wobbleTimer_ = 0;

    static constexpr GimmickHandler<cOm51> kModes[] = {&cOm51::modeClosed, &cOm51::modeWobble, &cOm51::modeRemove};
};
