// `cEm32`: a bird. Wild ones peck on the ground, take off when the hero comes near or hits them, and fly away climbing.
// The tame one (kind 0x232) rides on the arm of the enemy that the manager tracks as `em275`, takes off when he is
// hit, circles, calls and lands on his arm again; without him it flies away for good.
#pragma once

#include "enemy/creature/creature.h"

struct MESH_WORK;

enum class Em32Ctrl : u32 {
    Frame = 0x2,    // cleared in every frame
    Startle = 0x4,  // asked for by `startAction`; never cleared
};

class cEm32 : public cEmCreature {
public:
    static constexpr eObjId kTameKind = 0x232;
    static constexpr s32 kPerchPart = 6;

    enum class Action : u8 { Peck, Startled, FlyAway, Ride, Land, Circle };
    enum class LeaveAction : u8 { Hop, Fade };

    cEm32() { className = "cEm32"; }

    bool initEm(const SET_EM_DATA& order, cEmBase* parent) override;
    void move() override;
    void startAction() override { ctrlFlag.set(Em32Ctrl::Startle); }

    Flags<Em32Ctrl> ctrlFlag;
    MESH_WORK* meshRH0 = nullptr;  // the open wings
    MESH_WORK* meshRH1 = nullptr;  // the folded ones
    ObjRef<cEmBase> perchOwner;
    s32 perchPart = 0;
    cVec perchOffset;
    cVec perchRot;

private:
    enum class Step : u8 { Start, Play, Second, PlaySecond, Third, PlayThird };

    bool isTame() const { return kind == kTameKind; }
    void act();
    void peck();
    void startled();
    void flyAway();
    void ride();
    void land();
    void circle();
    void hop();
    void fade();

    // Pecks and hops at random; false when it has left the ground.
    void pickAtTheGround();
    // The owner of a tame bird, in every frame; without one it lets go and flies away.
    cEmBase* owner();
    void takeSeat();
    void leaveArm();
    void flyOn();
    void call();
    void followPerch();

    bool pecked = false;  // the first peck starts at a random frame
};
