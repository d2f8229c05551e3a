// What many room objects do alike: the tail of a break (30 frames of pieces, a 15-frame fade, then release), the box
// that blocks the way, arming an attack for one frame and the splash into water.
#pragma once

#include "collision/damage/damage_unit.h"
#include "collision/level/hit_info.h"
#include "collision/level/scroll_solid.h"
#include "object/obj.h"

class cGameObj;
class cOmBase;

// ---- The break's tail, on the action byte of the breaking mode

enum class BreakTail : u8 {
    Start,  // the object's own first frame of breaking
    Pieces,
    Fade,
    Release,
};

inline constexpr s16 kBreakPieceFrames = 30;
inline constexpr s16 kBreakFadeFrames = 15;

// After the first frame of breaking: the timer for the pieces' flight, and action `Pieces`.
void StartBreakTail(cOmBase& object, s16& timer);
// Actions `Pieces` to `Release`; answers true in the frame in which the object should go.
bool MoveBreakTail(cOmBase& object, s16& timer);

// ---- The blocking box

// A box of the level collision that follows `owner`'s matrix. `size` is the object's; the box is 0.1 larger each way.
cCollisionScrollBox* AddObjBox(cGameObj& owner, const cVec& centre, const cVec& size, const BoxFaceInfos& faces);

// ---- Attacks that last one frame

struct GiveArm {
    DMG_KIND side = DMG_KIND::Player;
    s16 attackKind = 0;
    s32 amount = 0;
    f32 radius = 0;  // of `coll`; 0 leaves it
    eSeBlk hitSeBlock = kNoHitSe;
    s16 hitSeNo = 0;
    cVec hitVec;
};

// Nothing for a record that is not in use, such as the spare one of a full pool.
void ArmGive(cDamageGive* give, DamageCollId coll, const GiveArm& arm);
void DisarmGive(cDamageGive* give);
// A give that really belongs to its owner.
bool GiveInUse(const cDamageGive* give);

// ---- What flying things meet

// Low walls, barriers, see-through surfaces, ledges and water let a thrown thing pass.
inline constexpr Flags<SurfaceKind> kFlightPasses =
    SurfaceKind::Barrier | SurfaceKind::SeeThrough | SurfaceKind::Vaultable | SurfaceKind::Ledge | SurfaceKind::Water;

// The nearest surface of any kind between the two points that a flight does not pass; false for none.
bool FlightHit(const cVec& from, const cVec& to, cVec* hit);
// The same for floors only.
bool FloorHit(const cVec& from, const cVec& to, cVec* hit);

// The hero's attack factor, which scales what he throws; 1 without a hero.
f32 HeroAttackFactor();

// ---- Water

// A line from `from` to `to` that meets water: the splash effect at the crossing and the splash sound at `at`. True
// when it splashed.
bool SplashTest(const cVec& from, const cVec& to, cObj& at);
