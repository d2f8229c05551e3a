// The combo attack, which plays one skill for each press, and the attacks that charge while a button is held.
//
// actCount: frames left to turn to the target. actCount2: frames of super armour.
// actTimer: whether he may still charge. actTimer2: whether a charge is under way.
#include "core/sys.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"

// A rule holds only constants. The progress of a charge lives in chargeLevel, chargeFuel,
// chargeFrames, actTimer and actTimer2 of the player, so several skills can share one rule.
struct pl00::ChargeRule {
    // What the charge level does to the attack besides multiplying its power.
    enum class Payoff : u8 { None, Smash, Launch };

    // Must be above zero, or runCharge never enters holdCharge. It scales chargeFuel but not the
    // length of the hold, which is kFullChargeFrames for every rule.
    f32 fuel = 1;
    f32 holdRate = 0.025f;                   // of the motion
    PlEffect startEffect = PlEffect::None;   // with the motion
    PlEffect chargeEffect = PlEffect::None;  // with the charge
    PlEffect releaseEffect = PlEffect::None;
    Payoff payoff = Payoff::None;

    void applyPayoff(AtkSet& set, f32 level) const;
};

namespace {

// The skills with a behaviour of their own.
constexpr PL_SKILL kLungeSkill = 45;
constexpr PL_SKILL kGreatBlowSkill = 68;
constexpr PL_SKILL kHeatGainSkill = 93;
constexpr PL_SKILL kDrivingSmashSkill = 99;

enum class ComboVariant : u8 { Aimed, Lunge };

constexpr s16 kInputFrames = 10;
constexpr s16 kThroughout = 999;
constexpr f32 kReach = 1.1f;

constexpr s32 kFullChargeFrames = 40;
constexpr s32 kFramesPerLevel = 20;
constexpr s32 kChargeSoundFrame = 2;
// The charge level passes 1.5 after 10 held frames and 2.5 after 30.
constexpr f32 kWeakCharge = 1.5f;
constexpr f32 kStrongCharge = 2.5f;

// What charging turns an attack into.
constexpr s32 kSmashKind = 13;
constexpr s32 kLaunchShape = 10;
constexpr s32 kWeakLaunchKind = 8;
constexpr s32 kLaunchKind = 10;
constexpr s32 kStrongLaunchKind = 9;

}  // namespace

// Runs on each frame of the combo, also without a charge. Smash leaves the set alone below 2.5,
// while Launch always rewrites it: 9 held frames (1.45) give kind 8, 10 to 30 frames give kind 10,
// and 31 (2.55) give kind 9.
void pl00::ChargeRule::applyPayoff(AtkSet& set, f32 level) const {
    if (payoff == Payoff::Smash && level >= kStrongCharge) {
        set.atkKind = kSmashKind;
        set.atkSeNo = CoreSe::HeavyHit;
    } else if (payoff == Payoff::Launch) {
        const bool weak = level < kWeakCharge;
        set.atkShape = kLaunchShape;
        set.atkKind = weak ? kWeakLaunchKind : level > kStrongCharge ? kStrongLaunchKind : kLaunchKind;
        set.atkSeNo = weak ? CoreSe::Hit : CoreSe::HeavyHit;
    }
}

// Null means that the skill cannot charge, and callers must test for it. The rules are static, so
// the pointer stays valid.
const pl00::ChargeRule* pl00::chargeRuleOf(PL_SKILL skill) {
    using enum PlEffect;
    using Payoff = ChargeRule::Payoff;
    static constexpr ChargeRule kSmash{.chargeEffect = Charge, .releaseEffect = ChargeRelease, .payoff = Payoff::Smash};
    static constexpr ChargeRule kGreatBlow{.holdRate = 0.1f, .startEffect = GreatCharge, .chargeEffect = Charge};
    static constexpr ChargeRule kLaunch{
        .fuel = 4, .holdRate = 0.1f, .startEffect = Charge, .releaseEffect = ChargeRelease, .payoff = Payoff::Launch};
    static constexpr ChargeRule kGreatLaunch{
        .fuel = 4, .holdRate = 0.1f, .startEffect = Charge, .releaseEffect = GreatRelease, .payoff = Payoff::Launch};
    switch (skill) {
        case 46:
        case kDrivingSmashSkill: return &kSmash;
        case kGreatBlowSkill: return &kGreatBlow;
        case 85:
        case 110:
        case 111:
        case 112: return &kLaunch;
        case 113: return &kGreatLaunch;
        default: return nullptr;
    }
}

void pl00::actCombo() {
    keepAlive();
    // Stands before beginComboSkill, which replaces skillNo, so on a starting frame the hit is
    // still matched with the skill that was running.
    if (skillNo == kHeatGainSkill && ckAtkHit()) {
        playSe(CoreSe::HeatGain);
        g_HeatSys.AddHeatGage(16);
    }
    if (step == PlStep::Start) {
        beginComboSkill();
        step = PlStep::Play;
    }
    if (isPlaying()) {
        playComboSkill();
    }
    // The frames are counted only while the cancel window is open, so the time before it costs the
    // player nothing.
    if (inWindow(PlWindow::AttackCancel) && countDown(inputWindow) && inputWindow == 0) {
        resetCombo();
    }

    // Set after runCharge and before setAtkCollision, so that the collision works with the level
    // and payoff of this same frame.
    powerScale = chargeLevel;
    if (const ChargeRule* rule = chargeRuleOf(skillNo)) {
        rule->applyPayoff(atkSetA, chargeLevel);
        rule->applyPayoff(atkSetB, chargeLevel);
    }
    setAtkCollision();
    countComboHits();

    if (selectAct(Cancel::InWindows)) {
        clearMotionCam(true);
    } else if (hurtOffTimer != 0) {
        takeOffTimer = 2;
    }
}

// The order matters: aimPush reads the target that the search has just set, and prevSkill must be
// taken before nextComboSkill's result overwrites skillNo.
void pl00::beginComboSkill() {
    searchLockTarget(LockSearch::Attack);
    aimPush();
    prevSkill = comboStep == 0 ? kNoSkill : skillNo;
    skillNo = nextComboSkill();
    subStep = skillNo == kLungeSkill ? ComboVariant::Lunge : ComboVariant::Aimed;
    if (skillNo == kLungeSkill) {
        pushDist = 0;
    }
    boostPush = skillNo == kDrivingSmashSkill ? 0.5f : 0;
    actCount = kThroughout;
    actCount2 = skillNo == kGreatBlowSkill ? kThroughout : 0;
    beginCharge();
    if (const ChargeRule* rule = chargeRuleOf(skillNo)) {
        playChargeEffect(rule->startEffect);
    }
}

void pl00::playComboSkill() {
    // The great blow's armour ends on the first frame of this window, long before its 999 frames
    // run out.
    if (inWindow(PlWindow::HitA)) {
        actCount2 = 0;
    }
    plFlag.set(PlFlag::SuperArmour, countDown(actCount2));
    if (skillNo == kGreatBlowSkill) {
        setMotionCam();
    }
    trackTarget(kPi / 16);
    runCharge(chargeRuleOf(skillNo));

    const bool lunges = subStep == ComboVariant::Lunge;
    advanceStrike();
    pushForward();
    if (inWindow(PlWindow::Boost)) {
        // The push fades by a tenth each frame of the window: 0.5, 0.45, 0.405 and so on. It stays
        // zero for skills other than kDrivingSmashSkill.
        nullSpeed.z += boostPush;
        boostPush *= 0.9f;
    }
    // A lunge is not held at kReach from the target, and its root motion is half as long again.
    if (!lunges) {
        stopShortOfTarget(kReach);
    }
    applyRootMotion(lunges ? 1.5f : 1.0f);
}

// Each hit window of the motion takes the next power of the skill's row.
void pl00::countComboHits() {
    // The power moves on when the window closes, after this frame's collision. Windows A and B
    // that follow without a gap count as one hit, and hits beyond the table's last column keep its
    // power.
    const bool wasActive = std::exchange(hitActive, inWindow(PlWindow::HitA | PlWindow::HitB));
    if (wasActive && !hitActive) {
        hitIndex = std::min<u16>(hitIndex + 1, kMaxSkillHits - 1);
        atkSetA.atkPower = atkSetB.atkPower = pl_skill_power_tbl[ValidSkill(skillNo)][hitIndex];
    }
}

void pl00::actChargeAttack() {
    static constexpr ChargeRule kRule{.chargeEffect = PlEffect::ChargeAttack,
                                      .releaseEffect = PlEffect::ChargeAttackRelease};
    keepAlive();
    if (beginAction()) {
        lockOnForStrike(LockSearch::Attack);
        rewardEnemyTarget();
        setAtk({.atkPower = ratedPower(10), .atkShape = 8, .atkKind = 19});
        playMotion(PlMotion::ChargeAttack, {.blend = 5});
        aimPush();
        actCount = 50;
        beginCharge();
    }
    if (isPlaying()) {
        trackTarget(kPi / 16);
        runCharge(&kRule);
        advanceStrike();
        pushForward();
        stopShortOfTarget(kReach);
        applyRootMotion();
    }
    plFlag.set(PlFlag::FollowUpOpen, inWindow(PlWindow::AttackCancel) && countDown(inputWindow));
    powerScale = chargeLevel;
    // This attack's rule has no payoff, so the stronger blow is set here, from the 31st held frame
    // on, before finishStrike.
    if (chargeLevel > kStrongCharge) {
        setAtk({.atkPower = 16, .atkShape = 8, .atkKind = 20});
    }
    finishStrike();
}

// He closes in on a target that is just out of reach; farther when the stick leads into the first blow.
void pl00::aimPush() {
    const f32 cap = comboStep != 0 || !stickHold ? 0.5f : 1.0f;
    // A target 1.5 away gives 0.3 * 0.15 = 0.045. At 3 away the cap decides: 0.075, or 0.15 with
    // the longer reach. Within 1.2, or without a target, there is no push.
    pushDist = lockTarget ? base::clamp(base::sqrt(lockTargetDistSq()) - 1.2f, 0, cap) * 0.15f : 0;
}

// Must run at the start of each attack, since a finished or released charge leaves actTimer false
// and only this arms it again. Level 1 leaves the power unscaled.
void pl00::beginCharge() {
    inputWindow = kInputFrames;
    chargeLevel = 1;
    chargeFuel = 0;
    chargeFrames = 0;
    actTimer = true;
    actTimer2 = false;
}

void pl00::playChargeEffect(PlEffect effect) {
    if (effect != PlEffect::None) {
        // The shared key lets endEffect stop whichever charge effect is running.
        setMotionEffect(eEffDataType::Core, base::toNumber(effect), base::toNumber(PlEffectKey::Charge));
    }
}

// Without a rule the attack cannot charge.
void pl00::runCharge(const ChargeRule* rule) {
    // Reset every frame, so the slow motion lasts only as long as holdCharge sets it again.
    motionRateSave = playSpeed = 1;
    if (rule && actTimer && chargeFuel <= 0 && inWindow(PlWindow::Charge)) {
        chargeFuel = rule->fuel;
    }
    // The window is needed only to start the charge. Once there is fuel, the hold goes on until
    // release or full charge.
    if (rule && actTimer && chargeFuel > 0) {
        holdCharge(*rule);
        return;
    }
    if (inWindow(PlWindow::HitA | PlWindow::HitB)) {
        endEffect(PlEffectKey::Charge);
    }
    // Comes on the frame after the hold ended and, through the exchange, once per charge.
    if (rule && std::exchange(actTimer2, false)) {
        if (chargeLevel >= kStrongCharge && rule->releaseEffect != PlEffect::None) {
            endEffect(PlEffectKey::Charge);
            playEffect(rule->releaseEffect);
        }
        stopLoopSe();
    }
}

void pl00::holdCharge(const ChargeRule& rule) {
    if (!std::exchange(actTimer2, true)) {
        playChargeEffect(rule.chargeEffect);
    }
    // Clearing actTimer as well keeps a second press in the same window from starting another
    // charge.
    if (!Sys.pad.port[0].buttons.has(PadButton::Square | PadButton::Triangle | PadButton::Cross)) {
        chargeFuel = 0;
        actTimer = false;
        return;
    }
    setRate(motionRateSave = rule.holdRate);
    ++chargeFrames;
    const bool full = chargeFrames >= kFullChargeFrames;
    chargeFuel = rule.fuel * static_cast<f32>(kFullChargeFrames - chargeFrames) / kFullChargeFrames;
    // The level climbs by 0.05 a frame, from 1.05 to 2.95 at frame 39, then jumps to 4 at frame
    // 40, where the fuel reaches zero and actTimer ends the hold.
    chargeLevel = (full ? 2 : 1) + static_cast<f32>(chargeFrames) / kFramesPerLevel;
    actTimer = !full;
    if (chargeFrames == kChargeSoundFrame) {
        loopSe = playSe(CoreSe::ChargeLoop);
    }
}
