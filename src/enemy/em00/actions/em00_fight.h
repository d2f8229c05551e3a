// What the main enemy's normal actions share: the level factor, the kind sets that only they use, and the motions,
// voices and effects that they name. The actions are cEm00's members, declared by family in normal_members.inc.
#pragma once

#include "enemy/em00/em00_kinds.h"
#include "object/math/vec.h"

struct Em00Move;
struct Em00MoveEffect;
struct Em00Resistance;
struct Em00CycleHold;

// The game level, 1 to 5. Others read as level 1 wherever a table is indexed by it.
s32 em00Level();
// 0 to 4; level 1 for one outside 1 to 5.
s32 em00LevelIndex();
// The factor on turn frames: 75, 80, 90, 90, 100 percent, truncated. Kept in integers so that 10 x 0.9 gives 9.
s32 em00ScaleByLevel(s32 frames);

// The squared distances at which a standing enemy starts to close in, and a walk or run stops.
struct Em00Radii {
    f32 stand;
    f32 walk;
    f32 run;
};
class cEm00;
Em00Radii em00ApproachRadii(const cEm00& enemy);

// `local` turned by `heading` about the vertical: (0, 0, 1) becomes (sin, 0, cos), the facing.
cVec em00TurnY(const cVec& local, f32 heading);

namespace Em00Kinds {

// The group of 0x20f in the movement table: those who turn by side steps and run with a voice.
inline constexpr KindSet kBomberGroup{0x20f, 0x210, 0x226, {0x270, 0x274}};
// Group W.
inline constexpr KindSet kGroupW{{0x21a, 0x21e}, 0x225, {0x22c, 0x22f}, 0x248, 0x249, {0x24c, 0x24e}, 0x252, 0x25a};
// The movement group of 0x214, whose side step does nothing more.
inline constexpr KindSet kSideStepQuiet{0x214, 0x215, {0x21a, 0x21e}, {0x22c, 0x22f}, 0x248, 0x249,
                                        0x24c, 0x24e, 0x25a,          0x252,          0x225, 0x24d};
// A run that lasts 90 frames ends in a provocation.
inline constexpr KindSet kProvokers{0x20a, 0x245, 0x250, 0x278, 0x279};
// Their single attack draws from the moves 1107 to 1113.
inline constexpr KindSet kSingleGroupW{0x21a, {0x21c, 0x21e}, 0x22c, 0x22e, 0x22f, 0x248, 0x249, 0x24c, 0x24e, 0x25a};
// The repeated blow of the combination may come once more.
inline constexpr KindSet kOneMoreRepeat{{0x21a, 0x21e}, {0x227, 0x22f}, 0x23a, 0x248, 0x249,
                                        0x24b,          0x24c,          0x24e, 0x25a};
// After a sway: the combination or the decision.
inline constexpr KindSet kSwayStrikers{{0x200, 0x204}, 0x216,          {0x227, 0x22b}, 0x23a, 0x23b,
                                       0x240,          {0x242, 0x244}, 0x24a,          0x24b, 0x25b};
inline constexpr KindSet kSwayGroupW{{0x21a, 0x21e}, 0x225, {0x22c, 0x22e}, 0x248, 0x249, {0x24c, 0x24e}, 0x252};
inline constexpr KindSet kTurnBackGroupW{0x21c, 0x225, {0x22c, 0x22f}, 0x24d, 0x252, 0x25a};
inline constexpr KindSet kStrikeThugs{0x202, 0x203, 0x213, 0x216, 0x217, 0x229, 0x22a, 0x24b};
inline constexpr KindSet kStrikeBrawlers{0x20a, {0x20c, 0x20e}, 0x218, {0x245, 0x247}, 0x24f};
inline constexpr KindSet kReplyBrawlers{{0x20a, 0x20e}, 0x218, {0x245, 0x247}, 0x24f, 0x278, 0x279};

}  // namespace Em00Kinds

// Voices: added to the kind's voice base, in sound block 1.
namespace Em00Voice {
inline constexpr s16 Call = 0;
inline constexpr s16 Run = 6;
inline constexpr s16 Blink = 10;
inline constexpr s16 Vanish = 33;
}  // namespace Em00Voice

// Motions of the default set that the actions name.
namespace Em00Motion {
inline constexpr u32 WeaponAmbushPose = 292;
inline constexpr u32 BomberHome = 1007;
inline constexpr u32 BomberTurnA = 842;
inline constexpr u32 BomberTurnB = 844;
inline constexpr u32 Em265IdleA = 3528;
inline constexpr u32 Em265IdleB = 3530;
inline constexpr u32 Em265Walk = 3534;
inline constexpr u32 Em265FarWalkA = 3536;
inline constexpr u32 Em265FarWalkB = 3538;
inline constexpr u32 Em21fStanceIdle = 3395;
inline constexpr u32 RageRun = 2429;
inline constexpr u32 SlowWalk = 69;
inline constexpr u32 DemonIdle = 1776;
inline constexpr u32 WeaponRepeat = 307;
inline constexpr u32 WeaponFinisher = 312;
inline constexpr u32 WeaponRush = 304;
inline constexpr u32 DashWindUp = 1229;
inline constexpr u32 DashRun = 1231;
inline constexpr u32 DashStop = 1233;
inline constexpr u32 JumpCrouch = 1415;
inline constexpr u32 JumpRise = 1417;
inline constexpr u32 JumpLand = 1419;
inline constexpr u32 JumpFall = 1421;
inline constexpr u32 LungeCrouch = 1425;
inline constexpr u32 Lunge = 1427;
inline constexpr u32 LungeStrike = 1430;
inline constexpr u32 LungeRecover = 1393;
inline constexpr u32 MissileThrow = 114;
inline constexpr u32 MissileRearm = 117;
inline constexpr u32 PoseA = 1858;
inline constexpr u32 PoseA209 = 3389;
inline constexpr u32 PoseA223 = 2963;
inline constexpr u32 PoseB = 1886;
inline constexpr u32 PoseC = 3001;
inline constexpr u32 PoseWalk = 3334;
inline constexpr u32 PoseWalkOn = 3336;
inline constexpr u32 HopThrow = 1434;
inline constexpr u32 PairAttack = 110;
inline constexpr u32 PairAttackGunner = 3035;
}  // namespace Em00Motion

// Weapons that the actions single out.
inline constexpr eObjId kEm00Torch = 0x3b7;
inline constexpr eObjId kEm00Knife = 0x365;

// What the actions ask of the weapons they carry; a missing weapon is passed over.
enum class Em00WeaponCall : u8 {
    State6,
    State6_2,
    State6_4,
    State6_6,
    State6_8,
    State6_10,
    State6_12,
    State6_14,
    State7,
    State7_2,
    State7_4,
    State7_6,
    State7_8,
    State7_10,
    State7_12,
    State7_22,
    State7_24,
    State7_26,
    State7_28,
    State9,
    State16,
    State20,
    State21,
};
class cOmWeapon;
class cGameObj;
void em00WeaponCall(cOmWeapon* weapon, Em00WeaponCall call, bool level5 = false);
// Whether a carried weapon is on its way through the air (its state 4).
bool em00InFlight(const cGameObj* carried);

// Told of every motion that a normal action starts, for the tools that check the package against the actions.
struct MotionWords;
using Em00WordObserver = void (*)(const cEm00& enemy, const MotionWords& words);
extern Em00WordObserver em00WordObserver;

// The prompt callback of the frozen pose (action 153); `target` is the enemy.
void frozenPosePressed(void* target);

// A row of the normal table: the member that handles the action. An action that replaced a hidden one first gives
// back the looks that the hiding took.
class cEm00;
template <void (cEm00::*Handler)(), typename Enemy = cEm00>
void em00Run(Enemy& enemy) {
    enemy.settleLooks();
    (enemy.*Handler)();
}
