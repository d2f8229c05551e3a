// The hero's state machine: its modes, the actions of each, and the flag word through which actions tell the frame
// update and the action chooser what they allow.
#pragma once

#include "base/flags.h"

enum class PlMode : u8 { Normal, Damage, Death, Idle, Scenario, SubScreen, Cannon };

enum class PlAction : u8 {
    Stand,
    Walk,
    Run,
    BackWalk,
    StanceTurn,
    FaceTarget,
    Dodge,
    Evade,
    HeatStart,
    HeatEnd,
    Taunt,
    Combo,
    DashAttack,
    EvadeCounter,
    ChargeAttack,
    ChargeFollowUp,
    UpwardStrike,
    Pummel,
    Kick,
    Leap,
    WeaponAttack,
    WeaponThrow,
    ObjectThrow,
    SpecialStrike,
    FirstReelMove,  // 24 to 42
    Reel = 43,
    WalkToPoint,
    TakeWeapon,
    Conjure,
    DrawWeapon,
    Lift,
    ClimbUp,
    JumpDown,
    Jump,
    Ignition,
    LookCliff,
    PyramidIn,
    PullStruggle,
    FirstFinisher,  // 56 to 68
    EventPose = 69,
    HandOver,
    Count,
};

inline constexpr u32 kReelMoveCount = 19;
inline constexpr u32 kFinisherCount = 13;
inline constexpr u32 kCaughtCount = 30;

enum class PlDamageAction : u8 {
    LightFlinch,
    MediumFlinch,
    Stagger,
    KnockDown,
    GetUp,
    BigShock,
    Dizzy,
    LastFlinch,
    FirstCaught,  // 8 to 37
    Count = 38,
};

enum class PlDeathAction : u8 { Collapse, KnockedDown, Count };

// The steps of a plain action. Longer ones have an enumeration of their own, which starts like this.
enum class PlStep : u8 { Start, Play, Done };

// The sub-steps with which actions are started.
enum class IdleVariant : u8 { Any, Calm, Fidget, Holding };
enum class RunVariant : u8 { Run, Sprint };
enum class DodgeVariant : u8 { Dash, Back, Left, Right };
enum class DashAttackVariant : u8 { Punch, Kick, Slide };
enum class UpwardVariant : u8 { Strike, Launcher };
enum class GetUpVariant : u8 { Plain, Attack };
enum class WeaponVariant : u8 { Swing, Heavy };

enum class HandOverStep : u8 { Start, Leave, StartWaiting, Wait, StartReturn, Return };
enum class SubScreenStep : u8 { Start, Idle, StartPreview, Preview };
enum class PullStep : u8 {
    Start,
    Caught,
    StartStruggle,
    Struggle,
    StartSwallowed,
    Swallowed,
    StartEscaped,
    Escaped,
};
enum class CannonStep : u8 { Start, Idle, StartReflect, Reflect, StartFlinch, Flinch };

// Only MotionCam, HeatMode, NormalAura and Stars last; the others are raised anew in every frame.
enum class PlFlag : u32 {
    MotionCam = 0x2,
    HeatMode = 0x10,
    NormalAura = 0x20,
    Stars = 0x40,
    EventPose = 0x80,  // no gravity and no ground
    PromptsAllowed = 0x100,
    HeatDrainPaused = 0x200,
    InputExamined = 0x400,
    SuperArmour = 0x800,
    HandOverPose = 0x1000,
    FixedPose = 0x2000,  // in a sub-screen or at the cannon: no walls
    Dashing = 0x4000,    // a run that follows is a sprint
    DashAttackOpen = 0x8000,
    EvadeCounterOpen = 0x10000,
    FollowUpOpen = 0x20000,
    SnapFeet = 0x40000,
    SlowHeatDrain = 0x80000,
    Throwing = 0x100000,
    LowPose = 0x200000,
    Busy = 0x400000,
    MarkerKept = 0x800000,
    CameraCue = 0x1000000,
};
