// The action chooser: from the input fields and the running motion's windows, which action starts next.
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "player/context_actions.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/om_throw.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "scenario/trigger/trigger_manager.h"

namespace {

// The progress record's combo lists, by the button that plays them.
enum ComboList : u16 { kSquare, kTriangle, kCross, kBackSquare, kBackTriangle, kBackCross };

constexpr RoomId kPullRoom = 0x700;

bool pressed(PadButton button) {
    return Sys.pad.port[0].pressed.has(button);
}

}  // namespace

// The order of the checks is the order of priority. The result is true when a new action has
// started, and false when the running one goes on.
bool pl00::selectAct(Cancel cancel) {
    // A free call ignores the motion's windows; otherwise the motion has to have opened them.
    const auto allows = [&](Flags<PlWindow> windows) { return cancel == Cancel::Free || inWindow(windows); };

    const bool heatRanOut = plFlag.has(PlFlag::HeatMode) &&
                            !plFlag.has(PlFlag::HeatDrainPaused | PlFlag::SlowHeatDrain) &&
                            g_HeatSys.SubHeatGage(0, true) && !isIn(PlAction::HeatEnd);
    // An empty gauge does not end heat at once: the ending waits until the motion can be broken
    // off and he is neither in the air nor lying down.
    if (heatRanOut && allows(PlWindow::AttackCancel | PlWindow::MoveCancel | PlWindow::DodgeCancel) &&
        !inWindow(PlWindow::Airborne | PlWindow::Lying)) {
        g_HeatSys.SetHeatMode(false);
        mutekiTimer = 3;
        return choose(PlAction::HeatEnd);
    }
    if (cancel == Cancel::Free && !g_HeatSys.heatMode && !plFlag.has(PlFlag::HeatMode | PlFlag::NormalAura)) {
        plFlag.set(PlFlag::NormalAura);
        playEffect(PlEffect::NormalAura);
    }

    const bool mayDodge = allows(PlWindow::DodgeCancel);
    if (mayDodge && ckPullArea()) {
        return true;
    }
    // While the pad is stopped he is made to stand, and no attack, dodge or movement is
    // considered.
    if (mayDodge && Sys.objFlags.has(StopFlag::Pad)) {
        ckJumpPrompt();
        return chooseUnlessIn(PlAction::Stand);
    }

    const bool mayAttack = allows(PlWindow::AttackCancel);
    // A Choice has three outcomes: empty means look further, true means an action has started, and
    // false means stop here for this frame without a new one.
    if (const Choice choice = mayAttack ? selectAttack(cancel) : std::nullopt) {
        return *choice;
    }
    if (const Choice choice = mayDodge && !heldObject ? selectDodge() : std::nullopt) {
        return *choice;
    }
    if (mayAttack && pressed(PadButton::L1)) {
        return chooseUnlessIn(PlAction::StanceTurn);
    }
    if (mayDodge && !heldObject && !heldWeapon) {
        plFlag.set(PlFlag::PromptsAllowed);
    }
    if (!allows(PlWindow::MoveCancel)) {
        return false;
    }
    plFlag.set(PlFlag::InputExamined);
    if (plFlag.has(PlFlag::NormalAura)) {
        offerPickUpPrompts();
    }
    return selectMovement(cancel);
}

bool pl00::choose(PlAction next, StateByte variant) {
    start(next, variant);
    return true;
}

// Returns false when the action is already running, so that it is not restarted from its beginning
// every frame.
bool pl00::chooseUnlessIn(PlAction next, StateByte variant) {
    return !isIn(next) && choose(next, variant);
}

bool pl00::ckPullArea() {
    cVec centre;
    f32 radius = 0;
    // Applies in a single room and not in heat. The centre and radius are handed to the struggle
    // through the two fields set below, before it starts.
    if (Sys.currentRoom != kPullRoom || !g_SceAt.SearchUnitKind12(*pos, &centre, &radius) || g_HeatSys.heatMode) {
        return false;
    }
    actAimPoint = centre;
    escapeDistance = radius;
    return choose(PlAction::PullStruggle);
}

pl00::Choice pl00::selectAttack(Cancel cancel) {
    plFlag.set(PlFlag::InputExamined);
    if (pressed(PadButton::R2) && !g_HeatSys.heatMode && g_HeatSys.GetHeatLv() != 0) {
        return choose(PlAction::HeatStart);
    }
    if (bufR1 && !heldObject && CoreSave.getKyrItem() != 0) {
        return choose(PlAction::Reel);
    }
    // With something in his hands, Square, Triangle and Cross are all used up by these three
    // checks, so selectBlow plays its combos only when he is empty-handed. With both buttons
    // buffered, the heavy attack wins.
    if (heldWeapon && (bufTriangle || bufSquare)) {
        return choose(PlAction::WeaponAttack, bufTriangle ? WeaponVariant::Heavy : WeaponVariant::Swing);
    }
    if (heldWeapon && bufCross) {
        return choose(PlAction::WeaponThrow);
    }
    if (heldObject && (bufSquare || bufTriangle || bufCross)) {
        return choose(PlAction::ObjectThrow);
    }
    // Skipped in the middle of a combo, so that a string is not broken off by an enemy on the
    // ground.
    if (const Choice choice = comboStep == 0 ? selectOnDownedEnemy() : std::nullopt) {
        return choice;
    }
    if (const Choice choice = selectBlow(cancel)) {
        return choice;
    }
    if (pressed(PadButton::L2) && !heldObject) {
        return chooseUnlessIn(PlAction::Taunt);
    }
    return std::nullopt;
}

pl00::Choice pl00::selectOnDownedEnemy() {
    cGameObj* enemy = g_EmManage.SearchTarget(*pos, rot.y, 2.5f, kHalfPi);
    // ckStampTarget has to turn down a null enemy, since the height test next to it reads the
    // enemy's position.
    if (!ckStampTarget(enemy) || std::fabs(enemy->getLockOnPos()->y - pos->y) >= 0.5f) {
        return std::nullopt;
    }
    // Pushing the stick within 45 degrees of ahead is enough here; no button is needed. Otherwise
    // only the prompt is offered and the search for an attack goes on.
    if (stickHold && stickAngleAbs < kPi / 4) {
        lockTarget = enemy;
        lockTimer = 60;
        return choose(PlAction::ChargeAttack);
    }
    if (!heldWeapon && !heldObject) {
        SetActionStamp(enemy);
    }
    return std::nullopt;
}

pl00::Choice pl00::selectBlow(Cancel cancel) {
    const bool back = stickIsBack();
    if (bufTriangle && searchLockTarget(LockSearch::Attack)) {
        // The search just made has set lockTarget. The upward strike needs a target more than 1.2
        // above him and nearer than 2, and with the stick at rest the press is treated as a normal
        // Triangle below.
        const bool overhead = lockTarget->getLockOnPos()->y - pos->y > 1.2f && lockTargetDistSq() < 2 * 2;
        if (overhead && stickHold) {
            return choose(PlAction::UpwardStrike, back ? UpwardVariant::Launcher : UpwardVariant::Strike);
        }
    }
    OfferBombAndFirePrompts(*this);

    // Pulling back rules out the dash attacks, so the back combos are chosen even while a dash is
    // open to them.
    const bool dashing = !back && plFlag.has(PlFlag::DashAttackOpen);
    if (bufCross) {
        return dashing ? choose(PlAction::DashAttack, DashAttackVariant::Slide)
                       : selectCombo(back ? kBackCross : kCross, cancel);
    }
    if (bufTriangle) {
        if (back) {
            return selectCombo(kBackTriangle, cancel);
        }
        if (dashing) {
            return choose(PlAction::DashAttack, DashAttackVariant::Kick);
        }
        if (plFlag.has(PlFlag::EvadeCounterOpen)) {
            return choose(PlAction::EvadeCounter);
        }
        return plFlag.has(PlFlag::FollowUpOpen) ? choose(PlAction::ChargeFollowUp) : selectCombo(kTriangle, cancel);
    }
    if (bufSquare) {
        return dashing ? choose(PlAction::DashAttack, DashAttackVariant::Punch)
                       : selectCombo(back ? kBackSquare : kSquare, cancel);
    }
    return std::nullopt;
}

bool pl00::selectCombo(u16 list, Cancel cancel) {
    // After the last step of a list the press is refused until the motion may turn into movement.
    // The false ends selection for this frame, so the same press does not become something else.
    if (ckComboEnd(list) && cancel == Cancel::InWindows && !inWindow(PlWindow::MoveCancel)) {
        return false;
    }
    // Only the square string goes on from one press to the next.
    if (list != kSquare || comboList != kSquare) {
        comboStep = 0;
    }
    comboList = list;
    return choose(PlAction::Combo);
}

bool pl00::ckComboEnd(u16 list) const {
    // In heat the Square string has no last step.
    if (list == kSquare && g_HeatSys.heatMode) {
        return false;
    }
    return comboList == list && comboStep >= CoreSave.getComboMax(list);
}

// A double tap comes before the right stick, whose flick counts only in the frame when it leaves
// the centre.
pl00::Choice pl00::selectDodge() {
    plFlag.set(PlFlag::InputExamined);
    if (dashTap) {
        return choose(PlAction::Dodge, DodgeVariant::Dash);
    }
    if (!rstickOn) {
        return std::nullopt;
    }
    if (inFirstPerson()) {
        // In first person the flick is swallowed, and the attack stance and movement are not tried
        // either.
        return false;
    }
    // Ahead within 45 degrees is an evade, beyond 135 a step back, and the rest goes left or right
    // by the sign. The protection of 5 frames set below is for the steps; the evade returns before
    // it.
    if (rstickAngleAbs < kPi / 4) {
        takeOffTimer = 2;
        return choose(PlAction::Evade);
    }
    mutekiTimer = 5;
    if (rstickAngleAbs > 3 * kPi / 4) {
        return choose(PlAction::Dodge, DodgeVariant::Back);
    }
    return choose(PlAction::Dodge, rstickAngle > 0 ? DodgeVariant::Left : DodgeVariant::Right);
}

void pl00::offerPickUpPrompts() {
    if (!heldWeapon && !heldObject) {
        // Both searches overwrite the old result, even with nothing, so the fields do not point at
        // things that he has walked away from. liftThrowObj later takes what is stored here.
        nearWeapon = searchWeapon();
        if (nearWeapon) {
            (nearWeapon->getHitFlag() ? SetActionWeaponDraw : SetActionWeapon)(*nearWeapon->pos);
        }
        nearThrowObj = searchThrowObj();
        if (nearThrowObj) {
            SetActionLift(*nearThrowObj->pos);
        }
    }
    OfferRoomPrompt(*this);
}

bool pl00::selectMovement(Cancel cancel) {
    // Inside the windows a resting stick lets the motion play out; in a free call it leads to
    // standing.
    if (!stickHold && (cancel == Cancel::InWindows || waitB > 0 || waitC > 0)) {
        return false;
    }
    // A stick held sideways leaves him standing, which turns him on the spot.
    PlAction next = PlAction::Stand;
    // At 50 degrees he walks or runs, at 90 he stands, and at 150 he walks backwards.
    if (stickHold && stickAngleAbs < base::radians(70)) {
        next = stickPow < kStickFull ? PlAction::Walk : PlAction::Run;
    } else if (stickHold && stickAngleAbs > base::radians(120)) {
        next = PlAction::BackWalk;
    }
    if (isIn(next)) {
        return false;
    }
    ckJumpPrompt();
    return next == PlAction::Run && plFlag.has(PlFlag::Dashing) ? choose(next, RunVariant::Sprint) : choose(next);
}

void pl00::ckJumpPrompt() {
    if (!heldObject) {
        SetActionJumpUp();
        SetActionJumpDown();
        plFlag.set(PlFlag::PromptsAllowed);
    }
}
