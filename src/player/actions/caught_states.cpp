// The caught states (damage actions 8 to 37): an enemy holds the hero, and he plays the hold motions that the enemy's
// package keeps for him, glued to the enemy, taking the hold's hits at their cues, until he gets up, walks free or
// dies. The enemy decides escapes and endings by writing his step: each phase runs at an even step and plays at the
// odd one after it, so the partner's writes of 2, 4 and 6 pick the second, third and fourth phase of the row.
//
// actTimer counts the frames of the running phase, actTimer2 the frames of its loop cycle, actTimer3 holds the hits
// that came once, actTimer4 the windows of the frame before (for the first frame of each run of a window).
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/bystander/ema2.h"
#include "enemy/em00/em00.h"
#include "enemy/em00/em00_motions.h"
#include "enemy/em_manage.h"
#include "object/math/matrix.h"
#include "player/caught_steps.h"
#include "player/heat.h"
#include "player/hold_routines.h"
#include "player/mash_meter.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

// When a phase's hit lands.
enum class HitCue : u8 {
    None,
    Delay,       // `frames` into the phase, once
    FirstA,      // the first frame of each run of window 0x1
    FirstAOnce,  // the first such frame only
    FirstB,      // the same for window 0x2
    FirstBOnce,
    WhileAEvery,  // every `frames` while window 0x1 is open
    Every,        // every `frames`
    Cycle,        // `frames` after each start of the looping motion
};

enum class PhaseEnd : u8 {
    Next,   // on to the next phase by himself
    Loop,   // again, until the partner writes the next step
    LetGo,  // he gets up, or stays down without hit points
    Stand,
    StandOrDown,
    Down,
};

// What a few holds do besides their phases.
enum class Special : u8 {
    None,
    SparedByKind,  // no damage and no points from kind 0x23b
    HeatDrain,     // the loop drains the heat gauge
    PairA,         // the enemy manager's first pair partner joins
    Arena,         // the pair goes to the room's arena centre
    Corner,        // some rooms move the pair to their centre
    Raised,        // the partner stands above him; one room moves them
    ToOrigin,      // he is moved to the room's origin first
    DeathCue,      // window 0x200 with too few hit points starts the death phase
    DeathAfter40,  // the death phase kills 40 frames after it starts
    LastChance,    // the third phase decides at its start
};

}  // namespace

struct pl00::CueHit {
    HitCue cue = HitCue::None;
    s16 frames = 0;
    HoldHitSpec hit{};
};

struct pl00::CaughtPhase {
    s8 motion = -1;  // EM00_PLMOT_TYPE; -1: the row has no such phase
    u8 blend = 3;
    HoldPlace place{};
    PhaseEnd end = PhaseEnd::LetGo;
    bool escape = false;  // 100 points, and the chooser may cut it short
    s16 follow = 0;       // frames of following the partner
    s32 points = 0;       // at its start
    s32 endPoints = 0;    // when it ends by itself
    HoldHitSpec startHit{};
    CueHit hits[2]{};
    bool fatal = false;  // a death phase: no hit points, the jingle and the points at its start
    bool selectFrees = false;
};

struct pl00::CaughtRow {
    u8 action;
    CaughtPhase phases[4];
    Special special = Special::None;
    s32 specialValue = 0;
    bool fixedPose = false;  // no walls
    s16 seAtStart = -1;
    bool releaseCam = false;  // an ending to stand keeps the camera
};

namespace {

using CueHit = pl00::CueHit;
using CaughtPhase = pl00::CaughtPhase;
using CaughtRow = pl00::CaughtRow;
using enum PhaseEnd;
using enum HitCue;
using HL = HoldLethality;
constexpr Vibration kLight = Vibration::Light;
constexpr Vibration kDrain = Vibration::Drain;
constexpr auto kPartner = CatchFacing::PartnerOnly;

constexpr HoldHitSpec lethal(s32 times, s32 points = 0, Vibration vibration = Vibration::Heavy) {
    return {.times = times, .points = points, .vibration = vibration, .lethality = HL::Lethal};
}
constexpr HoldHitSpec spared(s32 times, s32 points = 0, Vibration vibration = Vibration::Heavy) {
    return {.times = times, .points = points, .vibration = vibration, .lethality = HL::Spared};
}
constexpr HoldHitSpec as(HL lethality, s32 times, s32 points = 0) {
    return {.times = times, .points = points, .lethality = lethality};
}
constexpr CaughtPhase escapeOf(s8 motion, HoldPlace place = {}) {
    CaughtPhase phase{};
    phase.motion = motion;
    phase.place = place;
    phase.end = PhaseEnd::Stand;
    phase.escape = true;
    return phase;
}

// clang-format off
constexpr CaughtRow kCaughtStates[] = {
    {.action = 8, .phases = {
        {.motion = 0, .blend = 0, .place = placeAt(-0.167f, 1.0176f), .end = Next, .follow = 15},
        {.motion = 1, .hits = {{Delay, 25, lethal(30, -320)}}},
        escapeOf(2)}, .seAtStart = CoreSe::HeroHurtA},
    {.action = 9, .phases = {
        {.motion = 3, .blend = 0, .place = placeAt(-0.0437f, 1.227f), .end = Next},
        {.motion = 4, .hits = {{Delay, 5, lethal(50, -320)}}},
        escapeOf(5)}},
    {.action = 10, .phases = {
        {.motion = 6, .blend = 0, .place = placeAt(-0.5068f, 0.1395f), .hits = {{FirstAOnce, 0, lethal(50, -320)}}}},
        .special = Special::SparedByKind, .specialValue = 0x23b},
    {.action = 11, .phases = {
        {.motion = 7, .blend = 0, .place = placeAt(-0.0746f, 0.6372f), .end = Next, .points = -320},
        {.motion = 8, .place = placeAt(-0.0746f, 0.6372f), .end = Loop, .hits = {{Cycle, 5, spared(10, 0, kLight)}}},
        {.motion = 9, .end = Down, .fatal = true},
        {.motion = 10, .end = Stand}}},
    {.action = 12, .phases = {
        {.motion = 11, .blend = 0, .place = placeAt(-0.0822f, 0.0009f), .end = Next, .points = -320},
        {.motion = 12, .end = Loop, .hits = {{Every, 10, spared(2, 0, kDrain)}}},
        {.motion = 13, .place = placeAt(0.1133f, 0.7251f, kPartner), .end = Stand},
        {.motion = 14, .place = placeAt(-0.1007f, 0.3456f, kPartner), .end = Stand}},
        .special = Special::HeatDrain},
    {.action = 13, .phases = {
        {.motion = 15, .blend = 0, .place = placeAt(0.0464f, 0.6251f, CatchFacing::Both, kPi), .points = -320,
         .hits = {{FirstAOnce, 0, lethal(50)}}}}},
    {.action = 14, .phases = {
        {.motion = 16, .blend = 0, .place = placeAt(-0.4165f, 1.1225f), .points = -320,
         .hits = {{FirstA, 0, spared(8, 0, kLight)}, {FirstB, 0, lethal(16)}}}}},
    {.action = 15, .phases = {
        {.motion = 18, .blend = 0, .points = -320, .hits = {{FirstAOnce, 0, lethal(25)}}}},
        .special = Special::PairA, .fixedPose = true},
    {.action = 16, .phases = {
        {.motion = 19, .blend = 0, .place = placeAt(-0.1148f, 1.013f), .points = -320, .startHit = spared(50),
         .hits = {{FirstAOnce, 0, lethal(50, -320)}}},
        escapeOf(20)}},
    {.action = 17, .phases = {
        {.motion = 21, .blend = 0, .place = placeAt(0.1473f, 1.406f), .follow = 60, .points = -320,
         .hits = {{WhileAEvery, 5, spared(10)}, {FirstBOnce, 0, lethal(20, -320)}}},
        escapeOf(22)}},
    {.action = 18, .phases = {
        {.motion = 23, .blend = 0, .end = Stand, .follow = 60, .hits = {{FirstAOnce, 0, spared(5, -160)}}},
        {.motion = 24, .points = 100, .hits = {{FirstAOnce, 0, lethal(25, -320)}}}},
        .special = Special::Arena, .fixedPose = true, .releaseCam = true},
    {.action = 19, .phases = {
        {.motion = 25, .blend = 0, .end = Stand, .follow = 60, .hits = {{FirstAOnce, 0, spared(5, -160)}}},
        {.motion = 26, .points = 100, .hits = {{FirstAOnce, 0, lethal(50, -320)}}}},
        .special = Special::Arena, .fixedPose = true, .releaseCam = true},
    {.action = 20, .phases = {
        {.motion = 27, .blend = 0, .place = placeAt(-0.0706f, 3.9432f), .follow = 60, .points = -320,
         .hits = {{WhileAEvery, 5, spared(12)}, {FirstBOnce, 0, as(HL::Jingle, 12)}}}},
        .special = Special::Corner, .fixedPose = true},
    {.action = 21, .phases = {
        {.motion = 28, .blend = 0, .place = placeAt(0.0969f, 0.6003f), .end = Stand, .follow = 60, .points = -320,
         .hits = {{FirstA, 0, spared(3)}, {FirstBOnce, 0, as(HL::Clinging, 8)}}},
        {.motion = 29, .end = Down, .fatal = true}},
        .special = Special::DeathCue, .specialValue = 9},
    {.action = 22, .phases = {
        {.motion = 30, .blend = 0, .place = placeAt(0.0392f, 0.0984f), .end = Stand, .points = -320,
         .startHit = spared(20)},
        {.motion = 31, .hits = {{FirstAOnce, 0, lethal(50, -320)}}}}},
    {.action = 23, .phases = {
        {.motion = 32, .blend = 0, .place = placeAt(-0.2067f, 4.6215f, CatchFacing::Both, kPi),
         .hits = {{FirstAOnce, 0, lethal(100, -320)}}}},
        .special = Special::Raised, .fixedPose = true},
    {.action = 25, .phases = {
        {.motion = 35, .blend = 0, .place = placeAt(-0.1346f, 0.7623f), .end = Next, .points = -320,
         .hits = {{FirstA, 0, spared(5)}, {FirstBOnce, 0, as(HL::Clinging, 10)}}},
        {.motion = 36, .end = Stand},
        {.motion = 37, .end = Down, .points = -320, .fatal = true}},
        .special = Special::DeathCue, .specialValue = 11},
    {.action = 26, .phases = {
        {.motion = 33, .blend = 0, .place = placeAt(0.0631f, 1.1214f, CatchFacing::Both, kPi), .end = StandOrDown,
         .points = -320, .startHit = {.times = 50, .lethality = HL::Quiet, .shakes = false},
         .hits = {{FirstAOnce, 0, as(HL::Quiet, 0)}}}}, .releaseCam = true},
    {.action = 27, .phases = {
        {.motion = 34, .blend = 0, .place = placeAt(0.0273f, 1.369f), .startHit = lethal(30, -320)}}},
    {.action = 28, .phases = {
        {.motion = 40, .blend = 0, .place = placeAt(-0.07f, 1.0074f), .end = Next, .startHit = spared(30, -320)},
        {.motion = 41, .place = placeAt(-0.07f, 0.4842f, kPartner), .end = Loop, .hits = {{FirstA, 0, spared(30)}},
         .selectFrees = true},
        {.motion = 43, .place = placeAt(-0.066f, 0.488f, kPartner), .end = Down},
        {.motion = 42, .place = placeAt(-0.066f, 0.488f, kPartner), .end = Stand, .selectFrees = true}},
        .special = Special::DeathAfter40, .seAtStart = CoreSe::HeroHurtA},
    {.action = 29, .phases = {
        {.motion = 44, .blend = 0, .place = placeAt(-0.2378f, 1.5403f), .startHit = spared(15, -320),
         .hits = {{FirstA, 0, spared(15)}, {FirstB, 0, lethal(20)}}}}},
    {.action = 30, .phases = {
        {.motion = 45, .blend = 0, .place = placeAt(-0.2571f, 1.6413f), .end = Stand, .endPoints = 100}}},
    {.action = 31, .phases = {
        {.motion = 46, .blend = 0, .place = placeAt(-0.1281f, 0.8703f), .hits = {{FirstA, 0, lethal(100, -320)}}},
        escapeOf(47)}, .special = Special::ToOrigin},
    {.action = 32, .phases = {
        {.motion = 48, .blend = 0, .place = placeAt(0.124f, 0.871f), .hits = {{FirstAOnce, 0, lethal(30, -320)}}},
        escapeOf(49, placeAt(-0.016f, 0.208f))}},
    {.action = 33, .phases = {
        {.motion = 50, .blend = 0, .place = placeAt(-0.416f, -0.4255f, CatchFacing::Both, kPi),
         .hits = {{FirstAOnce, 0, lethal(30, -320)}}}}},
    {.action = 34, .phases = {
        {.motion = 51, .blend = 0, .place = placeAt(0.0174f, 0.5424f), .hits = {{FirstAOnce, 0, lethal(30, -320)}}}}},
    {.action = 35, .phases = {
        {.motion = 52, .blend = 0, .place = placeAt(-0.284f, 0.587f), .end = Next, .points = -320},
        {.motion = 53, .place = placeAt(-0.17f, 0.414f, kPartner), .end = Loop, .hits = {{FirstA, 0, spared(30, 0, kLight)}}},
        {.motion = 54, .place = placeAt(-0.18f, 0.4f, kPartner)},
        {.motion = 55, .place = placeAt(-0.17f, 0.414f, kPartner), .end = Stand}},
        .special = Special::LastChance},
};
// clang-format on

constexpr u8 kFistFight = 24;
constexpr u8 kKeptAliveOnEscape = 17;
constexpr u8 kBystanderHold = 36;
constexpr u8 kChainHold = 37;

const CaughtRow* caughtRow(u8 action) {
    const auto* row = std::ranges::find(kCaughtStates, action, &CaughtRow::action);
    return row != std::end(kCaughtStates) ? row : nullptr;
}

// The heat that the draining hold takes each frame, by game level 1 to 5.
constexpr f32 kDrainByLevel[] = {0.1f, 0.2f, 0.5f, 0.5f, 1.0f};

f32 drainOfLevel() {
    const s32 level = CoreSave.getGameLevel();
    return level >= 2 && level <= 5 ? kDrainByLevel[level - 1] : kDrainByLevel[0];
}

cVec turned(const cVec& offset, f32 yaw) {
    cVec out;
    VecRotY(out, offset, yaw);
    return out;
}

}  // namespace

void pl00::dmgCaught() {
    const u8 number = action.number();
    if (number == kFistFight) {
        dmgFistFight();
        return;
    }
    if (number == kBystanderHold) {
        dmgBystanderHold();
        return;
    }
    if (number == kChainHold) {
        dmgChainHold();
        return;
    }
    const CaughtRow* row = caughtRow(number);
    holdCommonFrame();
    if (!row || !holdPartner()) {
        holdWithoutPartner(false);
        return;
    }
    if (row->fixedPose) {
        plFlag.set(PlFlag::FixedPose);
    }
    const u32 slot = step.number() / 2;
    if (slot >= std::size(row->phases) || row->phases[slot].motion < 0) {
        endHold(HoldEnd::Release);
        return;
    }
    const CaughtPhase& phase = row->phases[slot];
    if (step.number() % 2 == 0) {
        beginCaughtPhase(*row, phase, step == CaughtStep::Start);
        ++step;
    }
    setMotionCam();
    playCaughtPhase(*row, phase);
}

void pl00::beginCaughtPhase(const CaughtRow& row, const CaughtPhase& phase, bool first) {
    cEm00* partner = holdPartner();
    if (first) {
        dropAll();
        if (row.seAtStart >= 0) {
            playSe(row.seAtStart);
        }
        placeForRow(row);
    }
    placeForHold(phase.place);
    if (row.special == Special::PairA && first) {
        phaseMotion(g_EmManage.pairA && g_EmManage.pairA->vital > 0 ? 17 : 18, phase.blend);
    } else {
        phaseMotion(phase.motion, phase.blend);
    }
    // The phase's hits come at its own motion's windows. Until that motion has played a frame the word still holds
    // the windows of the motion before, such as the hit window of a blow that he was swinging when he was seized.
    motSeqFlag = {};
    if (phase.follow > 0) {
        escapeWait = phase.follow;
    }
    const bool spared = row.special == Special::SparedByKind && partner->kind == row.specialValue;
    if (!spared) {
        CoreSave.addGameLevelPoint(phase.points + (phase.escape ? 100 : 0));
    }
    if (phase.startHit.times != 0) {
        holdHit(phase.startHit);
    }
    if (phase.fatal) {
        killInHold();
    }
    if (row.special == Special::LastChance && step == 4) {
        if (vital <= 0) {
            vital = 0;
            playSe(CoreSe::HeroDeath);
            dieInHold();
        } else {
            playSe(CoreSe::HeroScream);
        }
    }
    actTimer = 0;
    actTimer2 = 0;
    actTimer3 = 0;
    actTimer4 = 0;
}

void pl00::phaseMotion(s32 type, u32 blend) {
    if (cEm00* partner = holdPartner()) {
        partner->GetPlMotion(static_cast<EM00_PLMOT_TYPE>(type), static_cast<f32>(blend), 0);
    }
}

// Where the first phase of a few holds puts the pair, before the row's offset.
void pl00::placeForRow(const CaughtRow& row) {
    cEm00* partner = holdPartner();
    const RoomId room = Sys.currentRoom;
    switch (row.special) {
        case Special::PairA: {
            cEm00* pair = g_EmManage.pairA;
            const cVec base = room == 0x103 ? cVec{5.5f, 0, -94.5f} : cVec{};
            const bool joined = pair && pair->vital > 0;
            if (!joined) {
                subStep = 0;
                break;
            }
            setPos(base + turned({0, 0, 4}, rot.y));
            partner->setPos(*pos + turned({-0.605f, 0, -0.0731f}, rot.y));
            partner->rot.y = Adjust_theta(rot.y + kPi);
            pair->setPos(*pos + turned({-2.1514f, 0, -4.1014f}, rot.y));
            pair->rot.y = Adjust_theta(rot.y + kHalfPi);
            pair->setAction(Em00Action{82}, 2, 0);
            subStep = 1;
            break;
        }
        case Special::Arena: {
            cVec centre = *pos;
            if (room == 0x303) {
                centre = {87.0f, 3.0f, -39.0f};
            } else if (room == 0x4f) {
                centre = {};
            } else if (room == 0x804) {
                centre = {0, 1.01f, 0};
            }
            setPos(centre + turned({0, 0, -2.8f}, rot.y));
            partner->setPos(*pos + turned({-0.1445f, 0, 0.9874f}, rot.y));
            partner->rot.y = Adjust_theta(VecHeading(*partner->pos, *pos));
            break;
        }
        case Special::Corner:
            if (room == 0x203 || room == 0x403 || room == 0x803 || room == 0x4f) {
                partner->setPos({0, pos->y, 0});
                setPos(*partner->pos + turned({0.0706f, 0, -3.9432f}, rot.y));
                partner->rot.y = Adjust_theta(VecHeading(*partner->pos, *pos));
            }
            break;
        case Special::Raised:
            if (room == 0x605) {
                const cVec near{-0.5f, 0, -11.0f};
                const cVec far{-1.8f, 0, -32.0f};
                const auto distSq = [&](const cVec& p) {
                    return (p.x - partner->pos->x) * (p.x - partner->pos->x) +
                           (p.z - partner->pos->z) * (p.z - partner->pos->z);
                };
                partner->setPos(distSq(near) <= distSq(far) ? near : far);
                setPos(*partner->pos + turned({-0.2067f, 0, 4.6215f}, partner->rot.y));
                rot.y = Adjust_theta(partner->rot.y + kPi);
            }
            break;
        case Special::ToOrigin:
            setPos({0, pos->y, 0});
            partner->setPos(*pos);
            break;
        default: break;
    }
    if (row.special == Special::Raised) {
        partner->pos->y = pos->y + 3.7757f;
    }
}

void pl00::playCaughtPhase(const CaughtRow& row, const CaughtPhase& phase) {
    cEm00* partner = holdPartner();
    followPartner(false);
    ++actTimer;
    ++actTimer2;
    const bool spared = row.special == Special::SparedByKind && partner->kind == row.specialValue;
    for (u32 i = 0; i < std::size(phase.hits); ++i) {
        if (spared || !cueHolds(phase.hits[i], i)) {
            continue;
        }
        HoldHitSpec hit = phase.hits[i].hit;
        if (row.special == Special::PairA && subStep.number() == 1) {
            hit.times = 40;
        }
        holdHit(hit);
    }
    if (row.special == Special::HeatDrain && phase.end == Loop) {
        g_HeatSys.SubHeatGage(drainOfLevel(), true);
        setVibration(Vibration::Drain);
        keepAlive();
    }
    if (row.special == Special::DeathCue && step.number() == 1 && inWindow(PlWindow::Boost) &&
        vital < row.specialValue) {
        step = row.action == 21 ? 2 : 4;
    }
    if (row.special == Special::DeathAfter40 && phase.end == Down && actTimer == 40) {
        killInHold();
    }
    actTimer4 = motSeqFlag.word();
    if ((phase.escape || phase.selectFrees) && (selectAct(Cancel::InWindows) || inWindow(PlWindow::MoveCancel))) {
        if (isIn(static_cast<PlDamageAction>(row.action))) {
            start(PlAction::Stand);
        }
        if (row.action == kKeptAliveOnEscape) {
            keepAlive();  // however he breaks free, he stands with hit points
        }
        return;
    }
    if (!advanceMotionInPlace()) {
        return;
    }
    actTimer2 = 0;
    if (phase.endPoints != 0 && phase.end != Loop) {
        CoreSave.addGameLevelPoint(phase.endPoints);
    }
    switch (phase.end) {
        case Next: step = step.number() + 1; break;
        case Loop: break;
        case LetGo: endHold(HoldEnd::Release); break;
        case Stand:
            if (row.action == kKeptAliveOnEscape) {
                keepAlive();
            }
            if (row.releaseCam) {
                clearMotionCam(true);
            }
            endHold(HoldEnd::Stand);
            break;
        case StandOrDown:
            if (vital > 0) {
                clearMotionCam(true);
            }
            endHold(vital > 0 ? HoldEnd::Stand : HoldEnd::Down);
            break;
        case Down: endHold(HoldEnd::Down); break;
    }
}

bool pl00::cueHolds(const CueHit& hit, u32 index) {
    const auto runStarts = [&](PlWindow window) {
        return inWindow(window) && !SeqBits(static_cast<u16>(actTimer4)).has(window);
    };
    const auto once = [&](bool cue) {
        const s32 bit = 1 << index;
        if (!cue || (actTimer3 & bit) != 0) {
            return false;
        }
        actTimer3 |= bit;
        return true;
    };
    switch (hit.cue) {
        case None: return false;
        case Delay: return once(actTimer >= hit.frames);
        case FirstA: return runStarts(PlWindow::HitA);
        case FirstAOnce: return once(runStarts(PlWindow::HitA));
        case FirstB: return runStarts(PlWindow::HitB);
        case FirstBOnce: return once(runStarts(PlWindow::HitB));
        case WhileAEvery: return inWindow(PlWindow::HitA) && actTimer % hit.frames == 0;
        case Every: return actTimer % hit.frames == 0;
        case Cycle: return actTimer2 == hit.frames;
    }
    return false;
}

// The bystander's embrace: his motion is hers, and he keeps what he holds.
void pl00::dmgBystanderHold() {
    holdCommonFrame();
    auto* partner = dynamic_cast<cEma2*>(catchPartner.get());
    if (!partner) {
        holdWithoutPartner(false);
        return;
    }
    if (step == CaughtStep::Start) {
        setCatchPos(partner, {0.5174f, 0, 0.5303f}, CatchFacing::Both);
        partner->setPlMotion(0, 0);
        ++step;
    }
    setMotionCam();
    followPartner(false);
    if (advanceMotionInPlace()) {
        endHold(HoldEnd::Stand);
    }
}

// Four motions one after another, with the partner riding on him.
void pl00::dmgChainHold() {
    holdCommonFrame();
    plFlag.set(PlFlag::SlowHeatDrain);
    g_EmManage.SetSlotWait(2);
    cEm00* partner = holdPartner();
    if (!partner) {
        holdWithoutPartner(false);
        return;
    }
    constexpr s32 kChain[] = {84, 85, 86, 87};
    if (step == CaughtStep::Start) {
        dropAll();
        actCount = 0;
        phaseMotion(kChain[0], 0);
        ++step;
    }
    partner->setPos(*pos);
    partner->rot.y = rot.y;
    setMotionCam();
    if (!advanceMotionInPlace()) {
        return;
    }
    if (++actCount >= static_cast<s16>(std::size(kChain))) {
        endHold(HoldEnd::Stand);
        return;
    }
    phaseMotion(kChain[actCount], 3);
}

namespace {

constexpr MotionWords kFistFlinches[] = {{80, 81}, {311, 312}, {313, 314}};
constexpr MotionWords kFistFinish{516, 517};
constexpr MotionWords kFistFinishAlt{427, 428};
constexpr s32 kFistCounter = 39;
constexpr s32 kFistCounterAlt = 38;
constexpr f32 kFistCounterRates[] = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 3.0f};
constexpr MashRule kFistMash{.limits = MashLimits::kEightLevels, .rates = kFistCounterRates, .startLevel = 4};
constexpr s32 kFistFlinchHitEffect = 16;
constexpr eEffDataType kHitEffects = static_cast<eEffDataType>(88);

}  // namespace

// A fist fight: he flinches under the partner's blows, counters with a mash when the partner lets him, and the
// partner decides the finish.
void pl00::dmgFistFight() {
    holdCommonFrame();
    cEm00* partner = holdPartner();
    if (!partner) {
        holdWithoutPartner(false);
        return;
    }
    lockTarget = partner;
    lockTimer = 30;
    setMotionCam();
    followPartner(false);
    switch (step.as<CaughtStep>()) {
        case CaughtStep::Start:
            dropAll();
            setCatchPos(partner, {-0.1f, 0, 1.0f}, CatchFacing::Both);
            playMotion(kFistFlinches[static_cast<u32>(irand()) % std::size(kFistFlinches)]);
            actTimer = 0;
            ++step;
            [[fallthrough]];
        case CaughtStep::Hold:
            if (partner->motSeqFlag.has(SeqBits(PlWindow::HitA | PlWindow::HitB))) {
                playMotion(kFistFlinches[static_cast<u32>(irand()) % std::size(kFistFlinches)]);
                setVibration(Vibration::Light);
                if (const cParts* head = partsCount > PlPart::Head ? getPart(PlPart::Head) : nullptr) {
                    SetEffectPos(kHitEffects, kFistFlinchHitEffect, nullptr, *head->pos);
                }
                playSe(CoreSe::Hit);
            }
            if (++actTimer >= 5 && (actTimer - 5) % 10 == 0) {
                holdHit(spared(12, 0, kLight));  // the fist fight shakes lightly
            }
            advanceMotionInPlace();
            break;
        case CaughtStep::Second:
            setCatchPos(partner, {-0.1f, 0, 1.0f}, CatchFacing::Both);
            phaseMotion(subStep.number() != 0 ? kFistCounterAlt : kFistCounter, 3);
            resetMash(kFistMash);
            setAtkSetA({.atkPower = 10, .atkShape = 0, .atkKind = 44});
            setAtkSetB({.atkPower = 100, .atkShape = 0, .atkKind = 29});
            ++step;
            [[fallthrough]];
        case CaughtStep::PlaySecond: fistCounter(); break;
        case CaughtStep::Escape:
            setCatchPos(partner, {-0.1f, 0, 1.5f}, CatchFacing::Both);
            playMotion(subStep.number() != 0 ? kFistFinishAlt : kFistFinish, {.blend = 3});
            mutekiTimer = 2;
            ++step;
            [[fallthrough]];
        default:
            if (contestWon != 0) {
                mutekiTimer = 5;
            }
            if (advanceMotionInPlace()) {
                clearMotionCam();
                start(PlAction::Stand);
            }
            break;
    }
    if (inWindow(PlWindow::HitA) && !SeqBits(static_cast<u16>(actTimer4)).has(PlWindow::HitA)) {
        setVibration(Vibration::Heavy);
    }
    actTimer4 = motSeqFlag.word();
}

void pl00::fistCounter() {
    mutekiTimer = 5;
    turnToLockTarget(kPi / 8);
    updateMash(kFistMash);
    setAtkCollision();
    if (inWindow(PlWindow::HitA | PlWindow::HitB)) {
        playSe(CoreSe::HeavyHit);
        const cVec spot{0.2f * fRand1_1(), 1.3f + 0.2f * fRand1_1(), 0.6f + 0.2f * fRand1_1()};
        SetEffectPos(eEffDataType::Core, base::toNumber(PlEffect::Spark), nullptr, spot * worldMatrix);
    }
    advanceMotionInPlace();
}
