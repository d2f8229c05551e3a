// Kind 0x26A, the summoner with three riders, fights from a ring of radius 26 round the arena's centre. In every action
// it tells its riders which of their own actions to play, so that the three bodies move as one.
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "object/math/steering.h"
#include "player/context_actions.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "sound/snd.h"

namespace {

constexpr f32 kRingRadius = 26;
constexpr f32 kFaceCentreRate = 0.0122718f;  // pi/256 a frame
// Circling speeds are in radians a frame. The top is one degree and each frame adds a twentieth of
// that, so the run-up takes 20 frames at normal play speed.
constexpr f32 kCircleAccel = 0.000872665f;
constexpr f32 kCircleTop = 0.0174533f;
constexpr u32 kBlend = 10;

const cVec kRingCentre{0, 0, 0};

// Bearing 0 lies on the +z side, which matches ringBearing passing x first and z second to its
// atan2.
cVec ringPoint(f32 bearing) {
    return kRingCentre + em00TurnY({0, 0, kRingRadius}, bearing);
}

bool heatRuns() {
    return g_HeatSys.heatMode != 0;
}

// What the three riders play in each action.
enum class RiderCue : u8 { Idle, Beam, Lunge, Exposed, ExposedEnd, Volley, Shoot, Barrage, Warp, Spit, Sweep, Summon };

}  // namespace

// ---- The ring

f32 cEm00::ringBearing() const {
    return kelVu0Atan2(pos->x - kRingCentre.x, pos->z - kRingCentre.z);
}

void cEm00::faceCentre(f32 bearing) {
    rot.y = Adjust_theta(rot.y + Turn_dest_dir(rot.y, Adjust_theta(bearing + kPi), kFaceCentreRate * playSpeed));
}

// Closes a tenth of the gap to the ring point each frame instead of jumping there. With turn 0 and
// the body 36 from the centre, one frame at normal speed gives 36 * 0.9 + 26 * 0.1 = 35. Height is
// left alone.
void cEm00::orbitStep(f32 turn) {
    const f32 bearing = Adjust_theta(ringBearing() + turn);
    const cVec point = ringPoint(bearing);
    const f32 share = 0.1f * playSpeed;
    pos->x = pos->x * (1 - share) + point.x * share;
    pos->z = pos->z * (1 - share) + point.z * share;
    faceCentre(bearing);
}

// Puts x and z straight onto the ring with no easing, so the body must be near the ring already or
// it visibly jumps. The 30 frames of orbitStep at the start of ringCircle leave about 4% of any
// gap.
void cEm00::orbitSnap(f32 turn) {
    const f32 bearing = Adjust_theta(ringBearing() + turn);
    const cVec point = ringPoint(bearing);
    pos->x = point.x;
    pos->z = point.z;
    faceCentre(bearing);
}

void cEm00::orbitPlace(f32 bearing) {
    rot.y = Adjust_theta(bearing + kPi);
    const cVec point = ringPoint(bearing);
    pos->x = point.x;
    pos->z = point.z;
}

// A missing rider skips its setter.
void cEm00::cueRiders(u8 cue, s32 argument) {
    const u8 five = em00Level() == 5 ? 1 : 0;
    cEm6b* shooter = rider6b.get();
    cEm6c* first = rider6c[0].get();
    cEm6c* second = rider6c[1].get();
    auto both = [&](auto call) {
        if (first) {
            call(*first);
        }
        if (second) {
            call(*second);
        }
    };
    // The setter numbers of the two rider classes do not line up. Shoot has a setter of its own
    // only on the cEm6b, so from Barrage on the cEm6c number is one lower: setAct06 goes with
    // setAct05, setAct10 with setAct09. Pairing equal numbers would put the riders in different
    // attacks.
    switch (static_cast<RiderCue>(cue)) {
        case RiderCue::Idle:
            if (shooter) {
                shooter->setAct00();
            }
            both([](cEm6c& r) { r.setAct00(); });
            break;
        case RiderCue::Beam:
            if (shooter) {
                shooter->setAct02(five);
            }
            if (first) {
                first->setAct02(five);
            }
            if (second) {
                second->setAct00();
            }
            break;
        case RiderCue::Lunge:
            if (shooter) {
                shooter->setAct03(0, five);
            }
            if (first) {
                first->setAct03(0, five);
            }
            if (second) {
                second->setAct00();
            }
            break;
        case RiderCue::Exposed:
        case RiderCue::ExposedEnd: {
            // Lunge, Exposed and ExposedEnd are types 0, 1 and 2 of the same setAct03. The second
            // cEm6c gets no call here and keeps the setAct00 that Lunge gave it.
            const s32 type = static_cast<RiderCue>(cue) == RiderCue::Exposed ? 1 : 2;
            if (shooter) {
                shooter->setAct03(type, 0);
            }
            if (first) {
                first->setAct03(type, 0);
            }
            break;
        }
        case RiderCue::Volley:
            if (shooter) {
                shooter->setAct04();
            }
            both([](cEm6c& r) { r.setAct04(); });
            break;
        case RiderCue::Shoot:
            if (shooter) {
                shooter->setAct05();
            }
            both([](cEm6c& r) { r.setAct00(); });
            break;
        case RiderCue::Barrage:
            if (shooter) {
                shooter->setAct06();
            }
            both([](cEm6c& r) { r.setAct05(); });
            break;
        case RiderCue::Warp:
            if (shooter) {
                shooter->setAct07(argument);
            }
            both([&](cEm6c& r) { r.setAct06(argument); });
            break;
        case RiderCue::Spit:
            if (shooter) {
                shooter->setAct08(five);
            }
            if (first) {
                first->setAct07(five);
            }
            if (second) {
                second->setAct00();
            }
            break;
        case RiderCue::Sweep:
            if (shooter) {
                shooter->setAct09(five);
            }
            both([&](cEm6c& r) { r.setAct08(five); });
            break;
        case RiderCue::Summon:
            if (shooter) {
                shooter->setAct10(argument);
            }
            both([&](cEm6c& r) { r.setAct09(argument); });
            break;
    }
}

void cEm00::ringFrame() {
    emState.set(Em00State::NormalRan | Em00State::NoGround | Em00State::NoWalls);
}

// Works only while step is 0 and then raises it, so it returns true on one frame of an action.
// Callers hang their one-time setup on that result. The riders are cued on the frame the body's
// motion starts, which keeps them in time with it.
bool cEm00::ringStart(u32 motion, u8 cue, s32 argument) {
    if (step != 0) {
        return false;
    }
    atkHitFlag = false;
    cueRiders(cue, argument);
    playMove(motion, kBlend);
    ++step;
    return true;
}

// The end of a volley, barrage or sweep: at low levels and far away, a taunt now and then.
void cEm00::ringAttackEnd() {
    // The distance is squared, so 64 means more than 8 units. From level 3 the test stops at once
    // and no coin is tossed.
    if (em00Level() < 3 && coinFlip() && plDist2 > 64) {
        setAction(Em00Action::EndPose);
    } else {
        setAction(Em00Action::RingIdle);
    }
}

// ringLunge raises Exposed for exposedRest. Clearing it at the start of idling and circling keeps
// it from lasting into them if the rest was cut short.
void cEm00::clearExposed() {
    emState.clear(Em00State::Exposed | Em00State::SecondLimbExposed);
}

// ---- 161 to 172

void cEm00::ringIdle() {
    ringFrame();
    if (ringStart(3917, static_cast<u8>(RiderCue::Idle))) {
        clearExposed();
    }
    orbitStep(0);
    advance();
    if (!heatRuns()) {
        think();
    }
}

// Steps 0 and 1 settle on the ring for 30 frames, step 2 picks a side and a duration, step 3
// circles, and 5 lands in the default case, which brakes to a stop.
void cEm00::ringCircle() {
    ringFrame();
    switch (step.number()) {
        case 0:
            ringStart(3917, static_cast<u8>(RiderCue::Idle));
            actWorkF0 = 30;
            clearExposed();
            [[fallthrough]];
        case 1:
            orbitStep(0);
            advance();
            if (heatRuns()) {
                setAction(Em00Action::TauntPose);
                return;
            }
            actWorkF0 -= playSpeed;
            if (actWorkF0 <= 0) {
                step = 2;
            }
            break;
        case 2:
            playWords(3917, kBlend);
            clearExposed();
            actWorkS0 = plAngle <= 0 ? 1 : 0;
            actWorkF1 = 0;
            actWorkF0 = 60 + fRand0_1() * 60;
            ++step;
            [[fallthrough]];
        case 3:
            if ((actWorkS0 & 1) != 0) {
                actWorkF1 = std::min(actWorkF1 + kCircleAccel * playSpeed, kCircleTop);
            } else {
                actWorkF1 = std::max(actWorkF1 - kCircleAccel * playSpeed, -kCircleTop);
            }
            orbitSnap(actWorkF1 * playSpeed);
            advance();
            actWorkF0 -= playSpeed;
            if (heatRuns() || actWorkF0 <= 0) {
                step = 5;
            }
            break;
        default: {
            const f32 ease = kCircleAccel * playSpeed;
            // The clamp ends on exactly 0 from either side, which lets the test below compare a
            // float with ==. Braking from full speed takes about 20 frames.
            actWorkF1 = actWorkF1 > 0 ? std::max(actWorkF1 - ease, 0.0f) : std::min(actWorkF1 + ease, 0.0f);
            orbitSnap(actWorkF1 * playSpeed);
            advance();
            if (actWorkF1 == 0) {
                setAction(Em00Action::RingIdle);
            }
            break;
        }
    }
}

void cEm00::ringBeam() {
    ringFrame();
    ringStart(3929, static_cast<u8>(RiderCue::Beam));
    if (inWindow(Em00Window::HitA)) {
        fireShot2(2, 0);
    }
    if (advance()) {
        setAction(Em00Action::RingIdle);
    }
}

void cEm00::ringLunge() {
    ringFrame();
    if (ringStart(3932, static_cast<u8>(RiderCue::Lunge))) {
        // The aim starts from a point ahead of the body and slightly to one side, so it is this
        // point, not the body's origin, that is brought towards the hero.
        const cVec from = *pos + em00TurnY({-0.0904f * scale.x, 0, 0.9754f * scale.z}, rot.y);
        cVec way = heroPos() - from;
        way.y = 0;
        const f32 length = VecLength(way);
        // The whole move is fixed here and capped at 5 units: a hero 12 away gives a vector 5
        // long, one 3 away gives 3. Later steps of the hero are not followed.
        actVec0 = way * base::divide(std::min(length, 5.0f), length);
    }
    // Each frame spends a tenth of what is left, so 5 units go as 0.5, 0.45, 0.405 and so on, and
    // the total stays within the cap.
    const cVec move = actVec0 * (0.1f * playSpeed);
    *pos += move;
    actVec0 -= move;
    constexpr f32 kExposeFrames[] = {150, 120, 90, 90, 60};
    // Reloaded on each frame of the lunge, so the count is still full when exposedRest begins to
    // wait on it. The opening shrinks from 150 to 60 along the table.
    exposeTimer = kExposeFrames[em00LevelIndex()];
    if (inWindow(Em00Window::HitA)) {
        fireShot2(0, 0);
    }
    if (advance()) {
        emState.set(Em00State::Exposed);
        setAction(Em00Action::ExposedRest);
    }
}

void cEm00::exposedRest() {
    ringFrame();
    switch (step.number()) {
        case 0: ringStart(3935, static_cast<u8>(RiderCue::Exposed)); [[fallthrough]];
        case 1:
            advance();
            if (exposeTimer <= 0) {
                step = 2;
            }
            break;
        case 2:
            playWords(3937, kBlend);
            cueRiders(static_cast<u8>(RiderCue::ExposedEnd));
            actWorkF0 = 30;
            ++step;
            [[fallthrough]];
        default:
            // Exposed stays up for the first 30 frames of this closing motion, or until the motion
            // ends if that comes sooner.
            if (actWorkF0 > 0) {
                actWorkF0 -= playSpeed;
            } else {
                emState.clear(Em00State::Exposed);
            }
            orbitStep(0);
            emState.set(Em00State::HitThrough);
            if (advance()) {
                emState.clear(Em00State::Exposed);
                think2();
            }
            break;
    }
}

void cEm00::ringVolley() {
    ringFrame();
    if (ringStart(3939, static_cast<u8>(RiderCue::Volley))) {
        setAtkParam(50, 59, 62, -1, 0);
        // Zero makes the first frame inside the window fire at once. After that the count of 35
        // runs only while the window is open.
        actWorkF0 = 0;
        actWorkS0 = 0;
    }
    emState.set(Em00State::HitThrough);
    if (inWindow(Em00Window::HitA)) {
        fireShot2(5, 0);
        actWorkF0 -= playSpeed;
        if (actWorkF0 <= 0) {
            actWorkF0 = 35;
            Snd.SeCall(eSeBlk::Enemy, 30, *this);
            // The coin picks one of two sets of variants. With first = 4 the shots are 4 and 6,
            // and from level 3 also 5 and 7.
            const s32 first = coinFlip() ? 0 : 4;
            const bool more = em00Level() >= 3;
            for (s32 variant : {first, first + 2}) {
                fireShot(25, variant);
            }
            if (more) {
                fireShot(25, first + 1);
                fireShot(25, first + 3);
            }
        }
    }
    if (advance()) {
        ringAttackEnd();
    }
}

// The body fires nothing itself here. The attack is left to the cEm6b cued with Shoot, while the
// body has HitThrough for its first 30 frames.
void cEm00::riderShoot() {
    ringFrame();
    if (ringStart(3941, static_cast<u8>(RiderCue::Shoot))) {
        actWorkF0 = 30;
    }
    if (actWorkF0 > 0) {
        actWorkF0 -= playSpeed;
        emState.set(Em00State::HitThrough);
    }
    if (advance()) {
        setAction(Em00Action::RingIdle);
    }
}

void cEm00::ringBarrage() {
    ringFrame();
    if (ringStart(3943, static_cast<u8>(RiderCue::Barrage))) {
        constexpr f32 kWait[] = {0, 5, 10, 10, 15};
        actWorkF0 = kWait[em00LevelIndex()];
    }
    emState.set(Em00State::HitThrough);
    if (inWindow(Em00Window::Cancel)) {
        // The count runs only inside the Cancel window, and the action button is offered on the
        // frames left of it. The wait grows from 0 to 15 along the table, which shortens the time
        // to answer.
        if (actWorkF0 > 0) {
            actWorkF0 -= playSpeed;
        } else {
            SetActionBtn12B(this);
        }
    }
    if (inWindow(Em00Window::HitA)) {
        fireShot2(1, 0);
    }
    if (inWindow(Em00Window::HitB)) {
        fireShot2(1, 1);
    }
    if (advance()) {
        ringAttackEnd();
    }
}

void cEm00::ringWarp() {
    ringFrame();
    const f32 heroFromCentre = kelVu0MagnitudeSqXZ(heroPos(), kRingCentre);
    switch (step.number()) {
        case 0: ringStart(3919, static_cast<u8>(RiderCue::Warp), 0); [[fallthrough]];
        case 1:
            notCombatant = true;
            if (advance()) {
                step = 2;
            }
            break;
        case 2: {
            // He reappears on the hero's own bearing, the point of the ring nearest to him. Within
            // 8 units of the centre (64 squared) a random bearing is taken instead.
            f32 bearing = kelVu0Atan2(heroPos().x - kRingCentre.x, heroPos().z - kRingCentre.z);
            if (heroFromCentre < 64) {
                bearing = fRand1_1() * kPi;
            }
            orbitPlace(bearing);
            // This is the hero's distance from the centre, not from the body. A hero 12 out ends
            // up 14 from the arriving body and counts as far.
            const bool far = heroFromCentre > 100;
            playWords(far ? 3921u : 3923u, kBlend);
            cueRiders(static_cast<u8>(RiderCue::Warp), far ? 1 : 2);
            actWorkF0 = far ? 35 : 15;
            ++step;
            [[fallthrough]];
        }
        default:
            if (actWorkF0 > 0) {
                notCombatant = true;
                actWorkF0 -= playSpeed;
            }
            if (advance()) {
                setAction(Em00Action::RingIdle);
                return;
            }
            break;
    }
    if (inWindow(Em00Window::HitA)) {
        fireShot2(6, 0);
    }
}

void cEm00::ringSpit() {
    ringFrame();
    ringStart(3945, static_cast<u8>(RiderCue::Spit));
    if (inWindow(Em00Window::HitA)) {
        fireShot2(4, 0);
    }
    if (advance()) {
        setAction(Em00Action::RingIdle);
    }
}

void cEm00::ringSweep() {
    ringFrame();
    if (ringStart(3948, static_cast<u8>(RiderCue::Sweep))) {
        actWorkF0 = 30;
    }
    if (actWorkF0 > 0) {
        actWorkF0 -= playSpeed;
        // He turns only during the first 30 frames; after that the facing is left as it is.
        turnToHero(kPi / 256);
    }
    if (inWindow(Em00Window::HitA)) {
        fireShot2(3, 0);
    }
    if (inWindow(Em00Window::HitB)) {
        fireShot2(3, 1);
    }
    if (advance()) {
        ringAttackEnd();
    }
}

// Steps 0 and 1 call the children, and 2 and 3 wait out of the fight. Once the children are gone,
// 4 and 5 bring him back. If the wait runs out first, 6 and 7 play an interlude and return to 2.
void cEm00::ringSummon() {
    ringFrame();
    // The decision code set 5400 on starting it; this holds it lower while the summons lasts.
    specialTimer = 2700;
    switch (step.number()) {
        case 0:
            ringStart(3973, static_cast<u8>(RiderCue::Summon), 0);
            actWork0 = 1;
            [[fallthrough]];
        case 1:
            emState.set(Em00State::HitThrough);
            // actWork0 is a latch, so the children are called only on the first frame of the
            // window: one for certain, and from level 2 a second on half of the tosses.
            if (actWork0 != 0 && inWindow(Em00Window::HitA)) {
                actWork0 = 0;
                if (em00Level() >= 2 && coinFlip()) {
                    entryEm6aChild();
                }
                entryEm6aChild();
            }
            if (advance()) {
                step = 2;
            }
            break;
        case 2: {
            constexpr f32 kWait[] = {600, 300, 210, 210, 150};
            playWords(3975, kBlend);
            cueRiders(static_cast<u8>(RiderCue::Summon), 1);
            actWorkF0 = kWait[em00LevelIndex()];
            ++step;
            [[fallthrough]];
        }
        case 3: {
            notCombatant = true;
            advance();
            // At level 1 the wait is not counted down, so only the end of the children brings him
            // back.
            if (em00Level() > 1) {
                actWorkF0 -= playSpeed;
                if (actWorkF0 <= 0) {
                    step = 6;
                    break;
                }
            }
            const bool childrenGone =
                g_EmManage.GetEmNum(0x220) == 0 && g_EmManage.GetEmNum(0x221) == 0 && g_EmManage.GetEmNum(0x222) == 0;
            // Tested only after the summoning motion is over. Before its window the count could be
            // zero, and he would return without having called a child.
            if (childrenGone) {
                step = 4;
            }
            break;
        }
        case 4:
            playWords(3977, kBlend);
            cueRiders(static_cast<u8>(RiderCue::Summon), 2);
            ++step;
            [[fallthrough]];
        case 5:
            if (advance()) {
                setAction(Em00Action::RingIdle);
            }
            break;
        case 6:
            playWords(3979, kBlend);
            cueRiders(static_cast<u8>(RiderCue::Summon), 3);
            ++step;
            [[fallthrough]];
        default:
            notCombatant = true;
            if (advance()) {
                // Back to 2 and not 3, because 2 restores the waiting motion, the riders' cue and
                // a full count.
                step = 2;
            }
            break;
    }
}
