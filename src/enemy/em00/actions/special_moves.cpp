// Moves of single kinds: the mounted charge and the twin throw, the spinning rushes, the fused throwables, the
// partners' strike and burst, and the launchers.
#include "collision/body/solid_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "sound/snd.h"

namespace {

// Steps come in pairs: a Start value plays a motion once, and ++step leads to the value after it,
// which runs the motion. The order is therefore part of the logic, and a value put between
// StartRun and Run would break the moves that use them.
enum class Step4 : u8 { Start, Play, StartRun, Run, StartEnd, End, StartLast, Last, StartMore, More, StartOut, Out };
constexpr f32 kNoDest = 99999.9f;

s32 levelIndex() {
    const s32 level = em00Level();
    // Levels outside 1 to 5 use index 0, so the five-entry tables in these moves are not read past
    // their ends. Level 3 gives index 2.
    return level >= 1 && level <= 5 ? level - 1 : 0;
}

bool heroHeldOrSorry() {
    return g_EmManage.CkPlSorry() || g_EmManage.CkPlCatched();
}

}  // namespace

void cEm00::specialFrame() {
    atkLookTimer = 2;
    emState2.set(Em00State2::Attacking);
}

// Winds up, then runs for at most four passes of the running motion. A wall ahead leads through
// StartEnd, End, Last and More; four passes with no wall lead through StartOut and Out. Only the
// wall route sets specialTimer.
void cEm00::riderCharge() {
    using enum Step4;
    specialFrame();
    auto motion = [&](u32 words, s32 passenger) {
        playWords(words, 3);
        setPassengerMotion(passenger);
    };
    switch (step.as<Step4>()) {
        case Start:
            motion(3542, 17);
            actWork0 = 1;
            actWorkS0 = 0;
            ++step;
            [[fallthrough]];
        case Play:
            turnToHero(kPi / 32);
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun: {
            const bool five = em00Level() == 5;
            playWords({3563, five ? 3564u : 3565u}, 3);
            setPassengerMotion(five ? 18 : 19);
            setAtkParam(40, 56, 62, 0, 240);
            actWorkS0 = 1;
            destPos = {kNoDest, kNoDest, kNoDest};
            actWorkS1 = 4;
            actWork1 = 0;
            ++step;
            [[fallthrough]];
        }
        case Run:
            emState.set(Em00State::HitThrough);
            // He turns after the hero until they are within 5 units. Then actWorkS0 drops to 0 and
            // stays there, so he keeps his line even if the hero gets farther away again.
            if (plDist2 > 25 && actWorkS0 != 0) {
                turnToHero(kPi / 32);
            } else {
                actWorkS0 = 0;
            }
            // advance() comes first, so a pass is counted only when the motion has ended. On the
            // fourth, the break skips the collision and the wall test of that frame.
            if (advance() && --actWorkS1 <= 0) {
                step = StartOut;
                break;
            }
            setAtkCollision();
            if (checkWallLine(5.0f)) {
                step = StartEnd;
            }
            break;
        case StartEnd: {
            constexpr f32 kCoolDown[] = {180, 150, 120, 120, 90};
            motion(3566, 20);
            specialTimer = kCoolDown[levelIndex()];
            ++step;
            [[fallthrough]];
        }
        case End:
            if (advance()) {
                motion(3568, 21);
                step = Last;
            }
            break;
        case StartLast:
        case Last:
            if (advance()) {
                motion(3570, 22);
                step = More;
            }
            break;
        case StartMore:
        case More:
            if (advance()) {
                think2();
                return;
            }
            break;
        case StartOut:
            motion(3544, 23);
            ++step;
            [[fallthrough]];
        case Out:
            if (advance()) {
                think2();
                return;
            }
            break;
    }
    noteHitWindow();
}

void cEm00::twinThrow() {
    specialFrame();
    if (enterStep(0)) {
        playWords(3653, 3);
        actWork0 = actWork1 = 1;
    }
    emState.set(Em00State::HitThrough);
    turnToHero(kPi / 32);
    // The result is kept and used last, so that a window open on the motion's final frame still
    // throws before think2 picks what comes next.
    const bool ended = advance();
    // Outside the window both latches are set again. Inside it, exchange reads and clears them, so
    // each opening throws once from part 14 and once from part 18.
    if (!inWindow(Em00Window::HitA)) {
        actWork0 = actWork1 = 1;
    } else {
        if (std::exchange(actWork0, 0) != 0) {
            throwFromPart(0x37e, 14);
        }
        if (std::exchange(actWork1, 0) != 0) {
            throwFromPart(0x37e, 18);
        }
    }
    noteHitWindow();
    if (ended) {
        think2();
    }
}

void cEm00::throwFromPart(eObjId object, s32 part) {
    if (auto* thrown = dynamic_cast<cOmWeapon*>(createHoldObj(object))) {
        throwWeapon(thrown, object, part);
    }
}

void cEm00::spinRush() {
    using enum Step4;
    specialFrame();
    ckAtkHit();
    switch (step.as<Step4>()) {
        case Start:
            playWords(899, 10);
            setAtkParam(5, 35, 61, 0, 240);
            // The heading is kept in actWorkF0, apart from rot.y, because the body spins while it
            // travels. Moving along rot.y would bend the path with the spin.
            actWorkF0 = rot.y;
            ++step;
            [[fallthrough]];
        case Play:
            followAlways(kPi / 32);
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun: {
            constexpr s16 kLoops[] = {5, 6, 7, 7, 8};
            playWords(901, 0);
            actWorkS0 = kLoops[levelIndex()];
            ++step;
            [[fallthrough]];
        }
        case Run: {
            if (plDist2 > 9) {
                followAlways(kPi / 32);
            }
            if (atkHitFlag != 0) {
                // A hit leaves at most one further pass after the current one: a count of 6
                // becomes 1.
                actWorkS0 = std::min<s16>(actWorkS0, 1);
            }
            const bool ended = advanceMotionInPlace();
            addNullSpeed_Rotation();
            *pos += em00TurnY({0, 0, (em00Level() == 5 ? 0.2f : 0.15f) * playSpeed}, actWorkF0);
            if (ended) {
                // The count is tested before it is lowered, so a start value of 5 gives six
                // passes.
                if (actWorkS0 > 0) {
                    --actWorkS0;
                } else {
                    step = StartEnd;
                }
            }
            if (heroHeldOrSorry()) {
                step = StartEnd;
            }
            break;
        }
        case StartEnd:
            playWords(903, 0);
            actWork1 = 0;
            destPos = {kNoDest, kNoDest, kNoDest};
            // This move ends in a stun: damagePoint is set before ckStunStart runs, and the end of
            // the motion calls setStun where the other moves call think2 or go on.
            damagePoint = 99999;
            ckStunStart();
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                setStun();
                return;
            }
            break;
    }
    setAtkCollision();
    noteHitWindow();
}

// Adds the same turn to heading and body, so the angle between them is kept. Heading 0 and body
// 1.5 with a turn of 0.1 become 0.1 and 1.6.
void cEm00::followAlways(f32 rate) {
    const f32 turn = Turn_dest(*pos, actWorkF0, heroPos(), rate * playSpeed);
    actWorkF0 = Adjust_theta(actWorkF0 + turn);
    rot.y = Adjust_theta(rot.y + turn);
}

void cEm00::spinStrike() {
    using enum Step4;
    specialFrame();
    ckAtkHit();
    // The spin, its loops and its stop are armoured and follow the hero from their first frame.
    auto spinning = [this] {
        emState.set(Em00State::HitThrough);
        followAlways(kPi / 32);
    };
    switch (step.as<Step4>()) {
        case Start:
            playWords(2375, 3);
            setMotionEffect(static_cast<eEffDataType>(170), static_cast<eEffId>(7), 0, eEspEraseMode::Both);
            setAtkParamA(40, 28, 62, -1, 0);
            setAtkParamB(60, 27, 62, -1, 0);
            actWorkF0 = rot.y;
            ++step;
            [[fallthrough]];
        case Play:
            spinning();
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun: {
            constexpr s16 kLoops[] = {1, 2, 2, 2, 3};
            playWords(2377, 0, 0, {}, true);
            actWorkS0 = kLoops[levelIndex()];
            ++step;
            [[fallthrough]];
        }
        case Run:
            spinning();
            // Here the count is lowered before it is tested, so unlike in spinRush the table holds
            // the exact number of passes. advance() stands first, so the motion moves on even on
            // the frame that finds the hero held.
            if ((advance() && --actWorkS0 <= 0) || heroHeldOrSorry()) {
                step = StartEnd;
            }
            break;
        case StartEnd:
            playWords(2379, 0);
            setMotionEffect(static_cast<eEffDataType>(170), static_cast<eEffId>(8), 0, eEspEraseMode::Both);
            ++step;
            [[fallthrough]];
        default:
            spinning();
            if (advance()) {
                think2();
                return;
            }
            break;
    }
    setAtkCollision();
    noteHitWindow();
}

void cEm00::throwFuseObj() {
    specialFrame();
    if (enterStep(0)) {
        const bool r = coinFlip();
        // The distances are squared. Under 4 units he always drops, past 8 he always throws, and
        // between them the coin decides: at 6 units plDist2 is 36 and r settles it. subStep keeps
        // the choice for the release window.
        if (plDist2 < 16 || (plDist2 <= 64 && r)) {
            playWords(884, 3);
            subStep = 1;
        } else {
            playMove(881, 3);
            subStep = 0;
        }
        actWork0 = 100;
    }
    // Both waits are reloaded on every frame, so they still hold their full values when the move
    // ends.
    atkWait = 100;
    specialWait = 150;
    followHero(kPi / 16);
    const bool ended = advance();
    if (inWindow(Em00Window::HitA)) {
        createThrowObj(mirror ? 1 : 0);
    }
    if (inWindow(Em00Window::HitB)) {
        if (subStep == 1) {
            dropThrowObj(0, false);
            dropThrowObj(1, false);
        } else {
            throwThrowObj(0);
            throwThrowObj(1);
        }
    }
    noteHitWindow();
    if (ended) {
        think2();
    }
}

// Stands at a post and loops: aim in Play, throw in StartRun, then back to Start. The way out is
// think2, when the hero is close and on the same level.
void cEm00::postThrow() {
    using enum Step4;
    specialFrame();
    switch (step.as<Step4>()) {
        case Start:
            emState.clear(Em00State::Dormant);
            emState.set(Em00State::Active);
            playWords(830, 10);
            ++step;
            [[fallthrough]];
        case Play: {
            // The kPi / 6 limits how far he may aim away from startAngle. It is an angle and not a
            // speed, so playSpeed does not scale it; a hero 50 degrees off gives an aim of 30. The
            // body then turns to that aim at its own rate.
            const f32 aim = Turn_dest(*pos, startAngle, heroPos(), kPi / 6);
            rot.y = Adjust_theta(rot.y + Turn_dest_dir(rot.y, Adjust_theta(startAngle + aim), kPi / 16 * playSpeed));
            advance();
            if (!heroAlive() || g_EmManage.CkPlCatched()) {
                // With the hero dead or caught he goes on aiming but neither leaves the post nor
                // starts a throw.
                break;
            }
            // A hero who has come up to his level leaves him no post to throw from, whether he could throw or not.
            if (plDist2 < 25 && std::fabs(heroPos().y - pos->y) < 0.5f) {
                think2();
                return;
            }
            // A throw needs the hero between 3 and 20 units away and within 15 degrees of the
            // front, with shotWait run out.
            if (plDist2 > 9 && plDist2 < 400 && shotWait <= 0 && plAngleAbs < kPi / 12) {
                step = StartRun;
            }
            break;
        }
        case StartRun:
            playWords(879, 10);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                step = Start;
            }
            if (inWindow(Em00Window::HitA)) {
                createThrowObj(mirror ? 1 : 0);
            }
            if (inWindow(Em00Window::HitB)) {
                throwThrowObj(0);
                throwThrowObj(1);
            }
            break;
    }
    noteHitWindow();
}

void cEm00::fuseRun() {
    using enum Step4;
    specialFrame();
    const bool lit = Em00Kinds::kGroupW.has(kind);
    if (step == Start && lit) {
        // Kinds in kGroupW go straight to the run and do not play the motion that creates the
        // object.
        step = StartRun;
    }
    switch (step.as<Step4>()) {
        case Start:
            playWords(887, 3);
            ++step;
            [[fallthrough]];
        case Play:
            atkWait = 100;
            specialWait = 150;
            turnToward(pathPos, kPi / 32);
            if (inWindow(Em00Window::HitA)) {
                createThrowObj(mirror ? 1 : 0);
            }
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun:
            playWords(lit ? 1355u : 889u, 3);
            ++step;
            [[fallthrough]];
        case Run:
            fuseRunFrame();
            // Two limits keep him from flickering between motions: he changes below 1.5 units and
            // changes back above 2.5. At 2 units he stays in whichever he is in.
            if (plDist2 < 2.25f) {
                step = StartEnd;
            }
            break;
        case StartEnd:
            playWords(lit ? 1357u : 891u, 3);
            ++step;
            [[fallthrough]];
        default:
            fuseRunFrame();
            if (plDist2 > 6.25f) {
                step = StartRun;
            }
            break;
    }
    for (s32 slot : {0, 1}) {
        // Either slot running out of time drops both, so the loop can stop at the first.
        if (throwObjTimeUp(slot)) {
            dropThrowObj(0, true);
            dropThrowObj(1, true);
            break;
        }
    }
    noteHitWindow();
}

void cEm00::fuseRunFrame() {
    specialWait = 150;
    atkWait = 100;
    emState.set(Em00State::NormalRan);
    turnToward(pathPos, kPi / 32);
    advance();
}

void cEm00::quickStrike() {
    specialFrame();
    emState.set(Em00State::NormalRan);
    ckAtkHit();
    if (enterStep(0)) {
        atkHitFlag = 0;
        setAtkParam(20, 0, 55, -1, 0);
        playMove(2173, 5);
        actWork0 = em00ScaleByLevel(10);
    }
    followHero(kPi / 16);
    // The last frame still gets its collision and its hit window, since think2 is called only
    // after both.
    const bool ended = advance();
    setAtkCollision();
    noteHitWindow();
    if (ended) {
        think2();
    }
}

void cEm00::burstFire() {
    using enum Step4;
    specialFrame();
    emState.set(Em00State::NormalRan);
    switch (step.as<Step4>()) {
        case Start:
            playWords(2176, 3);
            actWorkS1 = 0;
            ++step;
            [[fallthrough]];
        case Play:
            // A subStep other than 0 fixes the direction: he turns neither here nor during the
            // burst, and the value is handed on to TauntPose at the end.
            if (subStep == 0) {
                turnToHero(kPi / 16);
            }
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun:
            playWords(2178, 3);
            actWorkF0 = 0;
            actWorkS0 = 1;
            actWork2 = 1;
            // How long the burst aims is ours to choose: it does not.
            actWork0 = 0;
            ++step;
            [[fallthrough]];
        case Run:
            if (subStep == 0) {
                followHero(kPi / 64);
            }
            if (advance() && --actWorkS0 <= 0) {
                step = StartEnd;
            }
            break;
        case StartEnd:
            playWords(2180, 3);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                setAction(Em00Action::TauntPose, 0, subStep);
                return;
            }
            break;
    }
    // Counting and firing exclude each other within a frame. At normal speed the three frames
    // after a shot bring 3 down to 0 and the fourth fires again.
    if (actWorkF0 > 0) {
        actWorkF0 -= playSpeed;
    } else if (inWindow(Em00Window::HitA)) {
        fireShot(6, 0);
        actWorkF0 = 3;
        Snd.SeCall(eSeBlk::Enemy, 34, *this);
    }
    noteHitWindow();
}

void cEm00::launchVolley() {
    using enum Step4;
    specialFrame();
    emState.set(Em00State::NormalRan);
    switch (step.as<Step4>()) {
        case Start: {
            subStep = irand() & 1;
            playMove(2252, 3);
            s32 launches = 4;
            // Level 5 keeps the four set above, while level 1 falls to the default with one or
            // two.
            switch (em00Level()) {
                case 2: launches = coinFlip() ? 3 : 2; break;
                case 3:
                case 4: launches = coinFlip() ? 4 : 2; break;
                case 5: break;
                default: launches = coinFlip() ? 2 : 1; break;
            }
            // Capped by the ammunition: a roll of 4 with 3 left gives 3. With none the count
            // starts at 0, so StartRun plays once without a launch and Run then goes on to
            // StartEnd.
            actWorkS0 = static_cast<s16>(std::min<s32>(launches, ammoCount));
            ++step;
            [[fallthrough]];
        }
        case Play:
            emState.set(Em00State::HitThrough);
            turnToHero(kPi / 16);
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun:
            subStep = irand() & 1;
            playMove(2255, 3);
            Snd.SeCall(eSeBlk::Enemy, 35, *this);
            --actWorkS0;
            if (ammoCount > 0) {
                launchHeld(0x36a, true);
            }
            ++step;
            [[fallthrough]];
        case Run:
            turnToHero(kPi / 16);
            if (advance()) {
                step = actWorkS0 > 0 ? StartRun : StartEnd;
            }
            break;
        case StartEnd:
            playMove(2258, 3);
            ++step;
            [[fallthrough]];
        default:
            turnToHero(kPi / 16);
            if (advance()) {
                think2();
                return;
            }
            break;
    }
    noteHitWindow();
}

void cEm00::launchOne() {
    specialFrame();
    emState.set(Em00State::NormalRan);
    if (enterStep(0)) {
        subStep = irand() & 1;
        playMove(2232, 3);
        actWork0 = 1;
        actWorkF1 = 35;
    }
    keepArmour();
    turnToHero(kPi / 16);
    const bool ended = advance();
    // The latch is set again outside the window and cleared before launchHeld is called, so a
    // launch that fails is not tried again in the same window. EmptyHanded is set only when
    // launchHeld returns true.
    if (!inWindow(Em00Window::HitA)) {
        actWork0 = 1;
    } else if (std::exchange(actWork0, 0) != 0 && launchHeld(kind == 0x276 ? 0x373 : 0x36b, false)) {
        emState2.set(Em00State2::EmptyHanded);
    }
    noteHitWindow();
    if (ended) {
        think2();
    }
}
