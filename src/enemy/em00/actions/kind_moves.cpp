// Moves of single kinds: the dash, the jump throw, the lunge and the hop of the knife throwers, the carried weapon
// thrown and caught, and the missile thrower's shot and re-arm.
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"

namespace {

// At playSpeed 1 these two give a rise of about 16 frames: 0.112 / 0.007 = 16, and the heights
// added on the way sum to roughly 0.95. Raising the speed or lowering the gravity lengthens both
// the rise and the climb.
constexpr f32 kJumpSpeed = 0.112f;
constexpr f32 kJumpGravity = 0.007f;

// In these step enums each Start value must stand directly before its partner. The moves leave a
// Start case with ++step and fall through, so the next frame resumes in whichever value follows.
// Reordering or inserting values breaks that silently.
enum class DashStep : u8 { StartWindUp, WindUp, StartRun, Run, StartStop, Stop };
enum class JumpStep : u8 { StartCrouch, Crouch, StartJump, Rise, StartLand, Land, StartFall, Fall };
enum class LungeStep : u8 { StartCrouch, Crouch, StartLunge, Lunge, StartStrike, Strike, StartRecover, Recover };
enum class CatchStep : u8 { StartThrow, Throw, StartWait, Wait, StartCatch, Catch };
enum class HopStep : u8 { StartHop, Hop, StartThrow, Throw };

}  // namespace

void cEm00::dashCharge() {
    using enum DashStep;
    emState.set(Em00State::NormalRan);
    switch (step.as<DashStep>()) {
        case StartWindUp:
            thinkSlot = irand() % 5;
            playWords(Em00Motion::DashWindUp, 10);
            ++step;
            [[fallthrough]];
        case WindUp:
            turnToward(pathPos, kPi / 32);
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun:
            playWords(Em00Motion::DashRun, 10);
            // Coin flip that fixes how near this run gets before it ends; it is read again on each
            // Run frame below.
            subStep = irand() & 1;
            ++step;
            [[fallthrough]];
        case Run: {
            turnToward(pathPos, kPi / 16);
            advanceMotionInPlace();
            // The run's forward speed is set by hand between advancing the motion and applyRoot().
            // At level 5 with playSpeed 0.5 it comes to 0.3.
            nullSpeed.z = (em00Level() == 5 ? 0.6f : 0.3f) * playSpeed;
            applyRoot();
            // The limits are squared distances. With subStep 1 the dash ends inside 5 units,
            // otherwise inside 2.5. At plDist2 16 the first kind stops and the second runs on,
            // unless the hero's angle has passed a quarter turn.
            const bool close = (subStep == 1 && plDist2 < 25) || plDist2 < 6.25f;
            if (close || plAngleAbs > kPi / 2) {
                think2();
                return;
            }
            break;
        }
        case StartStop:
            playWords(Em00Motion::DashStop, 10);
            ++step;
            [[fallthrough]];
        case Stop:
            if (advance()) {
                think2();
                return;
            }
            break;
    }
    // Reached on the frames where the dash goes on; the branches that call think2() return first,
    // so the two don't both run in one frame.
    think();
}

void cEm00::jumpThrow() {
    using enum JumpStep;
    emState.set(Em00State::NormalRan);
    switch (step.as<JumpStep>()) {
        case StartCrouch:
            thinkSlot = irand() % 5;
            playWords(Em00Motion::JumpCrouch, 3);
            // These two words go to rises() for the knife throws below the switch. They start at 0
            // here and are put to 1 when the fall begins.
            actWork2 = actWork3 = 0;
            ++step;
            [[fallthrough]];
        case Crouch:
            turnToHero(kPi / 32);
            if (advance()) {
                step = StartJump;
            }
            break;
        case StartJump:
            playWords(Em00Motion::JumpRise, 3);
            workVec = {0, kJumpSpeed, 0};
            ++step;
            [[fallthrough]];
        case Rise:
            emState.set(Em00State::NoGround);
            turnToHero(kPi / 16);
            motionPlayFlag.set(MotionFlag::NoLoop);
            // The result is ignored on purpose: the rise ends when jumpFall() finds the upward
            // speed used up, not when the motion runs out.
            advance();
            jumpFall(Rise);
            break;
        case StartFall:
            playWords(Em00Motion::JumpFall, 3);
            actWork2 = actWork3 = 1;
            actWork1 = 0;
            ++step;
            [[fallthrough]];
        case Fall:
            // Played out in the air, he goes on falling.
            if (advance()) {
                actWork1 = 1;
            }
            // He hangs at the height reached until the Cancel window opens or the motion has
            // ended; only then does jumpFall() move him down. actWork1 remembers the ended motion,
            // so later frames keep falling after the window has closed.
            if (inWindow(Em00Window::Cancel) || actWork1 != 0) {
                emState.set(Em00State::NoGround);
                turnToward(pathPos, kPi / 16);
                jumpFall(Fall);
            }
            break;
        case StartLand:
            playWords(Em00Motion::JumpLand, 3);
            ++step;
            [[fallthrough]];
        case Land:
            if (advance()) {
                think2();
                return;
            }
            break;
    }
    // Tested after the switch, so the throws depend on the motion's windows and not on the step.
    // Each window throws its own knife; only the frame that finishes the landing skips this.
    if (rises(Em00Window::HitA, actWork2)) {
        throwKnife(10);
    }
    if (rises(Em00Window::HitB, actWork3)) {
        throwKnife(16);
    }
}

// Shared by Rise and Fall; workVec.y carries over between them, so the fall continues from the
// speed the rise ended with. The caller passes its own step so that only the rise switches to the
// fall.
void cEm00::jumpFall(StateByte airStep) {
    pos->y += workVec.y * playSpeed;
    workVec.y -= kJumpGravity * playSpeed;
    // Still climbing after gravity was taken off, so only the ceiling matters and the ground isn't
    // probed.
    if (workVec.y > 0) {
        probeCeiling(workVec.y);
        return;
    }
    if (airStep == JumpStep::Rise) {
        step = JumpStep::StartFall;
    }
    // Comes after the switch to StartFall so that a landing overrides it: touching ground on the
    // very frame the rise ends goes straight to StartLand.
    if (probeLanding()) {
        step = JumpStep::StartLand;
    }
}

void cEm00::throwKnife(s32 throwType) {
    // If the created object is null or no cOmWeapon, the cast gives null and nothing is thrown.
    if (auto* knife = dynamic_cast<cOmWeapon*>(createHoldObj(kEm00Knife))) {
        throwWeapon(knife, kEm00Knife, throwType);
    }
}

void cEm00::lungeAttack() {
    using enum LungeStep;
    emState.set(Em00State::NormalRan);
    markAttacking();
    switch (step.as<LungeStep>()) {
        case StartCrouch:
            thinkSlot = irand() % 5;
            atkHitFlag = 0;
            actWork1 = actWork3 = 0;
            setAngerPoint(0, 0);
            playWords(Em00Motion::LungeCrouch, 3);
            ++step;
            [[fallthrough]];
        case Crouch:
            turnToHero(kPi / 8);
            if (advance()) {
                step = StartLunge;
            }
            break;
        case StartLunge:
            playWords({Em00Motion::Lunge, em00Level() == 5 ? 1429u : 1428u}, 3);
            // Budget for turning at the start of the lunge, spent by playSpeed: 3 frames at speed
            // 1, 6 at 0.5. After that his heading is no longer corrected.
            actWorkF0 = 3;
            ++step;
            [[fallthrough]];
        case Lunge: {
            if (actWorkF0 > 0) {
                turnToHero(kPi / 8);
                actWorkF0 -= playSpeed;
            }
            motionPlayFlag.set(MotionFlag::NoLoop);
            // A motion that has played out goes to the recovery before the strike is considered,
            // even with the hero in reach.
            if (advance()) {
                step = StartRecover;
                break;
            }
            const bool facing = std::fabs(plViewAngle) < kPi / 6;
            // The strike needs the Cancel window, the hero within 30 degrees to either side and
            // less than 1 unit away.
            if (inWindow(Em00Window::Cancel) && facing && plDist2 < 1.0f) {
                step = StartStrike;
            }
            break;
        }
        case StartStrike:
            setAtkParam(5, 0, 0x3d, 0, 240);
            playWords(Em00Motion::LungeStrike, 3);
            ++step;
            [[fallthrough]];
        case Strike:
            // advance() stands first so that the motion moves on each frame; the open window then
            // cuts the strike short.
            if (advance() || inWindow(Em00Window::Cancel)) {
                step = StartRecover;
            }
            break;
        case StartRecover:
            playWords(Em00Motion::LungeRecover, 3);
            ++step;
            [[fallthrough]];
        case Recover:
            if (advance()) {
                think2();
                return;
            }
            break;
    }
    setAtkCollision();
    noteHitWindow();
}

void cEm00::throwAndCatch() {
    using enum CatchStep;
    emState.set(Em00State::NormalRan);
    const bool sickle = kind == 0x21e || kind == 0x22f;
    cGameObj* carried = carryObj.get();
    switch (step.as<CatchStep>()) {
        case StartThrow:
            playWords(sickle ? MotionWords{1350, em00Level() == 5 ? 1352u : 1351u} : MotionWords{1946}, 3);
            actWork0 = em00ScaleByLevel(10);
            // One-shot latch: the HitA window may stay open over several frames, but the weapon
            // must leave the hand once.
            actWork1 = 1;
            actWorkF0 = rot.y;
            ++step;
            [[fallthrough]];
        case Throw:
            if (inWindow(Em00Window::Cancel)) {
                emState.set(Em00State::CarryRaised);
            }
            followHeroFrom(kPi / 8);
            if (actWork1 != 0 && inWindow(Em00Window::HitA)) {
                actWork1 = 0;
                throwWeapon2();
            }
            if (advance()) {
                step = StartWait;
            }
            break;
        case StartWait:
            thinkSlot = irand() % 5;
            playWords(sickle ? 1066u : 1368u, 10);
            ++step;
            [[fallthrough]];
        case Wait:
            advance();
            // Must come before the distance test, which dereferences the weapon.
            if (!carried) {
                // The weapon was taken or released on its way back.
                think2();
                return;
            }
            // Caught within 1.5 units, measured flat, so height doesn't count. Offsets of 1.2 and
            // 0.8 give 1.44 + 0.64 = 2.08 and start the catch.
            if (kelVu0MagnitudeSqXZ(*pos, *carried->pos) < 2.25f) {
                step = StartCatch;
            } else if (think()) {
                return;
            }
            break;
        case StartCatch:
            // The catch begins a frame after Wait chose it, and the weapon is looked up anew on
            // each call, so it's tested again here and before the final hold is set.
            if (carried) {
                playWords(sickle ? 1353u : 1385u, 3);
                mutekiTimer = 10;
                setWeaponHold(carried, sickle ? 3 : 1);
            }
            emState.set(Em00State::CarryRaised);
            ++step;
            [[fallthrough]];
        case Catch:
            if (!sickle || inWindow(Em00Window::Cancel)) {
                emState.set(Em00State::CarryRaised);
            }
            if (advance()) {
                if (carried) {
                    setWeaponHold(carried, sickle ? 2 : 0);
                }
                think2();
            }
            break;
    }
}

// The missile thrower: the shot, then taking a new missile in hand.
void cEm00::throwReady() {
    throwOrRearm(Em00Motion::MissileThrow, true);
}

void cEm00::rearm() {
    throwOrRearm(Em00Motion::MissileRearm, false);
}

// One body for both moves. The throw sets ShotFired and hides the missile, the re-arm clears the
// flag and shows it again, so the flag has to outlive the action.
void cEm00::throwOrRearm(u32 motion, bool throws) {
    emState.set(Em00State::NormalRan);
    if (enterStep(0)) {
        playWords(motion, 3);
        actWork0 = em00ScaleByLevel(30);
        actWorkF0 = rot.y;
    }
    followHeroFrom(kPi / 8);
    // ShotFired keeps the shot to one per open window. It also blocks a second throw: entered
    // again before a re-arm has reached its HitA window, the motion plays but nothing is fired.
    if (throws && inWindow(Em00Window::HitA) && !emState2.has(Em00State2::ShotFired)) {
        fireShot(8, 0);
        emState2.set(Em00State2::ShotFired);
        showMissile(false);
    } else if (!throws && inWindow(Em00Window::HitA)) {
        emState2.clear(Em00State2::ShotFired);
        showMissile(true);
    }
    if (advance()) {
        think2();
    }
}

void cEm00::showMissile(bool shown) {
    for (const char* name : {"MOHI_00", "MOHI_mip"}) {
        setMeshDisplay(name, shown);
    }
}

void cEm00::hopThrow() {
    using enum HopStep;
    emState.set(Em00State::NormalRan);
    const bool rager = kind == 0x256 || kind == 0x27e;
    switch (step.as<HopStep>()) {
        case StartHop: {
            // Mirroring swaps the sides. An angle of 0.4 gives right when unmirrored, but the
            // other motion when mirror is set; an angle of exactly 0 counts as not positive.
            const bool right = (plViewAngle > 0) != (mirror);
            playWords(rager ? (right ? 2417u : 2415u) : (right ? 1432u : 1436u), 3);
            mutekiTimer = 5;
            ++step;
            [[fallthrough]];
        }
        case Hop:
            turnToward(pathPos, kPi / 32);
            // A hop that plays out before he faces the hero ends here with no knife thrown.
            if (advance()) {
                think2();
                return;
            }
            if (!inWindow(Em00Window::Cancel)) {
                break;
            }
            // These kinds don't reach the throw: from the Cancel window on, the distance picks the
            // follow-up. Under 2 units it's the combo, under 5 the heavy attack, so plDist2 9
            // gives the heavy one; farther off think() decides.
            if (rager) {
                if (plDist2 < 4) {
                    setAction(Em00Action::AttackCombo);
                } else if (plDist2 < 25) {
                    setAction(Em00Action::AttackHeavy);
                } else {
                    think();
                }
                return;
            }
            // Tested again on each frame of the window, so turning into the 30 degree cone late
            // still starts the throw.
            if (std::fabs(plViewAngle) < kPi / 6) {
                step = StartThrow;
            }
            break;
        case StartThrow:
            atkHitFlag = 0;
            playWords(Em00Motion::HopThrow, 3);
            ++step;
            [[fallthrough]];
        case Throw:
            turnToward(pathPos, kPi / 32);
            // A single latch covers both windows, so the two knives leave on the same frame,
            // unlike in jumpThrow(), where each has its own window.
            if (atkHitFlag == 0 && inWindow(Em00Window::HitA | Em00Window::HitB)) {
                atkHitFlag = 1;
                throwKnife(10);
                throwKnife(16);
            }
            if (advance()) {
                think2();
            }
            break;
    }
}
