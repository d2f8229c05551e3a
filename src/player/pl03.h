// `pl03`, the second body that the player steers for a while in place of the hero. Enemy kind 0x252 brings it into
// the room; the hero's hand-over pose gives it control, and it gives control back after 300 frames, once it stands in
// its normal mode. It walks with tank controls, plays button and stick moves, and what hits it costs the hero's own
// hit points. Out of play it stays hidden and follows the hero.
#pragma once

#include "collision/damage/damage_unit.h"
#include "player/pl_base.h"
#include "render/shadow_packet.h"

class cDamageTake;

enum class Pl03Mode : u8 { Normal, Damage, Death, Damage2, Scenario };
enum class Pl03Action : u8 { Stand, Walk, BackWalk, L1Move, StickMove, ButtonMove, OutOfPlay, Appear, Count };
enum class Pl03Ctrl : u32 { Steered = 0x1 };

class pl03 : public cPlBase {
public:
    static constexpr eObjId kObjId = 0x103;
    static constexpr s32 kControlFrames = 300;
    // Package words, shared with the disc's generator; the motions follow from word 3.
    static constexpr u32 kModelWord = 1;
    static constexpr u32 kTextureWord = 2;

    pl03() { className = "pl03"; }

    bool isClip() override;
    bool Initialize() override;
    void move() override;

    void setControl(bool on);
    bool selectAct();
    bool inControl() const { return ctrlFlag.has(Pl03Ctrl::Steered); }

    cDamageTake* dmgTake = nullptr;
    DamageCollId takeColl = kNoDamageColl;
    f32 gravity = 0.02f;
    f32 fallSpeed = 0;
    Flags<Pl03Ctrl> ctrlFlag;
    s32 ctrlTimer = 0;
    s32 deathTimer = 0;

private:
    bool start(Pl03Action next, u8 variant = 0);
    bool startUnlessIn(Pl03Action next);
    void receiveDamage();
    void playHitEffect(s32 kind, cGameObj* attacker);
    void moveAgainstLevel();
    void runMode();
    void steer(f32 offAxis, f32 factor, f32 limit);

    void actStand();
    void actWalk();
    void actBackWalk();
    void actMove();
    void actOutOfPlay();
    void actAppear();
    void dmgHit();
    void dieDown();
    void walkAndChoose(MotionWords words, f32 offAxis, f32 factor, f32 limit);

    GP_KAGE_WORK kageWork;
};
