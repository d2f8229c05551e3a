// `cEma2`: a civilian who cowers from enemies, runs home, thanks the hero with a gift, and takes part in room scripts.
#pragma once

#include "enemy/bystander/bystander.h"

class cOmItem;
class cOmWeapon;

class cEma2 : public cBystander {
public:
    enum class Action : u8 {
        Idle,  // and offers the gift
        Stand,
        Cower,
        Hide,
        GoHome,
        Poisoned,
        CryForHelp,
        Errand,
        Struggle,
        StruggleUnhurt,
        Captive,
        Watch,
        Pose,
        Count,
    };
    enum class DamageAction : u8 { Flinch, CrouchedFlinch, Count };
    enum class DeathAction : u8 { Fall, CrouchedFall, Fade, Count };

    // A placement's pattern.
    enum class StartType : u8 {
        Cower,
        HideA,
        HideB,
        HideC,
        HideD,
        CowerUntilOrdered,
        Poisoned,
        CryForHelp,
        Errand,
        Struggle,
        HideE,
        StruggleUnhurt,
        Captive,
        Stand,
        Watch,
        Pose,
    };

    // A placement flag: he starts hostile.
    static constexpr auto kHostileSetFlag = Flags<EmSetFlag>::fromWord(0x10000000);

    cEma2() { className = "cEma2"; }
    ~cEma2() override;

    bool initEm(const SET_EM_DATA& order, cEmBase* parent) override;
    void Release() override;

    // A blow from something in the room.
    void setDamage();
    void startEscape() { npcFlag.set(NpcFlag::EscapeOrdered); }
    void SetEscPos(const cVec& point) { escPos = point; }
    void SetPoison();
    void SetPoisonDie();
    void gotoSwitch(const cVec& point);
    // He stands at his post on an errand, waiting to be sent to the switch.
    bool awaitsErrand() const;
    bool ckKiss() const { return npcFlag.has(NpcFlag::Kissed); }
    void setStruggleHit();
    // Starts the hero's side of the kiss.
    void setPlMotion(f32 blend, f32 startFrame);

    // When true, he has also made himself intangible for the catch.
    bool ckCatchPlayer();
    bool ckSeePlayer() const;
    static bool ckAnyFire();

    cVec pathPos;
    cVec escPos;  // home
    cVec switchPos;
    f32 screamTimer = 0;
    f32 enemyNearTimer = 0;  // runs for a while after an enemy was near
    ObjRef<cOmItem> heldItem;
    ObjRef<cOmWeapon> weapon;

private:
    enum class PoisonStep : u8 { Start, Suffer, StartDying, Dead };
    enum class StruggleStep : u8 { Start, Struggle, StartHit, Hit };
    enum class ErrandStep : u8;

    // ema2.cpp
    void applyStartType();
    void holdProp();
    void receiveDamage() override;
    void act() override;
    void updateVisibility() override;
    void startReaction(bool crouched, bool silent);
    void runMode();
    bool isEnemyNear() const;
    void rearmScream();

    // ema2_actions.cpp
    void idle();
    void offerGift();
    void stand();
    void cower();
    void hide();
    void goHome();
    void watch();
    void pose();
    void flinchStanding();
    void flinchCrouched();
    void die();
    void advanceWhileVisible();
    bool maySeeHeroSafely() const;
    bool wantsToLeave() const;
    bool isAtHome() const;
    bool isMyFrame() const;
    void startHome();
    void startRun();
    void routeTo(const cVec& goal);
    bool followRoute();
    void turnToHero();
    // Starts the motion at one step and plays it at the next; at its end he goes on with `next`.
    void playOnce(StateByte setUpStep, MotionWords words, u32 blend, StateByte next);

    // ema2_scripted.cpp
    void poisoned();
    void cryForHelp();
    void struggle();
    void struggleUnhurt();
    void captive();
    void errand();
    void runToSwitch();
    void thankHero();
    void waitForClearWay();
    bool isWayBlocked() const;
    void screamNowAndThen();
    void repeatSound(f32& timer, s16 number, f32 least, f32 spread);

    StartType startType = StartType::Cower;
};

enum class cEma2::ErrandStep : u8 {
    Start,
    Wait,
    StartRun,
    Run,
    StartPress,
    Press,
    StartRest,
    Rest,
    StartRunToHero,
    RunToHero,
    StartKiss,
    Kiss,
    StartAfterKiss,
    AfterKiss,
    StartThanks,
    Thanks,
    StartDuck,
    Duck,
    StartCower,
    Cower,
    StartRise,
    Rise,
};
