// The moving attacks: sand in the eyes, the charges and the tackle, the hops, the item grab, the rolling charge and the
// leap over the hero.
#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "effect/effect.h"
#include "enemy/em00/actions/attack_moves.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "roomobj/om_item.h"

namespace {

// Runs the attacks that carry the enemy towards the hero, along with a sand throw and a dash for
// an item, each as a step machine called once per frame. The set-up steps load hit values, motion
// and counters, raise step and fall through to the step that repeats. Most of the charges end
// their frame in chargeTail, which arms the hit and notes when a hit window has opened. actWork0
// to actWork3, actWorkF0 and workVec are scratch shared by all of these methods, so an attack must
// load what it reads.
enum class SandStep : u8 { Start, Throw };
// Shared by three attacks that use different parts of it. In tackleGrab, Recover is the carrying
// of the caught hero, not a recovery from a miss.
enum class ChargeStep : u8 {
    StartWindUp,
    WindUp,
    StartRun,
    Run,
    StartStumble,
    Stumble,
    StartRecover,
    Recover,
    StartRunUp,
    RunUp,
};
// A Start value must stand directly before the step it prepares, because ++step moves from one to
// the other.
enum class HopStep : u8 { StartCrouch, Crouch, StartHop, Hop, StartLand, Land };
enum class EatStep : u8 {
    StartSpot,
    Spot,
    StartRun,
    Run,
    StartGiveUp,
    GiveUp,
    StartGrab,
    Grab,
    StartSulk,
    Sulk,
};
enum class RollStep : u8 { StartCrouch, Crouch, StartCurl, Curl, StartRoll, Roll, StartStop, Stop };

// Far from any place he can be in, so the first comparison of destPos with prevPos in a roll
// cannot look like standing still.
constexpr f32 kNoDest = 99999.9f;
// Loops of the rolling motion before the rolling charge stops; the stop then leaves the same number behind.
constexpr s32 kRollLoops = 5;

// Values of chargeRush. speed is the distance per frame at full play speed and turn the count
// loaded for the wind-up, both indexed by levelIndex. At level 3 the plain row gives 0.75 and 40.
struct ChargeRow {
    u32 windUp;
    Em00Hit hit;
    f32 speed[5];
    s32 turn[5];
    u32 run;
};
constexpr ChargeRow kBullCharge{1661, {60, 10, 68}, {0.8f, 1.2f, 1.2f, 1.2f, 1.6f}, {20, 25, 30, 30, 25}, 1664};
constexpr ChargeRow kCharge{611, {40, 10, 65}, {0.5f, 0.75f, 0.75f, 0.75f, 1.0f}, {30, 35, 40, 40, 999}, 614};

// Turns levels 1 to 5 into 0 to 4 and any other level into 0, so the five-entry tables are never
// read out of bounds.
s32 levelIndex() {
    const s32 level = em00Level();
    return level >= 1 && level <= 5 ? level - 1 : 0;
}

// The charges ask this each frame of their run and break off when it holds.
bool heroHeldOrSorry() {
    return g_EmManage.CkPlSorry() || g_EmManage.CkPlCatched();
}

// Steering of the long charges, per level.
f32 chargeSteer(bool heavy) {
    // The heavy row turns twice as fast as the other at every level, such as pi / 32 against pi /
    // 64 at level 3. Levels 4 and 5 share the top rate.
    constexpr f32 kHeavy[] = {kPi / 128, kPi / 64, kPi / 32, kPi / 16, kPi / 16};
    constexpr f32 kOthers[] = {kPi / 256, kPi / 128, kPi / 64, kPi / 32, kPi / 32};
    return heavy ? kHeavy[levelIndex()] : kOthers[levelIndex()];
}

}  // namespace

// Closes the frame of a charge. `armed` is false for callers that switch the hit on by themselves.
void cEm00::chargeTail(bool armed) {
    if (armed) {
        setAtkCollision();
    }
    if (inWindow(Em00Window::HitA | Em00Window::HitB)) {
        busyFrames = 10;
        // Stays set after the window has closed, so the Attacking flag is cleared in each later
        // frame of the attack as well. Attacks that start afresh have to zero it in their set-up.
        actWork3 = 1;
        emState.set(Em00State::Reacting);
    }
    if (actWork3 != 0) {
        emState2.clear(Em00State2::Attacking);
    }
}

void cEm00::throwSand() {
    attackFrameStart();
    if (enterStep(SandStep::Start)) {
        atkHitFlag = 0;
        playWords({442, em00Level() == 5 ? 444u : 443u}, 3);
        // actWork1 remembers the state of the HitB window for rises below and must start at 0, so
        // that the effect comes once, when the window opens.
        actWork1 = actWork3 = 0;
        actWork0 = 15;
        setAngerPoint(0, 0);
    }
    followHero(kPi / 16);
    // The result is kept until the end, so the last frame of the motion still handles its effect,
    // its hit and an early follow-up.
    const bool ended = advance();
    if (rises(Em00Window::HitB, actWork1)) {
        SetEffect(eEffDataType::Enemy, static_cast<eEffId>(41), this);
    }
    setAtkParam(0, 15, 74, -1, 0);
    // Unlike the charges, the throw can hit only while this window is open.
    if (inWindow(Em00Window::HitA)) {
        setAtkCollision();
    }
    if (earlyFollowUp()) {
        return;
    }
    if (ended) {
        setAngerPoint(0, 0);
        thinkOrThink2();
    }
}

// A charge in a straight line: he aims during the wind-up, and the run has no steering of its own.
// A hit, a wall or the end of the loops leads into a stumble or a recovery, depending on the kind.
void cEm00::chargeRush() {
    using enum ChargeStep;
    attackFrameStart();
    const bool bull = kind == 0x250 || kind == 0x251;
    // The bull kinds count as metal too. Metal kinds skip the stumble and have their own recovery
    // motion.
    const bool metal = kind == 0x20c || kind == 0x24f || bull;
    const ChargeRow& row = bull ? kBullCharge : kCharge;
    switch (step.as<ChargeStep>()) {
        case StartWindUp:
            atkHitFlag = 0;
            // Forward speed in his own frame; em00TurnY turns it to his facing before each move.
            workVec = {0, 0, row.speed[levelIndex()], 1};
            setAtkParam(row.hit.power, row.hit.type, row.hit.damageKind, 0, 245);
            playWords({row.windUp, bull ? (em00Level() == 5 ? 1663u : 1662u) : (em00Level() >= 2 ? 613u : 612u)}, 10);
            actWork0 = row.turn[levelIndex()];
            actWork3 = 0;
            ++step;
            [[fallthrough]];
        case WindUp:
            followHero(kPi / 16);
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun:
            playWords(kind == 0x20c || kind == 0x24f ? 2010u : row.run, 2);
            actWork0 = 4;
            destPos = {kNoDest, kNoDest, kNoDest};
            actWork1 = 0;
            ++step;
            [[fallthrough]];
        case Run:
            // The counter drops only when the motion has completed a loop, so the run lasts four
            // loops at most.
            if (advanceMotionInPlace() && --actWork0 <= 0) {
                step = metal ? StartRecover : StartStumble;
            }
            *pos += em00TurnY(workVec, rot.y) * playSpeed;
            setKickDamage(1);
            // Comes after the loop test on purpose: a hit in the last frame of the run replaces
            // the stumble with the recovery. Bulls do not stop for handHit alone.
            if ((!bull && handHit()) || atkHitFlag != 0 || heroHeldOrSorry()) {
                step = StartRecover;
            } else if (checkWallLine(2.0f)) {
                // A bull far from the hero at level 5 takes one more run-up from the wall.
                const bool runUp = bull && em00Level() == 5 && plDist2 > 64 && subStep == 0;
                if (runUp) {
                    // Marks the extra run-up as used, so the next wall ends the charge.
                    subStep = 1;
                }
                step = runUp ? StartRunUp : StartRecover;
            }
            break;
        case StartStumble:
            playWords(616, 2);
            ++step;
            [[fallthrough]];
        case Stumble:
            // Loses 5 percent per frame: 0.75 becomes 0.7125, and after 14 frames less than half
            // is left.
            workVec.z *= 0.95f;
            *pos += em00TurnY(workVec, rot.y) * playSpeed;
            if (handHit()) {
                step = StartRecover;
            } else if (advanceMotionInPlace()) {
                setDamageEnd();
                return;
            }
            break;
        case StartRecover:
            playWords(metal ? 828u : 618u, 2);
            ++step;
            [[fallthrough]];
        case Recover:
            // From level 2 on he may leave the recovery as soon as the cancel window opens; at
            // level 1 it plays to the end.
            if (advance() || (em00Level() >= 2 && inWindow(Em00Window::Cancel))) {
                metal ? think2() : setDamageEnd();
                return;
            }
            break;
        case StartRunUp:
            playVoice(Em00Voice::Run);
            playWords(1666, 2);
            ++step;
            [[fallthrough]];
        case RunUp:
            // The one chance to aim again before the second run. StartRun then reloads the four
            // loops, while workVec still holds the full speed, as bulls never pass through the
            // stumble that slows it.
            if (inWindow(Em00Window::Cancel)) {
                turnToHero(kPi / 8);
            }
            if (advance()) {
                step = StartRun;
            }
            break;
    }
    chargeTail(true);
}

// Unlike chargeRush, this charge moves through applyRoot and steers while running. One heavy kind
// and one tank kind replace the motions, the hit values and the wall distance of the rest.
void cEm00::shoulderCharge() {
    using enum ChargeStep;
    attackFrameStart();
    const bool heavy = kind == 0x260;
    const bool tank = kind == 0x264;
    const bool bull = kind == 0x250 || kind == 0x251;
    switch (step.as<ChargeStep>()) {
        case StartWindUp:
            atkHitFlag = 0;
            if (heavy) {
                setAtkParam(60, 50, 67, 0, 245);
                playWords(3137, 3);
            } else if (tank) {
                setAtkParam(110, 51, 67, 0, 245);
                playWords(3238, 3);
                raiseRiderLimit(90);
            } else {
                setAtkParam(40, 10, 66, 0, 245);
                playWords({596, bull ? 598u : 597u}, 3);
                SetEffect(eEffDataType::Enemy, static_cast<eEffId>(26), this);
            }
            ++step;
            [[fallthrough]];
        case WindUp:
            turnToHero(kPi / 32);
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun:
            if (heavy) {
                playWords(3139, 3);
            } else if (tank) {
                playWords(3241, 3);
            } else {
                const s32 level = em00Level();
                const u32 sequence = bull || level == 5 ? 602u : level >= 3 ? 601u : 600u;
                playWords({599, sequence}, 3);
            }
            actWork0 = 8;
            ++step;
            [[fallthrough]];
        case Run: {
            // He steers only while the hero is within 30 degrees of his facing and more than 4
            // units away, so a sidestep at close range is not followed.
            if (plAngleAbs < kPi / 6 && plDist2 > 16) {
                turnToHero(chargeSteer(heavy));
            }
            // Close to the hero the run is cut to two more loops, which carries him a little past
            // and no farther. A count already lower is left alone.
            if (plDist2 < 16 && actWork0 > 2) {
                actWork0 = 2;
            }
            // Kept in a variable because a hit or a held hero must end the run before the loop
            // count is looked at.
            const bool ended = advanceMotionInPlace();
            if (heavy) {
                nullSpeed.z = (em00Level() == 5 ? 0.5f : 0.3f) * playSpeed;
            }
            applyRoot();
            setKickDamage(1);
            // The break leaves the switch, so chargeTail still runs for the frame of the hit.
            if (handHit() || heroHeldOrSorry()) {
                step = StartStumble;
                break;
            }
            if (ended) {
                if (--actWork0 <= 0) {
                    step = StartStumble;
                } else if (actWork0 < 4 && (kind == 0x20a || kind == 0x245) && irand() % 3 == 0) {
                    setAction(Em00Action::Provoke, 0, 1);
                    return;
                }
            }
            // Distance at which a wall stops him, larger for the heavy kind and the tank.
            if (checkWallLine(heavy ? 3.0f : tank ? 5.0f : 2.0f)) {
                step = StartStumble;
            }
            break;
        }
        case StartStumble:
            if (heavy) {
                playWords(3141, 3);
            } else if (tank) {
                playWords(3244, 3);
                raiseRiderLimit(2);
            } else {
                playWords(603, 3);
                SetEffect(eEffDataType::Enemy, static_cast<eEffId>(28), this);
            }
            ++step;
            [[fallthrough]];
        case Stumble:
            if (advance()) {
                think2();
                return;
            }
            break;
        default: break;
    }
    chargeTail(true);
}

// A run that tries to catch the hero instead of just striking him. A catch leads through Recover
// to EndPose, a miss through Stumble to think2.
void cEm00::tackleGrab() {
    using enum ChargeStep;
    markAttacking();
    // Frames of aiming in the wind-up by level, 15 at level 1 and 30 from level 4. They are used
    // up by playSpeed, so slow motion stretches them.
    constexpr f32 kTurnFrames[] = {15, 20, 25, 30, 30};
    // The wind-up, the run and the carry keep him powered up and unguarded from their first frame.
    auto keepCharging = [this] {
        // Written anew in each frame of those steps. The stumble does not call this, so a missed
        // tackle no longer renews the power-up.
        powerUpTimer = 2;
        guardCount = 0;
    };
    switch (step.as<ChargeStep>()) {
        case StartWindUp:
            atkHitFlag = 0;
            playWords({1925, em00Level() == 5 ? 1927u : 1926u}, 3);
            actWork3 = 0;
            actWorkF0 = kTurnFrames[levelIndex()];
            ++step;
            [[fallthrough]];
        case WindUp:
            keepCharging();
            if (actWorkF0 > 0) {
                turnToHero(kPi / 32);
                actWorkF0 -= playSpeed;
            }
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun:
            playWords(1928, 3);
            actWork0 = 8;
            ++step;
            [[fallthrough]];
        case Run: {
            keepCharging();
            if (plAngleAbs < kPi / 6 && plDist2 > 16) {
                turnToHero(chargeSteer(false));
            }
            if (plDist2 < 16 && actWork0 > 2) {
                actWork0 = 2;
            }
            const bool ended = advance();
            setKickDamage(1);
            // Tested before the catch, so a hero who is already held cannot be caught again, and
            // the end of the last loop wins over a catch in the same frame.
            if (heroHeldOrSorry() || (ended && --actWork0 <= 0)) {
                step = StartStumble;
                break;
            }
            if (inWindow(Em00Window::HitA) && setPlayerCatchPos()) {
                // The step is set before the hero is told, and the return skips the wall test and
                // chargeTail. The carry starts on the next call.
                step = StartRecover;
                Getplayer()->setCatchAct(this, 10);
                return;
            }
            if (checkWallLine(2.0f)) {
                step = StartStumble;
            }
            break;
        }
        case StartStumble:
            playWords(603, 3);
            SetEffect(eEffDataType::Enemy, static_cast<eEffId>(28), this);
            ++step;
            [[fallthrough]];
        case Stumble:
            if (advance()) {
                think2();
                return;
            }
            break;
        case StartRecover:
            playWords(1931, 3);
            SetEffect(eEffDataType::Enemy, static_cast<eEffId>(28), this);
            ++step;
            [[fallthrough]];
        case Recover:
            keepCharging();
            // Renewed in each frame of the carry together with the switched-off solid body, so
            // both last as long as this step runs.
            mutekiTimer = 2;
            g_CollSolidManage.SetActive(this, false);
            if (advance()) {
                setAction(Em00Action::EndPose);
                return;
            }
            break;
        default: break;
    }
    chargeTail(true);
}

// A crouch, up to four hops towards the hero and a landing. hopFrame does the work of a hop and
// moves on to StartLand by itself.
void cEm00::hopKick() {
    using enum HopStep;
    attackFrameStart();
    switch (step.as<HopStep>()) {
        case StartCrouch:
            atkHitFlag = 0;
            setAtkParam(40, 10, 65, 0, 245);
            playWords(605, 10);
            actWork3 = 0;
            ++step;
            [[fallthrough]];
        case Crouch:
            turnToHero(kPi / 16);
            if (advance()) {
                step = StartHop;
            }
            break;
        case StartHop:
            playWords(607, 2);
            // The upward speed of 15 times gravity loses one gravity per frame, so it is used up
            // after 15 frames and a hop on level ground takes about 30. At 0.2 forward that is
            // roughly 6 units.
            actVec0 = {0, gravity * 15, 0.2f};
            actWork0 = 4;
            ++step;
            [[fallthrough]];
        case Hop: hopFrame(); break;
        case StartLand:
            playWords(609, 2);
            ++step;
            [[fallthrough]];
        case Land:
            if (advance()) {
                think2();
                return;
            }
            break;
    }
    chargeTail(true);
}

// Moves him along the arc. While falling it looks for the floor, while rising for the ceiling, so
// the floor he has just left does not end the hop.
void cEm00::hopFrame() {
    emState.set(Em00State::NoGround);
    advanceMotionInPlace();
    addNullSpeed_Rotation();
    *pos += em00TurnY({0, actVec0.y, actVec0.z}, rot.y) * playSpeed;
    if (actVec0.y <= 0) {
        if (probeLanding()) {
            // After a landing he may turn for 3 frames, but only towards a hero more than 6 units
            // away. The next hop is loaded at once, and the step change below makes it void after
            // the last one.
            actWorkF0 = 3;
            actVec0.y = gravity * 15;
            if (--actWork0 <= 0) {
                step = HopStep::StartLand;
            }
        }
    } else {
        probeCeiling(actVec0.y);
    }
    actVec0.y -= gravity * playSpeed;
    if (actWorkF0 > 0) {
        actWorkF0 -= playSpeed;
        if (plDist2 > 36) {
            turnToHero(kPi / 6);
        }
    }
    // The count includes the hop in progress, so 1 makes this the last hop. A count that has
    // already reached 0 must not be raised again.
    if (plDist2 < 16 && actWork0 > 1) {
        actWork0 = 1;
    }
    // A hero who is held or sorry is treated like a hit, which ends the hopping below.
    if (heroHeldOrSorry()) {
        atkHitFlag = 1;
    }
    if (atkHitFlag != 0) {
        actWork0 = std::min(actWork0, 1);
    }
    setKickDamage(1);
}

// Runs to an item, picks it up and eats it to regain health. Losing the item or running out of
// time leads through GiveUp and Sulk to think2 instead.
void cEm00::eatItem() {
    using enum EatStep;
    attackFrameStart();
    busyFrames = 10;
    emState.set(Em00State::Reacting);
    // Searched afresh each frame rather than remembered, so an item that has gone shows up as
    // null. The steps that use it have to test it.
    cGameObj* item = searchPickItem();
    switch (step.as<EatStep>()) {
        case StartSpot:
            setAtkParam(40, 10, 66, 0, 245);
            playWords(2072, 10);
            ++step;
            [[fallthrough]];
        case Spot:
            if (item) {
                SetTgtTurn(*item->pos, kPi / 16 * playSpeed);
            }
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun:
            playWords({2074, em00Level() == 5 ? 2076u : 2075u}, 3);
            // Time limit of the dash, in frames at full speed.
            actWorkF0 = 150;
            ++step;
            [[fallthrough]];
        case Run:
            advance();
            if (!item) {
                step = StartGiveUp;
                break;
            }
            SetTgtTurn(*item->pos, kPi / 16 * playSpeed);
            actWorkF0 -= playSpeed;
            // Within 2 units he grabs. This comes before the time test, so reaching the item in
            // the last frame still counts.
            if (kelVu0MagnitudeSqXZ(*pos, *item->pos) < 4) {
                step = StartGrab;
            } else if (actWorkF0 <= 0) {
                step = StartGiveUp;
            }
            setKickDamage(3);
            setAtkCollision();
            break;
        case StartGiveUp:
            playWords(2077, 3);
            ++step;
            [[fallthrough]];
        case GiveUp:
            if (advance()) {
                step = StartSulk;
            }
            break;
        case StartSulk:
            playWords(2089, 3);
            ++step;
            [[fallthrough]];
        case Sulk:
            if (advance()) {
                think2();
                return;
            }
            break;
        case StartGrab:
            if (!item) {
                // The item went in the meantime.
                step = StartGiveUp;
                break;
            }
            playWords(2079, 3);
            // Only a cOmItem can be held; for another object the grab motion plays without one
            // being taken.
            if (auto* pickUp = dynamic_cast<cOmItem*>(item)) {
                heldItem = pickUp;
                pickUp->setHold(this, mirror ? 10 : 16, {}, {});
                pickUp->setStep6();
            }
            actWorkF0 = 10;
            ++step;
            [[fallthrough]];
        case Grab:
            if (actWorkF0 > 0) {
                actWorkF0 -= playSpeed;
                if (item) {
                    SetTgtTurn(*item->pos, kPi / 16 * playSpeed);
                }
            }
            setKickDamage(3);
            // The window can stay open for several frames, but heldItem is cleared after the
            // first, so he is healed once.
            if (inWindow(Em00Window::HitB) && heldItem) {
                // Adds 300 and stops at vitalMax: 800 of 1000 becomes 1000, not 1100. The sum is
                // formed in a wider type before it is cut back to s16.
                vital = static_cast<s16>(std::min<s32>(vital + 300, vitalMax));
                heldItem->dieCommon();
                heldItem = nullptr;
            }
            if (advance()) {
                setAction(Em00Action::EndPose);
                return;
            }
            break;
    }
    // Run arms the hit itself, and no other step here should deal one.
    chargeTail(false);
}

// Crouches, curls up and rolls straight ahead. The aim is taken in the first two phases; the roll
// itself does not turn him towards the hero.
void cEm00::rollingCharge() {
    using enum RollStep;
    attackFrameStart();
    const bool big = kind == 0x222;
    switch (step.as<RollStep>()) {
        case StartCrouch:
            atkHitFlag = 0;
            workVec = {0, 0, 0.5f, 1};
            setAtkParam(big ? 60 : 50, 10, 65, -1, 0);
            playWords(1812, 10);
            actWork3 = 0;
            ++step;
            [[fallthrough]];
        case Crouch:
            turnToHero(kPi / 16);
            if (advance()) {
                step = StartCurl;
            }
            break;
        case StartCurl:
            playWords(1814, 2);
            ++step;
            [[fallthrough]];
        case Curl:
            // Renewed in each frame of the curl and the roll, and left alone once he stops.
            swellFrames = 2;
            swellScale = 4.0f;
            turnToHero(kPi / 16);
            if (advance()) {
                step = StartRoll;
            }
            break;
        case StartRoll:
            playWords(1816, 2);
            if (kind == 0x221) {
                setMotionEffect(eEffDataType::Enemy, static_cast<eEffId>(56), 0, eEspEraseMode::Both);
            }
            actWork0 = kRollLoops;
            actWork1 = 0;
            destPos = {kNoDest, kNoDest, kNoDest};
            ++step;
            [[fallthrough]];
        case Roll: {
            swellFrames = 2;
            swellScale = 4.0f;
            // The loop count falls only at the end of a motion loop, because && skips the
            // decrement otherwise.
            if (advanceMotionInPlace() && --actWork0 <= 0) {
                step = StartStop;
            }
            *pos += em00TurnY(workVec, rot.y) * playSpeed;
            if (handHit() || atkHitFlag != 0 || heroHeldOrSorry()) {
                step = StartStop;
            }
            // destPos holds prevPos as it was one frame earlier. Rolling freely at full speed he
            // covers 0.5 per frame, well above the 0.25 tested here; less than that in two frames
            // running means that something blocks him, and the roll stops.
            if (kelVu0MagnitudeSqXZ(destPos, prevPos) < 0.25f * 0.25f) {
                if (++actWork1 >= 2) {
                    step = StartStop;
                }
            } else {
                actWork1 = 0;
            }
            // Must follow the comparison. Stored earlier, both points would be equal and each roll
            // would end in its second frame.
            destPos = prevPos;
            setKickDamage(1);
            break;
        }
        case StartStop:
            // The stop has its own, weaker hit values, which replace those of the roll.
            setAtkParam(40, 10, 62, -1, 0);
            playWords(1818, 2);
            actWork0 = kRollLoops;
            ++step;
            [[fallthrough]];
        case Stop:
            if (advance()) {
                think2();
                return;
            }
            break;
    }
    chargeTail(true);
}

// A leap along the hero's line of facing, planned once in the first frame and then carried out
// while the NoInterrupt window is open.
void cEm00::leapOverHero() {
    atkLookTimer = 2;
    if (enterStep(0)) {
        playWords(3536, 3);
        setPassengerMotion(6);
        mutekiTimer = 5;
        const pl00& hero = *Getplayer();
        const cVec from = heroLocal({0, 0.5f, 0});
        const cVec to = heroLocal({0, 0.5f, 10});
        // Looks 10 units ahead of the hero. If something is in the way, the leap goes the opposite
        // way along his facing, with a sideways scatter of up to 2 instead of 5.
        const bool blocked = ChkLine(from, to, {.categories = SurfaceCategory::All});
        const cVec offset = blocked ? cVec{fRand1_1() * 2, 0, -10} : cVec{fRand1_1() * 5, 0, 10};
        // The offset is a distance to travel, not a place to land on. Divided by 17 it gives about
        // 0.59 per frame, so a window of 17 frames at full speed covers all 10 units.
        workVec = em00TurnY(offset, hero.rot.y) * (1.0f / 17);
        setAtkParam(50, 58, 69, 1, 40);
        actWorkF0 = 31;
    }
    // HitThrough is set for 31 frames at full speed, counted from the start of the action and not
    // tied to the movement window.
    if (actWorkF0 > 0) {
        emState.set(Em00State::HitThrough);
        actWorkF0 -= playSpeed;
    }
    if (inWindow(Em00Window::NoInterrupt)) {
        g_CollSolidManage.SetActive(this, false);
        turnToHero(kPi / 16);
        *pos += workVec * playSpeed;
    }
    // Kept so that the last frame still switches its hit on before think2 chooses the next action.
    const bool ended = advance();
    setAtkCollision();
    if (ended) {
        think2();
    }
}
