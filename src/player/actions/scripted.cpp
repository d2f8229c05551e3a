// What the hero does while something else is in charge: a script, the second player object, a sub-screen or the cannon.
#include "collision/body/solid_manage.h"
#include "core/random.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "player/pl01.h"

// To actAimPoint. actVec0: where he was a frame ago. actTimer: frames in a row without headway.
void pl00::actWalkToPoint() {
    if (beginAction()) {
        playMotion(PlMotion::Dash, {.blend = 3});
        // A start this far off makes the first comparison count as headway, since there is no
        // earlier frame to measure against.
        actVec0 = {99999.9f, 99999.9f, 99999.9f};
        actTimer = 0;
    }
    if (!isPlaying()) {
        return;
    }
    SetTgtTurn(actAimPoint, kPi);
    motionPlayFlag.set(MotionFlag::NoLoop);
    advanceMotionInPlace();
    // Replaces whatever speed the motion gave, so he walks 2 straight ahead. It has to stand
    // between the advance and applyRootMotion, which turns it to his heading.
    nullSpeed = {0, 0, 2};
    applyRootMotion();

    const f32 headway = pushDist / 2;
    // Lengths are compared squared. With pushDist 0.2 the headway is 0.1, so a squared move under
    // 0.01 counts as blocked, and one good frame sets the count back to 0.
    actTimer = kelVu0LengthSq(*pos - actVec0) < headway * headway ? actTimer + 1 : 0;
    actVec0 = *pos;
    // Two blocked frames in a row end the walk as arrival does, so a wall cannot hold him for
    // ever. Arrival is less than 2 units on the ground plane, whatever the height.
    if (actTimer >= 2 || kelVu0MagnitudeSqXZ(*pos, actAimPoint) < 2 * 2) {
        start(PlAction::Stand);
    }
}

// Has no exit of its own: he keeps the pose until something else starts another action.
void pl00::actEventPose() {
    plFlag.set(PlFlag::EventPose);
    if (beginAction()) {
        // The object is tested first because playCarrying uses heldObject without a check.
        heldObject ? playCarrying(PlMotion::CarryStand, 3)
                   : playMotion(heldWeapon ? PlMotion::StandWithWeapon : PlMotion::Stand, {.blend = 3});
    }
    advanceMotion();
}

void pl00::actHandOver() {
    using enum HandOverStep;
    // Stands before the switch so that it is renewed on every frame of every step.
    g_CollSolidManage.SetActive(this, false);
    mutekiTimer = 2;
    switch (step.as<HandOverStep>()) {
        case Start:
            beginAction();
            playMotion(PlMotion::HandOver, {.blend = 3});
            // Belongs to Start alone, so his hands are emptied once, before he is hidden.
            dropAll();
            [[fallthrough]];
        case Leave:
            if (advanceMotion()) {
                changePl03(true);
                setOutOfPlay(true);
                step = StartWaiting;
            }
            break;
        case StartWaiting:
            playMotion(PlMotion::Stand, {.blend = 3});
            step = Wait;
            [[fallthrough]];
        case Wait:
            advanceMotion();
            plFlag.set(PlFlag::HandOverPose);
            setOutOfPlay(true);
            // Only the second player object gives control back; without one he would wait for ever.
            if (!g_EmManage.secondPlayer) {
                changePl03(false);
            }
            break;
        case StartReturn:
            playMotion(PlMotion::TakeBack);
            step = Return;
            [[fallthrough]];
        case Return: playThenStand(); break;
    }
}

// The costume part is an object of its own and would stay visible without him; it may be null.
void pl00::setOutOfPlay(bool out) {
    objFlag.set(ObjFlag::Hidden, out);
    if (costumePart) {
        costumePart->objFlag.set(ObjFlag::Hidden, out);
    }
}

void pl00::holdFixedPose() {
    mutekiTimer = 5;
    g_CollSolidManage.SetActive(this, false);
    plFlag.set(PlFlag::FixedPose);
    setRate(1);
}

void pl00::modeSubScreen() {
    using enum SubScreenStep;
    holdFixedPose();
    switch (step.as<SubScreenStep>()) {
        case Start:
            playMotion(PlMotion::Stand, {.blend = 10});
            step = Idle;
            [[fallthrough]];
        case Idle: advanceMotionInPlace(); break;
        // Plays no motion itself: the preview goes on with the one already set, and only its end
        // leads back to Stand.
        case StartPreview: step = Preview; [[fallthrough]];
        case Preview:
            if (advanceMotionInPlace()) {
                step = Start;
            }
            // The bits add up over frames, so both hits leave 0x3. Nothing in this handler clears
            // them.
            subscreenHits |= (inWindow(PlWindow::HitA) ? 0x1 : 0) | (inWindow(PlWindow::HitB) ? 0x2 : 0);
            break;
    }
    motSeqFlag.set(PlWindow::Airborne | PlWindow::NoFootFit);
}

// actCount: whether the swing has yet to connect.
void pl00::modeCannon() {
    using enum CannonStep;
    holdFixedPose();
    if (step == Start) {
        playMotion(PlMotion::Stand, {.blend = 5});
        step = Idle;
    } else if (step == StartReflect) {
        playMotion(PlMotion::CannonReflect, {.blend = 3});
        actCount = true;
        step = Reflect;
    } else if (step == StartFlinch) {
        playMotion(pickRandom(PlMotion::LightFlinches), {.blend = 1});
        playSe(CoreSe::HeroWince);
        setVibration(Vibration::Light);
        step = Flinch;
    }

    const bool ended = advanceMotionInPlace();
    // The exchange comes last, so the flag is used up only inside a hit window and one swing gives
    // one spark.
    if (step == Reflect && inWindow(PlWindow::HitA | PlWindow::HitB) && std::exchange(actCount, false)) {
        const cVec scatter{fRand1_1(), fRand1_1(), fRand1_1()};
        // The offset is in his own frame, and each axis is scattered by a tenth of its random
        // value before the matrix takes it into the world.
        const cVec point = (cVec{-0.2f, 1.5f, 0.5f} + scatter * 0.1f) * worldMatrix;
        SetEffectPos(eEffDataType::Core, base::toNumber(PlEffect::Spark), nullptr, point);
        playSe(CoreSe::BluntHit);
    }
    // Idle is left out, or each loop of the stand would blend in anew.
    if (ended && step != Idle) {
        step = Start;
    }
}
