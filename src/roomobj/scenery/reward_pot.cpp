/*
 * Runs a breakable pot as two state machines side by side. `mode` handles hits and wobbling, while
 * `potState` takes the lid off and offers the prompt; `potBroken` carries the break from the first
 * to the second. Pressing the button starts `rewardTask()`, which spans many frames and sets
 * `potState` back to `Open` at its end.
 */
#include "roomobj/scenery/reward_pot.h"

#include "collision/damage/damage_manage.h"
#include "core/input/pad.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/scenario.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"

namespace {

constexpr eScePriority kPromptPriority = 4;
constexpr u16 kCloseUpFrames = 10;
constexpr u16 kRewardDelay = 20;
constexpr u16 kTensionFrames = 60;

bool closeUpEnded() {
    return Sys.pad.key.keysPressed.has(Key::Decide) || Sys.pad.key.keysPressed.has(Key::Cancel);
}

}  // namespace

cOm51::cOm51() {
    className = "cOm51";
}

cOm51::~cOm51() {
    if (potTake) {
        g_DmgManage.ReleaseDamageTake(std::exchange(potTake, nullptr));
    }
}

bool cOm51::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    potTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
    potTake->AddDamageCollCylinder(worldMatrix, {0, kTakeHeight / 2, 0}, {}, kTakeHeight, kTakeRadius);
    potState = base::toNumber(PotState::Start);
    vital = kVital;
    vitalMax = kVital;
    return true;
}

void cOm51::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOm51>(*this, mode, kModes);
    // Runs after the mode handler, so a break found in this update moves `Shut` on to `LidLaunch`
    // at once; the launch itself follows in the next update.
    stateWork();
    if (!omStatus.has(OmStatus::OM_ST_DEAD)) {
        calcCamFade();
    }
    moveCommon();
}

// Damage is checked in this mode alone, so hits during the 15 updates of wobbling are not looked
// at here. A broken pot still wobbles when hit, but its lid is not launched again.
void cOm51::modeClosed() {
    if (!checkDamage(potTake)) {
        return;
    }
    if (vital <= 0) {
        potBroken = 1;
    }
    setAction(Mode::Wobble, WobbleAction::Start);
}

void cOm51::modeWobble() {
    switch (action.as<WobbleAction>()) {
        case WobbleAction::Start: {
            Snd.SeCall(eSeBlk::Room, kWobbleSe, *this);
            // Flattens the hit direction to the ground, so the pot slides without rising; `side`
            // is perpendicular to it and adds a little random drift. The fall-through makes the
            // first sway happen in this same update.
            const cVec along = VecUnit({hitVec.x, 0, hitVec.z});
            const cVec side{-along.z, 0, along.x};
            potPush = along * kPush + side * (fRand1_1() * kPushSpread);
            potSpin = kSpin;
            wobbleTimer_ = kWobbleUpdates;
            action = WobbleAction::Sway;
            [[fallthrough]];
        }
        case WobbleAction::Sway: {
            cVec at = *pos + potPush;
            at.w = 1;
            setPos(at);
            // The timer's parity flips the tilt: 1.5 degrees one way, then 1.35 the other,
            // shrinking by a tenth each time. The push shrinks likewise, so the pot ends about
            // 0.32 from where it stood.
            const f32 sign = (wobbleTimer_ & 1) != 0 ? 1.0f : -1.0f;
            setRot({rot.x, rot.y, potSpin * sign});
            potPush = potPush * kWobbleFade;
            potSpin *= kWobbleFade;
            if (--wobbleTimer_ <= 0) {
                // The last sway leaves a small tilt, which is removed before the pot can be hit
                // again.
                setRot({rot.x, rot.y, 0});
                setAction(Mode::Closed, 0);
            }
            break;
        }
    }
}

void cOm51::stateWork() {
    switch (static_cast<PotState>(potState)) {
        case PotState::Start:
            potBroken = 0;
            potRewarded = 0;
            potState = base::toNumber(PotState::Shut);
            break;
        case PotState::Shut:
            if (potBroken == 1) {
                potState = base::toNumber(PotState::LidLaunch);
            }
            break;
        // The states run `Shut`, `LidLaunch`, `LidFlying`, `Open`, although `LidFlying` has the
        // smaller number; do not compare them by order.
        case PotState::LidLaunch:
            launchLid();
            potState = base::toNumber(PotState::LidFlying);
            break;
        case PotState::LidFlying: flyLid(); break;
        case PotState::Open: {
            pl00* const hero = Getplayer();
            if (!hero) {
                break;
            }
            const cVec gap = *hero->getPos() - *pos;
            if (kelVu0LengthSq(gap) < kReach2) {
                g_ActBtn.set(kPromptPriority, eActType::Check, eActBtnType::Circle, &cOm51::openCallback, this);
            }
            break;
        }
        case PotState::Reward: break;
    }
}

void cOm51::launchLid() {
    cParts* const lid = getPart(kLid);
    if (!lid) {
        return;
    }
    // Adds the pot's yaw to the lid's own, since the launch speed is built from the combined
    // heading; heading 0 sends the lid towards +z.
    const f32 heading = lid->rot.y + rot.y;
    const PieceLaunch launch{.speed = {std::sin(heading) * kLidSpeed, kLidRise, std::cos(heading) * kLidSpeed},
                             .spin = {kLidSpin, kLidSpin, kLidSpin},
                             .speedSpread = {},
                             .gravity = kLidGravity};
    LaunchPiece(*this, kLid, potLid, launch);
}

// The lid flies until it lands at the pot's height (or falls out of the world), then turns until it lies on its side.
void cOm51::flyLid() {
    const f32 landing = pos->y;
    if (GetMoveWorkActive(potLid)) {
        MovePiece(potLid, GimmickRate());
        // Requires a falling lid, so one that is still rising is not stopped at the landing
        // height.
        if (potLid.speed.y < 0 && potLid.pos.y <= landing) {
            potLid.pos.y = landing;
            SetMoveWorkActive(potLid, 0);
            PlacePiece(potLid);
        }
        // Asked again because the lid may have just landed, or `MovePiece()` may have ended its
        // flight; in both cases the turn starts in this update.
        if (GetMoveWorkActive(potLid)) {
            return;
        }
    }
    // From 0 the turn takes 32 updates, and the clamp makes it end at exactly a quarter turn. The
    // parent test skips it for a lid that was not launched.
    if (potLid.parent && potLid.rot.x < kPi / 2) {
        potLid.rot.x = std::min(potLid.rot.x + kLidTurn, kPi / 2);
        PlacePiece(potLid);
        return;
    }
    Snd.SeCall(eSeBlk::Room, kLidSe, *this);
    potState = base::toNumber(PotState::Open);
}

void cOm51::openCallback(void* arg) {
    auto* const pot = static_cast<cOm51*>(arg);
    // Leaving `Open` before the task starts keeps `stateWork()` from offering the prompt again
    // during the event.
    pot->potState = base::toNumber(PotState::Reward);
    g_Sce->startSoftEvent(eSoftEventType::Freeze);
    // Without a free task there is no reward now: the world goes on and the prompt comes back.
    if (StartMarkedTask(&cOm51::rewardTask, pot) == cTaskManager::kNoSlot) {
        g_Sce->endSoftEvent();
        pot->potState = base::toNumber(PotState::Open);
    }
}

// Keeps using the pot across its sleeps, so the pot must outlive the task.
void cOm51::rewardTask(void* arg) {
    auto* const pot = static_cast<cOm51*>(arg);
    Sys.objFlags.clear(StopFlag::Cockpit);
    Sys.objFlags2.clear(HideFlag::Cockpit);
    pot->objFlag.set(ObjFlag::NeverClipped);
    g_Sce->execUpCut(cScenario::kNoMessage, kCloseUp, false, true);
    cScenario::sleep(kCloseUpFrames);
    // Marked before the first sleep, so the reward comes once; later visits show the close-up and
    // wait for a key.
    if (pot->potRewarded == 0) {
        pot->potRewarded = 1;
        cScenario::sleep(kRewardDelay);
        // Any room left in the gauge earns tension; a full one earns 1000 gold, or 2000 when the
        // clear count is not zero.
        if (g_HeatSys.heatGage < g_HeatSys.heatGageMax) {
            g_HeatSys.AddHeatGage(kTension, true);
            cScenario::sleep(kTensionFrames);
        } else {
            const s32 gold = CoreSave.getClearNum() != 0 ? kGoldAfterClear : kGold;
            CoreSave.addGold(gold, false);
            // The gold is already added by now, so without a cockpit just the display is left out.
            if (Cockpit) {
                Cockpit->getPoint.setData(*pot->pos, static_cast<u16>(gold), 0);
            }
        }
    }
    while (!closeUpEnded()) {
        cScenario::sleep();
    }
    pot->potState = base::toNumber(PotState::Open);
    pot->objFlag.clear(ObjFlag::NeverClipped);
    UnmarkCurrentTask();
    g_Sce->endSoftEvent();
}
