// The blink of the summoned demons, and the walk to a point that room modules order.
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/fire_source.h"

namespace {

// Moves an enemy by blinking, either as a fighting move in blinkStep or on the way to an ordered
// point in gotoPoint. Both turn destPos into a step per frame with blinkOut, spend it in
// blinkTravel and bring him back with blinkIn and fadeIn, so destPos and actWorkS0 must be settled
// before blinkOut runs. Set-up steps run once, raise step and fall through into the step that
// repeats, which makes the order of the enum values part of the logic. Kinds outside kSummoned
// walk to the point instead, and both routes end in gotoArrival, gotoArrived and, for some orders,
// gotoWait.
enum class BlinkStep : u8 { Start, Vanish, StartMove, Move, StartAppear, Appear, StartWait, Wait };
enum class GotoStep : u8 {
    Start,
    Walk,
    StartBlink,
    BlinkOut,
    Vanish,
    Travel,
    Reappear,
    FadeIn,
    StartBlinkWait,
    BlinkWait,
    StartWait,
    Wait,
};
// Doubles as the index into kVanish and kAppear and is kept in subStep during a blink, so the
// order here must match both tables.
enum class BlinkSide : u8 { Forward, Back, Left, Right };

constexpr u32 kVanish[] = {1786, 1790, 1794, 1798};
constexpr u32 kAppear[] = {1788, 1792, 1796, 1800};
constexpr s32 kWaitFrames[] = {45, 35, 10, 10, 5};
constexpr s32 kNearWaitFrames[] = {15, 10, 5, 5, 0};
constexpr s32 kGotoWaitFrames[] = {30, 20, 10, 10, 5};
// Longest distance of a normal blink; blinkOut cuts farther goals down to it.
constexpr f32 kBlinkReach = 10;
constexpr f32 kTravelFrames = 3;

// Picks the entry for the current level. Level 3 reads row[2], so kWaitFrames gives 10; a level
// outside 1 to 5 falls back to the first entry.
s32 byLevel(const s32 (&row)[5]) {
    const s32 level = em00Level();
    return row[level >= 1 && level <= 5 ? level - 1 : 0];
}

// A mirrored motion shows left as right, so sides 2 and 3 trade places while 0 and 1 stay. A
// mirrored Left in kVanish therefore plays 1798 instead of 1794.
u32 sideMotion(const u32 (&row)[4], u8 side, bool mirrored) {
    if (mirrored && side >= 2) {
        side = side == 2 ? 3 : 2;
    }
    return row[side];
}

// A point in the frame that faces from `from` towards `to`.
cVec inFrameTowards(const cVec& from, const cVec& to, const cVec& local) {
    // Local z runs along the heading and local x across it. With heading 0 the sine is 0 and the
    // cosine 1, so the result is simply from + local; a negative z lies on the side away from
    // `to`.
    const f32 heading = VecHeading(from, to);
    const f32 s = std::sin(heading);
    const f32 c = std::cos(heading);
    return {from.x + local.z * s + local.x * c, from.y + local.y, from.z + local.z * c - local.x * s};
}

}  // namespace

void cEm00::blinkStep() {
    using enum BlinkStep;
    emState.set(Em00State::NormalRan | Em00State::NoFade);
    switch (step.as<BlinkStep>()) {
        case Start:
            chooseBlink();
            ++step;
            [[fallthrough]];
        case Vanish:
            turnToHero(kPi / 8);
            if (advanceScaled(1, 0.75f)) {
                step = StartMove;
            }
            break;
        case StartMove:
            // The first stretch of travel happens in this same frame, because the case falls
            // through to blinkTravel.
            blinkOut();
            ++step;
            [[fallthrough]];
        case Move:
            if (blinkTravel()) {
                step = StartAppear;
            }
            break;
        case StartAppear:
            blinkIn();
            ++step;
            [[fallthrough]];
        case Appear:
            blinkTurn(kPi / 8);
            fadeIn();
            if (advanceScaled(1, 0.75f)) {
                obstacleChecks();
                // obstacleChecks can change the action. Going on would write StartWait into the
                // step of the new action.
                if (action != Em00Action::BlinkStep) {
                    return;
                }
                // plDist2 is compared with squares, so 6.25 means 2.5 units. The view angle must
                // lie beyond 135 degrees to either side for the lunge.
                if (plDist2 < 6.25f && std::fabs(heroPos().y - pos->y) < 0.1f && ckSameFloor() &&
                    std::fabs(plViewAngle) > kPi * 3 / 4) {
                    setAction(Em00Action::CatchLunge);
                    return;
                }
                step = StartWait;
            }
            break;
        case StartWait:
            playWords(Em00Motion::DemonIdle, 10);
            // Below 2 units the short row applies, down to 0 frames at level 5. Farther off, one
            // toss in two gives 30 frames and the other the level's entry. actWorkS0 was the
            // landing flag for blinkOut until now and is free for reuse as a timer.
            actWorkS0 = static_cast<s16>(plDist2 < 4  ? byLevel(kNearWaitFrames)
                                         : coinFlip() ? 30
                                                      : byLevel(kWaitFrames));
            actWorkS1 = 0;
            ++step;
            [[fallthrough]];
        case Wait:
            blinkTurn(kPi / 16);
            advance();
            // A true result ends the frame here, before the timer or think can act on this step.
            if (obstacleChecks()) {
                return;
            }
            fadeIn();
            if (countDown(actWorkS0)) {
                break;
            }
            if (think()) {
                return;
            }
            if (plDist2 < 25 && countDown(actWorkS1)) {
                break;
            }
            // subStep still holds the side chosen by chooseBlink, so 1 means that he has just
            // blinked Back. Only then can a second blink follow at once, and only within 10 units,
            // outside heat mode and at full play speed.
            if (subStep == 1 && plDist2 < 100 && coinFlip() && !g_HeatSys.heatMode && playSpeed >= 1) {
                setAction(Em00Action::BlinkStep, 0, 1);
            } else if (plDist2 > 49 && coinFlip()) {
                setAction(Em00Action::TauntPose);
            } else {
                think2();
            }
            return;
    }
}

// Reads subStep as a request, where 1 asks for a retreat, and then overwrites it with the
// BlinkSide that the vanish and appear motions use. The request must be consumed before that
// write.
void cEm00::chooseBlink() {
    const cVec& hero = heroPos();
    const bool sameLevel = std::fabs(hero.y - pos->y) < 1.0f;
    // Tells blinkOut how to limit the distance: 0 caps it at kBlinkReach, 1 stops one unit short
    // of destPos.
    actWorkS0 = 0;
    f32 startFrame = 0;
    // Without leave to attack, or with a height difference of 1 or more, he just follows the path.
    if (!emState.has(Em00State::MayAttack) || !sameLevel) {
        destPos = pathPos;
    } else if (subStep == 1) {
        destPos = backOffPoint();
        mutekiTimer = 10;
        startFrame = 2;
    } else {
        // Sideways share of a 6 unit advance, on the side given by the sign of plViewAngle. It is
        // 1.5 to 2.5 when the hero is more than 10 units away and 1 to 1.5 otherwise. With heading
        // 0 and a spread of 1.2 the goal is 1.2 across and 6 ahead of pos.
        const f32 spread = plDist2 > 100 ? 1.5f + fRand0_1() : 1.0f + fRand0_1() * 0.5f;
        const f32 side = plViewAngle > 0 ? spread : -spread;
        destPos = inFrameTowards(*pos, hero, {side, 0, 6});
        // Within 7 units the sidestep is always dropped for the path, farther off on half of the
        // tosses.
        if (plDist2 <= 49 || coinFlip()) {
            destPos = pathPos;
            if ((irand() & 3) == 0) {
                // One time in four he goes for the far side of the hero, seen from where he
                // stands. With the hero 5 units away the goal is 7 away, and the flag makes
                // blinkOut travel 6, so he ends 1 unit past him.
                destPos = inFrameTowards(hero, *pos, {0, 0, -2});
                actWorkS0 = 1;
            }
        }
    }
    // An earlier fade may not have finished, so the vanish motion starts from full opacity.
    objFlag.clear(ObjFlag::Translucent);
    alpha() = 1;
    // Angle between the way to the hero and the way to the goal. Under 45 degrees counts as
    // Forward, over 135 as Back. The diagonal retreats of backOffPoint, 5 across and 7 back, come
    // to about 144 degrees and thus count as Back too.
    const f32 between = std::fabs(Diff_theta(VecHeading(*pos, hero), VecHeading(*pos, destPos)));
    if (between < kPi / 4) {
        subStep = static_cast<u8>(BlinkSide::Forward);
    } else if (between > kPi * 3 / 4) {
        subStep = static_cast<u8>(BlinkSide::Back);
    } else {
        subStep = static_cast<u8>(Turn_dest(*pos, VecHeading(*pos, hero), destPos, kPi) < 0 ? BlinkSide::Left
                                                                                            : BlinkSide::Right);
    }
    playWords(sideMotion(kVanish, subStep.number(), mirror), 2, startFrame);
    playVoice(Em00Voice::Blink);
}

// Behind, or left and behind, or right and behind, whichever is free; ahead when all three are walled.
cVec cEm00::backOffPoint() {
    const cVec& hero = heroPos();
    // The lines are tested half a unit above his position.
    const cVec eye = *pos + cVec{0, 0.5f, 0};
    struct Way {
        cVec probe;
        BlinkSide side;
    };
    const Way ways[] = {{{0, 0, -4}, BlinkSide::Back}, {{-4, 0, -2}, BlinkSide::Left}, {{4, 0, -2}, BlinkSide::Right}};
    // The order of the table is the order of preference: the first way whose line meets nothing
    // wins.
    for (const Way& way : ways) {
        if (ChkLine(eye, inFrameTowards(eye, hero, way.probe), {.categories = SurfaceCategory::All})) {
            continue;
        }
        switch (way.side) {
            case BlinkSide::Back: return inFrameTowards(*pos, hero, {fRand1_1() * 2, 0, -7});
            case BlinkSide::Left: return inFrameTowards(*pos, hero, {-5, 0, -7});
            default: return inFrameTowards(*pos, hero, {5, 0, -7});
        }
    }
    return inFrameTowards(*pos, hero, {0, 0, 7});
}

// Hides him and spreads the way to destPos over kTravelFrames. A goal 14 units off is cut to 10,
// giving about 3.3 per frame; with actWorkS0 set, 7 units become 6, or 2 per frame.
void cEm00::blinkOut() {
    alpha() = 0;
    objFlag.set(ObjFlag::Translucent);
    playVoice(Em00Voice::Vanish);
    cVec offset = destPos - *pos;
    // The blink is level, so a height difference neither moves him nor counts towards the length.
    offset.y = 0;
    f32 length = VecLength(offset);
    const f32 limit = actWorkS0 != 0 ? std::max(length - 1, 0.0f) : std::min(length, kBlinkReach);
    // A goal right where he stands gives a zero step instead of a division by zero; the travel
    // frames still pass.
    offset = length > 0 ? offset * base::divide(limit, length) : cVec{};
    workVec = offset * (1 / kTravelFrames);
    actWorkF0 = kTravelFrames;
}

// Takes one step and reports true when the travel time is used up. Step and timer scale with
// playSpeed alike, so at half speed he needs 6 frames of half the length and covers the same
// distance.
bool cEm00::blinkTravel() {
    *pos += workVec * playSpeed;
    // No turn rate is applied here, as he is invisible during the travel.
    rot.y = Adjust_theta(rot.y + turnToHeroAngle());
    advanceMotionInPlace();
    actWorkF0 -= playSpeed;
    return actWorkF0 <= 0;
}

// Chooses the mirroring anew, so it can differ from the one he vanished with. The motion must
// therefore be looked up after mirror is set, or left and right could be swapped on screen.
void cEm00::blinkIn() {
    if (kind == 0x221) {
        mirror = emState.has(Em00State::BlinkMirror) ? 1 : 0;
    } else {
        mirror = coinFlip() ? 1 : 0;
    }
    playWords(sideMotion(kAppear, subStep.number(), mirror), 2);
}

// Faces the hero under the same terms on which chooseBlink goes for him, and the path otherwise.
void cEm00::blinkTurn(f32 rate) {
    const bool towardsHero = emState.has(Em00State::MayAttack) && std::fabs(heroPos().y - pos->y) < 1.0f;
    turnToward(towardsHero ? heroPos() : pathPos, rate);
}

// Raises alpha from 0 to 1 in about five frames at full speed. The clamp and the cleared flag make
// further calls harmless, so the wait steps can go on calling it.
void cEm00::fadeIn() {
    if (alpha() < 1) {
        alpha() += 0.2f * playSpeed;
        objFlag.set(ObjFlag::Translucent);
    }
    if (alpha() >= 1) {
        alpha() = 1;
        objFlag.clear(ObjFlag::Translucent);
    }
}

// Steps that end in break go on to gotoArrival, so arrival is tested during the walk as well as
// between blinks. Paths that return have already changed the action or, in the wait steps, have
// settled the arrival.
void cEm00::gotoPoint() {
    using enum GotoStep;
    emState.clear(Em00State::Dormant);
    emState.set(Em00State::NormalRan);
    // Summoned kinds never use the walk. Since gotoWait sends a new order back to Start, the
    // detour is taken again for that order.
    if (step == Start && Em00Kinds::kSummoned.has(kind)) {
        step = StartBlink;
    }
    switch (step.as<GotoStep>()) {
        case Start:
            startGotoMotion();
            actWork0 = 90;
            ++step;
            [[fallthrough]];
        case Walk: {
            // Straight ignores the path and heads for the point itself.
            const cVec& target = gotoType == EM00_GOTO_TYPE::Straight ? gotoPos : pathPos;
            // A target more than 90 degrees off his facing is left to the turning action; smaller
            // angles are closed while walking.
            if (std::fabs(Turn_dest(*pos, rot.y, target, kPi)) > kPi / 2) {
                setAction(Em00Action::TurnAround, 0, 1);
                emState2.set(Em00State2::TurnRequest);
                return;
            }
            turnToward(target, kPi / 8);
            advance();
            break;
        }
        case StartBlink:
            // The goal is fixed here, before the vanish motion; later changes of pathPos count
            // from the next blink on.
            destPos = pathPos;
            alpha() = 1;
            playWords(kVanish[0], 2);
            ++step;
            [[fallthrough]];
        case BlinkOut:
            emState.set(Em00State::NoFade);
            turnToHero(kPi / 8);
            if (advance()) {
                step = Vanish;
            }
            break;
        case Vanish:
            emState.set(Em00State::NoFade);
            blinkOut();
            ++step;
            [[fallthrough]];
        case Travel:
            emState.set(Em00State::NoFade);
            if (blinkTravel()) {
                step = Reappear;
            }
            break;
        case Reappear:
            emState.set(Em00State::NoFade);
            // chooseBlink has not run on this route, so the side must be set to Forward for
            // blinkIn, matching kVanish[0] above.
            subStep = 0;
            blinkIn();
            ++step;
            [[fallthrough]];
        case FadeIn:
            fadeIn();
            if (advance()) {
                // An attack chosen by think ends the trip here; otherwise he pauses and blinks
                // again.
                if (think()) {
                    return;
                }
                step = StartBlinkWait;
            }
            break;
        case StartBlinkWait:
            playWords(Em00Motion::DemonIdle, 10);
            actWorkS0 = static_cast<s16>(plDist2 < 4 ? 15 : coinFlip() ? 30 : byLevel(kGotoWaitFrames));
            ++step;
            [[fallthrough]];
        case BlinkWait:
            turnToHero(kPi / 16);
            fadeIn();
            advance();
            // When the pause is over the next blink starts, so a long trip becomes a chain of
            // blinks.
            if (!countDown(actWorkS0)) {
                step = StartBlink;
            }
            break;
        case StartWait:
        case Wait: gotoWait(); return;
    }
    gotoArrival();
}

void cEm00::startGotoMotion() {
    const Em00MoveSet& set = em00MoveSet(kind);
    // An enemy with a weapon in hand runs, whatever gait the order names.
    if (heldWeapon) {
        startRun(10);
        return;
    }
    switch (gotoType) {
        case EM00_GOTO_TYPE::Walk:
        case EM00_GOTO_TYPE::WalkAndWatch:
        case EM00_GOTO_TYPE::WalkAndWait: playWords(set.walk, 10); break;
        case EM00_GOTO_TYPE::AwayFromAlert:
            playWords(Em00Kinds::kBomberGroup.has(kind) ? set.side0 : Em00Motion::SlowWalk, 10);
            break;
        case EM00_GOTO_TYPE::BesideHero: playWords({set.run, set.run + 2}, 10); break;
        default: startRun(10); break;
    }
}

// Ends the order when he is within 1 unit, both level and in height, or when gotoTimer has run
// out.
void cEm00::gotoArrival() {
    const bool arrived = kelVu0MagnitudeSqXZ(*pos, gotoPos) < 1 && std::fabs(pos->y - gotoPos.y) < 1;
    if (!arrived && gotoTimer > 0) {
        const bool watches = gotoType == EM00_GOTO_TYPE::RunAndWatch || gotoType == EM00_GOTO_TYPE::WalkAndWatch;
        // The watching orders are dropped early once the hero is within 5 units with a clear line
        // between them. Zeroing gotoTimer ends the order, and think2 then picks what he does.
        if (watches && plDist2 < 25) {
            const cVec eye = *pos + cVec{0, 0.5f, 0};
            const cVec heroEye = heroPos() + cVec{0, 0.5f, 0};
            if (!ChkLine(eye, heroEye, {.categories = SurfaceCategory::All})) {
                gotoTimer = 0;
                emState.set(Em00State::Active);
                emState2.set(Em00State2::TurnRequest);
                think2();
                return;
            }
        }
        obstacleChecks();
        return;
    }
    // Must be cleared before gotoWait runs, which takes a positive timer for a new order.
    gotoTimer = 0;
    gotoArrived(arrived);
}

// Only Weapon and Fire look at `arrived`; the other orders treat a timeout like an arrival.
// StartWait takes effect on the next call of gotoPoint.
void cEm00::gotoArrived(bool arrived) {
    switch (gotoType) {
        case EM00_GOTO_TYPE::RunAndWait:
        case EM00_GOTO_TYPE::WalkAndWait:
        case EM00_GOTO_TYPE::Straight: step = GotoStep::StartWait; return;
        case EM00_GOTO_TYPE::KeepPos:
            setAction(Em00Action::WatchWait);
            emState.clear(Em00State::Active);
            return;
        case EM00_GOTO_TYPE::Weapon: arrived ? setAction(Em00Action::PickUpWeapon) : think2(); return;
        case EM00_GOTO_TYPE::Provoke:
            if (kind == 0x20a || kind == 0x245) {
                setAction(Em00Action::Provoke, 0, 2);
            } else {
                step = GotoStep::StartWait;
            }
            return;
        case EM00_GOTO_TYPE::Seat:
            if (Em00Kinds::kHeavy.has(kind)) {
                emState.clear(Em00State::StartOrder);
                setData.pattern = 4;
                setAction(Em00Action::WaitPlaced);
            } else {
                step = GotoStep::StartWait;
            }
            return;
        case EM00_GOTO_TYPE::Guard:
            setAction(Em00Action::GuardPost);
            emState.clear(Em00State::StartOrder);
            return;
        case EM00_GOTO_TYPE::Fire: gotoFire(arrived); return;
        case EM00_GOTO_TYPE::Exit:
        case EM00_GOTO_TYPE::Bystander:
            emState.clear(Em00State::StartOrder);
            if (g_EmManage.SearchEma2(*pos, 3.0f)) {
                setAction(Em00Action::BullyCreature, 0, 1);
            } else {
                think2();
            }
            return;
        default:
            emState2.set(Em00State2::TurnRequest);
            think2();
            return;
    }
}

void cEm00::gotoFire(bool arrived) {
    // Stays null when he did not arrive, when there is no such object and when it is not a cOmbb,
    // so one test below covers all three.
    const auto* fire = arrived ? dynamic_cast<const cOmbb*>(g_EmManage.GetFireObj(fireIndex)) : nullptr;
    const bool torch = heldWeapon && heldWeapon->objId == kEm00Torch;
    // He lights only a fire that is out.
    if (fire && torch && !fire->ckFire()) {
        setAction(Em00Action::LightFire);
    } else {
        think2();
    }
}

void cEm00::gotoWait() {
    if (enterStep(GotoStep::StartWait)) {
        emState.clear(Em00State::Dormant);
        emState.set(Em00State::Active);
        if (kind == 0x265) {
            playWords(Em00Motion::Em265IdleA, 10);
            setPassengerMotion(0);
        } else {
            startIdle(10);
        }
        actWorkS0 = 150;
    }
    turnToHero(kPi / 32);
    advance();
    // gotoTimer was zeroed on arrival, so a positive value means that a new order came in during
    // the wait.
    if (gotoTimer > 0) {
        step = GotoStep::Start;
    } else if (--actWorkS0 < 0) {
        emState2.set(Em00State2::TurnRequest);
        think2();
    }
}
