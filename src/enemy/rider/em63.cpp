/*
 * Runs the gunner's frame: the flags are cleared and the timer counts down, an action plays and
 * may fire or hit, then aim turns the body and the strap swings. The order matters, because aim
 * reads the flag that the action has just set. Idle decides at the end of a loop whether to shoot
 * or taunt, and the setAct methods start the rest. Stages and motions come from kActions; subStep
 * and the actWork values hold an action's progress and change their meaning from one action to the
 * next.
 */
#include "enemy/rider/em63.h"

#include "enemy/rider/em63_actions.h"

#include "core/disc/data_manager.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/roster_body.h"
#include "object/math/steering.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"

namespace {

using namespace Em63Actions;

using enum RiderEnd;

constexpr eEffDataType kGunEffects{188};
constexpr eEffId kSprayFlash = 30;
constexpr eEffId kAimedFlash = 31;
constexpr eEffId kRecoil = 28;
constexpr eEffId kStrikeSpark = 79;

constexpr s32 kGunPart = 18;
constexpr s32 kStrapPart = 19;
constexpr s32 kFistPart = 6;
constexpr s32 kAimedShot = 15;
constexpr s32 kSprayShot = 14;

constexpr f32 kHoldFire = 450;
constexpr f32 kSprayFrames = 6;
constexpr f32 kTauntDelay = 15;
constexpr s16 kTaunts[] = {10, 11, 14, 15, 16};

bool levelAtLeast(s32 level) {
    return CoreSave.getGameLevel() >= level;
}

}  // namespace

void cEm63::setUpMore() {
    holdFireTimer = 0;
    aimAngle = 0;
    // The gun's data are word 3 of the rider's own package, registered under kGunId before the
    // spawn uses that id.
    g_EmdManager.regist(kGunId, PackageWord(motionPack, 3));
    cOmWeapon* weapon = SpawnProp<cOmWeapon>(kGunId, *pos);
    // Without a gun the rider still works: fire then takes a muzzle point from its own body.
    if (!weapon) {
        return;
    }
    weapon->setParent(this, kGunPart, {}, {});
    weapon->setState8();
    gun = weapon;
}

void cEm63::Release() {
    cEmRider::Release();
    if (cOmWeapon* weapon = gun) {
        // The gun is an object of its own, so it is ended here along with its rider.
        weapon->dieCommon();
    }
    gun = nullptr;
}

void cEm63::beforeActions() {
    // An action must set these again each frame; if Bit1 stays clear, aim swings the body back to
    // 0.
    actFlag.clear(RiderFlag::Bit0 | RiderFlag::Bit1);
    if (holdFireTimer > 0) {
        holdFireTimer -= playSpeed;
    }
}

void cEm63::afterParts() {
    strap.swing(*this, kStrapPart, SwingPart::Kind::Rider);
}

// Once its action has said whether it aims this frame.
void cEm63::aim() {
    cParts* root = getPart(0);
    if (!root || !parent) {
        return;
    }
    // The angle is relative to the owner's heading. The limit for a frame is playSpeed * kPi / 64,
    // about 2.8 degrees at speed 1, so a half turn takes 64 frames.
    const f32 target =
        actFlag.has(RiderFlag::Bit1) && Sys.player ? Turn_dest(*parent->pos, parent->rot.y, *Sys.player->pos, kPi) : 0;
    aimAngle = Adjust_theta(aimAngle + Turn_dest_dir(aimAngle, target, playSpeed * kPi / 64));
    root->rot.y = aimAngle;
}

void cEm63::act() {
    switch (action.as<Action>()) {
        case Action::Idle: return idle();
        case Action::Shoot: return shoot();
        case Action::Taunt: return taunt();
        case Action::Strike: return strike();
        default: break;
    }
    // Must precede the indexing below: kActions has 11 entries, so a number from 11 up goes back
    // to idle.
    if (action.number() >= std::size(kActions)) {
        goIdle();
        return;
    }
    if (action.number() == 9) {
        aimAngle = 0;
    }
    runStages(kActions[action.number()]);
    if (stageStarted() && action == Action::Reaction3) {
        setMotionEffect(kGunEffects, kRecoil, 0, eEspEraseMode::Emitters, gun);
    }
}

void cEm63::idle() {
    actFlag.set(RiderFlag::Bit1);
    runStages(kActions[0]);
    if (stageEnded()) {
        decideToShoot();
    }
}

void cEm63::decideToShoot() {
    const cEm00* owner = parent;
    if (!Sys.player || Sys.player->vital <= 0 || holdFireTimer > 0 || !owner || owner->vital <= 0) {
        return;
    }
    // plDist2 is a squared distance, so 36 stands for 6 units. A player 5 units off and dead ahead
    // draws fire only at level 5, or from level 3 once the owner is down to half its vital.
    const bool allowed = owner->plDist2 > 36 || owner->plAngleAbs > kPi / 6 ||
                         (levelAtLeast(3) && owner->vital <= owner->vitalMax / 2) || levelAtLeast(5);
    const cParts* root = getPart(0);
    if (!allowed || !root) {
        return;
    }
    const cVec ahead = cVec{0, 0, 1} * root->worldMatrix - *root->pos;
    const f32 heading = kelVu0Atan2(ahead.x, ahead.z);
    // The body must already point within 30 degrees of the player. If not, idle goes on aiming and
    // the choice comes up again after the next loop.
    if (std::fabs(Turn_dest(*root->pos, heading, *Sys.player->pos, kPi)) >= kPi / 6) {
        return;
    }
    // Level 1 always ends in a taunt here. Otherwise a taunt needs more than 10 units, a level
    // below 3 and a won coin flip. It leaves holdFireTimer alone.
    if ((owner->plDist2 > 100 && coinFlip() && !levelAtLeast(3)) || CoreSave.getGameLevel() == 1) {
        setAction(EmMode::Normal, Action::Taunt);
        return;
    }
    setAction(EmMode::Normal, Action::Shoot);
    holdFireTimer = kHoldFire;
}

// actWork0: armed for the next aimed shot; actWorkF0: frames to the next spray shot.
void cEm63::shoot() {
    actFlag.set(RiderFlag::Bit0 | RiderFlag::Bit1);
    if (step.number() == 0) {
        // Chosen before runStages, which picks the motion pair by subStep: 1 sprays, 0 fires aimed
        // shots.
        subStep = coinFlip() ? 1 : 0;
        actWork0 = 1;
        actWorkF0 = 0;
    }
    runStages(kActions[1]);
    if (stageStarted()) {
        setMotionEffect(kGunEffects, subStep.number() == 1 ? kSprayFlash : kAimedFlash, 0, eEspEraseMode::Emitters,
                        gun);
    }
    // runStages may have moved on to idle, and a shot would then fall into the wrong action.
    if (!inAction(EmMode::Normal, Action::Shoot)) {
        return;
    }
    const bool open = inWindow(SeqBits(0x1));
    if (subStep.number() == 1) {
        // The counter runs only while the window is open. From 0 it fires on the first open frame,
        // then at speed 1 on the 7th and 13th.
        if (open && (actWorkF0 -= playSpeed) <= 0) {
            fire(1);
            actWorkF0 = kSprayFrames;
        }
    } else if (open && actWork0 != 0) {
        // One shot for each opening: it is armed again only after the window has closed.
        actWork0 = 0;
        fire(0);
    } else if (!open) {
        actWork0 = 1;
    }
}

// actWorkF0: frames until the taunt's voice.
void cEm63::taunt() {
    actFlag.set(RiderFlag::Bit0 | RiderFlag::Bit1);
    if (step.number() == 0) {
        actWorkF0 = kTauntDelay;
    }
    runStages(kActions[2]);
    // The first test fails once the counter has run out, so the voice plays once, on the 15th
    // frame at speed 1.
    if (actWorkF0 > 0 && (actWorkF0 -= playSpeed) <= 0) {
        playSound(kTaunts[irand() % std::size(kTaunts)]);
    }
}

// actWorkS1: the sequence bits of the last frame, so that each rise counts once.
void cEm63::strike() {
    if (step.number() == 0) {
        aimAngle = 0;
    }
    runStages(kActions[8]);
    const u16 bits = motSeqFlag.word() & 0x3;
    // Keeps the bits that were clear last frame: with 1 before and 3 now, risen is 2 and the owner
    // takes 30.
    const u16 risen = bits & ~static_cast<u16>(actWorkS1);
    actWorkS1 = static_cast<s16>(bits);
    if (risen == 0) {
        return;
    }
    if (const cParts* fist = getPart(kFistPart)) {
        const cVec spot{0.1f * fRand1_1(), 0.1f * fRand1_1() + 0.1f, 0.1f * fRand0_1() + 0.2f};
        SetEffectPos(eEffDataType::Core, kStrikeSpark, nullptr, spot * fist->worldMatrix);
    }
    cEm00* owner = parent;
    if (!owner) {
        return;
    }
    for (const auto& [bit, amount] : {std::pair{0x1, 10}, std::pair{0x2, 30}}) {
        if (risen & bit) {
            owner->addDamage(amount, Sys.player, false, false);
            g_HeatSys.AddHeatGage(0.5f, 0);
        }
    }
}

cVec cEm63::shotVelocity(const cVec& muzzle, const cVec& target, s32 type) {
    const bool hardest = CoreSave.getGameLevel() == 5;
    if (type == 0) {
        return VecUnit(target - muzzle) * (hardest ? 1.3f : 1.0f);
    }
    // The offset joins the target before the vector is normalised, so the speed is unchanged and
    // near shots stray more: one unit sideways is about 27 degrees at distance 2, but 6 at 10.
    const cVec spread{fRand1_1(), fRand1_1(), fRand1_1()};
    return VecUnit(target + spread - muzzle) * (hardest ? 0.8f : 0.6f);
}

void cEm63::fire(s32 type) {
    cOmbe* shot = CreateShot();
    if (!shot) {
        return;
    }
    const cVec target = (Sys.player ? *Sys.player->pos : *pos) + cVec{0, 1.3f, 0};
    // Stands when the gun or its part 0 is missing; otherwise the muzzle lies 0.8 along the gun's
    // own z axis.
    cVec muzzle = cVec{0, 1.3f, 0.3f} * worldMatrix;
    if (const cOmWeapon* held = gun; held && held->getPart(0)) {
        muzzle = cVec{0, 0, 0.8f} * held->getPart(0)->worldMatrix;
    }
    LaunchShot(*shot, this, muzzle, shotVelocity(muzzle, target, type), type == 0 ? kAimedShot : kSprayShot);
}
