/*
 * Plays a runner's motions and moves the object by their root movement. The `SetMotion` methods
 * choose pack entries through `play()`, and `playing()` advances the motion and reports its end in
 * `runFlags`. After that, `move()` applies the solid, wall and floor checks whose flags are set,
 * so they correct the position the motion has just produced.
 */
#include "roomobj/scenery/om71.h"

#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/package.h"
#include "core/sys.h"
#include "object/motion/motion.h"

namespace {

// Stands for "no sequence" in `play()`, so entry 0 cannot be used as one.
constexpr u32 kNoEntry = 0;
constexpr u32 kBlend = 5;
constexpr u32 kSlowBlend = 10;

}  // namespace

cOm71::cOm71() {
    className = "cOm71";
}

cOm71::~cOm71() {
    g_CollSolidManage.ReleaseUnit(this);
}

bool cOm71::Initialize() {
    // A runner without its model has released itself already.
    if (!cOmBase::Initialize()) {
        return false;
    }
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    g_CollSolidManage.CreateUnit(this, cCollisionSolidManageUnit::ePRIORITY::Light, kSolidShare);
    g_CollSolidManage.CreateSphere(this, worldMatrix, kSolidOffset, kSolidRadius);
    setAction(Mode::Start, 0);
    return true;
}

void cOm71::play(u32 motionEntry, u32 sequenceEntry, u32 blend) {
    const Bytes sequence = sequenceEntry == kNoEntry ? Bytes{} : PackageWord(motionPack, sequenceEntry);
    setMotion(PackageWord(motionPack, motionEntry), sequence, blend);
}

void cOm71::SetMotionWait() {
    // The other motion setters leave `playSpeed` as it is, so a changed speed lasts until the next
    // wait.
    playSpeed = 1;
    play(RunnerEntries::kWait, kNoEntry, kBlend);
}

void cOm71::SetMotionRun() {
    const bool alone = Sys.currentRoom == kRunAloneRoom;
    play(RunnerEntries::kRun, alone ? kNoEntry : RunnerEntries::kRunSequence, kBlend);
}

void cOm71::SetMotionTurn() {
    play(RunnerEntries::kTurn, kNoEntry, kBlend);
}

void cOm71::SetMotion010() {
    play(RunnerEntries::k010, kNoEntry, kSlowBlend);
}

void cOm71::SetMotionKokeru() {
    play(RunnerEntries::kStumble, RunnerEntries::kStumbleSequence, kBlend);
    // `playing()` uses up this flag when a motion ends. The other setters do not clear it, so a
    // motion that replaces the stumble is followed by running too.
    runFlags.set(RunFlag::RunAfter);
}

void cOm71::SetMotion100() {
    play(RunnerEntries::k100, kNoEntry, kBlend);
}

void cOm71::SetMotion102() {
    play(RunnerEntries::k102, kNoEntry, kBlend);
}

void cOm71::SetTexColor(unsigned short colour) {
    if (colour > kCoats) {
        return;
    }
    // Coats 1 to 4 map to texture sets 0 to 3. A 0 is merely recorded, so a coat put on earlier
    // stays.
    runColour = colour;
    if (colour >= 1) {
        setTexChange(colour - 1u);
    }
}

void cOm71::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Start:
            SetMotionWait();
            setAction(Mode::Play, 0);
            break;
        case Mode::Play: playing(); break;
        case Mode::Removal: dieCommon(); return;
    }
    if (runFlags.has(RunFlag::Solid)) {
        g_CollSolidManage.ChkHit(this);
    }
    // Corrects x and z and leaves the height to the floor check, which then searches below the
    // corrected spot.
    if (runFlags.has(RunFlag::OutOfWalls)) {
        if (cVec stop; ChkCollScrWall(*this, kWallRadius, &stop)) {
            pos->x = stop.x;
            pos->z = stop.z;
        }
    }
    if (runFlags.has(RunFlag::KeepOnFloor)) {
        if (cVec ground; ChkCollScrGround(*this, kFloorDepth, &ground)) {
            pos->y = ground.y;
        }
    }
    SetSeqEffect();
    moveCommon();
}

void cOm71::playing() {
    runFlags.clear(RunFlag::MotionEnded);
    // A missing motion counts as ended. `MotionEnded` is cleared above, so it describes this
    // update alone.
    if (moveMotion(this) || !motion.data) {
        if (runFlags.has(RunFlag::RunAfter)) {
            runFlags.clear(RunFlag::RunAfter);
            SetMotionRun();
        }
        runFlags.set(RunFlag::MotionEnded);
    }
    addNullSpeed_Rotation(1);
    if (!runFlags.has(RunFlag::NoTravel)) {
        addNullSpeed(1);
    }
}
