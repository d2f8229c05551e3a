// The fire mechanisms: `cOl2b`, three jointed parts with three poses and a fire at the third, which the room module
// moves and lights; and `cOl2c`, a sturdy contraption that heals itself and shows its health in colour until the hero
// smashes it, when a short mechanical sequence starts a fire that the room module waits for.
#pragma once

#include <array>

#include "roomobj/om_base.h"
#include "roomobj/om_sub.h"

class cCollisionScrollBox;
class cDamageTake;

class cOl2b final : public cOmBase {
public:
    enum class Mode : u8 { Idle, ToOpen, ToClose, ToInit, Die };
    enum class Pose : s32 { Init, Open, Close };

    static constexpr u32 kParts = 3;
    static constexpr u32 kMoveFrames = 60;
    // The rotation of each part in each pose, radians.
    static constexpr std::array<std::array<cVec, kParts>, 3> kPoses{{
        {{{-0.1429076f, 0.9253038f, 1.02929f}, {0, 1.369996f, 0}, {-0.1688257f, 0.3327295f, -0.01370084f}}},
        {{{-0.2329665f, 0.8263785f, 0.594337f}, {0, 0.858702f, 0}, {-0.3551396f, 0.4409574f, -0.332398f}}},
        {{{-0.05361652f, 1.075262f, 0.7655014f}, {0, 2.136283f, 0}, {-0.01876229f, 0.1216494f, -0.009215338f}}},
    }};

    bool Initialize() override;
    void move() override;

    s32 setOpen();
    s32 setClose();
    s32 setInit();
    void setOpenFix() { setPoseFix(Pose::Open); }
    void setCloseFix() { setPoseFix(Pose::Close); }
    void setInitFix() { setPoseFix(Pose::Init); }
    void setFire();
    void clearFire();
    s32 getState() const { return static_cast<s32>(pose); }
    bool isActive() const { return moving != 0; }

    std::array<cOmSub, kParts> joints{};
    Pose pose = Pose::Init;
    u8 moving = 0;
    u8 fire = 0;

private:
    void setPoseFix(Pose target);
    void moveToPose(Pose target);
};

class cOl2c final : public cOmBase {
public:
    enum class Mode : u8 { Stand, Smashed, Done, Die };

    static constexpr s16 kStartVital = 297;
    static constexpr s8 kHealFrames = 4;

    ~cOl2c() override;
    bool Initialize() override;
    void move() override;

    bool isFireStart() const { return fireStarted != 0; }
    bool isFire() const { return fireBurning != 0; }

    s16 shakeTimer = 0;
    f32 baseHeight = 0;
    s16 stepTimer = 0;
    s8 healCounter = 0;  // frames to the next point; signed, so that 0 or less heals
    cDamageTake* dmgTake = nullptr;
    cOmSub joint;
    u8 fireStarted = 0;
    u8 fireBurning = 0;
    cCollisionScrollBox* collBox = nullptr;

private:
    void standing();
    void smashed();
    void shake();
    void showHealth();
};
