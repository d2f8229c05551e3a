// `cOmWeapon`: a room object that characters pick up, hold, swing, throw and break: clubs, pipes, bottles, spears,
// launchers and their shells, conjured rocks. It lies on the floor, is taken into a hand with `setParent`, lets go with
// `setFall`, `setDiscard`, `setPutPL` or a throw, and breaks when its durability is gone or a thrown one hits. The
// hero's side is in om_weapon.cpp, what enemies start in om_weapon_enemy.cpp, the kinds in om_weapon_table.h.
#pragma once

#include <array>
#include <span>

#include "collision/damage/damage_unit.h"
#include "roomobj/om_base.h"
#include "roomobj/om_weapon_table.h"

class cDamageGive;
struct MotionStepRow;

class cOmWeapon : public cOmBase {
public:
    enum class Mode : u8 { Live, Release };
    enum class Action : u8 {
        Free = 0,
        Held = 1,
        HeldMotion = 2,
        Thrown = 3,
        Returning = 4,
        HeroThrow = 5,
        MotionSetA = 6,
        MotionSetB = 7,
        HeldMotion8 = 8,
        HeldMotion9 = 9,
        Wing = 10,
        Broken = 11,
        Circling = 12,
        ShotStraight = 13,
        ShotFromAbove = 14,
        Hanging = 15,
        Dropped = 16,
        Missile = 17,
        Corkscrew = 18,
        PutAway = 19,
        Tossed = 20,
        Sinking = 21,
        Slide = 22,
        WaitForHero = 23,
    };
    // The steps of action `Free`.
    enum class FreeStep : u8 { Drop, Fall, Lie, Fixed, Discard, DiscardFall };

    static constexpr s32 kActionCount = 24;
    static constexpr f32 kGravity = 0.013f;
    static constexpr f32 kHop = 0.065f;
    static constexpr f32 kRestHeight = 0.15f;  // above the floor
    static constexpr f32 kFallLimit = -1.95f;  // a falling speed that finds no floor
    static constexpr f32 kReserveFrames = 450;
    static constexpr s32 kRootPart = 0;

    cOmWeapon();
    ~cOmWeapon() override;
    bool Initialize() override;
    void move() override;

    // ---- Holding and letting go

    void setParent(cGameObj* newHolder, u32 part, const cVec& offset, const cVec& angles);
    void calcParentPos();
    void setFall();
    void setDiscard();
    void setPutPL();
    void setThrowPL(const cVec& velocity);
    void setState2();

    // ---- Durability and breaking

    // True once it is used up.
    bool SetDamage(s32 amount);
    void SetBreak();

    // ---- Queries

    bool ckGetEnable() const { return pickable != 0; }
    // It lies fixed in its place, and has to be pulled out.
    bool getHitFlag() const { return raised != 0; }
    void setReserveTime() { reserveTime = kReserveFrames; }
    bool isReserved() const { return reserveTime > 0; }
    bool isState4() const { return inAction(Mode::Live, Action::Returning); }
    void setModeTimer(f32 frames) { spinTimer = frames; }
    cOmWeapon* getShell() const { return shell; }
    void clearShell() { shell = nullptr; }
    // The hero's stance with it.
    bool isLauncher() const { return objId == 0x377 || objId == 0x378; }
    const WeaponRow& row() const;

    // ---- What enemies start (om_weapon_enemy.cpp)

    void setThrow(const cVec& velocity, cGameObj* thrower);
    void setState4(const cVec& velocity, cGameObj* thrower);
    void setState6();
    void setState6_2(u8 variant);
    void setState6_4(u8 variant);
    void setState6_6(u8 variant);
    void setState6_8(u8 variant = 0);
    void setState6_10();
    void setState6_12(u8 variant);
    void setState6_14(u8 variant);
    void setState7();
    void setState7_2();
    void setState7_4();
    void setState7_6();
    void setState7_8();
    void setState7_10(u8 variant);
    void setState7_12(u8 variant);
    void setState7_14(u8 variant);
    void setState7_16();
    void setState7_18();
    void setState7_20();
    void setState7_22();
    void setState7_24();
    void setState7_26(u8 variant);
    void setState7_28();
    void setState8();
    void setState9();
    void setWing();
    void setState12(cGameObj* conjurer);
    void setState13(s32 fromAbove);
    void setState15(cGameObj* hangUnder);
    void setState16();
    void setState17(const cVec& velocity, cGameObj* shooter);
    void setState18(const cVec& velocity, cGameObj* shooter);
    void setState20();
    void setState21();

    struct PieceMotion {
        cVec rotSpeed;
        cVec speed;
    };

    ObjRef<cGameObj> holder;
    u32 holderPart = 0;
    cVec holdPos = V0001;
    cVec holdRot = V0001;
    f32 vSpeed = 0;  // up is positive
    cVec moveVec = V0001;
    cDamageGive* atkGive = nullptr;  // made on the enemies' side; actions move it between sides
    DamageCollId atkColl = kNoDamageColl;
    cDamageGive* atkGive2 = nullptr;  // on the hero's side
    DamageCollId atkColl2 = kNoDamageColl;
    f32 flightTime = 0;
    u8 pickable = 0;
    u8 raised = 0;
    s32 durability = 0;
    f32 reserveTime = 0;
    ObjRef<cGameObj> target;  // the thrower, the shooter or what it hangs under
    f32 stepTimer = 0;
    f32 stepValue = 0;
    f32 turnValue = 0;
    f32 throwDist = 0;
    f32 spinTimer = 0;
    u8 splashed = 0;
    ObjRef<cOmWeapon> shell;
    ObjRef<cGameObj> orbitCentre;
    f32 orbitAngle = 0;
    cVec orbitOffset = V0001;
    std::array<PieceMotion, 7> pieceMotion{};

private:
    using Handler = void (cOmWeapon::*)();
    static const std::array<Handler, kActionCount> kActions;

    // The start of every way of letting go; false without a root part, when the caller sets nothing more.
    bool letGo(f32 verticalSpeed);
    // Only the first half: where it was held, opaque and without holder.
    void leaveHolder(f32 verticalSpeed);
    void startAction(Action newAction, u8 newStep = 0, u8 newSubStep = 0);
    bool floorProbe(f32& floorY) const;
    bool wallTest(const cVec& from, cVec* hit) const;
    void splashTest();
    void playSound(const WeaponSound& sound);
    void endOwnEffects();
    void surroundReport();
    void spinRootX(f32 rate);
    cParts* root() const { return getPart(kRootPart); }
    void explodeShell();

    void actFree();
    void actHeld();
    void actHeldMotion();
    void actThrown();
    void actReturning();
    void actHeroThrow();
    void actMotionSetA();
    void actMotionSetB();
    void actOneMotion();
    void actBroken();
    void actCircling();
    void actShot();
    void actHanging();
    void actDropped();
    void actMissile();
    void actPutAway();
    void actTossed();
    void actSinking();
    void actSlide();
    void actWaitForHero();

    void heroThrowFlight();
    void motionSet(std::span<const MotionStepRow> rows, s32 effectType);
    void playWord(u32 word, u32 secondWord);
    void strike();
    void missileStep(bool corkscrew);
};
