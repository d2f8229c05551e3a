// Pummelling a downed enemy, faster the faster the player presses.
//
// actTimer: frames since the last press. actTimer2: the speed level. actTimer3: frames until that level drops; he goes
// on while it runs. actTimer4: frames until his cry.
#include "player/context_actions.h"
#include "player/mash_meter.h"
#include "player/pl00.h"

namespace {

// Carries him to a downed enemy, repeats punches for as long as the player keeps pressing, and
// lets him rise. continuePummel, shared by the kneeling and punching steps, decides at each end of
// a motion between another punch and the rise. The mash meter is updated after the step has run,
// so a press counts from the next decision on.
enum class Step : u8 { Start, Kneel, StartPunch, Punch, StartRise, Rise };

constexpr AtkSet punchOf(s32 power) {
    return {.atkPower = power, .atkShape = 26, .atkKind = 43};
}

}  // namespace

void pl00::actPummel() {
    if (beginAction()) {
        setAtk(punchOf(ratedPower(5)));
        playMotion(PlMotion::PummelStart, {.blend = 3});
        resetMash(kPummelMash);
        actTimer4 = 90;
        // From 2.5 units away the gap is 2.0 and pushDist 0.3. Within 0.5 units, or from 3 units
        // on, he is not pushed at all.
        const f32 gap = base::sqrt(lockTargetDistSq()) - 0.5f;
        pushDist = gap > 0 && gap < 2.5f ? gap * 0.15f : 0;
    }
    switch (step.as<Step>()) {
        case Step::Start: break;
        case Step::Kneel:
            continuePummel();
            pushForward();
            stopShortOfTarget(0.8f);
            applyRootMotion();
            break;
        case Step::StartPunch: {
            const MotionWords punch = !stickHold                ? PlMotion::PummelNeutral
                                      : stickAngleAbs > kHalfPi ? PlMotion::PummelBack
                                                                : PlMotion::PummelForward;
            setAtk(punchOf(5));
            // The speed level is added to the sequence number, so each level has its own sequence,
            // which must follow the base one in order.
            playMotion({punch.motion, punch.sequence + actTimer2});
            step = Step::Punch;
            [[fallthrough]];
        }
        case Step::Punch:
            setMotionCam();
            continuePummel();
            applyRootMotion();
            // Set by hand on each frame so that selectAct below can let him dodge out of any
            // punch.
            motSeqFlag.set(PlWindow::DodgeCancel);
            break;
        case Step::StartRise:
            clearMotionCam();
            playMotion(PlMotion::PummelEnd, {.blend = 3});
            // Silences a cry that is still due when he rises early.
            actTimer4 = 0;
            step = Step::Rise;
            [[fallthrough]];
        case Step::Rise: playThenStand(); break;
    }
    setAtkCollision();
    updateMash(kPummelMash);
    if (selectAct(Cancel::InWindows)) {
        clearMotionCam();
    }
    // True together only on the frame in which the count reaches 0, so the cry comes once.
    if (countDown(actTimer4) && actTimer4 == 0) {
        playSe(CoreSe::HeroEffort);
    }
}

void pl00::continuePummel() {
    SetActionBtn20();
    holdLockTarget(30);
    turnToLockTarget(kPi / 24);
    if (advanceMotionInPlace()) {
        // Looked at only when the motion ends: the level timer must still run and the target must
        // still pass ckStampTarget, otherwise he gets up.
        step = actTimer3 > 0 && ckStampTarget(lockTarget) ? Step::StartPunch : Step::StartRise;
    }
}
