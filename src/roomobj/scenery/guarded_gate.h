// `cOm5a`: a gate guarded by a face that must be beaten down. While the face shows, the gate takes the hero's hits,
// regains vital slowly, turns its face from blue through green to red, shakes when hit and, after more than 40 damage,
// snaps its jaws (parts 1 and 2) at him. At vital 0 its wings (the same parts) swing out and bounce and the whole gate
// slides up, or sinks into the floor. Room modules open and close it directly, show and hide the face, and change
// the way it opens.
#pragma once

#include "roomobj/om_sub.h"
#include "roomobj/scenery/gimmick.h"

class cCollisionScrollBox;
class cDamageGive;
class cDamageTake;

namespace OmId {
inline constexpr eObjId GuardedGate = 0x35a;
}  // namespace OmId

class cOm5a : public cOmBase {
public:
    enum eOpenType : s32 { Up = 0, Down = 1 };
    enum class Mode : u8 { Guard, Open, Close, Still, Remove };
    enum class GuardAction : u8 { Watch, Jaws };
    enum class JawStep : u8 { Start, Wait, Snap, Tremble, Bite, Back, End };
    enum class OpenAction : u8 { Start, Wings, Sound, Slide };
    enum class CloseAction : u8 { Start, Slide };
    enum class FaceMode : s32 { Steady, Appearing, Vanishing };

    static constexpr s32 kJawLeft = 1;  // also the wings
    static constexpr s32 kJawRight = 2;
    // Face layers.
    static constexpr u32 kClosedFace = 1;
    static constexpr u32 kOpenFace = 2;
    static constexpr u32 kHurtFace = 3;
    static constexpr u32 kWornFace = 4;
    static constexpr u32 kBeatenFace = 5;
    static constexpr s16 kStageVital[8] = {80, 112, 144, 184, 216, 248, 288, 320};
    static constexpr s16 kOtherVital = 80;
    static constexpr f32 kOpenLength = 3.1f;
    static constexpr s32 kJawTrigger = 40;  // damage since the last attack
    static constexpr s16 kShakeUpdates = 8;
    static constexpr f32 kShake = 0.015f;
    static constexpr s8 kRegenUpdates = 5;
    static constexpr f32 kWingLimit = 0.95993f;  // 55 degrees
    static constexpr u32 kSlideFrames = 60;

    cOm5a();
    ~cOm5a() override;

    bool Initialize() override;
    void move() override;

    // 2 and nothing when shut.
    int setClose();
    void setOpenFix();
    void setCloseFix();
    bool isOpen();
    bool isActive();
    void setOpenType(cOm5a::eOpenType type);
    void setFaceOpen();
    void setFaceClose();

    // The vital of the stage.
    static s16 vitalOf(s32 stage);

    eOpenType gateOpenType = Up;
    f32 gateFaceRate = 0;
    s32 gateFaceMode = base::toNumber(FaceMode::Appearing);
    u8 gateFaceOn = 0;
    u8 gateOpen = 0;
    u8 gateMoving = 0;
    s16 gateShake = 0;
    f32 gateShakeY = 0;
    s32 gateDamage = 0;
    s16 gateTimer = 0;
    s16 gateJawTimer = 0;
    u8 gateJawCount = 0;
    s8 gateRegen = 0;
    cDamageTake* gateTake = nullptr;
    cDamageGive* gateGive = nullptr;
    cOmSub gateSub;
    f32 gateOpenLength = kOpenLength;
    f32 gateJawAngle = 0;
    f32 gateSwing = 0;
    cCollisionScrollBox* gateBox = nullptr;

private:
    void modeGuard();
    void modeOpen();
    void modeClose();
    void modeStill() { setJaws(0); }
    void modeRemove() { dieCommon(); }
    void jaws();
    void regenerate();
    void takeHits();
    void showFace();
    void colourFace();
    void shake();
    void setJaws(f32 angle);
    void setWings(f32 left, f32 right);
    // Up for type 0, down for type 1.
    f32 openDirection() const { return gateOpenType == Down ? -1.0f : 1.0f; }

    static constexpr GimmickHandler<cOm5a> kModes[] = {&cOm5a::modeGuard, &cOm5a::modeOpen, &cOm5a::modeClose,
                                                       &cOm5a::modeStill, &cOm5a::modeRemove};
};
