/*
 * Moves the room gates frame by frame. A request method picks a mode, and the following move()
 * calls carry it out step by step. The two turning gates share StartSwing and RunSwing, which keep
 * their place in the gate's own `step` and `timer`. A requested movement changes `open` when it
 * arrives, so until then `open` holds the old state. The Fix methods skip the movement and set the
 * end state at once.
 */
#include "roomobj/stage/gate.h"

#include "core/random.h"
#include "roomobj/stage/stage_common.h"

namespace {

constexpr f32 kSwingAccelShare = 0.2f;
constexpr f32 kQuarter = kPi / 2;
constexpr s32 kLeafPart = 0;
constexpr std::array<s32, 2> kTwoLeafParts{0, 2};

// The shake of a leaf while it turns.
constexpr u32 kShakeStartFrames = 5;
constexpr u32 kShakeEndFrames = 5;
constexpr f32 kShakeStart = 2.0f;
constexpr f32 kShakeMiddle = 0.5f;
constexpr f32 kShakeEnd = 2.0f;

// The falling panel.
constexpr f32 kPanelWait = 7;
constexpr f32 kPanelSoundDelay = 25;
constexpr f32 kPanelStartSpeed = 0.01f;
constexpr f32 kPanelGrowth = 0.16f;
constexpr f32 kPanelSettle = 15;
constexpr f32 kPanelSilent = 1000;  // the fall's sound has played
constexpr s16 kPanelFallSe = 230;
constexpr s16 kPanelLandSe = 231;
constexpr eEffId kPanelDust = 1;

constexpr s16 kSlideSe = 107;
constexpr f32 kSlideShare = 0.1f;

constexpr s16 kBatterShake = 6;
constexpr s16 kBatterSe = 30;
constexpr f32 kBatterJitter = kPi / 90;  // 2 degrees
constexpr f32 kLockOnHeight = 4.1f;

}  // namespace

void StartSwing(cObj& gate, std::span<cOmSub> leaves, std::span<const s32> parts, const cVec& turn, s16& timer) {
    for (std::size_t i = 0; i < leaves.size() && i < parts.size(); ++i) {
        leaves[i].initMove1_ang(&gate, parts[i], kSwingFrames, turn, kSwingAccelShare, 0.0f, 0);
        leaves[i].setVibration(kShakeStartFrames, kShakeEndFrames, kShakeStart, kShakeMiddle, kShakeEnd);
    }
    timer = kSwingWaitFrames;
    gate.step = SwingStep::Wait;
}

// Gives Arrived on a single frame, when the last leaf stops, and Settled from the end of the
// settling until the caller changes the action. Start does nothing here, since the gate itself
// must choose the turn for StartSwing.
SwingState RunSwing(cObj& gate, std::span<cOmSub> leaves, s16& timer, const SwingSounds& sounds) {
    switch (gate.step.as<SwingStep>()) {
        case SwingStep::Start: return SwingState::Running;
        case SwingStep::Wait:
            // Zero still counts as waiting: from 7 the timer reaches -1 after 8 calls, the ninth
            // plays the start sound, and the tenth is the first to move the leaves.
            if (timer >= 0) {
                --timer;
                return SwingState::Running;
            }
            if (sounds.play) {
                PlayRoomSeFlat(sounds.start);
            }
            gate.step = SwingStep::Turn;
            return SwingState::Running;
        case SwingStep::Turn: {
            bool moving = false;
            for (cOmSub& leaf : leaves) {
                // move() stands left of the || so that it runs for each leaf; the other way round,
                // one moving leaf would hold back those after it.
                moving = leaf.move() || moving;
            }
            if (moving) {
                return SwingState::Running;
            }
            if (sounds.play) {
                PlayRoomSeFlat(sounds.stop);
            }
            timer = kSwingSettleFrames;
            gate.step = SwingStep::Settle;
            return SwingState::Arrived;
        }
        case SwingStep::Settle:
            if (timer >= 0) {
                --timer;
                return SwingState::Running;
            }
            return SwingState::Settled;
    }
    return SwingState::Running;
}

// ---- cOl22

bool cOl22::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    request = 0;
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    objFlag.set(ObjFlag::NeverClipped);
    return true;
}

bool cOl22::setOpen() {
    if (!open) {
        request = 1;
        setAction(Mode::Open, 0);
    }
    return true;
}

void cOl22::setOpenFix() {
    if (open) {
        return;
    }
    if (cParts* part = getPart(kLeafPart)) {
        part->rot.setXYZ({-kQuarter, 0, 0});
    }
    open = 1;
    request = 0;
    setAction(Mode::Idle, 0);
}

void cOl22::setCloseFix() {
    if (!open) {
        return;
    }
    open = 0;
    request = 0;
    setAction(Mode::Idle, 0);
    if (cParts* part = getPart(kLeafPart)) {
        part->rot.setXYZ({0, 0, 0});
    }
}

void cOl22::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Idle: break;
        case Mode::Open: swing(true); break;
        case Mode::Close: swing(false); break;
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
}

void cOl22::swing(bool opening) {
    if (step == SwingStep::Start) {
        if (open == opening) {
            if (!opening) {
                setAction(Mode::Idle, 0);
            }
            return;
        }
        // The turn is a change of angle, not a target: -90 degrees opens and +90 leads back to 0.
        // StartSwing sets the step to Wait, so RunSwing below already counts this frame.
        StartSwing(*this, {&leaf, 1}, {&kLeafPart, 1}, {opening ? -kQuarter : kQuarter, 0, 0}, timer);
    }
    switch (RunSwing(*this, {&leaf, 1}, timer, {.play = opening})) {
        case SwingState::Running: break;
        case SwingState::Arrived:
            open = opening;
            request = 0;
            break;
        case SwingState::Settled: setAction(Mode::Idle, 0); break;
    }
}

// ---- cOl26

bool cOl26::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    objFlag.set(ObjFlag::NeverClipped);
    return true;
}

bool cOl26::setOpen() {
    if (!open) {
        setAction(Mode::Fall, 0);
    }
    return true;
}

void cOl26::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Idle: break;
        case Mode::Fall: fall(); break;
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
}

// At rate 1 the wait ends on the eighth frame, the sound comes 25 frames into the fall with the
// panel only about 2.5 degrees over, and the landing comes on the fiftieth.
void cOl26::fall() {
    const f32 rate = StageSpeedRate();
    if (step == Step::Start) {
        if (open) {
            return;
        }
        timer = kPanelWait;
        step = Step::Wait;
    }
    switch (step.as<Step>()) {
        case Step::Start: break;
        case Step::Wait:
            timer -= rate;
            if (timer < 0) {
                timer = kPanelSoundDelay;
                fallSpeed = kPanelStartSpeed;
                step = Step::Fall;
            }
            break;
        case Step::Fall:
            rot.x -= fallSpeed * rate * (kPi / 180);
            // The growth is a share of the speed itself, so the speed must start above zero or the
            // panel would never move: 0.01 degrees a frame becomes 0.0116, then about 0.0135.
            fallSpeed += fallSpeed * kPanelGrowth * rate;
            timer -= rate;
            if (timer <= 0) {
                PlayRoomSe(*this, kPanelFallSe);
                // The timer keeps counting down, but the landing comes long before 1000 runs out,
                // so the sound is not repeated.
                timer = kPanelSilent;
            }
            if (rot.x <= -kQuarter) {
                SetEffect(eEffDataType::Room, kPanelDust, nullptr, nullptr, kOwnEffectKey, kKillOwnerIsOwner);
                PlayRoomSe(*this, kPanelLandSe);
                // The last step overshoots: at rate 1 it goes from just under 90 degrees to about
                // 104, so the angle is set back.
                rot.x = -kQuarter;
                open = 1;
                timer = kPanelSettle;
                step = Step::Settle;
            }
            break;
        case Step::Settle:
            timer -= rate;
            if (timer <= 0) {
                setAction(Mode::Idle, 0);
            }
            break;
    }
}

// ---- cOl29

bool cOl29::Initialize() {
    return cOmBase::Initialize();
}

void cOl29::setOpen() {
    if (!open) {
        setAction(Mode::Open, 0);
    }
}

void cOl29::setClose() {
    if (open == 1) {
        setAction(Mode::Close, 0);
    }
}

void cOl29::setOpenFix() {
    if (open) {
        return;
    }
    open = 1;
    setAction(Mode::Idle, 0);
    // The step is relative, so the check of `open` above keeps a second call from shifting the
    // gate by another 0.7.
    setPos(*getPos() + slideTo(true));
}

void cOl29::setCloseFix() {
    if (!open) {
        return;
    }
    open = 0;
    setAction(Mode::Idle, 0);
    setPos(*getPos() + slideTo(false));
}

// Takes a point on the far side through worldMatrix and subtracts it from the position, which
// leaves a step along the gate's own x axis. Unrotated at x = 5, opening gives 5 - 4.3 = 0.7 and
// closing 5 - 5.7 = -0.7. worldMatrix must match the present position, or the difference gets into
// the step.
cVec cOl29::slideTo(bool opening) const {
    const cVec behind = cVec{opening ? -kSlide : kSlide, 0, 0} * worldMatrix;
    return *pos - behind;
}

void cOl29::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Idle:
            // Only the movement ends here, so that `isOpen` and `setClose` keep working.
            moving = 0;
            break;
        case Mode::Open: slide(true); break;
        case Mode::Close: slide(false); break;
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
}

void cOl29::slide(bool opening) {
    if (step == 0) {
        if (open == opening) {
            if (!opening) {
                setAction(Mode::Idle, 0);
            }
            return;
        }
        mover.initMove1_pos(this, -1, kSlideFrames, slideTo(opening), kSlideShare, kSlideShare);
        PlayRoomSe(*this, kSlideSe);
        moving = 1;
        step = 1;
    }
    // `open` keeps its old value until the slide ends, so setClose during opening and setOpen
    // during closing do nothing.
    if (!mover.move()) {
        open = opening;
        moving = 0;
        setAction(Mode::Idle, 0);
    }
}

// ---- cOl1b

cOl1b::~cOl1b() {
    ReleaseTake(dmgTake);
}

bool cOl1b::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    dmgTake =
        CreateShapedTake(*this, DMG_KIND::Object, PartMatrix(*this, kLeafPart), TakeSphere(1.0f, {0, 0, 2.28f}), true);
    closing = 0;
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    vital = vitalMax = kStartVital;
    objFlag.set(ObjFlag::NeverClipped);
    setLeafAngle(kOpenAngle);
    open = 1;
    closing = 0;
    setAction(Mode::Stand, 0);
    // Read after setLeafAngle, so that the shaking is centred on the open angle of -80 degrees.
    restAngle = partOrSelf(kLeafPart).rot.x;
    return true;
}

void cOl1b::setLeafAngle(f32 angle) {
    for (const s32 index : kTwoLeafParts) {
        if (cParts* part = getPart(index)) {
            part->rot.setXYZ({angle, 0, 0});
        }
    }
}

const cVec* cOl1b::getLockOnPos() {
    lockOnPos_ = *getPos() + cVec{0, kLockOnHeight, 0};
    return &lockOnPos_;
}

// Gives back Mode::Close even when the gate is not open and nothing starts. `closing` withdraws
// the prompt at once, before the leaves turn.
s32 cOl1b::setClose() {
    if (open == 1) {
        closing = 1;
        setAction(Mode::Close, 0);
    }
    return static_cast<s32>(Mode::Close);
}

void cOl1b::setCloseFix() {
    if (open != 1) {
        return;
    }
    open = 0;
    closing = 0;
    setAction(Mode::Stand, 0);
    setLeafAngle(0);
}

void cOl1b::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Stand: standing(); break;
        case Mode::Open: swing(true); break;
        case Mode::Close: swing(false); break;
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
}

void cOl1b::standing() {
    if (open == 1 && checkDamage(dmgTake)) {
        mutekiTimer = kHitCoolDown;
        if (vital > 0) {
            shakeCount = kBatterShake;
        } else {
            setClose();
        }
    }
    // Comes after the damage check: if the last hit has just called setClose during a shake, the
    // mode is no longer Stand, and shake() puts the leaf back at restAngle before it turns.
    shake();
    if (open == 1 && closing == 0) {
        setActBtn(kPromptRange);
    }
}

void cOl1b::shake() {
    if (shakeCount <= 0) {
        return;
    }
    cParts* leaf = getPart(kLeafPart);
    if (mode != Mode::Stand) {
        shakeCount = 0;
    } else {
        // A count of 6 gives five jittered frames and a sixth back at restAngle, with the sound on
        // all six. A new hit starts the count again.
        --shakeCount;
        PlayRoomSeFlat(kBatterSe);
    }
    if (leaf) {
        leaf->rot.x = shakeCount > 0 ? restAngle + fRand1_1() * kBatterJitter : restAngle;
    }
    if (shakeCount <= 0) {
        shakeCount = 0;
    }
}

void cOl1b::swing(bool opening) {
    if (step == SwingStep::Start) {
        if (open == opening) {
            if (!opening) {
                setAction(Mode::Stand, 0);
            }
            return;
        }
        // From -80 degrees, closing adds 80 and ends at 0, the angle that setCloseFix writes.
        StartSwing(*this, leaves, kTwoLeafParts, {opening ? kOpenAngle : -kOpenAngle, 0, 0}, timer);
    }
    switch (RunSwing(*this, leaves, timer, {.play = !opening})) {
        case SwingState::Running: break;
        case SwingState::Arrived:
            open = opening;
            closing = 0;
            break;
        case SwingState::Settled: setAction(Mode::Stand, 0); break;
    }
}
