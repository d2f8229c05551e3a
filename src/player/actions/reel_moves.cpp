// The reel (action 43), whose roulette picks a command, and the reel moves (actions 24 to 42) that the commands start:
// cinematic attacks, heals and tricks that cost reel items, keep him invulnerable and slow the enemies down.
//
// Reel: actTimer counts the reel's frames, actTimer4 marks its first slow frame, actCount the frames before a decide
// press counts, actTimer3 whether he has decided. Moves: actTimer counts the frames of move 41's first part.
#include "collision/body/solid_manage.h"
#include "core/sys.h"
#include "enemy/creature/em3f.h"
#include "enemy/em_manage.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "player/reel.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

// Runs the reel and the moves it leads to, through two handlers. actReel() spins in slow motion,
// offers commands through an action button unit and closes after a decide press. actReelMove() is
// driven by a table: it finds the row for the action and sub-step on each call, sets up with
// beginReelMove() and then hands over to playReelMove(). The handlers share lockTarget and the
// loopSe0 sound, which the reel starts and a move stops. Slow rates are asked for again on the
// frames that need them, and the latches reelPaid and cueLatch keep payments and hit cues from
// repeating.
enum class ReelStep : u8 { Start, Spin, StartClose, Close };

// When a move takes its reel items.
enum class Charge : u8 { None, AtSetUp, AtContact };
// Keep matches neither test in beginReelMove(), so the move goes on with the target that was
// already locked.
enum class ReelLock : u8 { Clear, Search, Keep };
// The language rows of the few moves that hit harder outside Japanese.
enum class Lang : u8 { Any, Japanese, Other };

// Most of these act in the switch of playReelMove(). Heal does its work at set-up, Summon is split
// between set-up and play, and the stopping of Close and StopOnly waits until the motion has
// advanced.
enum class Special : u8 {
    None,
    Turn,      // at most pi/24 a frame towards the target
    Face,      // at once, with the body solid off in the slow window
    StopNear,  // no root speed inside 1.1 of the target, body solid off in the slow window
    Shots,     // reel shots at the first hit cue
    Close,     // stops inside 1.1, and turns within 3.0
    StopOnly,  // stops inside 1.1
    Stun,      // the target's damage action 6 in window 0x200
    Heat,      // the gauge fills at the first hit cue, the body solid off in the slow window
    Heal,
    Summon,
    Sorry,  // the enemies hold back in window 0x200, the game level drops at the first hit cue
};

}  // namespace

// The rows use designated initialisers, which C++ accepts only in declaration order, so a new
// field must be placed where the rows can name it in turn. Fields a row leaves out take the
// defaults here: a row without `charge` pays at set-up, and one without `items` pays nothing.
struct pl00::ReelMoveRow {
    u8 action;
    u8 sub = 0;
    Lang lang = Lang::Any;
    ReelLock lock = ReelLock::Clear;
    MotionWords motion;
    AtkSet a{}, b{};  // no attack when a has no kind
    s32 items = 0;
    Charge charge = Charge::AtSetUp;
    f32 setUpRate = 0;  // the enemies' rate at set-up; 0 leaves it
    f32 slowRate = 0;   // in window 0x100, or every frame with `slowAlways`
    bool slowAlways = false;
    bool keepCam = true;  // what `clearMotionCam` keeps at the end
    Special special = Special::None;
    s32 shot = 0;  // the reel shot type
};

namespace {

using ReelMoveRow = pl00::ReelMoveRow;

constexpr AtkSet atk(s32 power, s32 shape, s32 kind, s16 sound = CoreSe::HeavyHit) {
    return {.atkPower = power, .atkShape = shape, .atkKind = kind, .atkSeNo = sound};
}

// clang-format off
constexpr ReelMoveRow kReelMoves[] = {
    {.action = 24, .lang = Lang::Japanese, .lock = ReelLock::Search, .motion = {53, 54}, .a = atk(80, 13, 29), .b = atk(80, 13, 29), .items = 1, .charge = Charge::AtContact, .slowRate = 0.1f, .special = Special::Turn},
    {.action = 24, .lang = Lang::Other, .lock = ReelLock::Search, .motion = {53, 54}, .a = atk(100, 13, 29), .b = atk(100, 13, 29), .items = 1, .charge = Charge::AtContact, .slowRate = 0.1f, .special = Special::Turn},
    {.action = 24, .sub = 1, .lang = Lang::Japanese, .lock = ReelLock::Search, .motion = {53, 55}, .a = atk(200, 13, 29), .b = atk(200, 13, 29), .items = 1, .charge = Charge::AtContact, .slowRate = 0.1f, .special = Special::Turn},
    {.action = 24, .sub = 1, .lang = Lang::Other, .lock = ReelLock::Search, .motion = {53, 55}, .a = atk(230, 13, 29), .b = atk(230, 13, 29), .items = 1, .charge = Charge::AtContact, .slowRate = 0.1f, .special = Special::Turn},
    {.action = 25, .motion = {50, 51}, .a = atk(90, 14, 28), .b = atk(90, 14, 28), .items = 1, .slowRate = 0.1f, .special = Special::Turn},
    {.action = 25, .sub = 1, .motion = {50, 52}, .a = atk(400, 14, 28), .b = atk(400, 14, 28), .items = 2, .slowRate = 0.1f, .special = Special::Turn},
    {.action = 26, .motion = {103, 104}, .a = atk(400, 15, 30), .b = atk(400, 15, 30), .items = 2, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.1f, .keepCam = false},
    {.action = 27, .motion = {389, 390}, .a = atk(700, 16, 30), .b = atk(700, 16, 30), .items = 2, .charge = Charge::AtContact, .setUpRate = 0.2f, .slowRate = 0.05f, .keepCam = false},
    {.action = 28, .motion = {112, 113}, .a = atk(130, 17, 31), .b = atk(130, 17, 31), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.1f, .keepCam = false, .special = Special::Face},
    {.action = 29, .motion = {131, 132}, .a = atk(35, 21, 33), .b = atk(35, 21, 33), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.05f, .keepCam = false, .special = Special::StopNear},
    {.action = 29, .sub = 1, .lang = Lang::Japanese, .motion = {131, 133}, .a = atk(60, 21, 33), .b = atk(60, 21, 33), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.05f, .keepCam = false, .special = Special::StopNear},
    {.action = 29, .sub = 1, .lang = Lang::Other, .motion = {131, 133}, .a = atk(100, 21, 33), .b = atk(50, 21, 33), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.05f, .keepCam = false, .special = Special::StopNear},
    {.action = 30, .motion = {8, 9}, .items = 3, .setUpRate = 0.1f, .slowRate = 0.1f, .special = Special::Shots, .shot = 41},
    {.action = 31, .motion = {540, 541}, .items = 2, .setUpRate = 0.1f, .slowRate = 0.05f, .special = Special::Shots, .shot = 47},
    {.action = 32, .motion = {134, 135}, .a = atk(50, 22, 34, CoreSe::Hit), .b = atk(50, 22, 34, CoreSe::Hit), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.1f},
    {.action = 33, .motion = {176, 177}, .a = atk(20, 29, 35, CoreSe::Hit), .b = atk(80, 15, 30), .items = 2, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.1f},
    {.action = 34, .motion = {297, 298}, .a = atk(140, 30, 37), .b = atk(140, 30, 37), .items = 1, .setUpRate = 0.1f, .slowRate = 0.1f, .special = Special::Shots, .shot = 46},
    {.action = 35, .motion = {276, 277}, .items = 1, .setUpRate = 0.1f, .slowRate = 0.1f, .special = Special::Shots, .shot = 44},
    {.action = 35, .sub = 1, .motion = {276, 278}, .items = 1, .setUpRate = 0.1f, .slowRate = 0.1f, .special = Special::Shots, .shot = 45},
    {.action = 36, .lock = ReelLock::Keep, .motion = {197, 199}, .a = atk(225, 10, 35), .b = atk(225, 13, 29), .items = 2, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.05f, .special = Special::Close},
    {.action = 36, .sub = 1, .lock = ReelLock::Keep, .motion = {508, 509}, .a = atk(45, 13, 29), .b = atk(45, 13, 29), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.05f, .special = Special::Close},
    {.action = 36, .sub = 2, .lock = ReelLock::Keep, .motion = {510, 511}, .a = atk(60, 13, 29), .b = atk(100, 13, 29), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.05f, .special = Special::Close},
    {.action = 36, .sub = 3, .lang = Lang::Japanese, .lock = ReelLock::Keep, .motion = {518, 519}, .a = atk(50, 13, 36), .b = atk(70, 13, 29), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.05f, .special = Special::Close},
    {.action = 36, .sub = 3, .lang = Lang::Other, .lock = ReelLock::Keep, .motion = {518, 519}, .a = atk(45, 13, 36), .b = atk(50, 13, 29), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.05f, .special = Special::Close},
    {.action = 36, .sub = 4, .lock = ReelLock::Keep, .motion = {520, 521}, .a = atk(40, 13, 29), .b = atk(80, 13, 29), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.02f, .special = Special::Close},
    {.action = 36, .sub = 5, .motion = {522, 523}, .a = atk(160, 14, 39), .b = atk(160, 14, 39), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.05f, .special = Special::Close},
    {.action = 37, .lock = ReelLock::Keep, .motion = {387, 388}, .a = atk(200, 20, 38), .b = atk(200, 20, 38), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.1f, .special = Special::StopOnly},
    {.action = 38, .lock = ReelLock::Keep, .motion = {554, 555}, .a = atk(80, 6, 40), .b = atk(80, 6, 40), .items = 1, .charge = Charge::AtContact, .setUpRate = 0.1f, .slowRate = 0.1f, .special = Special::Stun},
    {.action = 39, .motion = {28, 29}, .a = atk(5, 23, 42, CoreSe::Hit), .b = atk(5, 23, 42, CoreSe::Hit), .items = 1, .slowRate = 0.1f, .slowAlways = true, .keepCam = false, .special = Special::Heat},
    {.action = 39, .sub = 1, .motion = {28, 30}, .a = atk(5, 23, 42, CoreSe::Hit), .b = atk(5, 23, 42, CoreSe::Hit), .items = 2, .slowRate = 0.1f, .slowAlways = true, .keepCam = false, .special = Special::Heat},
    {.action = 40, .motion = {165, 166}, .a = atk(5, 23, 42, CoreSe::Hit), .b = atk(5, 23, 42, CoreSe::Hit), .items = 2, .slowRate = 0.1f, .slowAlways = true, .keepCam = false, .special = Special::Heal},
    {.action = 40, .sub = 1, .motion = {165, 167}, .a = atk(5, 23, 42, CoreSe::Hit), .b = atk(5, 23, 42, CoreSe::Hit), .items = 3, .slowRate = 0.1f, .slowAlways = true, .keepCam = false, .special = Special::Heal},
    {.action = 41, .motion = {136, 137}, .charge = Charge::None, .slowRate = 0.1f, .slowAlways = true, .keepCam = false, .special = Special::Summon},
    {.action = 42, .motion = {385, 386}, .items = 1, .keepCam = false, .special = Special::Sorry},
};
// clang-format on

constexpr u8 kFreeMoves[] = {24, 25, 32};  // the enemies are not told that he is caught
// The other moves pause the heat drain on each call; this one lets it run.
constexpr u8 kHeatDrainingMove = 42;

// The move 41's two parts.
constexpr f32 kSummonStartFrame = 21;
// Loaded into actTimer, which both times the change to the second part and keeps the move from
// ending before it.
constexpr s32 kSummonFirstFrames = 13;
constexpr MotionWords kSummonSecond{224, 225};
constexpr s16 kSummonCost = 10;

// The same motion as row 41 of the table. The reel's close and that move's first part both enter
// it at frame 21, so a change to the motion touches both.
constexpr MotionWords kReelSpin{136, 137};
constexpr MotionWords kReelSpinFar{138, 139};
// Squared, to compare with lockTargetDistSq(): 64 stands for a distance of 8.
constexpr f32 kReelFarSq = 64;
// Counted only on frames inside the slow window, because runReelWindow() does the counting.
constexpr s32 kReelFrames = 102;
constexpr s16 kDecideDelay = 5;
constexpr f32 kReelRate = 0.03f;
constexpr f32 kCloseStartFrame = 21;

constexpr f32 kStopDistance = 1.1f;
// Squared as well: 9 stands for a distance of 3.
constexpr f32 kCloseTurnDistSq = 9;
constexpr f32 kScratch = 0.05f;

// An exact sub-step wins. Otherwise the action's first row that fits the language is used, so the
// plain variant must stay first: action 25 with sub-step 7 gets the row of power 90, not 400. An
// action that is not in the table gets the very first row, whatever the language.
const ReelMoveRow& reelMoveRow(u8 action, u8 sub) {
    const Lang lang = reelJapanese() ? Lang::Japanese : Lang::Other;
    const ReelMoveRow* fallback = nullptr;
    for (const ReelMoveRow& row : kReelMoves) {
        if (row.action != action || (row.lang != Lang::Any && row.lang != lang)) {
            continue;
        }
        if (row.sub == sub) {
            return row;
        }
        fallback = fallback ? fallback : &row;
    }
    return fallback ? *fallback : kReelMoves[0];
}

void useItems(s32 count) {
    for (s32 i = 0; i < count; ++i) {
        CoreSave.useKyrItem();
    }
}

// Undoes the flag that runReelWindow() sets; the duck therefore lasts from the reel into the move,
// up to its hit window.
void lowerDuck() {
    Snd.setFlag(SndFlag::SlowMotionDuck, false);
}

}  // namespace

void pl00::actReelMove() {
    // Looked up afresh on each call, so the sub-step must not change during a move, or its power,
    // price and special would change with it.
    const ReelMoveRow& row = reelMoveRow(action.number(), subStep.number());
    holdReelMoveBack(row.action);
    // A move that pays at contact costs nothing if it never hits. reelPaid is tested before the
    // hit check, so a move with several hits pays for one. The set-up call is left out because the
    // move's own attack is not in place yet.
    if (step != PlStep::Start && row.charge == Charge::AtContact && !reelPaid && ckAtkHit(true)) {
        reelPaid = true;
        useItems(row.items);
    }
    if (step == PlStep::Start) {
        beginReelMove(row);
    } else {
        // Comes before playReelMove(), which may end the move and clear the camera; the other way
        // round, the camera would be set again after the end.
        setMotionCam();
        playReelMove(row);
    }
    // Heal is left out because beginReelMove() posts its collision a single time.
    if (row.a.atkKind != 0 && row.special != Special::Heal) {
        setAtkCollision();
    }
    // Follows the set-up rate and replaces it: move 27 begins with the enemies at 0.2 and drops
    // them to 0.05 in this window.
    if (inWindow(PlWindow::SlowMotion) && row.slowRate > 0) {
        g_EmManage.SetSpeedRate(row.slowRate);
    }
    if (inWindow(PlWindow::HitA)) {
        // The loop that the reel started sounds on until the move's hit window. The exchange
        // forgets the handle, so later frames of the window do not stop the same sound again.
        Snd.SeStop(std::exchange(loopSe0, 0));
        lowerDuck();
    }
    // playReelMove() may have started Stand by now, and the lines below must not touch the new
    // action.
    if (!isIn(static_cast<PlAction>(row.action))) {
        return;  // it has ended
    }
    // A cancel skips the ending in playReelMove(), so aura and camera are cleared here too, this
    // time without the row's keepCam.
    if (selectAct(Cancel::InWindows)) {
        endReelAura();
        clearMotionCam();
        return;
    }
    frameScratch = kScratch;
    motSeqFlag.set(PlWindow::CostumeWind);
}

// What every frame of a reel move tells the enemies.
void pl00::holdReelMoveBack(u8 move) {
    // Renewed on each call, so some invulnerability is left over when the move ends.
    mutekiTimer = 30;
    g_EmManage.SetSlotWait(2);
    if (std::ranges::find(kFreeMoves, move) == std::end(kFreeMoves)) {
        g_EmManage.SetPlCatched();
    }
    g_EmManage.SetBigHitEffWait(2);
    if (move != kHeatDrainingMove) {
        plFlag.set(PlFlag::HeatDrainPaused);
    }
}

void pl00::beginReelMove(const ReelMoveRow& row) {
    if (row.lock == ReelLock::Clear) {
        clearLockTarget();
    } else if (row.lock == ReelLock::Search) {
        searchLockTarget(LockSearch::Dash);
    }
    resetCombo();
    // Both sets are written even when the row has no attack, so that nothing of an earlier attack
    // stays in them.
    setAtkSetA(row.a);
    setAtkSetB(row.b);
    atkFromHeat = true;
    startReelAura();
    playMotion(row.motion, {.blend = 3, .startFrame = row.special == Special::Summon ? kSummonStartFrame : 0});
    if (row.setUpRate > 0) {
        g_EmManage.SetSpeedRate(row.setUpRate);
    }
    if (row.charge == Charge::AtSetUp) {
        useItems(row.items);
    }
    // Armed for each move, so that playReelMove() sees one first hit cue however long the window
    // stays open.
    cueLatch.arm();
    if (row.special == Special::Heal) {
        // Must follow setAtkSetA() and setAtkSetB(), whose values this attack uses.
        setAtkCollision();  // once, at set-up
        // Sub-step 0 gives back 30 percent of the maximum, the other variant all of it. With a
        // maximum of 100, a vital of 50 rises to 80 and one of 90 stops at 100. The sum is made in
        // s32 and capped before it is narrowed to s16.
        const s32 gain = row.sub == 0 ? base::toInt(static_cast<f32>(vitalMax) * 0.3f) : vitalMax;
        vital = static_cast<s16>(std::min<s32>(vital + gain, vitalMax));
    } else if (row.special == Special::Summon) {
        summonReelObject();
        actTimer = kSummonFirstFrames;
    }
    // The set-up call does not advance the motion; that begins with the next call.
    step = PlStep::Play;
}

void pl00::playReelMove(const ReelMoveRow& row) {
    // Asked on each call, whatever the special, so that the latch sees the window open; it then
    // answers true once.
    const bool firstHit = cueLatch.fire(inWindow(PlWindow::HitA));
    const bool slow = inWindow(PlWindow::SlowMotion);
    cGameObj* target = lockTarget;
    switch (row.special) {
        case Special::None: break;
        case Special::Turn: turnToLockTarget(kPi / 24); break;
        case Special::Face:
            if (target) {
                rot.y = VecHeading(*pos, *target->pos);
            }
            if (slow) {
                g_CollSolidManage.SetActive(this, false);
            }
            break;
        case Special::StopNear:
            if (slow) {
                g_CollSolidManage.SetActive(this, false);
                stopShortOfTarget(kStopDistance);
            }
            break;
        case Special::Shots: fireReelShots(row, firstHit); break;
        case Special::Close:
            // Within a distance of 3 he turns by at most pi/16, or 11.25 degrees, a frame. Farther
            // away, or without a target, he keeps his heading.
            if (target && lockTargetDistSq() < kCloseTurnDistSq) {
                turnToLockTarget(kPi / 16);
            }
            [[fallthrough]];
        case Special::StopOnly: break;
        case Special::Stun:
            if (inWindow(PlWindow::Boost)) {
                stunReelTarget();
            }
            break;
        case Special::Heat:
            if (slow) {
                g_CollSolidManage.SetActive(this, false);
            }
            if (firstHit) {
                // The stronger variant fills 80 rather than 30, for two items instead of one.
                g_HeatSys.AddHeatGage(row.sub == 0 ? 30.0f : 80.0f);
            }
            break;
        case Special::Heal: break;
        case Special::Summon: playSummonParts(); break;
        case Special::Sorry:
            if (inWindow(PlWindow::Boost)) {
                g_EmManage.SetPlSorry();
            }
            if (firstHit) {
                CoreSave.setGameLevel(0);
            }
            break;
    }
    // The summon slows the enemies during its first part alone: playSummonParts() has already
    // counted this frame, so the rate is no longer asked for once the second part starts.
    if (row.slowAlways && (row.special != Special::Summon || actTimer > 0)) {
        g_EmManage.SetSpeedRate(row.slowRate);
    }
    // The order matters: the motion advances without moving him, stopShortOfTarget() may then hold
    // back the root speed, and applyRootMotion() carries out what is left. Moving him first would
    // let him run into the target before the stop.
    const bool ended = advanceMotionInPlace();
    if (row.special == Special::Close || row.special == Special::StopOnly) {
        stopShortOfTarget(kStopDistance);
    }
    applyRootMotion();
    // The end of the summon's first motion does not count while actTimer runs, or the move would
    // be over before its second part.
    if (ended && (row.special != Special::Summon || actTimer <= 0)) {
        endReelAura();
        clearMotionCam(row.keepCam);
        start(PlAction::Stand);
    }
}

// Gets the latched cue rather than the window itself, so a move fires one volley and not one per
// frame.
void pl00::fireReelShots(const ReelMoveRow& row, bool firstHit) {
    if (!firstHit) {
        return;
    }
    // With the odd costume, move 30 fires shots 42 and 43 in place of the 41 in its row.
    if (row.action == 30 && reelOddCostume()) {
        shootReelShot(42);
        shootReelShot(43);
    } else if (row.shot == 45) {
        // Shot 45 goes out three times, told apart by the indices 0, 1 and 2.
        for (s32 index = 0; index < 3; ++index) {
            shootReelShot(45, index);
        }
    } else {
        shootReelShot(row.shot);
    }
}

// Move 38 sets off the target's big flinch in every frame of its window; on a rider's mount the mount's owner.
void pl00::stunReelTarget() {
    cGameObj* target = lockTarget;
    if (!target) {
        return;
    }
    // The class name is compared before the cast. A mount without a parent, or a failed cast,
    // leaves no target, and nothing is stunned.
    if (std::string_view(target->className) == "cEm3f") {
        auto* mount = dynamic_cast<cEm3f*>(target);
        target = mount ? mount->getParent() : nullptr;
    }
    if (target) {
        // Written on each frame of the window, so the action stays at its first step until the
        // window closes and then plays on from there.
        target->mode = 1;
        target->action = 6;
        target->step = 0;
    }
}

// Move 41: the first part runs from frame 21 for 13 frames, then the second part plays and costs him 10.
void pl00::playSummonParts() {
    // From 13, twelve calls count down to 1 and return; the thirteenth reaches 0 and goes on.
    // After that the first test returns at once, so the second part starts, and is paid for, a
    // single time.
    if (actTimer <= 0 || --actTimer > 0) {
        return;
    }
    playMotion(kSummonSecond);
    // The price cannot kill him: a vital of 50 becomes 40, but one of 6 stops at 1.
    vital = static_cast<s16>(std::max(vital - kSummonCost, 1));
}

void pl00::actReel() {
    // beginReel() moves the step on to Spin, so the switch below already spins on the first call.
    if (step == ReelStep::Start) {
        beginReel();
    }
    switch (step.as<ReelStep>()) {
        case ReelStep::Start: break;
        case ReelStep::Spin: spinReel(); break;
        case ReelStep::StartClose:
            // Reached on the call after the decide press; it falls through so that the new motion
            // advances at once.
            playMotion(kReelSpin, {.blend = 10, .startFrame = kCloseStartFrame});
            step = ReelStep::Close;
            [[fallthrough]];
        case ReelStep::Close:
            if (advanceMotionInPlace()) {
                clearActBtnUnit();
                start(PlAction::Stand);
            }
            break;
    }
    if (inWindow(PlWindow::AttackCancel)) {
        plFlag.set(PlFlag::Busy);
    }
    // The steps above may have started Stand, which must not be cancelled as if it were still the
    // reel.
    if (isIn(PlAction::Reel) && selectAct(Cancel::InWindows)) {
        clearActBtnUnit();
        clearMotionCam(true);
    }
}

void pl00::beginReel() {
    resetCombo();
    clearLockTarget();
    searchLockTarget(LockSearch::Wide);
    if (lockTarget) {
        setMotionCam();
    }
    // Without a target, or at a distance of exactly 8 or less, the near motion plays.
    playMotion(lockTarget && lockTargetDistSq() > kReelFarSq ? kReelSpinFar : kReelSpin, {.blend = 3});
    actTimer = kReelFrames;
    actTimer4 = 1;
    actCount = kDecideDelay;
    actTimer2 = 1;
    actTimer3 = 0;
    // Unit, choice and actTimer3 must all be empty here, because runReelWindow() builds the
    // commands only when none of them is set.
    actBtnUnit = nullptr;
    reelChoice = kNoCommand;
    loopSe0 = 0;
    step = ReelStep::Spin;
}

void pl00::spinReel() {
    turnToLockTarget(kPi / 16);
    if (lockTarget) {
        holdLockTarget(20);
        setTargetMark();
        plFlag.set(PlFlag::MarkerKept);
    }
    const bool slow = inWindow(PlWindow::SlowMotion);
    if (slow) {
        runReelWindow();
        // A decide press has moved the step to StartClose. Going on would advance the old spin
        // motion, whose end could start Stand and lose the close.
        if (!isIn(PlAction::Reel) || step != ReelStep::Spin) {
            return;
        }
    }
    // Needs actTimer3 at 0, so a choice that he made himself is not taken a second time.
    if (actTimer <= 0 && actTimer3 == 0) {
        okActBtnUnit();  // the time is up: the command shown is taken
    }
    if (advanceMotionInPlace()) {
        clearMotionCam(true);
        clearActBtnUnit();
        start(PlAction::Stand);
        return;
    }
    if (slow) {
        motSeqFlag.set(PlWindow::CostumeWind);
        frameScratch = kScratch;
    }
}

void pl00::runReelWindow() {
    // A choice that waits for its target counts as the reel's unit.
    if (!actBtnUnit && reelChoice == kNoCommand && actTimer3 == 0) {
        // Built on the first slow frame, not in beginReel(), so no command can be chosen before
        // the window opens.
        actBtnUnit = setCommandReel();
    }
    if (actTimer > 0) {
        --actTimer;
        // A handle of 0 means that no loop is playing, so the sound starts once and its handle is
        // kept for the move to stop.
        if (!loopSe0) {
            loopSe0 = playSe(CoreSe::ReelLoop);
        }
        g_EmManage.SetSpeedRate(kReelRate);
        // His own motion crawls too, which holds the window open: 102 frames at 0.03 advance it by
        // only about 3 frames. When actTimer runs out, neither rate is renewed here and the spin
        // can play to its end.
        setRate(kReelRate);
        Snd.setFlag(SndFlag::SlowMotionDuck);
        // The exchange comes first in the test, so the mark is used up on the first slow frame
        // even when the aura or the costume rules out the effect.
        if (std::exchange(actTimer4, 0) != 0 && plFlag.has(PlFlag::NormalAura) && !reelOddCostume()) {
            playEffect(PlEffect::ReelStart);
        }
    }
    // The first five slow frames return here while actCount runs down, so a press made just before
    // the reel opened cannot decide it straight away.
    if (countDown(actCount) || actTimer3 != 0 || !bufDecide) {
        return;
    }
    // All four buffers are emptied, so that the press that decided does not also trigger something
    // in the action that follows.
    bufDecide = bufSquare = bufTriangle = bufCross = 0;
    // Set before the unit is cleared: with it, no new unit is built and the time-up choice in
    // spinReel() is barred.
    actTimer3 = 1;
    clearActBtnUnit();
    clearMotionCam(true);
    step = ReelStep::StartClose;
}
