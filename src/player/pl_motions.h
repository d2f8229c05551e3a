// The words of the hero's data package, and the parts of his model. The skills' words are in skill_table.h.
#pragma once

#include "object/game_obj.h"

// What his sequences' windows mean.
enum class PlWindow : u16 {
    HitA = 0x1,  // attack set A is live; also the cue of most one-shot events
    HitB = 0x2,
    Airborne = 0x4,
    Lying = 0x8,
    AttackCancel = 0x10,
    MoveCancel = 0x20,  // walk away, restart a finished combo, or recover from a fall
    DodgeCancel = 0x40,
    Charge = 0x80,
    SlowMotion = 0x100,
    Boost = 0x200,
    NoFootFit = 0x400,
    CostumeWind = 0x800,
    RightHandB = 0x1000,
    LeftHandB = 0x2000,
    RightHandA = 0x4000,
    LeftHandA = 0x8000,
};

namespace PlPart {
inline constexpr s32 Root = 0;
inline constexpr s32 Back = 2;
inline constexpr s32 Head = 4;
inline constexpr s32 RightHand = 10;
inline constexpr s32 CostumeAnchor = 17;
inline constexpr s32 CameraEye = 27;
inline constexpr s32 CameraTarget = 28;
}  // namespace PlPart

inline constexpr u32 kPlTextureExchangeWord = 3;

namespace PlMotion {

// Standing
inline constexpr MotionWords Stand{10};
inline constexpr MotionWords StandReady{168};
inline constexpr MotionWords StandHeated{170};
inline constexpr MotionWords FidgetCalm{174};
inline constexpr MotionWords FidgetHeated{12};
inline constexpr MotionWords FidgetAtEnemy{172};
inline constexpr MotionWords StandWithWeapon{235};
inline constexpr MotionWords StandWithLauncher{577};

// Getting about
inline constexpr MotionWords Walk{22};
inline constexpr MotionWords BackWalk{24};
inline constexpr MotionWords Run{26};
inline constexpr MotionWords Sprint{429};
inline constexpr MotionWords StanceTurn{31};
inline constexpr MotionWords FaceTarget{136, 158};

// With a heavy object overhead, which plays a motion of its own.
struct Carrying {
    MotionWords hero;
    MotionWords object;
};
inline constexpr Carrying CarryStand{{209}, {219, 226}};
inline constexpr Carrying CarryWalk{{211}, {220, 227}};
inline constexpr Carrying CarryBackWalk{{213}, {221, 228}};
inline constexpr Carrying CarryRun{{299}, {301}};
inline constexpr Carrying CarryTurn{{233}, {231}};

// Dodging
inline constexpr MotionWords DodgeRight{14};
inline constexpr MotionWords DodgeLeft{16};
inline constexpr MotionWords Dash{18};
inline constexpr MotionWords DodgeBack{20};
inline constexpr MotionWords Evades[] = {{161}, {159}, {163}};

// Attacking
inline constexpr MotionWords HeatStart{4};
inline constexpr MotionWords HeatEnd{6};
inline constexpr MotionWords Taunts[] = {{552}, {140}};
inline constexpr MotionWords DashPunch{524};
inline constexpr MotionWords DashKick{391, 393};
inline constexpr MotionWords DashSlide{526};
inline constexpr MotionWords EvadeCounter{107, 109};
inline constexpr MotionWords ChargeAttack{99, 101};
inline constexpr MotionWords RisingKick{64, 66};
inline constexpr MotionWords UpwardStrike{105};
inline constexpr MotionWords UpwardLauncher{114};
inline constexpr MotionWords Leap{131, 439};
inline constexpr MotionWords StrikeBehind{293};
inline constexpr MotionWords StrikeBehindTurning{303};
inline constexpr MotionWords PummelStart{120};
inline constexpr MotionWords PummelEnd{129};
// The sequences of the six speeds follow each of these.
inline constexpr MotionWords PummelNeutral{122};
inline constexpr MotionWords PummelForward{142};
inline constexpr MotionWords PummelBack{149};

// Being hit
inline constexpr MotionWords LightFlinches[] = {{80}, {311}, {313}};
inline constexpr MotionWords MediumFlinches[] = {{82}, {84}, {315}, {317}};
inline constexpr MotionWords Stagger{542};
inline constexpr MotionWords RandomKnockDowns[] = {{86}, {319}, {89}, {321}, {323}};
inline constexpr MotionWords KnockDowns[] = {{86}, {319}, {325}, {89}, {321}, {323}};
inline constexpr MotionWords GetUp{93};
inline constexpr MotionWords GetUpAttack{327};
inline constexpr MotionWords BigShock{156};
inline constexpr MotionWords Dizzy{295};
inline constexpr MotionWords Collapse{91};

// Scripted
inline constexpr MotionWords HandOver{444};
inline constexpr MotionWords TakeBack{446};
inline constexpr MotionWords CannonReflect{595};

}  // namespace PlMotion
