// The small steps that the hero's action handlers are written in.
#include "collision/damage/damage_unit.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "player/pl00.h"
#include "roomobj/om_throw.h"
#include "sound/snd.h"

// Supplies the shared steps that action handlers call once a frame. beginAction is true only while
// the step is Start: it resets the combo, rearms the cue latch and moves on to Play, so a
// handler's setup runs once. The motion helpers then advance him and move him, and playThenStand
// ends an action by starting Stand. The rest wrap sounds, effects, dropping and facing.
bool pl00::beginAction() {
    if (step != PlStep::Start) {
        return false;
    }
    resetCombo();
    cueLatch.arm();
    step = PlStep::Play;
    return true;
}

bool pl00::playThenStand() {
    const bool ended = advanceMotion();
    if (ended) {
        start(PlAction::Stand);
    }
    return ended;
}

void pl00::applyRootMotion(f32 travel) {
    // The speed is in his own frame, so it must be turned before it is added to the position.
    addNullSpeed_Rotation();
    addNullSpeed(travel);
}

void pl00::setRate(f32 rate) {
    playSpeed = rate;
    SetMotionStep(this, rate);
}

// Needs a heldObject. Both motions get the same blend, so hero and object stay together.
void pl00::playCarrying(const PlMotion::Carrying& motions, u32 blend) {
    playMotion(motions.hero, {.blend = blend});
    heldObject->playMotionFrom(motionPack, motions.object, {.blend = blend});
}

void pl00::poseAtOnce(MotionWords words) {
    playMotion(words);
    advanceMotionInPlace();
    calcPose();
}

eSndId pl00::playSe(s16 sound) {
    return Snd.SeCall(eSeBlk::Core, sound, *this);
}

void pl00::stopLoopSe() {
    // The handle is cleared in the same step, so a second call does not stop that sound again.
    Snd.SeStop(std::exchange(loopSe, 0));
}

void pl00::playEffect(PlEffect effect, PlEffectKey key) {
    SetEffect(eEffDataType::Core, base::toNumber(effect), this, nullptr, base::toNumber(key));
}

void pl00::endEffect(PlEffectKey key) {
    KillEffect(this, base::toNumber(key));
}

void pl00::playHurtEffect() {
    if (const cParts* head = getPart(PlPart::Head)) {
        SetEffectPos(eEffDataType::Core, base::toNumber(PlEffect::Hurt), nullptr, *head->pos);
    }
}

void pl00::dropAll() {
    dropWeapon();
    dropThrowObj();
}

void pl00::faceAttacker(f32 offset) {
    // Without damage or a living partner his heading stays as it is.
    if (const cGameObj* attacker = dmgTake ? dmgTake->partner.get() : nullptr) {
        rot.y = Adjust_theta(VecHeading(*pos, *attacker->pos) + offset);
    }
}

bool pl00::facePressed() {
    return Sys.pad.port[0].pressed.has(kFaceButtons);
}
