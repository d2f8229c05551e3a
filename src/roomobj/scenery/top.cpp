/*
 * Drives two moving scenery objects, both by a mode that picks a handler on each update. The first
 * has no motion of its own until a launch hands a path to `moverSub`. The second nests three
 * states: the mode, the action within it, and `step`, which governs the spin and is passed along
 * from waiting to wobbling to running and back. Its update takes damage first, lets the mode set
 * speed and spin, then applies spin, hit shake, glow and floor height in that order. Its damage
 * units, collision box and running sound are given back in its destructor.
 */
#include "roomobj/scenery/top.h"

#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "collision/level/level_query.h"
#include "core/random.h"
#include "core/sys.h"
#include "roomobj/om_common.h"
#include "sound/snd.h"

namespace {

// Gives a hurt radius of 0.8 * 0.7 = 0.56, against 0.8 * 1.8 = 1.44 for the blades, so the top
// reaches well beyond where it can be hit.
constexpr f32 kTakeShare = 0.7f;
constexpr f32 kBladeShare = 1.8f;
// Goes with the give made for `DMG_KIND::Enemy`, while `kEnemySideKind` goes with the one made for
// `DMG_KIND::Player`.
constexpr s16 kHeroSideKind = 62;
constexpr s16 kEnemySideKind = 47;
constexpr s32 kBladeDamage = 20;
constexpr s16 kBladeSeNo = 240;  // core
constexpr s16 kBreakSe = 137;    // room sounds
constexpr s16 kHitSe = 142;
constexpr s16 kRunSe = 171;
constexpr s16 kHitCoreSe = 10;
constexpr u8 kRunSpread = 7;  // 0 to 6 tens of frames
constexpr f32 kRunStep = 10;
// Applied to a squared distance, so the radius grows by its root, about 1.22, and not by 1.5.
constexpr f32 kArriveShare = 1.5f;

// The give starts inactive, so a waiting or wobbling top does not hurt; `modeRun` switches it on
// once the blade is out.
cDamageGive* blade(cOmb3& top, DMG_KIND side, s16 attackKind) {
    cDamageGive* const give = g_DmgManage.CreateDamageGive(side, &top);
    give->AddDamageCollCylinder(top.partOrSelf(cOmb3::kBody).worldMatrix, {0, cOmb3::kHeight / 2, 0}, {},
                                cOmb3::kHeight, cOmb3::kRadius * kBladeShare);
    give->attackKind = attackKind;
    give->damage = kBladeDamage;
    give->hitSeBlock = eSeBlk::Core;
    give->hitSeNo = kBladeSeNo;
    give->SetDamageCollActive(false);
    return give;
}

}  // namespace

// ---- cOmb2

cOmb2::cOmb2() {
    className = "cOmb2";
}

bool cOmb2::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    setAction(Mode::Idle, 0);
    return true;
}

// `Idle` has a null entry in `kModes`, so this switch to `Move` is what lets `moverSub` run.
void cOmb2::SetMove(cVec angles, cVec velocity, float gravity) {
    setRot(angles);
    moverSub.initMove3_y(this, -1, velocity, gravity, kHeightChange, 0.0f);
    setAction(Mode::Move, 0);
}

void cOmb2::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOmb2>(*this, mode, kModes);
    calcCamFade();
    moveCommon();
}

// ---- cOmb3

cOmb3::cOmb3() {
    className = "cOmb3";
}

// The pointers stay null if `Initialize` failed or never ran, hence the tests. Each is cleared as
// it is given back.
cOmb3::~cOmb3() {
    stopRunSe();
    if (topBoard) {
        g_CollScr.DelSolid(std::exchange(topBoard, nullptr));
    }
    for (cDamageGive** give : {&topGiveA, &topGiveB}) {
        if (*give) {
            g_DmgManage.ReleaseDamageGive(std::exchange(*give, nullptr));
        }
    }
    if (topTake) {
        g_DmgManage.ReleaseDamageTake(std::exchange(topTake, nullptr));
    }
}

bool cOmb3::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    topTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Object);
    topTake->AddDamageCollCylinder(partOrSelf(kBody).worldMatrix, {0, kHeight / 2, 0}, {}, kHeight,
                                   kRadius * kTakeShare);
    vital = kVital;
    vitalMax = kVital;
    // A give is created for one side, so the top needs two that are alike but for side and attack
    // kind.
    topGiveA = blade(*this, DMG_KIND::Enemy, kHeroSideKind);
    topGiveB = blade(*this, DMG_KIND::Player, kEnemySideKind);
    topBoard = g_CollScr.AddBox(this, &worldMatrix, {0, kHeight / 2, 0}, {}, kBoard, BoxFacesOf());
    omAttr.set(OmAttr::OM_AT_LOCKABLE | OmAttr::OM_AT_ALWAYS_CALC);
    setMeshDispFromLayer(0, true);
    setMeshDispFromLayer(kGlowLayer, true);
    setMeshDispFromLayer(kBrokenLayer, false);
    HoldPieceParts(*this, kFirstPiece, kPieceEnd, true);
    if (cParts* const part = getPart(kBlade)) {
        part->scale.x = kBladeIn;
    }
    return true;
}

// Keeps the pointer and copies no points, so the caller's table has to outlive its use here. The
// current number survives if it still fits: number 3 stays with a table of 4 and becomes 0 with a
// table of 3.
void cOmb3::SetPointTbl(cVec* points, unsigned short count) {
    // A table of no points is none.
    topPoints = count != 0 ? points : nullptr;
    topPointCount = topPoints ? count : 0;
    if (topPointNo >= topPointCount) {
        topPointNo = 0;
    }
}

// With no table the count is 0 and even number 0 is refused, so `SetPointTbl` has to come first.
bool cOmb3::SetNextPoint(unsigned short number) {
    if (number >= topPointCount) {
        return false;
    }
    topPointNo = number;
    return true;
}

// Scales the wait, the spin, the spin-up and the run. The wobble, the glow's fade and the
// slow-down do not use it and count whole updates.
f32 cOmb3::rate() const {
    return GimmickRate() * Sys.gameSpeed;
}

void cOmb3::move() {
    if (!moveCheck()) {
        return;
    }
    const f32 step = rate();
    // Comes before the handler, so a fatal hit already runs `modeBreak` in the same update.
    takeHits();
    runGimmickHandler<cOmb3>(*this, mode, kModes);
    spin(step);
    hitWobble();
    glow();
    standOnFloor();
    calcCamFade();
    moveCommon();
}

void cOmb3::takeHits() {
    // Relies on `Break` and `Remove` being the last modes; one added after them would take no
    // damage.
    if (mode >= Mode::Break || !checkDamage(topTake)) {
        return;
    }
    if (vital <= 0) {
        Snd.SeCall(eSeBlk::Room, kBreakSe, *this);
        setAction(Mode::Break, 0);
        return;
    }
    Snd.SeCall(eSeBlk::Room, kHitSe, *this);
    Snd.SeCall(eSeBlk::Core, kHitCoreSe, *this);
    setMeshColorFromLayer(0, 1, 0, 0);
    // The hit's own update already uses one of the four, so the shake covers that update and the
    // next three, and the fifth restores the colour. Another hit starts the count again.
    topHitWobble = kHitWobbleUpdates;
    topFlags.set(TopFlag::HitWobble);
    if (mode == Mode::Wait) {
        // Hits add up during the wait alone. Seven give 0.28 and the eighth is capped at 0.3.
        topGlow = std::min(topGlow + kGlowHit, kGlowMax);
    }
}

void cOmb3::spin(f32 step) {
    switch (this->step.as<SpinStep>()) {
        case SpinStep::Start:
            this->step = SpinStep::Still;
            topSpin = 0;
            break;
        case SpinStep::Still: topSpin = 0; break;
        // At a rate of 1 the defaults go from rest to full spin in about 15 updates: pi/5 divided
        // by pi/75.
        case SpinStep::Up: topSpin = std::min(topSpin + topSpinAccel * step, topSpinMax); break;
        case SpinStep::Down: topSpin = std::max(topSpin - topSpinDecel * step, 0.0f); break;
    }
    if (cParts* const body = getPart(kBody)) {
        body->rot.y = Adjust_theta(body->rot.y + topSpin * step);
        omAttr.set(OmAttr::OM_AT_RECALC);
    }
}

void cOmb3::hitWobble() {
    if (!topFlags.has(TopFlag::HitWobble)) {
        return;
    }
    if (topHitWobble > 0) {
        --topHitWobble;
        if (cParts* const body = getPart(kBody)) {
            // The counter is not reset between hits, so the turns keep alternating and the body is
            // never more than one 6-degree turn off. Four turns cancel out.
            body->rot.y += (hitWobbleCount_++ & 1) != 0 ? kHitTurn : -kHitTurn;
        }
        return;
    }
    setMeshColorFromLayer(0, 1, 1, 1);
    topFlags.clear(TopFlag::HitWobble);
}

// The glow parts' meshes lie on their own layer, whose opacity shows the glow.
void cOmb3::glow() {
    if (mode == Mode::Wobble) {
        // A full glow of 0.3 is gone in about 6 updates, well within the 30 of the wobble.
        topGlow = std::max(topGlow - kGlowFade, 0.0f);
    } else if (mode != Mode::Wait) {
        topGlow = 0;
    }
    if (getPart(kGlowParts[0]) || getPart(kGlowParts[1])) {
        setMeshAlphaFromLayer(kGlowLayer, topGlow / kGlowMax);
    }
}

// Runs after the mode has moved the top, so it finds the floor under the new place. Without ground
// in reach the height stays as it is.
void cOmb3::standOnFloor() {
    if (mode >= Mode::Break) {
        return;
    }
    cVec ground;
    if (ChkCollScrGround(*this, kFloorSearch, &ground) && ground.y != pos->y) {
        pos->y = ground.y;
        omAttr.set(OmAttr::OM_AT_RECALC);
    }
}

// The first update falls through and already counts. `topWait` is copied at the start, so a change
// made during a wait takes effect at the next one.
void cOmb3::modeWait() {
    switch (action.as<WaitAction>()) {
        case WaitAction::Start:
            topWaitTimer = topWait;
            action = WaitAction::Count;
            [[fallthrough]];
        case WaitAction::Count:
            topWaitTimer -= rate();
            if (topWaitTimer <= 0) {
                setAction(Mode::Wobble, 0, step);
            }
            break;
    }
}

void cOmb3::modeWobble() {
    switch (action.as<WobbleAction>()) {
        case WobbleAction::Start:
            // Each sway is set from this saved heading and not from the last one, so nothing adds
            // up. The odd counts turn it by 4 degrees and the even ones put it back.
            topWobbleRot = rot.y;
            topWobble = kWobbleUpdates;
            action = WobbleAction::Sway;
            [[fallthrough]];
        case WobbleAction::Sway:
            --topWobble;
            setRot({rot.x, topWobbleRot + ((topWobble & 1) != 0 ? kWobbleTurn : 0.0f), rot.z});
            if (topWobble <= 0) {
                setRot({rot.x, topWobbleRot, rot.z});
                setAction(Mode::Run, RunAction::Start, step);
            }
            break;
    }
}

// Uses both gives without a test, so it needs a successful `Initialize`.
void cOmb3::setBlades(bool on) {
    topGiveA->SetDamageCollActive(on);
    topGiveB->SetDamageCollActive(on);
}

void cOmb3::stopRunSe() {
    if (topRunSe != eSndId{}) {
        Snd.SeStop(std::exchange(topRunSe, eSndId{}));
    }
}

void cOmb3::modeRun() {
    const f32 step = rate();
    cParts* const bladePart = getPart(kBlade);
    switch (action.as<RunAction>()) {
        case RunAction::Start:
            topSpeed = 0;
            // With the default base this is 150 to 210 in steps of 10.
            topRunTimer = topRunBase + kRunStep * static_cast<f32>(Rnd() % kRunSpread);
            stopRunSe();
            topRunSe = Snd.SeCall(eSeBlk::Room, kRunSe, *this);
            this->step = SpinStep::Up;
            action = RunAction::SpinUp;
            [[fallthrough]];
        case RunAction::SpinUp: {
            topSpeed += topAccel * step;
            // The blade waits for full speed. With the defaults that takes about 15 updates at a
            // rate of 1, and the blade then needs about 9 more to go from 0.2 past 1.0.
            if (topSpeed < topSpeedMax) {
                break;
            }
            topSpeed = topSpeedMax;
            // Without a blade part the value starts beyond the limit, so the gives go on and the
            // run begins at once.
            f32 blade = bladePart ? bladePart->scale.x + kBladeStep * step : kBladeOut + 1;
            if (blade > kBladeOut) {
                blade = kBladeOut;
                setBlades(true);
                action = RunAction::Run;
            }
            if (bladePart) {
                bladePart->scale.x = blade;
            }
            break;
        }
        case RunAction::Run:
            topRunTimer -= step;
            if (topRunTimer <= 0) {
                action = RunAction::SlowDown;
                this->step = SpinStep::Down;
            }
            break;
        case RunAction::SlowDown: {
            // The blade is in after about 9 updates and the speed reaches 0 after about 15, so the
            // gives are off before the mode changes. A larger `topDecel` has to keep that margin.
            f32 blade = bladePart ? bladePart->scale.x - kBladeStep : kBladeIn - 1;
            if (blade < kBladeIn) {
                blade = kBladeIn;
                setBlades(false);
            }
            if (bladePart) {
                bladePart->scale.x = blade;
            }
            topSpeed -= topDecel;
            if (topSpeed <= 0) {
                stopRunSe();
                topSpeed = 0;
                setAction(Mode::Wait, 0, this->step);
            }
            break;
        }
    }
    omAttr.set(OmAttr::OM_AT_RECALC);
    // The slow-down may just have switched to `Wait`, and then the top must not move again.
    if (mode == Mode::Run) {
        drive(step);
    }
}

void cOmb3::drive(f32 step) {
    if (!topPoints || topPointNo >= topPointCount) {
        return;
    }
    const cVec& target = topPoints[topPointNo];
    const cVec gap{target.x - pos->x, 0, target.z - pos->z};
    const f32 travel = topSpeed * step;
    // The step is cut to the distance left, so the top cannot overshoot its point.
    cVec at = *pos + VecUnit(gap) * std::min(travel, VecLength(gap));
    // Both sides are squares. At the default top speed of 1/15 the top arrives within about 0.08
    // and is set exactly on the point.
    if (DistXZ2(at, target) <= topSpeedMax * topSpeedMax * kArriveShare) {
        at = {target.x, pos->y, target.z};
        nextPoint();
    }
    at.w = 1;
    pos->setXYZ(at);
}

// Needs at least one point, which `drive` has checked: with a count of 0, `last` would wrap to
// 65535. Going back and forth over three points gives 0, 1, 2, 1, 0, 1. Without that flag the
// number stops at the end it reaches.
void cOmb3::nextPoint() {
    const u16 last = static_cast<u16>(topPointCount - 1);
    const bool backwards = topFlags.has(TopFlag::Backwards);
    if (topFlags.has(TopFlag::BackAndForth)) {
        if (!backwards && topPointNo >= last) {
            topFlags.set(TopFlag::Backwards);
        } else if (backwards && topPointNo == 0) {
            topFlags.clear(TopFlag::Backwards);
        }
        // A single point has no neighbour to go to.
        if (last == 0) {
            return;
        }
        topPointNo = static_cast<u16>(topFlags.has(TopFlag::Backwards) ? topPointNo - 1 : topPointNo + 1);
        return;
    }
    if (backwards && topPointNo > 0) {
        --topPointNo;
    } else if (!backwards && topPointNo < last) {
        ++topPointNo;
    }
}

void cOmb3::modeBreak() {
    if (action == BreakTail::Start) {
        setBlades(false);
        topTake->SetDamageCollActive(false);
        stopRunSe();
        setMeshDispFromLayer(0, false);
        setMeshDispFromLayer(kGlowLayer, false);
        setMeshDispFromLayer(kBrokenLayer, true);
        const PieceLaunch launch{.speed = {0, 0.1f, 0}, .spin = {}, .speedSpread = {0.2f, 0.1f, 0.2f}};
        // Records are indexed by part number, so part 1 uses record 1.
        for (s32 part = kFirstPiece; part < kPieceEnd; ++part) {
            LaunchPiece(*this, part, topPiece[static_cast<std::size_t>(part)], launch);
        }
        releaseCollision();
        StartBreakTail(*this, breakTimer_);
    } else if (MoveBreakTail(*this, breakTimer_)) {
        setAction(Mode::Remove, 0);
    }
    MovePieces(*this, topPiece, kFirstPiece, kPieceEnd, GimmickRate());
}
