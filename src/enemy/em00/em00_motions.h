// Where the main enemy's motions lie in its package. The reactions name a motion by its entry, counted from 0 after the
// package's count; the actions and the hero's hold motions by its word, where word 0 is the count. Entry n is word
// n + 1, and a motion's sequence is the word after it. The disc tool builds its packages from these tables.
#pragma once

#include "object/game_obj.h"

// A reaction's motion.
constexpr MotionWords Em00Entry(u32 entry) {
    return MotionWords(entry + 1, entry + 2);
}
// The words n and n + 1, or n and n + 2 at game level 5 for the motions that have a sequence of their own for it.
constexpr MotionWords Em00Word(u32 word, bool level5Sequence = false) {
    return MotionWords(word, level5Sequence ? word + 2 : word + 1);
}

// The basic movements of a kind, by word.
struct Em00MoveSet {
    u32 idle;
    u32 walk;
    u32 run;
    u32 stepBack;
    u32 turnA;
    u32 turnB;
    u32 side0;
    u32 side1;
};

// While a weapon is in hand these replace the column; turning has no weapon variant.
inline constexpr Em00MoveSet kEm00WeaponMoves{
    .idle = 275, .walk = 277, .run = 302, .stepBack = 279, .turnA = 277, .turnB = 277, .side0 = 281, .side1 = 283};
inline constexpr u32 kEm00TorchRun = 317;  // with weapon 0x3b7

// Without the held-weapon rule; the kind's own exceptions (rage, stance, run of some) are the actions'.
const Em00MoveSet& em00MoveSet(s32 kind);

// Which of the hero's hold motions, in the enemy's package, `cEm00::GetPlMotion` plays.
enum class EM00_PLMOT_TYPE : s32 { First = 0, Last = 87 };

// The motion word of a type; types 9 and 33 differ when the hero has no vital left.
u32 em00PlMotionWord(EM00_PLMOT_TYPE type, bool heroAlive);

// The reactions' motions, by entry. Where the kind groups have no motions of their own, every group plays these.
namespace Em00Motion {
inline constexpr u32 FlinchLightGeneric[] = {179, 181};
inline constexpr u32 FlinchLight[] = {476, 478};
inline constexpr u32 FlinchHeavy[] = {480, 482};
inline constexpr u32 FlinchBody[] = {517, 519};
inline constexpr u32 Collapse[] = {205, 207};
inline constexpr u32 WallHit = 70;
inline constexpr u32 WallSmash = 72;
inline constexpr u32 SummonDeath = 272;
inline constexpr u32 SummonDeathLate = 1358;
inline constexpr u32 PinDeath = 1058;
inline constexpr u32 PinStart = 1056;
inline constexpr u32 PinHold = 1054;
inline constexpr u32 PinRise = 1060;
inline constexpr u32 Roll[] = {1279, 1281, 1283};
inline constexpr u32 ArmedRise[] = {3044, 3040, 3042};
inline constexpr u32 DazedHeavy[] = {992, 994};
inline constexpr u32 Em75Hit[] = {2268, 2270, 2273};
inline constexpr u32 Em6aHit[] = {3962, 3964};
inline constexpr u32 Em6aHitAlone[] = {3952, 3950, 3954, 3956, 3958, 3960};
inline constexpr u32 HoldStun[] = {3980, 3982};
inline constexpr u32 HoldSlam[] = {329, 331};
inline constexpr u32 HoldPin = 1052;
inline constexpr u32 HoldThrow3[] = {805, 807, 809};
inline constexpr u32 HoldHeavySlam = 3838;
inline constexpr u32 HoldThrow3b[] = {1543, 1545, 1549, 1547};
inline constexpr u32 HoldFuseThrow[] = {1327, 1329, 1331};
inline constexpr u32 FlingDown = 1333;
inline constexpr u32 HoldFinisher4[] = {3192, 3194, 3196, 3198};
inline constexpr u32 HoldRider[] = {3322, 3299};
inline constexpr u32 HoldRiderThrow[] = {3687, 3689, 3691};
inline constexpr u32 HoldPartner[] = {3986, 3988, 3990};

// Those that the motion packs leave to us.
inline constexpr u32 KnockDownFlight = 4100;
inline constexpr u32 KnockDownLanding = 4102;
inline constexpr u32 LieFaceDown = 4104;
inline constexpr u32 LieFaceUp = 4106;
inline constexpr u32 GetUpFaceDown = 4108;
inline constexpr u32 GetUpFaceUp = 4110;
inline constexpr u32 KnockFlatFlight = 4112;
inline constexpr u32 KnockFlatWall = 4114;
inline constexpr u32 KnockFlatFall = 4116;
inline constexpr u32 KnockFlatSlide = 4118;
inline constexpr u32 BlowAway[] = {4120, 4122, 4124, 4126, 4128};
inline constexpr u32 Launch = 4130;
inline constexpr u32 LaunchLanding = 4132;
inline constexpr u32 LandOnFeet = 4134;
inline constexpr u32 AirRecover = 4136;
inline constexpr u32 AirRecoverLanding = 4138;
inline constexpr u32 SlamDown = 4140;
inline constexpr u32 SlamBounce = 4142;
inline constexpr u32 SpinLift[] = {4144, 4146, 4148, 4150, 4152};
inline constexpr u32 KnockOut = 4154;
inline constexpr u32 Dizzy = 4156;
inline constexpr u32 StunRecover = 4158;
inline constexpr u32 HoldOn = 4160;
inline constexpr u32 ObjectHit = 4162;
inline constexpr u32 GuardBreak = 4164;
inline constexpr u32 GroundHitFaceDown = 4166;
inline constexpr u32 GroundHitFaceUp = 4168;
inline constexpr u32 SpinDown[] = {4170, 4172};
inline constexpr u32 BackFlinch = 4174;
inline constexpr u32 Dazed = 4176;
inline constexpr u32 Stagger = 4178;
inline constexpr u32 CounterSwing = 4180;
inline constexpr u32 StunRise = 4182;
inline constexpr u32 ArmourShed[] = {4184, 4186};
inline constexpr u32 KnockDownBack = 4188;
inline constexpr u32 Last = 4189;  // the package's last entry
}  // namespace Em00Motion
