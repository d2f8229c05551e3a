// The paired finishers (normal actions 56 to 68): the hero seizes a stunned or open enemy and both play matching
// motions, the hero at a fixed spot against the enemy. The three-phase ones loop in the middle, faster the faster the
// player presses; the enemy's half runs in its own damage actions and may write his step.
//
// actCount: frames left of the loop. actCount2: whether window 0x1 was open in the frame before (the hit spark).
// actTimer, actTimer2, actTimer3: the mash meter.
#include "collision/body/solid_manage.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em00/em00.h"
#include "enemy/em00/em00_motions.h"
#include "enemy/em_manage.h"
#include "player/caught_steps.h"
#include "player/context_actions.h"
#include "player/hold_routines.h"
#include "player/mash_meter.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

// Runs the hero's half of a finisher as a step machine. actFinisher renews the protective state on
// each call, then sends action 56 to actOwnFinisher, which works on lockTarget, and the others to
// runFinisher, which needs a held partner and a row of kFinishers. In runFinisher the Start steps
// place the pair, begin a motion and fall through into the step that advances it, so that setup
// and first advance share a frame. The mash meter carries the player's presses from frame to
// frame, and the end of the closing motion leads back to Stand.
enum class Step : u8 { Start, First, StartLoop, Loop, StartLast, Last, StartAltLast, AltLast };

// Decides how placeForFinisher sets the pair, and for LoudStrike also whether runFinisher calls
// strikeInFinisher. A row holds one value only, so action 67, which is Local for its placing, is
// known as a strike by its number.
enum class Special : u8 {
    None,
    Unscaled,    // the offset is in world units, whatever the partner's scale
    Arena,       // the pair goes to the room's spot first
    Local,       // the offset is in the partner's frame
    Strike,      // one phase with an attack of its own
    LoudStrike,  // the same, and each hit is heard
};

// Rates in rising order, five to a table, because runFinisher hands them to the meter together
// with MashLimits::kFiveLevels. kRates8 goes with kEightLevels in the same way.
constexpr f32 kRates5a[] = {0.7f, 1.0f, 1.3f, 1.6f, 2.0f};
constexpr f32 kRates5b[] = {0.7f, 1.0f, 1.4f, 1.8f, 2.2f};
constexpr f32 kRates5c[] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
constexpr f32 kRates5d[] = {0.7f, 1.0f, 1.5f, 2.0f, 2.5f};
constexpr f32 kRates8[] = {1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f};

}  // namespace

// One finisher as data. A motion of -1 means that the phase does not exist: without a loop,
// runFinisher ends after the first motion and never reads loopPlace, last or lastPlace.
struct pl00::FinisherRow {
    u8 action;
    s8 first, loop = -1, last = -1, altLast = -1;  // EM00_PLMOT_TYPE
    HoldPlace place{}, loopPlace{}, lastPlace{};
    cVec local{};  // for `Special::Local`
    // Only a view, so the table behind it has to outlive the row; the ones used here are constants
    // of this namespace.
    std::span<const f32> rates{};
    Special special = Special::None;
    bool hitSpark = false;
    bool atLeastOne = false;  // his hit points are raised to 1
    // Goes into escapeWait when the finisher starts. The closing phase sets its own value of 15.
    s16 follow = 0;           // after the first phase starts
    bool clearsTarget = false;
};

namespace {

using FinisherRow = pl00::FinisherRow;
constexpr auto kPartner = CatchFacing::PartnerOnly;

// clang-format off
constexpr FinisherRow kFinishers[] = {
    {.action = 57, .first = 56, .place = placeAt(-0.5842f, 0.1376f), .special = Special::Unscaled, .atLeastOne = true, .follow = 30},
    {.action = 58, .first = 57, .place = placeAt(-0.3293f, 1.6646f), .follow = 15},
    {.action = 59, .first = 58, .loop = 59, .last = 60, .place = placeAt(-0.1818f, 1.1786f),
     .loopPlace = placeAt(-0.2336f, 1.2152f, kPartner), .lastPlace = placeAt(-0.2542f, 1.1687f, kPartner), .rates = kRates5a, .hitSpark = true},
    {.action = 60, .first = 61, .place = placeAt(-0.5191f, 0.0427f), .atLeastOne = true, .follow = 30},
    {.action = 61, .first = 62, .loop = 63, .last = 65, .altLast = 64, .place = placeAt(0.3382f, -0.3403f, CatchFacing::Both, kPi), .rates = kRates5b},
    {.action = 62, .first = 66, .loop = 67, .last = 68, .place = placeAt(0.303f, 0.5846f), .rates = kRates5c, .hitSpark = true},
    {.action = 63, .first = 69, .loop = 70, .last = 71, .altLast = 72, .place = placeAt(0.005f, 1.5413f),
     .loopPlace = placeAt(-0.051f, 0.1946f, kPartner), .lastPlace = placeAt(-0.051f, 0.2174f, kPartner), .rates = kRates5a},
    {.action = 64, .first = 73, .loop = 74, .last = 75, .rates = kRates5a, .special = Special::Arena},
    {.action = 65, .first = 76, .loop = 77, .last = 78, .place = placeAt(0.0085f, 3.0808f), .rates = kRates5d},
    {.action = 66, .first = 79, .loop = 80, .last = 81, .local = {-0.01001f, 0, 0.86998f}, .rates = kRates5d, .special = Special::Local, .clearsTarget = true},
    {.action = 67, .first = 82, .local = {0, 0, 0.9963f}, .special = Special::Local, .clearsTarget = true},
    {.action = 68, .first = 83, .place = placeAt(0, 1.8f), .special = Special::LoudStrike, .clearsTarget = true},
};
// clang-format on

constexpr u8 kOwnFinisher = 56;
constexpr u8 kStrikeFinisher = 67;
// The least length of a loop in runFinisher, which also waits for the motion to end, but the exact
// length in actOwnFinisher.
constexpr s16 kLoopFrames = 90;
constexpr s32 kAltLastBelowVital = 31;
constexpr AtkSet kFinisherStrike{.atkPower = 5, .atkShape = 0, .atkKind = 42};
constexpr s32 kHeroHitSparkPart = 23;

// Null for an action without a row, which includes 56; actFinisher has to test for it.
const FinisherRow* finisherRow(u8 action) {
    const auto* row = std::ranges::find(kFinishers, action, &FinisherRow::action);
    return row != std::end(kFinishers) ? row : nullptr;
}

constexpr MashRule kEightLevelMash{.limits = MashLimits::kEightLevels, .rates = kRates8};

// Action 56's own motions, by sub-step: the grab, the loop and the last.
constexpr MotionWords kOwnPhases[2][3] = {{{512, 513}, {514, 515}, {516, 517}}, {{423, 424}, {425, 426}, {427, 428}}};
// The ground distance that he keeps from his target: nearest and farthest.
constexpr std::pair<f32, f32> kOwnFirstKeep[2] = {{1.1f, 1.3f}, {0.9f, 1.1f}};
// Narrower and closer than either pair above, and shared by both sub-steps.
constexpr std::pair<f32, f32> kOwnLoopKeep{0.8f, 1.0f};

}  // namespace

// The timer, the flags and the enemy manager's state are set again on each call, before it is
// known which kind of finisher runs, so they also hold on a call that finds no partner.
void pl00::actFinisher() {
    const u8 number = action.number();
    mutekiTimer = 5;
    objFlag.set(ObjFlag::NeverClipped);
    g_CollSolidManage.SetActive(this, false);
    g_EmManage.SetPlCatched();
    g_EmManage.SetSlotWait(2);
    // Actions 67 and 68 pause the heat drain, 56 to 66 only slow it.
    plFlag.set(number >= kStrikeFinisher ? PlFlag::HeatDrainPaused : PlFlag::SlowHeatDrain);
    // Has to come before the partner test: action 56 has neither a row nor a need for a held
    // partner.
    if (number == kOwnFinisher) {
        actOwnFinisher();
        return;
    }
    const FinisherRow* row = finisherRow(number);
    // From here on runFinisher and placeForFinisher use the partner without testing it again.
    if (!row || !holdPartner()) {
        holdWithoutPartner(true);
        return;
    }
    setMotionCam();
    runFinisher(*row);
}

void pl00::runFinisher(const FinisherRow& row) {
    cEm00* partner = holdPartner();
    // Action 66 is Local as well but has no attack, hence the test of the number.
    const bool strike = row.special == Special::Local && row.action == kStrikeFinisher;
    switch (step.as<Step>()) {
        case Step::Start:
            dropAll();
            // step must still be Start here, because placeForFinisher places the Arena and Local
            // pairs in that step only.
            placeForFinisher(row, row.place);
            phaseMotion(row.first, 0);
            CoreSave.addGameLevelPoint(100);
            if (row.clearsTarget) {
                resetCombo();
                clearLockTarget();
            }
            if (row.atLeastOne) {
                keepAlive();
            }
            escapeWait = row.follow;
            // Counts the window as already open, so that one open on the very first frame gives no
            // spark.
            actCount2 = 1;
            resetMash({.limits = MashLimits::kFiveLevels});
            step = Step::First;
            [[fallthrough]];
        case Step::First:
            if (row.loop >= 0) {
                SetActionBtn20();
            }
            followPartner(row.loop >= 0);
            if (advanceMotionInPlace()) {
                // Both arms of the conditional must have the same type, so the assignment is cast
                // to void to match endFinisher.
                row.loop >= 0 ? void(step = Step::StartLoop) : endFinisher(row);
            }
            break;
        case Step::StartLoop:
            placeForFinisher(row, row.loopPlace);
            phaseMotion(row.loop, 0);
            actCount = kLoopFrames;
            // Starts the meter afresh, this time with the row's rates; the presses of the first
            // phase ran on a meter without any.
            resetMash({.limits = MashLimits::kFiveLevels, .rates = row.rates});
            step = Step::Loop;
            [[fallthrough]];
        case Step::Loop: {
            SetActionBtn20();
            followPartner(true);
            updateMash({.limits = MashLimits::kFiveLevels, .rates = row.rates});
            countDown(actCount);
            // The motion advances on each call, and the loop is left only at an end of the motion
            // with the count used up. If the motion ended every 40 frames, 10 would be left at
            // frame 80 and the loop would go on to frame 120.
            if (advanceMotionInPlace() && actCount <= 0) {
                // Action 63 alone chooses here: an enemy with 30 vital gets the alternative
                // ending, one with 31 the usual. Action 61 has an altLast too, but goes on to
                // StartLast from this point.
                const bool alt = row.altLast >= 0 && row.action == 63 && partner->vital < kAltLastBelowVital;
                step = alt ? Step::StartAltLast : Step::StartLast;
            }
            break;
        }
        case Step::StartLast:
        case Step::StartAltLast: {
            // StartAltLast on a row without an altLast falls back to the usual last motion.
            const bool alt = step == Step::StartAltLast && row.altLast >= 0;
            placeForFinisher(row, row.lastPlace);
            // Undoes the speed that the mashing gave the loop.
            setRate(1);
            phaseMotion(alt ? row.altLast : row.last, 0);
            escapeWait = 15;
            // Relies on the order of Step: StartLast (4) becomes Last (5), StartAltLast (6)
            // becomes AltLast (7). A step put between them would break this.
            step = step.number() + 1;
            [[fallthrough]];
        }
        case Step::Last:
        case Step::AltLast:
            followPartner(false);
            if (advanceMotionInPlace()) {
                endFinisher(row);
            }
            break;
    }
    if (row.hitSpark) {
        playHitSpark();
    }
    if (strike || row.special == Special::LoudStrike) {
        strikeInFinisher(row);
    }
}

// Called at the start of each phase. Arena and Local pairs are set once and then left where they
// are, while the other kinds are placed anew with the place of the phase.
void pl00::placeForFinisher(const FinisherRow& row, const HoldPlace& place) {
    cEm00* partner = holdPartner();
    switch (row.special) {
        case Special::Unscaled:
            // Divided by the partner's scale to cancel it: at scale 2 an x of -0.5842 is passed on
            // as -0.2921.
            setCatchPos(partner, {base::divide(place.x, partner->scale.x), 0, base::divide(place.z, partner->scale.z)},
                        place.facing, place.extraYaw);
            return;
        case Special::Arena: {
            if (step != Step::Start) {
                return;
            }
            const RoomId room = Sys.currentRoom;
            // Two rooms have a fixed spot for the enemy; in any other he is moved to where the
            // hero stands.
            partner->setPos(room == 0x4e ? cVec{} : room == 0x602 ? cVec{0, -13.575f, -20.0f} : *pos);
            cVec offset;
            // The hero's offset is turned by his own yaw and added to the enemy's new position, so
            // the enemy has to be moved first.
            VecRotY(offset, cVec{1.8033f, 0, -4.3902f}, rot.y);
            setPos(*partner->pos + offset);
            partner->rot.y = Adjust_theta(rot.y + kPi);
            return;
        }
        case Special::Local:
            if (step != Step::Start) {
                return;
            }
            // The matrix carries the offset from the partner's frame into the world, so the spot
            // turns with the partner; the hero then faces the opposite way.
            setPos(row.local * partner->worldMatrix);
            rot.y = Adjust_theta(partner->rot.y + kPi);
            return;
        default: placeForHold(place); return;
    }
}

void pl00::endFinisher(const FinisherRow&) {
    setRate(1);
    clearMotionCam();
    start(PlAction::Stand);
}

// The core spark at his hand on the first frame of each run of window 0x1.
void pl00::playHitSpark() {
    const bool open = inWindow(PlWindow::HitA);
    // Part 23 exists only on a model with more than 23 parts.
    if (open && actCount2 == 0 && partsCount > kHeroHitSparkPart) {
        SetEffectPos(eEffDataType::Core, base::toNumber(PlEffect::HitSpark), nullptr, *getPart(kHeroHitSparkPart)->pos);
    }
    // Stored whether or not a spark was made, so that a window open for several frames gives one
    // spark and must close before the next.
    actCount2 = open ? 1 : 0;
}

void pl00::strikeInFinisher(const FinisherRow& row) {
    setAtk(kFinisherStrike, true);
    setAtkCollision();
    if (inWindow(PlWindow::SlowMotion)) {
        g_EmManage.SetSpeedRate(0.1f);
    }
    // Action 67 strikes through here too, but its hits make no sound.
    if (row.special == Special::LoudStrike && ckAtkHit(true)) {
        playSe(CoreSe::Jolt);
    }
    // runFinisher may have started Stand just before this call; without the isIn test a cancel
    // could then be chosen on behalf of a finisher that is over.
    if (isIn(static_cast<PlAction>(row.action)) && selectAct(Cancel::InWindows)) {
        clearMotionCam();
    }
}

// Action 56: his own grab, a loop of blows and a last blow, on his focus target.
void pl00::actOwnFinisher() {
    const u32 sub = subStep.number() % 2;
    cGameObj* target = lockTarget;
    // Without a target the distance is made huge, so that each range test below fails by itself.
    const f32 distSq = target ? lockTargetDistSq() : 1e30f;
    switch (step.as<Step>()) {
        case Step::Start:
            clearMotionCam(true);
            resetCombo();
            // Draws one of the two sets of motions. sub was worked out before the draw and may be
            // stale, which is why the motion below is picked by subStep.
            subStep = static_cast<u8>(irand() & 1);
            setAtkSetA({.atkPower = ratedPower(3), .atkShape = 4, .atkKind = 44});
            setAtkSetB({.atkPower = ratedPower(20), .atkShape = 4, .atkKind = 29});
            atkFromHeat = false;
            dropAll();
            CoreSave.addGameLevelPoint(100);
            playMotion(kOwnPhases[subStep.number()][0], {.blend = 3});
            actTimer3 = 0;
            step = Step::First;
            break;
        case Step::First:
            SetActionBtn20();
            holdLockTarget(30);
            turnToLockTarget(kPi / 8);
            if (facePressed()) {
                ++actTimer3;
            }
            // Squared, so within 4 units. He is pulled into range only when already fairly near,
            // not across the room.
            if (distSq <= 16) {
                keepDistance(kOwnFirstKeep[sub].first, kOwnFirstKeep[sub].second);
            }
            if (advanceMotionInPlace()) {
                // A target more than 4 units away ends the attempt. With no target at all he skips
                // the loop and goes straight to the last blow.
                if (target && distSq > 16) {
                    start(PlAction::Stand);
                    break;
                }
                step = target ? Step::StartLoop : Step::StartLast;
            }
            break;
        case Step::StartLoop:
            playMotion(kOwnPhases[sub][1], {.blend = 3});
            actCount = kLoopFrames;
            resetMash(kEightLevelMash);
            // Within 2.5 units the target is turned to face him.
            if (target && distSq <= 6.25f) {
                target->rot.y = Adjust_theta(rot.y + kPi);
            }
            step = Step::Loop;
            [[fallthrough]];
        case Step::Loop:
            updateMash(kEightLevelMash);
            if (target && distSq <= 6.25f) {
                keepDistance(kOwnLoopKeep.first, kOwnLoopKeep.second);
            }
            advanceMotionInPlace();
            // countDown still reports true on the frame in which it reaches 0, so the pair of
            // tests passes once, after 90 frames, wherever the motion stands.
            if (countDown(actCount) && actCount == 0) {
                step = Step::StartLast;
            }
            break;
        case Step::StartLast:
            setRate(1);
            playMotion(kOwnPhases[sub][2], {.blend = 3});
            step = Step::Last;
            [[fallthrough]];
        default:
            if (advanceMotionInPlace()) {
                clearMotionCam(true);
                start(PlAction::Stand);
            }
            break;
    }
    setAtkCollision();
    // A cancel returns at once, so the action that takes over does not begin with the enemies
    // slowed.
    if (selectAct(Cancel::InWindows)) {
        clearMotionCam();
        return;
    }
    if (inWindow(PlWindow::SlowMotion)) {
        g_EmManage.SetSpeedRate(0.05f);
    }
}

// Moves him along the line to his target so that the ground distance stays between the two.
void pl00::keepDistance(f32 nearest, f32 farthest) {
    cGameObj* target = lockTarget;
    if (!target) {
        return;
    }
    const f32 distance = base::sqrt(lockTargetDistSq());
    const f32 wanted = std::clamp(distance, nearest, farthest);
    // clamp returns the distance itself when it is in range, so the exact comparison is sound. At
    // distance 0 there is no direction to move in.
    if (wanted == distance || distance <= 0) {
        return;
    }
    // Runs from the target to him, so he stays on his own side of it. Between 0.8 and 1.0, a
    // distance of 1.5 becomes 1.0 and one of 0.5 becomes 0.8; his height is untouched.
    const f32 heading = VecHeading(*target->pos, *pos);
    pos->x = target->pos->x + kelVu0Sin(heading) * wanted;
    pos->z = target->pos->z + kelVu0Cos(heading) * wanted;
}
