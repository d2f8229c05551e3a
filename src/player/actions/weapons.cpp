// The actions with a weapon in the hand or a heavy object overhead: swings, throws and shots, taking a weapon from the
// floor, drawing a stuck one, and the weapon that he conjures.
#include "collision/body/solid_manage.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "roomobj/om_throw.h"
#include "roomobj/om_weapon.h"

namespace {

// One button's swing with a weapon: its attack and the sequence when it is not the motion's default.
struct Swing {
    s32 power;
    s32 kind;
    s16 sound;
    s32 shape;
    // 0 keeps the sequence that comes with the swing motion; any other value replaces it.
    u32 sequence = 0;
};

// The ids that share one pair of swings. An id should stand in one row only, because the search
// takes the first match.
struct SwingRow {
    std::initializer_list<eObjId> ids;
    Swing square;
    Swing triangle;
};

constexpr s32 kSquareShape = 31;
constexpr s32 kTriangleShape = 32;
constexpr s32 kLongSquareShape = 33;
constexpr s32 kLongTriangleShape = 34;
constexpr u32 kLightSequence = 239;
constexpr u32 kHeavySequence = 242;

// clang-format off
const SwingRow kSwings[] = {
    {{0x362, 0x37b, 0x390, 0x3a9}, {15, 50, 274, kSquareShape, kLightSequence},
                                   {30, 51, 274, kTriangleShape, kHeavySequence}},
    {{0x363},                      {25, 50, 285, kSquareShape},      {50, 51, 285, kTriangleShape}},
    {{0x368},                      {30, 50, 273, kSquareShape},      {60, 51, 273, kTriangleShape}},
    {{0x36d},                      {50, 50, 240, kLongSquareShape},  {100, 51, 240, kLongTriangleShape}},
    {{0x375, 0x377, 0x378},        {50, 50, 240, kSquareShape},      {100, 51, 240, kTriangleShape}},
    {{0x379},                      {30, 52, 274, kSquareShape},      {60, 53, 274, kTriangleShape}},
    {{0x380},                      {4, 50, 234, kSquareShape},       {8, 51, 234, kTriangleShape}},
    {{0x3a8},                      {30, 50, 274, kSquareShape, kLightSequence},
                                   {60, 51, 274, kTriangleShape, kHeavySequence}},
    {{0x3aa, 0x3ab},               {20, 50, 240, kLongSquareShape},  {40, 51, 240, kLongTriangleShape}},
    {{0x3ad, 0x3ae, 0x3b4},        {30, 50, 274, kSquareShape, kLightSequence},
                                   {60, 51, 274, kTriangleShape, kHeavySequence}},
    {{0x3af},                      {1, 50, 285, kSquareShape},       {2, 51, 285, kTriangleShape}},
    {{0x3b7},                      {20, 50, 285, kSquareShape},      {40, 51, 285, kTriangleShape}},
};
// clang-format on
// Also what an empty hand swings with.
const SwingRow kOtherSwing{{}, {20, 50, 273, kSquareShape}, {40, 51, 273, kTriangleShape}};

// The swing motions by weapon family: square, then triangle.
struct SwingMotions {
    // This table is separate from kSwings because weapons with different power share motions:
    // 0x36d and 0x3aa differ in damage but swing alike.
    std::initializer_list<eObjId> ids;
    MotionWords square;
    MotionWords triangle;
};
const SwingMotions kSwingMotions[] = {
    {{0x377, 0x378}, {579, 580}, {581, 582}},
    {{0x36d, 0x3aa, 0x3ab}, {585, 586}, {587, 588}},
};
const SwingMotions kOtherSwingMotions{{}, {237, 238}, {240, 241}};

struct ThrowMotion {
    std::initializer_list<eObjId> ids;
    MotionWords words;
};
const ThrowMotion kThrowMotions[] = {
    {{0x36d, 0x377, 0x378, 0x3aa, 0x3ab}, {583, 584}},
    {{0x3af}, {560, 561}},
};
constexpr MotionWords kPlainThrow{243, 244};
constexpr MotionWords kGunShot{589, 590};

constexpr eObjId kLobbedWeapon = 0x3af;
// Counts as a gun in isGun, but releaseWeapon gives it a path of its own.
constexpr eObjId kRockLauncher = 0x390;
constexpr eObjId kRock = 0x37c;
// The same id as kLobbedWeapon, so what he conjures is also thrown without a target.
constexpr eObjId kConjuredWeapon = 0x3af;
constexpr s32 kLauncherPart = 2;
constexpr s16 kRingingSe = 311;
constexpr s16 kTakeSe = 41;
constexpr MotionWords kTakeWeapon{246, 247};
constexpr MotionWords kDrawWeapon{562, 563};
constexpr MotionWords kWeaponDrawn{576, 0};  // played by the weapon
constexpr MotionWords kObjectThrow{217, 218};
constexpr MotionWords kObjectThrown{223, 230};  // played by the object
// Wear for each frame on which a hit is reported; the heavy swing costs half as much again.
constexpr s32 kSquareWear = 10;
constexpr s32 kTriangleWear = 15;
// The square of 1.1, to be compared with a squared distance.
constexpr f32 kStopShortSq = 1.21f;

bool isGun(eObjId id) {
    return id == 0x37b || id == 0x390;
}

// Finds the row for the weapon in the hand, or `other` for an empty hand or an unlisted id. In
// kSwingMotions 0x377 finds the first row, while 0x363 falls back to kOtherSwingMotions. The
// result is a reference, so `other` must outlive its use.
template <typename Row>
const Row& rowOf(std::span<const Row> rows, const Row& other, const cObj* weapon) {
    if (!weapon) {
        return other;
    }
    const auto row = std::ranges::find_if(
        rows, [&](const Row& candidate) { return std::ranges::count(candidate.ids, weapon->objId); });
    return row == rows.end() ? other : *row;
}

}  // namespace

void pl00::actWeaponAttack() {
    const bool heavy = subStep == WeaponVariant::Heavy;
    // Asked before the setup and the new collision, so it concerns an attack armed on an earlier
    // frame.
    if (heldWeapon && ckAtkHit()) {
        // Copied before the wear is applied, so the sound test does not depend on what
        // damageWeapon leaves in the hand.
        const eObjId id = heldWeapon->objId;
        damageWeapon(heavy ? kTriangleWear : kSquareWear);
        if (id == 0x363 || id == 0x3b7) {
            playSe(kRingingSe);
        }
    }
    if (beginAction()) {
        searchLockTarget(LockSearch::Attack);
        atkFromHeat = false;
        const SwingRow& row = rowOf<SwingRow>(kSwings, kOtherSwing, heldWeapon);
        const SwingMotions& motions = rowOf<SwingMotions>(kSwingMotions, kOtherSwingMotions, heldWeapon);
        const Swing& swing = heavy ? row.triangle : row.square;
        // A copy, so that the sequence can be changed without touching the table: a light swing
        // with 0x362 uses kOtherSwingMotions but with sequence 239.
        MotionWords words = heavy ? motions.triangle : motions.square;
        if (swing.sequence != 0) {
            words.sequence = swing.sequence;
        }
        // A weapon hits as hard in every stage: its power is its own, not the stage's multiple.
        setAtk({swing.power, swing.shape, swing.kind, swing.sound});
        playMotion(words, {.blend = 3});
        actTimer = 1;
    } else if (isPlaying()) {
        holdLockTarget();
        turnToLockTarget(kPi / 16);
        const bool ended = advanceMotionInPlace();
        // Tests for a target first, then stops him short of it. This has to come before
        // applyRootMotion, or he would slide into the target.
        if (lockTarget && lockTargetDistSq() < kStopShortSq) {
            nullSpeed.x = nullSpeed.z = 0;
        }
        applyRootMotion();
        if (ended) {
            start(PlAction::Stand);
        }
    }
    // Runs on the first frame too, so setAtk must already have filled in the attack by then.
    setAtkCollision();
    selectAct(Cancel::InWindows);
}

// What the throw or shot sends off, on the first frame of its cue.
void pl00::releaseWeapon() {
    cOmWeapon* weapon = heldWeapon;
    // The shell decides what leaves his hand: without one the weapon itself is thrown, with one it
    // is fired and he keeps the weapon.
    cOmWeapon* shell = weapon ? weapon->getShell() : nullptr;
    if (!shell) {
        throwWeapon();
        return;
    }
    // The launcher fires a newly spawned rock and its own shell is not cleared, so it still counts
    // as loaded for the next shot.
    if (weapon->objId == kRockLauncher) {
        auto* rock = SpawnAndPlaceAs<cOmWeapon>(kRock, *pos);
        if (!rock) {
            // With no rock there is no shot and no flash either.
            return;
        }
        // It leaves from the launcher's muzzle, so its parts must stand there before it is fired.
        rock->setParent(weapon, kLauncherPart, {}, {});
        rock->calcParts();
        fireWeapon(rock);
    } else {
        fireWeapon(shell);
        // Now empty, the gun takes the throwing path next time.
        weapon->clearShell();
    }
    SetEffect(eEffDataType::Core, base::toNumber(PlEffect::GunFlash), weapon);
}

void pl00::actWeaponThrow() {
    plFlag.set(PlFlag::Throwing);
    if (beginAction()) {
        searchLockTarget(LockSearch::Ranged);
        cOmWeapon* weapon = heldWeapon;
        if (weapon && weapon->objId == kLobbedWeapon) {
            // A lobbed weapon drops the target just found, so he does not turn towards one.
            clearLockTarget();
        }
        // The fallback row is a temporary that lives only to the end of this statement, so the
        // words are copied out of it at once.
        MotionWords words = rowOf<ThrowMotion>(kThrowMotions, {{}, kPlainThrow}, weapon).words;
        // Only a loaded gun is shot. An empty 0x37b keeps kPlainThrow and is thrown like any other
        // weapon.
        if (weapon && isGun(weapon->objId) && weapon->getShell()) {
            words = kGunShot;
            // Marks the action as a shot for the later frames, where it turns on the camera cue.
            subStep = 1;
        }
        playMotion(words, {.blend = 3});
    } else if (isPlaying()) {
        holdLockTarget();
        turnToLockTarget(kPi / 16);
        applyRootMotionAfter(advanceMotionInPlace());
    }
    // The window can last several frames. The latch, armed by beginAction, lets the release happen
    // on the first of them only.
    if (cueLatch.fire(inWindow(PlWindow::HitA))) {
        releaseWeapon();
    }
    if (subStep.number() != 0) {
        plFlag.set(PlFlag::CameraCue);
    }
    // The normal end lets go of the target in applyRootMotionAfter; a cancel skips that, so it is
    // done here.
    if (selectAct(Cancel::InWindows)) {
        clearLockTarget();
    }
}

void pl00::actObjectThrow() {
    plFlag.set(PlFlag::Throwing);
    if (beginAction()) {
        searchLockTarget(LockSearch::Ranged);
        playMotion(kObjectThrow, {.blend = 3});
        // The throw still plays with empty hands; only the object's own motion is left out.
        if (heldObject) {
            heldObject->playMotionFrom(motionPack, kObjectThrown, {.blend = 3});
        }
        actCount = 1;
    } else if (isPlaying()) {
        holdLockTarget();
        turnToLockTarget(kPi / 16);
        applyRootMotionAfter(advanceMotionInPlace());
    }
    // Has no latch, unlike the weapon throw: throwThrowObj is called on each frame of the window.
    if (inWindow(PlWindow::HitA)) {
        throwThrowObj();
    }
    if (selectAct(Cancel::InWindows)) {
        clearLockTarget();
    }
}

// Actions 45 and 46: he bends for a weapon on the floor, or for one that he conjures there.
void pl00::actTakeWeapon() {
    if (beginAction()) {
        btnHistory = {};
        clearLockTarget();
        clearActBtnUnit();
        clearMotionCam();
        playSe(kTakeSe);
        playMotion(kTakeWeapon, {.blend = 3});
    } else if (isPlaying()) {
        turnToLockTarget(kPi / 16);
        playThenStand();
    }
    // The grab waits for the hand to reach the floor, and a weapon already held keeps later frames
    // of the window from taking another.
    if (!inWindow(PlWindow::HitA) || heldWeapon) {
        return;
    }
    // Either branch has to fill heldWeapon before pickUpWeapon runs.
    if (isIn(PlAction::Conjure)) {
        heldWeapon = SpawnAndPlaceAs<cOmWeapon>(kConjuredWeapon, *pos);
        if (!heldWeapon) {
            return;  // nothing conjured: nor is a weapon that lies near taken in its place
        }
    } else {
        heldWeapon = nearWeapon.get();
    }
    pickUpWeapon();
}

void pl00::actDrawWeapon() {
    // These holds are short and set again on every frame, so they lapse by themselves once the
    // action is left.
    mutekiTimer = 5;
    g_EmManage.SetSlotWait(2);
    g_EmManage.SetPlCatched();
    g_CollSolidManage.SetActive(this, false);
    if (beginAction()) {
        btnHistory = {};
        clearLockTarget();
        heldWeapon = nearWeapon.get();
        if (cOmWeapon* weapon = heldWeapon) {
            cVec back;
            // One unit behind him in world axes. At a heading of 0 this is (0, 0, -1), so a weapon
            // at z 5 puts him at z 4, facing it.
            VecRotY(back, {0, 0, -1.0f}, rot.y);
            pos->x = weapon->pos->x + back.x;
            pos->z = weapon->pos->z + back.z;
            weapon->setState2();
            // Comes after he has been moved, as it puts the weapon's origin on his; kWeaponDrawn
            // then plays from that shared origin.
            followWithWeapon(*weapon);
            weapon->playMotionFrom(motionPack, kWeaponDrawn, {.blend = 0});
        }
        playMotion(kDrawWeapon, {.blend = 0});
    } else if (isPlaying()) {
        setMotionCam();
        if (cOmWeapon* weapon = heldWeapon) {
            followWithWeapon(*weapon);
        }
        turnToLockTarget(kPi / 16);
        if (advanceMotion()) {
            // Picks the weapon up before the action changes. The return that follows keeps a
            // cancel on the same frame from finishing the draw twice.
            finishDraw();
            start(PlAction::Stand);
            return;
        }
    }
    if (selectAct(Cancel::InWindows)) {
        // A cancelled draw still leaves him with the weapon and gives the camera back.
        finishDraw();
    }
}

void pl00::followWithWeapon(cOmWeapon& weapon) {
    weapon.pos->setXYZ(*pos);
    // The previous position is moved as well, so the jump to his place does not look like
    // movement.
    weapon.prevPos.setXYZ(*pos);
    weapon.setRot(rot);
}

void pl00::finishDraw() {
    clearMotionCam();
    pickUpWeapon();
}

// Shared end of both throws. The last frame's root motion is applied even when Stand has just been
// started, so he does not lose that bit of travel.
void pl00::applyRootMotionAfter(bool ended) {
    if (ended) {
        clearLockTarget();
        start(PlAction::Stand);
    }
    applyRootMotion();
}
