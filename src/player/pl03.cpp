/*
 * Runs the second player, who takes the hero's place while pl00::changePl03 has handed play over.
 * Each move counts down the time in control, deals with hits, runs the handler for the mode and
 * action, and then settles walls, ground and pose. The hero stays the source of truth: his
 * buffered input steers this figure, and hits are taken from his health. Position flows from the
 * one in play to the other, so in control it is written to the hero and out of play it is read
 * from him.
 */
#include "player/pl03.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "object/human.h"
#include "object/model/shadow.h"
#include "platform/kernel/log.h"
#include "player/pl00.h"
#include "roomobj/scenery/shot.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

// The words of its package.
namespace Motion {
inline constexpr MotionWords Stand{3, 4};
inline constexpr MotionWords Walk{5, 6};
inline constexpr MotionWords BackWalk{7, 8};
inline constexpr MotionWords L1Move{9, 9};
inline constexpr MotionWords Hit{11, 12};
inline constexpr MotionWords Death{19, 20};
inline constexpr MotionWords Appear{21, 22};
// By sub-step: up, down, then the two sides.
inline constexpr MotionWords StickMoves[] = {{27, 28}, {25, 26}, {23, 24}, {23, 24}};
// Square, triangle, cross.
inline constexpr MotionWords ButtonMoves[] = {{13, 14}, {15, 16}, {17, 18}};
}  // namespace Motion

constexpr s32 kHurtPart = 1;
constexpr s32 kEffectPart = 4;
constexpr f32 kWallRadius = 0.4f;
constexpr f32 kGroundDepth = 20;
constexpr s16 kHitSe = 10;
constexpr s32 kDeathFrames = 130;

// Hit kinds with an effect of their own, and the blocks that hold them.
struct HitCue {
    // A kind without a row falls back to the common hurt effect in playHitEffect.
    s16 kind;
    u8 effectBlock;
    eEffId effect;
    bool attackerCries;
};
constexpr HitCue kHitCues[] = {
    {0x4a, 88, 42, false},
    {0x4b, 168, 14, true},
    {0x4c, 99, 14, true},
};
constexpr s16 kAttackerCry = 31;
constexpr s16 kBombKinds[] = {0x48, 0x52};

// Turning on the spot and while walking: a share of the stick's angle beyond 30 degrees, capped.
struct SteerRow {
    f32 factor;
    f32 limit;
};
// The limits are radians per call: 3.75 degrees when standing and 2.4 when walking.
constexpr SteerRow kStandSteer{0.2f, 0.0654498f};
constexpr SteerRow kWalkSteer{0.4f, 0.0418879f};

// Does not test the pointer, so Sys.player must be set when this is called.
pl00& hero() {
    return *Sys.player;
}

}  // namespace

bool pl03::isClip() {
    return Sys.objFlags2.has(HideFlag::Hero) || cGameObj::isClip();
}

bool pl03::Initialize() {
    cPlBase::Initialize();
    if (!setupModel(PackageWord(motionPack, kModelWord), PackageWord(motionPack, kTextureWord), false, false)) {
        platform::logBadData(motionPack, "second player model");
        // Leaves before secondPlayer is set below, so a figure without a model is not offered to
        // changePl03.
        return false;
    }
    objFlag2.set(ObjFlag2::OwnLights);
    setRotationOrder(RotOrder::ZXY);
    KageInit(&kageWork, HUMAN_SHADOWLIST);
    CreateHumanBody(*this);

    vitalMax = static_cast<s16>(CoreSave.getVitalMax());
    vital = static_cast<s16>(std::min<s32>(CoreSave.getVital(), vitalMax));
    dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Player);
    // Without this part no sphere is added here, but dmgTake itself still exists.
    if (const cParts* part = getPart(kHurtPart)) {
        takeColl = dmgTake->AddDamageCollSphere(part->worldMatrix, {}, 0.25f);
    }

    // Begins hidden and out of play, and stays so until setControl(true).
    setAction(Pl03Mode::Normal, Pl03Action::OutOfPlay);
    playMotion(Motion::Stand);
    advanceMotionInPlace();
    objFlag.set(ObjFlag::Hidden);
    fallSpeed = 0;
    gravity = 0.02f;
    prevPos = *pos;
    g_EmManage.secondPlayer = this;
    return true;
}

// Called by changePl03 in both directions. Place and turn are copied from the hero first, so the
// figure appears where he stood; visibility, timer, flag and action then change together and must
// stay in step.
void pl03::setControl(bool on) {
    if (const pl00* player = Sys.player) {
        setPos(*player->pos);
        rot = player->rot;
        calcParts();
    }
    objFlag.set(ObjFlag::Hidden, !on);
    ctrlTimer = on ? kControlFrames : 0;
    ctrlFlag.set(Pl03Ctrl::Steered, on);
    setAction(Pl03Mode::Normal, on ? Pl03Action::Appear : Pl03Action::OutOfPlay);
}

void pl03::move() {
    // A stop comes before the countdown, so time in control does not run out while the hero is
    // frozen.
    if (Sys.objFlags.has(StopFlag::Hero)) {
        return;
    }
    countDown(ctrlTimer);
    // Follows the countdown, so play goes back to the hero in the same frame in which the timer
    // reaches zero.
    receiveDamage();
    // Switched on ahead of the handlers, because actOutOfPlay switches it off again in the same
    // frame.
    g_CollSolidManage.SetActive(this, true);
    objFlag.clear(ObjFlag::NeverClipped);
    runMode();
    g_CollSolidManage.ChkHit(this);
    if (inControl()) {
        moveAgainstLevel();
    }
    SetSeqEffect();
    calcPose();
    prevPos = *pos;
    // Runs after walls and ground are settled, so the hero gets the corrected position. He has to
    // be carried along, as setControl places this figure by him.
    if (inControl() && Sys.player) {
        hero().setPos(*pos);
        hero().rot = rot;
    }
}

void pl03::moveAgainstLevel() {
    cVec wall = *pos;
    if (ChkCollScrWall(*this, kWallRadius, &wall)) {
        // Only the horizontal part of the wall result is used; height belongs to the ground test
        // below.
        pos->x = wall.x;
        pos->z = wall.z;
    }
    cVec ground;
    AK_HIT_INFO* floor = nullptr;
    const bool found = ChkCollScrGround(*this, kGroundDepth, &ground, nullptr, &floor);
    groundMaterial = floor ? base::toNumber(floor->material) : 0;
    // The speed grows by 0.02 a frame, so a fall from rest covers 0.02, then 0.04, then 0.06. On
    // landing it returns to zero, or it would keep building up while the figure stands.
    fallSpeed -= gravity;
    pos->y += fallSpeed;
    // Where the probe finds no ground it neither snaps nor lands, as for the hero.
    if (found && pos->y < ground.y) {
        pos->y = ground.y;
        fallSpeed = 0;
    }
}

void pl03::receiveDamage() {
    if (!inControl() || !Sys.player) {
        return;
    }
    // Play goes back only from Normal mode and while the hero is alive, so a hit reaction or a
    // death that has begun plays out even if the time is up.
    if (hero().vital > 0 && mode == Pl03Mode::Normal && ctrlTimer <= 0) {
        hero().changePl03(false);
        mutekiTimer = 5;
        return;
    }
    if (pl00::takesNoDamage() || !dmgTake || !dmgTake->isHit() || mutekiTimer > 0) {
        return;
    }
    const s32 damage = dmgTake->damage;
    cGameObj* attacker = dmgTake->partner;
    hero().addVitalDamage(damage);
    // A hit without damage leaves the game level alone but still gets its sound, effect and
    // reaction.
    if (damage > 0) {
        CoreSave.addGameLevelPoint(-320);
    }
    if (dmgTake->hitSeBlock != kNoHitSe) {
        Snd.SeCallObj(dmgTake->hitSeBlock, dmgTake->hitSeNo, this, attacker);
    } else {
        Snd.SeCall(eSeBlk::Core, kHitSe, *this);
    }
    playHitEffect(dmgTake->attackKind, attacker);
    // The hit vector lasts this frame only; the reaction turns to it in the next.
    actWorkF0 = Adjust_theta(kelVu0Atan2(dmgTake->hitVec.x, dmgTake->hitVec.z) + kPi);
    mutekiTimer = 5;
    hero().clearMotionCam();
    if (std::ranges::count(kBombKinds, dmgTake->attackKind)) {
        g_EmManage.SetPlBombHit();
    }
    // Reads the hero's health after addVitalDamage above has lowered it, so the hit that empties
    // it leads straight to Death.
    setAction(hero().vital <= 0 ? Pl03Mode::Death : Pl03Mode::Damage, 0);
}

void pl03::playHitEffect(s32 kind, cGameObj* attacker) {
    const HitCue* cue = std::ranges::find(kHitCues, kind, &HitCue::kind);
    if (cue == std::end(kHitCues)) {
        // The part count is tested as well as the pointer; if either fails, no effect is shown.
        if (const cParts* part = getPart(kEffectPart); part && partsCount > kEffectPart) {
            SetEffectPos(eEffDataType::Core, base::toNumber(PlEffect::Hurt), nullptr, *part->pos);
        }
        return;
    }
    SetEffect(EnemyEffectType(cue->effectBlock), cue->effect, nullptr);
    cGameObj* voice = cOmbe::voiceOf(attacker);
    // The cry needs both a row that asks for it and a voice found for the attacker. Its number is
    // that voice's base plus 31.
    if (cue->attackerCries && voice) {
        Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(GetSeqSEBase(voice) + kAttackerCry), *attacker, voice);
    }
}

void pl03::runMode() {
    using enum Pl03Action;
    switch (mode.as<Pl03Mode>()) {
        case Pl03Mode::Normal:
            // An action number out of range is turned into Stand before the switch, so the Count
            // case is there only for completeness.
            if (action >= Count) {
                action = Stand;
            }
            switch (action.as<Pl03Action>()) {
                case Stand: actStand(); break;
                case Walk: actWalk(); break;
                case BackWalk: actBackWalk(); break;
                case L1Move:
                case StickMove:
                case ButtonMove: actMove(); break;
                case OutOfPlay: actOutOfPlay(); break;
                case Appear: actAppear(); break;
                case Count: break;
            }
            break;
        case Pl03Mode::Damage:
        case Pl03Mode::Damage2:
            // Damage and death each have a single handler, so the action number carries nothing
            // and is held at zero.
            action = 0;
            dmgHit();
            break;
        case Pl03Mode::Death:
            action = 0;
            dieDown();
            break;
        case Pl03Mode::Scenario: R0_scenario(); break;
    }
}

bool pl03::start(Pl03Action next, u8 variant) {
    // Passing through setAction with Normal also ends the Damage mode, which is how dmgHit returns
    // to play. The result is always true, so that selectAct can hand it on.
    setAction(Pl03Mode::Normal, next, 0, variant);
    return true;
}

bool pl03::startUnlessIn(Pl03Action next) {
    // Returns false without touching anything when the action is already running. A plain start
    // would set it up anew on each frame the stick is held.
    return !(mode == Pl03Mode::Normal && action == next) && start(next);
}

// The order of the tests is the priority: a stopped pad, the three buttons, the right stick, L1,
// the left stick, and Stand when nothing else applies.
bool pl03::selectAct() {
    using enum Pl03Action;
    const pl00& input = hero();
    if (Sys.objFlags.has(StopFlag::Pad)) {
        return startUnlessIn(Stand);
    }
    if (input.bufSquare) {
        return start(ButtonMove, 0);
    }
    if (input.bufTriangle) {
        return start(ButtonMove, 1);
    }
    if (input.bufCross) {
        return start(ButtonMove, 2);
    }
    if (input.rstickOn) {
        mutekiTimer = 5;
        // The right stick is split into quarters: within 45 degrees of the front gives 0, beyond
        // 135 gives 1, and the sides give 2 or 3 by the sign of the angle.
        if (input.rstickAngleAbs < kPi / 4) {
            return start(StickMove, 0);
        }
        if (input.rstickAngleAbs > 3 * kPi / 4) {
            return start(StickMove, 1);
        }
        return start(StickMove, input.rstickAngle > 0 ? 2 : 3);
    }
    if (Sys.pad.port[0].pressed.has(PadButton::L1)) {
        return startUnlessIn(L1Move);
    }
    // The limits are 70 and 120 degrees. A stick held between them, say at 90, starts neither walk
    // and falls through to Stand, where steer turns the figure on the spot.
    if (input.stickHold && input.stickAngleAbs < 1.22173f) {
        return startUnlessIn(Walk);
    }
    if (input.stickHold && input.stickAngleAbs > 2.0944f) {
        return startUnlessIn(BackWalk);
    }
    return startUnlessIn(Stand);
}

void pl03::steer(f32 offAxis, f32 factor, f32 limit) {
    const pl00& input = hero();
    if (Sys.objFlags.has(StopFlag::Pad) || !input.stickHold) {
        return;
    }
    // The first 30 degrees turn nothing, as the clamp lifts the negative result to zero. Standing
    // with the stick at 40 gives 0.2 times 10, or 2 degrees; at 90 it would be 12 and is cut to
    // 3.75.
    const f32 turn = std::clamp(factor * (offAxis - base::radians(30)), 0.0f, limit);
    rot.y = Adjust_theta(rot.y + (input.stickAngle < 0 ? -turn : turn));
}

void pl03::walkAndChoose(MotionWords words, f32 offAxis, f32 factor, f32 limit) {
    if (step == 0) {
        playMotion(words, {.blend = 10});
        step = 1;
    }
    steer(offAxis, factor, limit);
    advanceMotionInPlace();
    addNullSpeed();
    addNullSpeed_Rotation(1);
    // Comes last, so the current action finishes its frame before a new one is chosen for the
    // next.
    selectAct();
}

void pl03::actStand() {
    walkAndChoose(Motion::Stand, hero().stickAngleAbs, kStandSteer.factor, kStandSteer.limit);
}

void pl03::actWalk() {
    walkAndChoose(Motion::Walk, hero().stickAngleAbs, kWalkSteer.factor, kWalkSteer.limit);
}

void pl03::actBackWalk() {
    // Measured from straight back: a stick at 170 degrees is 10 off and does not turn, while one
    // at 140 is 40 off and turns at the limit of 2.4.
    walkAndChoose(Motion::BackWalk, kPi - hero().stickAngleAbs, kWalkSteer.factor, kWalkSteer.limit);
}

void pl03::actMove() {
    if (step == 0) {
        const u32 variant = subStep.number();
        if (action == Pl03Action::L1Move) {
            playMotion(Motion::L1Move, {.blend = 5});
        } else if (action == Pl03Action::ButtonMove) {
            playMotion(Motion::ButtonMoves[variant % std::size(Motion::ButtonMoves)], {.blend = 5});
        } else {
            // Both sides use the same motion, so side 3 is mirrored to differ from side 2. The
            // upward move is mirrored at random, and the coin is flipped only for that one.
            const bool mirrored = variant == 3 || (variant == 0 && coinFlip());
            playMotion(Motion::StickMoves[variant % std::size(Motion::StickMoves)],
                       {.blend = 5, .flags = mirrored ? Flags<MotionFlag>(MotionFlag::Mirror) : Flags<MotionFlag>()});
        }
        step = 1;
    }
    const bool ended = advanceMotionInPlace();
    addNullSpeed();
    addNullSpeed_Rotation(1);
    // Input is not read before the motion ends, so neither stick nor buttons can cut a move short.
    if (ended) {
        start(Pl03Action::Stand);
    }
}

void pl03::actOutOfPlay() {
    g_CollSolidManage.SetActive(this, false);
    objFlag.set(ObjFlag::Hidden);
    // Renewed each frame, so the protection cannot run out while the figure waits.
    mutekiTimer = 2;
    if (step == 0) {
        playMotion(Motion::Stand);
        step = 1;
    }
    advanceMotionInPlace();
    if (const pl00* player = Sys.player) {
        pos->setXYZ(*player->pos);
        rot = player->rot;
    }
}

void pl03::actAppear() {
    if (step == 0) {
        playMotion(Motion::Appear);
        SetEffect(eEffDataType::Core, base::toNumber(PlEffect::Appear), this);
        step = 1;
    }
    // Neither steers nor reads input, so control begins only once the entrance is over.
    if (advanceMotionInPlace()) {
        start(Pl03Action::Stand);
    }
}

void pl03::dmgHit() {
    // Set again on each frame of the reaction, so a second hit cannot land during it, and a little
    // protection is left when Stand begins.
    mutekiTimer = 5;
    if (step == 0) {
        playMotion(Motion::Hit, {.blend = 1});
        SetEffect(eEffDataType::Core, base::toNumber(PlEffect::SecondHit), this);
        hero().setVibration(Vibration::Light);
        hero().clearMotionCam();
        // The angle was stored by receiveDamage, because the hit vector itself is gone by now.
        rot.y = actWorkF0;
        step = 1;
    }
    if (advanceMotionInPlace()) {
        start(Pl03Action::Stand);
    }
}

void pl03::dieDown() {
    mutekiTimer = 30;
    if (step == 0) {
        Snd.DieDemoStart();
        CoreSave.GameLevelDown();
        hero().setVibration(Vibration::Death);
        playMotion(Motion::Death, {.blend = 2});
        SetEffect(eEffDataType::Core, base::toNumber(PlEffect::SecondDeath), this);
        deathTimer = kDeathFrames;
        step = 1;
    }
    if (step != 1) {
        return;
    }
    // Game over comes from this timer after 130 counts or from the end of the motion, whichever is
    // first. Setting the flag a second time changes nothing.
    if (countDown(deathTimer) && deathTimer == 0) {
        Sys.gameFlags.set(GameFlag::GameOver);
    }
    // Set before the motion advances, so that it can come to an end; step 2 then leaves the figure
    // lying and skips the rest.
    motionPlayFlag.set(MotionFlag::NoLoop);
    if (advanceMotionInPlace()) {
        Sys.gameFlags.set(GameFlag::GameOver);
        step = 2;
    }
}
