/*
 * Plays scripted motions, moves objects by their root motion and carries out the effects of their
 * sequences. `R0_scenario` starts the requested motion once, advances it in each update and then
 * moves the object as its action asks. The `addNullSpeed` family applies the displacement and
 * rotation left in `nullSpeed` and `nullRotSpeed`, and does nothing while a scene owns movement.
 * `SetSeqEffect` works through the effects listed for this update.
 */
#include "object/obj_base.h"

#include "core/sys.h"
#include "effect/effect.h"

namespace {

bool sceneOwnsMovement() {
    return Sys.eventFlags.has(EventFlag::Scene);
}

void moveByRootMotion(cObjBase& object, const cVec& angles, RotOrder order, f32 factor) {
    if (sceneOwnsMovement()) {
        return;
    }
    cVec delta;
    // The displacement is in object space, so it is scaled first and then turned into the world.
    VecRotVec(delta, object.nullSpeed * object.scale * factor, angles, order);
    *object.pos += delta;
}

void runSeqEffect(cObjBase& object, const SeqEffect& effect) {
    const auto type = static_cast<eEffDataType>(effect.dataType);
    cObj* const owner = effect.flags.has(SeqEffectFlag::Owned) ? &object : nullptr;
    // Tested first: a record that ends an effect never starts one, whatever its part or other
    // flags.
    if (effect.flags.has(SeqEffectFlag::Kill)) {
        KillEffect(owner, effect.number);
    } else if (effect.part != SeqEffect::kNoPart) {
        SetEffectParts(type, effect.id, owner, effect.part, 0, 0, 0, 1, effect.number);
    } else if (effect.flags.has(SeqEffectFlag::AtPosition)) {
        // Neither owner nor number is passed here, unlike in the other two ways to start an
        // effect.
        SetEffectPos(type, effect.id, nullptr, *object.pos);
    } else {
        tagEFF_PARAM param = object.motionEffectParam();
        SetEffect(type, effect.id, owner, &param, effect.number, owner);
    }
}

}  // namespace

void cObjBase::R0_scenario() {
    if (action == ScriptedAction::None || action > ScriptedAction::Placed || step > ScriptedStep::Ended) {
        return;
    }
    // There is no return after the start, so the motion also advances in its first update.
    if (step == ScriptedStep::Start) {
        setMotionInfo(this, reqMotion.motion, reqMotion.sequence, base::toInt<u32>(reqMotion.blend), reqMotion.speed,
                      reqMotion.startFrame, reqMotion.flags);
        step = ScriptedStep::Play;
    }
    if (moveMotion(this)) {
        // The action below still runs in this update; the next one returns at the top.
        step = ScriptedStep::Ended;
    }

    switch (action.as<ScriptedAction>()) {
        case ScriptedAction::TurnAndMove:
            turnToPoint(turnTarget, turnStep);
            addNullSpeed();
            break;
        case ScriptedAction::Move: addNullSpeed(); break;
        case ScriptedAction::RotateAndMove:
            // The rotation goes first, so that the displacement follows the new angles.
            addNullSpeed_Rotation();
            addNullSpeed();
            break;
        case ScriptedAction::Placed:
            scriptedRot.GetEulerXYZ(rot);
            pos->setXYZ(scriptedPos);
            break;
        default: break;
    }
}

void cObjBase::SetSeqEffect() {
    for (const SeqEffect& effect : std::span(sequence.effects).first(sequence.effectCount)) {
        // `endCount` is 0 until the motion has ended once, so a looping motion starts these
        // effects only in its first pass.
        if (!effect.flags.has(SeqEffectFlag::FirstPassOnly) || motion.endCount == 0) {
            runSeqEffect(*this, effect);
        }
    }
}

tagEFF_PARAM cObjBase::motionEffectParam() const {
    tagEFF_PARAM param;
    param.size = scale.y;
    param.flags.set(EffectFlag::Mirror, motionPlayFlag.has(MotionFlag::Mirror));
    return param;
}

void cObjBase::addNullSpeed(f32 factor) {
    moveByRootMotion(*this, rot, RotOrder::XYZ, factor);
}

void cObjBase::addNullSpeed_Dir(f32 heading, f32 factor) {
    moveByRootMotion(*this, {0, heading, 0}, RotOrder::ZXY, factor);
}

void cObjBase::addNullSpeed_Rotation(f32 factor) {
    if (sceneOwnsMovement()) {
        return;
    }
    rot += nullRotSpeed * factor;
    Adjust_theta_vec(rot);
}

void cObjBase::turnToPoint(const cVec& target, f32 maxStep) {
    const f32 turn = Adjust_theta(VecHeading(*pos, target) - rot.y);
    // With a `maxStep` of 0.1, a difference of 0.5 turns the object by 0.1, and one of 0.04 brings
    // it exactly onto the heading.
    rot.y = Adjust_theta(rot.y + base::clamp(turn, -maxStep, maxStep));
}
