// How the hero takes a hit, from a flinch to his death.
#include "core/random.h"
#include "core/sys.h"
#include "player/context_actions.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

// Plays the hero's hit reactions and deaths, with one handler per action that is called again for
// as long as the action lasts. A branch behind beginAction() does the set-up: motion, cry,
// vibration and timers. Later calls advance the motion and look for a way out, through
// selectAct(), playThenStand() or a direct start(). actTimer, actTimer2 and actCount are shared
// fields whose meaning changes with the action, so a handler must set those it reads. With no
// vital left, dmgLastFlinch() leads on to the collapse, and both deaths end in playDeath(), which
// raises GameOver.
enum class DizzyStep : u8 { Start, Reel, StartSway, Sway };

constexpr s32 kRecoveryInputFrames = 10;

s16 randomHurtCry() {
    return coinFlip() ? CoreSe::HeroHurtB : CoreSe::HeroHurtA;
}

// Called from the set-up branch of both deaths, so the 1000 game level points are taken once per
// death.
void announceDeath(pl00& hero) {
    Snd.DieDemoStart();
    CoreSave.addGameLevelPoint(-1000);
    hero.setVibration(Vibration::Death);
}

}  // namespace

// Covers what the flinches have in common; dropping things, turning to the attacker and
// invulnerability stay with the callers because they differ.
void pl00::beginReaction(MotionWords words, u32 blend, s16 cry, Vibration vibration) {
    playMotion(words, {.blend = blend});
    playSe(cry);
    setVibration(vibration);
    clearMotionCam();
}

void pl00::beginMediumFlinch() {
    const MotionWords flinch = pickRandom(PlMotion::MediumFlinches);
    beginReaction(flinch, 1, randomHurtCry(), Vibration::Medium);
    dropAll();
}

// As soon as he could be hit again, he may dodge.
void pl00::allowFlinchCancel() {
    // The flag goes up before selectAct(), so that the same call can already take the dodge.
    if (mutekiTimer <= 1) {
        motSeqFlag.set(PlWindow::DodgeCancel);
    }
    selectAct(Cancel::InWindows);
}

void pl00::dmgLightFlinch() {
    if (beginAction()) {
        beginReaction(pickRandom(PlMotion::LightFlinches), 1, CoreSe::HeroWince, Vibration::Light);
        dropAll();
    }
    // An action chosen on the motion's last frame wins over standing, and the return keeps
    // allowFlinchCancel() from selecting a second time on top of it.
    if (isPlaying() && advanceMotion()) {
        if (selectAct(Cancel::InWindows)) {
            return;
        }
        start(PlAction::Stand);
    }
    allowFlinchCancel();
}

void pl00::dmgMediumFlinch() {
    if (beginAction()) {
        beginMediumFlinch();
    }
    if (isPlaying()) {
        playThenStand();
    }
    allowFlinchCancel();
}

void pl00::dmgStagger() {
    if (beginAction()) {
        beginReaction(PlMotion::Stagger, 1, CoreSe::HeroHurtA, Vibration::Light);
        mutekiTimer = 10;
        if (coinFlip()) {
            dropAll();
        }
    }
    if (isPlaying()) {
        playThenStand();
    }
    selectAct(Cancel::InWindows);
}

MotionWords pl00::knockDownMotion() const {
    // Sub-steps count from 1, so 1 gives entry 0. Sub-step 0 wraps round to the largest u32, fails
    // the bounds test and gets a random motion, as does a number past the table.
    const u32 index = subStep.number() - 1u;
    return index < std::size(PlMotion::KnockDowns) ? PlMotion::KnockDowns[index]
                                                   : pickRandom(PlMotion::RandomKnockDowns);
}

// actTimer: whether the deferred damage is due when the recovery window closes. actTimer2: frames for which a press
// still earns the get-up attack.
void pl00::dmgKnockDown() {
    // Renewed on each call, so he cannot be hit while down; the dodge below cuts it to 5.
    mutekiTimer = 15;
    if (beginAction()) {
        beginReaction(knockDownMotion(), 2, CoreSe::HeroScream, Vibration::Heavy);
        playSe(CoreSe::HeavyHit);
        faceAttacker(kPi);
        dropAll();
        actTimer = false;
        actTimer2 = 0;
    }
    if (!isPlaying()) {
        return;
    }
    // The old press ages before a new one is read, so a press on the last frame still holds its
    // full 10 and one nine frames earlier holds 1, enough for the attack.
    countDown(actTimer2);
    if (facePressed()) {
        actTimer2 = kRecoveryInputFrames;
    }
    if (advanceMotion()) {
        start(PlDamageAction::GetUp, actTimer2 > 0 ? GetUpVariant::Attack : GetUpVariant::Plain);
    } else if (inWindow(PlWindow::MoveCancel)) {
        // Set on each frame of the window; the first frame after it finds the mark, clears it and
        // charges the damage once. A dodge changes the action first, so it is not charged here.
        actTimer = true;
        if (rstickOn || facePressed()) {
            mutekiTimer = 5;
            start(PlAction::Dodge, DodgeVariant::Back);
        }
    } else if (std::exchange(actTimer, false)) {
        addVitalDamage(std::exchange(deferredDamage, 0));
        keepAlive();
    }
}

void pl00::dmgGetUp() {
    mutekiTimer = 15;
    if (beginAction()) {
        // A face button on the first frame earns the attack even when the knock-down asked for the
        // plain variant.
        const bool attacks = subStep != GetUpVariant::Plain || Sys.pad.port[0].buttons.has(kFaceButtons);
        if (attacks) {
            setAtk({.atkPower = 10, .atkShape = 23, .atkKind = 42});
        }
        playMotion(attacks ? PlMotion::GetUpAttack : PlMotion::GetUp, {.blend = 10});
    }
    if (isPlaying()) {
        playThenStand();
    }
    if (!selectAct(Cancel::InWindows)) {
        setAtkCollision();
    }
}

void pl00::dmgBigShock() {
    if (beginAction()) {
        for (const s16 sound : {CoreSe::HeroHurtA, CoreSe::Shock, CoreSe::Jolt}) {
            playSe(sound);
        }
        mutekiTimer = 5;
        setVibration(Vibration::Heavy);
        dropAll();
        playMotion(PlMotion::BigShock, {.blend = 2, .startFrame = 15});
        faceAttacker(0);
        actTimer = 30;
    }
    if (isPlaying()) {
        setMotionCam();
        if (playThenStand()) {
            clearMotionCam();
        }
    }
}

// actTimer: the dizziness that is left; presses wear it down. actCount: frames until he starts to sway.
void pl00::dmgDizzy() {
    using enum DizzyStep;
    if (beginAction()) {
        // One flip picks both motion and cry, so the two always match.
        const bool second = coinFlip();
        beginReaction(PlMotion::MediumFlinches[second], 1, second ? CoreSe::HeroHurtB : CoreSe::HeroHurtA,
                      Vibration::Light);
        playSe(CoreSe::Stun);
        dropAll();
        actCount = 15;
        actTimer = 150;
    } else if (step == StartSway) {
        playMotion(PlMotion::Dizzy, {.blend = 10});
        step = Sway;
    }

    SetActionBtn19();
    // Presses already count during the reel, but the steady loss of 1 a frame starts with the
    // sway. A swaying frame with both a button and a stick press takes 5 + 20 + 1 = 26 of the 150.
    actTimer -= (facePressed() ? 5 : 0) + (Sys.pad.port[0].pressed.has(kLeftStickDirections) ? 20 : 0);
    const bool ended = advanceMotion();
    if (step == Reel) {
        // Whichever comes first, the motion's end or the 15th frame, starts the sway on the next
        // call.
        step = ended || --actCount <= 0 ? StartSway : Reel;
    } else if (--actTimer <= 0) {
        start(PlAction::Stand);
    }
}

void pl00::dmgLastFlinch() {
    if (beginAction()) {
        beginMediumFlinch();
        clearActBtnUnit();
    }
    const bool ended = isPlaying() && playThenStand();
    // If he has vital left, this is an ordinary flinch. Otherwise the collapse is started after
    // playThenStand(), so it has the last word over standing.
    if (vital > 0) {
        selectAct(Cancel::InWindows);
    } else if (ended || inWindow(PlWindow::AttackCancel)) {
        start(PlDeathAction::Collapse);
    }
}

void pl00::dieCollapse() {
    if (beginAction()) {
        playSe(CoreSe::HeroDeath);
        announceDeath(*this);
        playMotion(PlMotion::Collapse, {.blend = 2});
        actTimer = 130;
    }
    playDeath();
}

void pl00::dieKnockedDown() {
    if (beginAction()) {
        playSe(CoreSe::HeroDeath);
        playSe(CoreSe::HeavyHit);
        announceDeath(*this);
        playMotion(knockDownMotion(), {.blend = 2});
        faceAttacker(kPi);
        actTimer = 40;
    }
    playDeath();
}

// actTimer: frames until the game is over, if the motion lasts that long.
void pl00::playDeath() {
    mutekiTimer = 30;
    if (!isPlaying()) {
        return;
    }
    setMotionCam();
    // He stays as the motion leaves him.
    motionPlayFlag.set(MotionFlag::NoLoop);
    countDown(actTimer);
    if (advanceMotion()) {
        step = PlStep::Done;
    }
    // Either the timer or the motion's end is enough, so a short motion does not have to wait out
    // the 130 or 40 frames.
    if (actTimer == 0 || step == PlStep::Done) {
        Sys.gameFlags.set(GameFlag::GameOver);
    }
}
