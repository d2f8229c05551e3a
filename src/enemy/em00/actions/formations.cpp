// Attacks that several enemies play together: the pair swing, the two-man charge, the formation burst, the tower
// and the column.
#include "collision/body/solid_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "effect/effect.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "object/motion/motion.h"
#include "player/pl00.h"
#include "sound/snd.h"

namespace {

constexpr u32 kLeap = 2135;
// In units of the whole way per frame: at play speed 1 the leap covers its distance in 25 airborne
// frames, so a leap of 5 moves 0.2 a frame.
constexpr f32 kLeapStep = 0.04f;
// From 1 to kSwingTop at play speed 1 takes 50 frames.
constexpr f32 kSwingRise = 0.02f;
constexpr f32 kSwingTop = 2;

// Each Start step does its set-up once, then `++step` falls through into the step that repeats, so
// the two must stay neighbours. The order matters elsewhere too: steps up to Hold belong to
// pairMeet().
enum class PairStep : u8 {
    StartWalk,
    Walk,
    StartReady,
    Ready,
    StartHold,
    Hold,
    StartJoin,
    Join,
    StartLift,
    Lift,
    StartSwing,
    Swing,
    StartRelease,
    Release,
    StartLand,
    Land,
    StartRise,
    Rise,
};
// Laid out as PairStep, and compared by order: up to Leap the shared leap() runs, and from
// StartEnd on towerFalls() takes a tower leader as collapsing. End has no case of its own;
// `default` handles it.
enum class LeapStep : u8 { StartLeap, Leap, StartNext, Next, StartThird, Third, StartRun, Run, StartEnd, End };

// The point beside the hero that a formation member faces after its leap, across the line from it to him.
f32 besideHeroOffset(s32 kind) {
    // The sign picks the side, so 0x270 and 0x271 end up facing points 8 apart with the hero
    // midway. Other kinds face the hero himself.
    switch (kind) {
        case 0x270: return 4.0f;
        case 0x271: return -4.0f;
        case 0x272: return 2.0f;
        case 0x273: return -2.0f;
        default: return 0;
    }
}

// The offset lies along local x and is turned by the heading to the hero. With heading 0, kind
// 0x270 gets the hero's position plus (4, 0, 0).
cVec besideHero(const cVec& from, s32 kind) {
    const cVec& hero = *Getplayer()->pos;
    const f32 heading = VecHeading(from, hero);
    return hero + em00TurnY({besideHeroOffset(kind), 0, 0}, heading);
}

}  // namespace

// ---- The pair swing of kinds 0x214 and 0x215

cEm00* cEm00::swingPartner() const {
    // 0x214 looks up slot B and the other member slot A. The slot can be empty, so callers test
    // the result for null.
    return (kind == 0x214 ? g_EmManage.pairB : g_EmManage.pairA).get();
}

// The two bits must differ, since both members report into the same shared flags.
u8 cEm00::swingBit() const {
    return kind == 0x214 ? 1 : 2;
}

// Clears the flags that both members share, then chooses a new action. The caller has to leave its
// handler at once, because the step now belongs to another action.
void cEm00::giveUpPair() {
    g_EmManage.ClearPairFlag();
    think2();
}

// Steps 0 to 5, which both members share. True when the action ended.
bool cEm00::pairMeet() {
    using enum PairStep;
    // Fetched anew on every call, so a partner who disappears is noticed in the same frame.
    cEm00* partner = swingPartner();
    switch (step.as<PairStep>()) {
        case StartWalk:
            atkHitFlag = 0;
            playWords({1072, 1074}, 10);
            playVoice(Em00Voice::Blink);
            // Frames allowed for the walk to actVec0, which must be set before the action starts.
            actWorkF0 = 150;
            ++step;
            [[fallthrough]];
        case Walk:
            turnToward(actVec0, kPi / 16);
            advance();
            if (kelVu0MagnitudeSqXZ(*pos, actVec0) < 1) {
                step = StartReady;
            }
            actWorkF0 -= playSpeed;
            // Tested after the arrival above, so reaching the spot on the very frame the time runs
            // out still gives up.
            if (!partner || actWorkF0 <= 0) {
                giveUpPair();
                return true;
            }
            return false;
        case StartReady:
            // The flyer's pose is given as its own sequence, and so plays without one.
            playWords({1702, action == Em00Action::PairSwingBase ? 1703u : 0u}, 10);
            // Reports this member as in place. The Ready step then waits up to 90 frames for
            // pairReadyA.
            g_EmManage.SetPairFlagA(swingBit());
            actWorkF0 = 90;
            ++step;
            [[fallthrough]];
        case Ready:
            if (partner) {
                turnToward(*partner->pos, kPi / 16);
            }
            advance();
            actWorkF0 -= playSpeed;
            if (!partner || actWorkF0 <= 0) {
                giveUpPair();
                return true;
            }
            if (g_EmManage.pairReadyA) {
                step = StartHold;
            }
            return false;
        case StartHold:
            // A short pause before the join, 16 frames on level 5 and 45 otherwise. Here the timer
            // running out leads onward; losing the partner is what gives up.
            actWorkF0 = em00Level() == 5 ? 16 : 45;
            ++step;
            [[fallthrough]];
        case Hold:
            if (partner) {
                turnToward(*partner->pos, kPi / 16);
            }
            advance();
            actWorkF0 -= playSpeed;
            if (!partner) {
                giveUpPair();
                return true;
            }
            if (actWorkF0 <= 0) {
                step = StartJoin;
            }
            return false;
        default: return false;
    }
}

// The factor climbs by this member's own play speed, but the motion step is built on the
// partner's, so a change in the partner's speed carries over to this swing. Must run before
// advance(), which then uses the new step.
void cEm00::swingFactor(const cEm00* partner) {
    actWorkF1 = std::min(actWorkF1 + kSwingRise * playSpeed, kSwingTop);
    SetMotionStep(this, (partner ? partner->playSpeed : playSpeed) * actWorkF1);
}

void cEm00::pairHit(s32 power, s32 damageKind) {
    if (inWindow(Em00Window::HitA)) {
        setAtkParam(power, 0, damageKind, -1, 0);
        setAtkCollision();
    }
}

void cEm00::pairSwingBase() {
    using enum PairStep;
    emState2.set(Em00State2::CatchAllowed);
    // Tested before the switch, so the release begins at the start of a frame. It is accepted from
    // Swing alone: a member still in Lift or StartSwing gets to Swing first.
    if (step == Swing && g_EmManage.pairReadyC) {
        step = StartRelease;
    }
    // When pairMeet() moves on to StartJoin it returns false, and the switch below starts the join
    // in the same frame.
    if (step <= Hold) {
        if (pairMeet()) {
            return;
        }
    }
    cEm00* partner = swingPartner();
    switch (step.as<PairStep>()) {
        case StartJoin:
            // The base reports at the start of the join, while the flyer reports when its hit
            // window opens. The lift waits for pairReadyB.
            g_EmManage.SetPairFlagB(swingBit());
            playWords(1704, 3);
            ++step;
            [[fallthrough]];
        case Join:
            if (advance()) {
                think2();
                return;
            }
            if (g_EmManage.pairReadyB) {
                step = StartLift;
            }
            break;
        case StartLift:
            playWords(1708, 0);
            ++step;
            [[fallthrough]];
        case Lift:
            if (advance()) {
                step = StartSwing;
            }
            if (swingHeld(Em00Action::PairSwingFlyer, 40, 63)) {
                return;
            }
            break;
        case StartSwing:
            playWords(1712, 0);
            actWorkF1 = 1;
            ++step;
            [[fallthrough]];
        case Swing:
            swingFactor(partner);
            advance();
            // Once at full speed, every frame may bring the release. `back` is the direction
            // behind the base, and the hero must lie 15 to 45 degrees to its negative side. With
            // rot.y at 0, back is 180 degrees; a hero at h = -30 gives pairAngle 150, while h =
            // -50 swings on.
            if (actWorkF1 >= kSwingTop) {
                const f32 back = Adjust_theta(rot.y + kPi);
                const f32 h = Turn_dest(*pos, back, heroPos(), kPi);
                if (coinFlip() && h > -kPi / 4 && h < -kPi / 12) {
                    g_EmManage.SetPairFlagC();
                    g_EmManage.pairAngle = Adjust_theta(back + h);
                }
            }
            if (swingHeld(Em00Action::PairSwingFlyer, 40, 63)) {
                return;
            }
            break;
        case StartRelease:
            // pairAngle is the flyer's direction, measured from behind the base, so the base turns
            // half a circle away from it: 150 degrees gives -30.
            rot.y = Adjust_theta(g_EmManage.pairAngle + kPi);
            playWords(1716, 0);
            ++step;
            [[fallthrough]];
        case Release:
            if (advance()) {
                think2();
                return;
            }
            pairHit(40, 63);
            break;
        default: break;
    }
    if (inWindow(Em00Window::NoInterrupt)) {
        g_CollSolidManage.SetActive(this, false);
    }
}

// In the lift and the swing: the hit, and the fall when the partner has let go. True when he fell.
bool cEm00::swingHeld(Em00Action partnerAction, s32 power, s32 damageKind) {
    // Comes before the partner check, so the hit still counts on the frame in which the hold
    // breaks.
    pairHit(power, damageKind);
    const cEm00* partner = swingPartner();
    // A partner in another mode or another action counts as gone, just like a missing one.
    if (partner && partner->inAction(EmMode::Normal, partnerAction)) {
        return false;
    }
    // The caller names the partner's action, so the one who expects the flyer is the base. The
    // base takes ObjectHit, the flyer KnockDown. Callers must return on true, as the action has
    // been replaced.
    const bool base = partnerAction == Em00Action::PairSwingFlyer;
    base ? setAction(Em00DamageAction::ObjectHit) : setAction(Em00DamageAction::KnockDown, 0, 1);
    return true;
}

void cEm00::pairSwingFlyer() {
    using enum PairStep;
    emState2.set(Em00State2::CatchAllowed);
    ckAtkHit();
    if (step == Swing && g_EmManage.pairReadyC) {
        step = StartRelease;
    }
    if (step <= Hold) {
        if (pairMeet()) {
            return;
        }
    }
    cEm00* partner = swingPartner();
    switch (step.as<PairStep>()) {
        case StartJoin:
            playWords(1706, 3);
            // Stays zero without a partner, so the glide in Join then moves nothing.
            actVec1 = {};
            if (partner) {
                // The take-hold spot in the partner's own frame: about 1.83 ahead of him and 0.09
                // to the side, scaled by the flyer's size. The height difference is dropped to
                // keep the glide level.
                const cVec target =
                    *partner->pos + em00TurnY({0.0902f * scale.x, 0, 1.8281f * scale.z}, partner->rot.y);
                actVec1 = target - *pos;
                actVec1.y = 0;
            }
            rot.y = Adjust_theta(rot.y);
            ++step;
            [[fallthrough]];
        case Join: {
            // Covers a tenth of what is left per frame, so it slows down and does not overshoot at
            // normal speed: a gap of 2 moves 0.2, then 0.18. After ten frames about 35 percent
            // still remains.
            const cVec glide = actVec1 * (0.1f * playSpeed);
            *pos += glide;
            actVec1 -= glide;
            if (advance()) {
                think2();
                return;
            }
            if (g_EmManage.pairReadyB) {
                notCombatant = true;
                step = StartLift;
            } else if (inWindow(Em00Window::HitA)) {
                g_EmManage.SetPairFlagB(swingBit());
            }
            break;
        }
        case StartLift:
            playWords(1710, 0);
            // Removes what the glide left over, so that both lift motions play from one and the
            // same point.
            if (partner) {
                *pos = *partner->pos;
            }
            ++step;
            [[fallthrough]];
        case Lift:
            if (advance()) {
                step = StartSwing;
            }
            notCombatant = true;
            if (swingHeld(Em00Action::PairSwingBase, 30, 62)) {
                return;
            }
            break;
        case StartSwing:
            playWords(1714, 0);
            actWorkF1 = 1;
            actWorkF2 = 30;
            ++step;
            [[fallthrough]];
        case Swing:
            swingFactor(partner);
            advance();
            // The outer test fails once the count has passed zero, so the effect starts a single
            // time, 30 frames into the swing.
            if (actWorkF2 > 0) {
                actWorkF2 -= playSpeed;
                if (actWorkF2 <= 0) {
                    setMotionEffect(eEffDataType::Enemy, static_cast<eEffId>(40));
                }
            }
            notCombatant = true;
            if (swingHeld(Em00Action::PairSwingBase, 40, 62)) {
                return;
            }
            break;
        case StartRelease: {
            rot.y = g_EmManage.pairAngle;
            playWords(1718, 0);
            // The turn still to be made toward the hero, at most 45 degrees either way. The flight
            // direction below takes all of it at once, while the body eases into it in
            // flyerGlide(). The path is therefore straight from the start.
            actWorkF0 = Turn_dest(*pos, rot.y, heroPos(), kPi / 4);
            const f32 heading = Adjust_theta(rot.y + actWorkF0);
            actVec1 = em00TurnY({0, 0, em00Level() == 5 ? 2.0f : 1.0f}, heading);
            ++step;
            [[fallthrough]];
        }
        case Release:
            // The flight begins with this window, not with the motion; until then the flyer keeps
            // his place apart from the motion's own movement.
            if (inWindow(Em00Window::Cancel)) {
                flyerGlide();
            }
            if (advance()) {
                step = StartLand;
            }
            pairHit(40, 62);
            break;
        case StartLand:
            // Cleared so that a hit made during the release does not end the landing glide on its
            // first frame.
            atkHitFlag = 0;
            playWords(1720, 0);
            actWorkF1 = 25;
            ++step;
            [[fallthrough]];
        case Land:
            advance();
            flyerGlide();
            actWorkF1 -= playSpeed;
            pairHit(40, 62);
            // The glide ends after 25 frames, on a hit, or at a wall. At play speed 1 that is at
            // most 25 units, or 50 on level 5.
            if (actWorkF1 <= 0 || atkHitFlag != 0 || checkWallLine(2.5f)) {
                step = StartRise;
            }
            break;
        case StartRise:
            playWords(1722, 3);
            ++step;
            [[fallthrough]];
        case Rise:
            if (advance()) {
                think2();
                return;
            }
            break;
        default: break;
    }
    if (inWindow(Em00Window::NoInterrupt)) {
        g_CollSolidManage.SetActive(this, false);
    }
}

// Turns the body by 30 percent of the remaining angle per frame: 40 degrees left turns 12 and
// leaves 28. actVec1 is not turned along with it.
void cEm00::flyerGlide() {
    const f32 ease = actWorkF0 * 0.3f * playSpeed;
    actWorkF0 -= ease;
    rot.y = Adjust_theta(rot.y + ease);
    *pos += actVec1 * playSpeed;
}

// ---- The partners' leaps

void cEm00::formationFrame(bool twoMan) {
    // Called at the top of every frame of these actions, so the chosen catch wait is held at 300
    // until the action ends.
    emState2.set(Em00State2::CatchAllowed);
    g_CollSolidManage.SetActive(this, false);
    (twoMan ? catchWaitA : catchWaitB) = 300;
}

// Steps 0 and 1. True at the leap's end; `aim` is where he looks once in the air.
bool cEm00::leap(const cVec& aim) {
    // actVec0 must already hold the landing point, because nothing in the leap sets it.
    if (enterStep(LeapStep::StartLeap)) {
        atkHitFlag = 0;
        playWords({kLeap, kLeap + 1}, 3);
        actVec1 = (actVec0 - *pos) * kLeapStep;
        // Remembers that he has been airborne, which decides where he looks afterwards.
        actWork0 = 0;
    }
    mutekiTimer = 2;
    // While the window is open he moves and still turns to the landing point. `aim` takes over
    // once the window has closed.
    if (inWindow(Em00Window::Airborne)) {
        turnToward(actVec0, kPi / 6);
        *pos += actVec1 * playSpeed;
        actWork0 = 1;
    } else {
        turnToward(actWork0 != 0 ? aim : actVec0, kPi / 6);
    }
    return advance();
}

void cEm00::twoManBase() {
    using enum LeapStep;
    formationFrame(true);
    // Null when the link is empty or does not point to a cEm00; both cases are treated as having
    // no partner.
    cEm00* partner = dynamic_cast<cEm00*>(linkEm.get());
    if (step <= Leap) {
        if (leap(partner ? *partner->pos : actVec0)) {
            step = StartNext;
        }
        twoManHit();
        return;
    }
    // A partner who has left normal mode also counts as gone, which sends the later steps to
    // StartEnd.
    const bool partnerFree = !partner || partner->mode != EmMode::Normal;
    switch (step.as<LeapStep>()) {
        case StartNext:
            playWords(2137, 3);
            if (partner) {
                // The limit of kPi allows the whole turn in one frame. The base also sets the
                // partner's heading to the opposite, so the two stand face to face for the motions
                // they share.
                rot.y = Adjust_theta(rot.y + Turn_dest(*pos, rot.y, *partner->pos, kPi));
                partner->rot.y = Adjust_theta(rot.y + kPi);
            }
            ++step;
            [[fallthrough]];
        case Next:
            mutekiTimer = 2;
            if (advance()) {
                step = StartThird;
            }
            break;
        case StartThird:
            rot.y = Adjust_theta(rot.y + base::radians(40));
            playWords(2147, 0);
            ++step;
            [[fallthrough]];
        case Third:
            turnToHero(kPi / 16);
            if (advance()) {
                step = StartRun;
            }
            // Comes after the motion check, so losing the partner wins over starting the run.
            if (partnerFree) {
                step = StartEnd;
            }
            break;
        case StartRun: {
            const bool five = em00Level() == 5;
            playWords(2141, 0);
            // At play speed 1 the run covers 22.5 units on level 5 (45 x 0.5) and 18 otherwise (60
            // x 0.3). The rider counts the same frames on his own, so change both together.
            actWorkF0 = five ? 45 : 60;
            actWorkF1 = five ? 0.5f : 0.3f;
            actWork0 = 1;
            ++step;
            [[fallthrough]];
        }
        case Run:
            // He steers until the hero is first within 6 units (36 is squared). Then the flag
            // drops for the rest of the run, and he goes straight on even if the hero gets away
            // again.
            if (actWork0 != 0 && plDist2 > 36) {
                turnToHero(kPi / 16);
            } else {
                actWork0 = 0;
            }
            advanceMotionInPlace();
            // Set between stepping the motion and applying the root, so the run's speed comes from
            // actWorkF1.
            nullSpeed.z = actWorkF1 * playSpeed;
            applyRoot();
            actWorkF0 -= playSpeed;
            if (actWorkF0 <= 0 || partnerFree) {
                step = StartEnd;
            }
            break;
        case StartEnd:
            rot.y = Adjust_theta(rot.y + base::radians(30));
            playWords(2145, 0);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                setDamageEnd();
                return;
            }
            break;
    }
    twoManHit();
}

void cEm00::twoManHit() {
    if (inWindow(Em00Window::HitA)) {
        setAtkParam(40, 0, 62, -1, 0);
        setAtkCollision();
    }
}

void cEm00::twoManRider() {
    using enum LeapStep;
    formationFrame(true);
    cEm00* base = dynamic_cast<cEm00*>(linkEm.get());
    if (step <= Leap) {
        if (leap(base ? *base->pos : actVec0)) {
            step = StartNext;
        }
        return;
    }
    const bool baseFree = !base || base->mode != EmMode::Normal;
    switch (step.as<LeapStep>()) {
        case StartNext:
            playWords(2139, 3);
            actVec1 = {};
            if (base) {
                // The gap between the base and the point 3.72 ahead of the rider where the joint
                // motion expects him. Next closes it by a tenth per frame while airborne. Unlike
                // the flyer's gap, this one keeps its height.
                actVec1 = *base->pos - (*pos + em00TurnY({-0.2658f, 0, 3.7202f}, rot.y));
            }
            ++step;
            [[fallthrough]];
        case Next:
            mutekiTimer = 2;
            if (inWindow(Em00Window::Airborne)) {
                const cVec glide = actVec1 * (0.1f * playSpeed);
                *pos += glide;
                actVec1 -= glide;
            }
            if (advance()) {
                // Takes up the rest of the gap before rideOn() ties him to the base.
                if (base) {
                    *pos = *base->pos;
                }
                step = StartThird;
            }
            break;
        case StartThird:
            playWords(2149, 0);
            ++step;
            [[fallthrough]];
        case Third:
            rideOn(base);
            if (advanceMotionInPlace()) {
                step = StartRun;
            }
            if (baseFree) {
                step = StartEnd;
            }
            break;
        case StartRun:
            playWords(2143, 0);
            // Must match the base's run time. Ending the run does not take the base out of normal
            // mode, so baseFree would not stop the rider.
            actWorkF0 = em00Level() == 5 ? 45 : 60;
            ++step;
            [[fallthrough]];
        case Run:
            rideOn(base);
            advance();
            actWorkF0 -= playSpeed;
            if (actWorkF0 <= 0 || baseFree) {
                step = StartEnd;
            }
            break;
        case StartEnd:
            // rideOn() gave him the base's heading. The base turns 30 degrees the other way, so
            // they part 60 degrees apart.
            rot.y = Adjust_theta(rot.y - base::radians(30));
            playWords(2145, 0);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                setDamageEnd();
            }
            break;
    }
}

void cEm00::rideOn(const cEm00* base) {
    if (base) {
        *pos = *base->pos;
        rot.y = base->rot.y;
    }
}

void cEm00::formationLeap() {
    formationFrame(false);
    // The point is worked out anew each frame, as both he and the hero move during the leap.
    if (leap(besideHero(*pos, kind))) {
        setAction(Em00Action::BurstFire, 0, 1);
    }
}

void cEm00::columnLeap() {
    using enum LeapStep;
    formationFrame(false);
    if (step <= Leap) {
        if (leap(besideHero(*pos, kind))) {
            step = StartNext;
        }
        return;
    }
    if (enterStep(StartNext)) {
        playWords(2133, 10);
        actWorkF0 = 150;
        actWork1 = static_cast<s32>(120 + irand() % 60);
    }
    turnToHero(kPi / 32);
    advance();
    // The square of 3.5. Until the hero comes that close, he stays in this step and keeps turning
    // to him.
    if (plDist2 < 12.25f) {
        setAction(Em00Action::QuickStrike);
    }
}

// ---- The tower

cEm00* cEm00::towerLeader() const {
    // subStep is the place in the tower: 0 is the leader himself, and higher numbers stand on him
    // through linkEm.
    return subStep == 0 ? nullptr : dynamic_cast<cEm00*>(linkEm.get());
}

void cEm00::towerCharge() {
    using enum LeapStep;
    formationFrame(false);
    cEm00* leader = towerLeader();
    const bool member = leader != nullptr;
    // A member whose link is lost becomes a leader of his own. With subStep at 0, towerLeader()
    // returns null from then on.
    if (!member) {
        subStep = 0;
    }
    if (member) {
        notCombatant = true;
        mutekiTimer = 2;
    }
    if (step <= Leap) {
        if (leap(member ? *leader->pos : heroPos())) {
            step = StartNext;
        }
        return;
    }
    // Not asked during the leap, so a member lands first even if the leader is already collapsing.
    if (member && towerFalls(*leader)) {
        return;
    }
    switch (step.as<LeapStep>()) {
        case StartNext: {
            // Both tables are indexed by place, and places above 4 share the last row. The frames
            // tell how long the climb takes to close the gap: place 2 moves 1/14 of it per frame.
            // The leader does not move, so his entry is unused.
            constexpr u32 kClimbs[] = {2151, 2155, 2157, 2159, 2161};
            constexpr f32 kClimbFrames[] = {1, 11, 14, 17, 19};
            const u8 place = member ? std::min<u8>(subStep.number(), 4) : 0;
            playWords(kClimbs[place], 3);
            actVec0 = member ? *leader->pos : *pos;
            actVec1 = member ? (actVec0 - *pos) * (1 / kClimbFrames[place]) : cVec{};
            actWork0 = 0;
            ++step;
            [[fallthrough]];
        }
        case Next:
            mutekiTimer = 2;
            if (!member) {
                turnToHero(kPi / 6);
            } else {
                emState.set(Em00State::NoGround);
            }
            if (inWindow(Em00Window::Airborne)) {
                *pos += actVec1 * playSpeed;
                actWork0 = 1;
            } else if (member) {
                // Before the jump he faces the spot where the leader stood. After it he follows
                // the leader as he is now, taking on his heading and closing a tenth of the level
                // gap per frame. The height is left alone, as it is what he has climbed.
                if (actWork0 == 0) {
                    turnToward(actVec0, kPi / 6);
                } else {
                    rot.y = Adjust_theta(rot.y + Turn_dest_dir(rot.y, leader->rot.y, kPi / 6 * playSpeed));
                    cVec glide = (*leader->pos - *pos) * (0.1f * playSpeed);
                    glide.y = 0;
                    *pos += glide;
                }
            }
            if (advance()) {
                actWorkF1 = member ? pos->y - leader->pos->y : 0;
                step = StartThird;
            }
            break;
        case StartThird:
            // The height above the leader, which standOnLeader() adds back every frame. With the
            // leader at 0 and the member at 1.7, he is kept 1.7 above him wherever the leader
            // goes.
            actWorkF1 = member ? pos->y - leader->pos->y : 0;
            playWords(actWorkS0 == 1 ? MotionWords{2171, 2172} : MotionWords{2163, 0}, 3);
            ++step;
            [[fallthrough]];
        case Third:
            standOnLeader(leader);
            if (advance()) {
                step = StartRun;
            }
            break;
        case StartRun:
            playWords(actWorkS0 == 1 ? 2169u : 2165u, 3);
            // Members set these up too, although they do not use them. One who loses his link
            // during the run continues in towerRun() with the full 180 frames.
            actWorkF0 = 180;
            actWorkF2 = rot.y;
            actVec1 = {0, 0, 0.15f};
            // Zero makes towerRun() call the sound on its first frame, then every 10 frames.
            actWorkF3 = 0;
            ++step;
            [[fallthrough]];
        case Run:
            // Members have no time limit of their own; they ride until towerFalls() brings them
            // down.
            if (member) {
                standOnLeader(leader);
                advance();
                break;
            }
            towerRun();
            break;
        case StartEnd:
            playWords(2167, 0);
            damagePoint = 99999;
            ckStunStart();
            ++step;
            [[fallthrough]];
        default:
            // Undoes the switch-off that formationFrame() made earlier in this same call, so the
            // order of the two matters.
            g_CollSolidManage.SetActive(this, true);
            if (advance()) {
                setStun();
                return;
            }
            break;
    }
    // The leader alone deals the tower's hit.
    if (!member && inWindow(Em00Window::HitA)) {
        setAtkParam(80, 37, 62, -1, 0);
        setAtkCollision();
    }
}

void cEm00::standOnLeader(const cEm00* leader) {
    if (!leader) {
        return;
    }
    emState.set(Em00State::NoGround);
    *pos = *leader->pos;
    pos->y += actWorkF1;
    if (actWorkS0 == 1) {
        turnToHero(kPi / 16);
    }
}

void cEm00::towerRun() {
    // Within 4 units he stops steering and runs straight. Farther out he turns at most 9 degrees a
    // frame.
    if (plDist2 > 16) {
        actWorkF2 = Adjust_theta(actWorkF2 + Turn_dest(*pos, actWorkF2, heroPos(), kPi / 20 * playSpeed));
    }
    actWorkF3 -= playSpeed;
    if (actWorkF3 <= 0) {
        actWorkF3 = 10;
        Snd.SeCall(eSeBlk::Enemy, 38, *this);
    }
    *pos += em00TurnY(actVec1, actWorkF2) * playSpeed;
    // The run keeps its heading in actWorkF2 and writes it back here, so other turns of the body
    // do not bend the path.
    rot.y = actWorkF2;
    advanceMotionInPlace();
    actWorkF0 -= playSpeed;
    if (actWorkF0 <= 0) {
        step = LeapStep::StartEnd;
    }
}

// A member falls off once the leader has left the tower or collapses.
bool cEm00::towerFalls(const cEm00& leader) {
    // What counts is a leader outside normal mode, or one at StartEnd or later in the tower
    // action. A leader in some other normal action does not bring the member down.
    const bool collapsing =
        leader.inAction(EmMode::Normal, Em00Action::TowerCharge) && leader.step >= LeapStep::StartEnd;
    if (leader.mode == EmMode::Normal && !collapsing) {
        return false;
    }
    // Indexed by place, so the members scatter: 1 and 2 turn 50 degrees to either side, 3 and 4
    // turn 100.
    constexpr f32 kFallTurns[] = {0, 50, -50, 100, -100};
    rot.y = Adjust_theta(rot.y + base::radians(kFallTurns[std::min<u8>(subStep.number(), 4)]));
    setAction(Em00DamageAction::KnockDown, 0, 1);
    return true;
}
