/*
 * Drives two objects: a mechanism that turns its parts between stored poses and can light its own
 * fire, and a contraption that takes damage, shows its health by layer and colour and, once
 * smashed, throws a lever, opens a hatch and lights a fire. In both, `mode` picks the work of an
 * update and `step` the stage within it. Turns are handed to joint records, whose `move()` is
 * called on each update until it reports that the turn is over.
 */
#include "roomobj/stage/fire.h"

#include "collision/level/collision_scroll.h"
#include "core/random.h"
#include "roomobj/om_common.h"
#include "roomobj/stage/stage_common.h"

namespace {

constexpr f32 kJointShare = 0.1f;
constexpr s16 kJointSe = 223;
constexpr s32 kSoundPart = 1;
constexpr s32 kFirePart = 2;
constexpr eEffId kMechanismFire = 3;
constexpr s16 kIgniteSe = 221;

// The contraption.
constexpr s16 kShakeFrames = 8;
constexpr f32 kShakeHeight = 0.015f;
constexpr s16 kCoreHitSe = 10;
constexpr s16 kSmashWait = 10;
constexpr s32 kLever = 1;
constexpr s32 kHatch = 2;
constexpr s16 kLeverSe = 220;
constexpr s16 kHatchSe = 222;
constexpr eEffId kContraptionFire = 1;
constexpr u32 kHighLayer = 2;
constexpr u32 kMiddleLayer = 3;
constexpr u32 kLowLayer = 4;
constexpr u32 kSmashedLayer = 5;

constexpr cOl2b::Mode modeFor(cOl2b::Pose pose) {
    switch (pose) {
        case cOl2b::Pose::Init: return cOl2b::Mode::ToInit;
        case cOl2b::Pose::Open: return cOl2b::Mode::ToOpen;
        case cOl2b::Pose::Close: return cOl2b::Mode::ToClose;
    }
    return cOl2b::Mode::Idle;
}

}  // namespace

// ---- cOl2b

bool cOl2b::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    fire = 0;
    moving = 0;
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    objFlag.set(ObjFlag::NeverClipped);
    // `setPoseFix` does nothing when the pose already matches, so `pose` gets another value before
    // the open pose is asked for.
    pose = Pose::Close;
    setOpenFix();
    return true;
}

s32 cOl2b::setOpen() {
    // `pose` changes only when a move has finished, so a call made during the move sets the mode
    // again.
    if (pose != Pose::Open) {
        setAction(Mode::ToOpen, 0);
    }
    return getState();
}

s32 cOl2b::setClose() {
    if (pose != Pose::Close) {
        setAction(Mode::ToClose, 0);
    }
    return getState();
}

s32 cOl2b::setInit() {
    if (pose != Pose::Init) {
        setAction(Mode::ToInit, 0);
    }
    return static_cast<s32>(Mode::ToInit);
}

void cOl2b::setPoseFix(Pose target) {
    if (pose == target) {
        return;
    }
    // The angles go straight to the parts, with no joint movement and no sound, and a part the
    // model lacks is passed over.
    for (u32 i = 0; i < kParts; ++i) {
        if (cParts* part = getPart(i)) {
            part->rot.setXYZ(kPoses[static_cast<u32>(target)][i]);
        }
    }
    pose = target;
    setAction(Mode::Idle, 0);
}

void cOl2b::setFire() {
    // The flag lets callers repeat the request: the effect and the sound start once, until
    // `clearFire` resets it.
    if (fire) {
        return;
    }
    PlayOwnEffect(*this, eEffDataType::Room, kMechanismFire);
    PlayRoomSe(*this, kIgniteSe, kFirePart);
    fire = 1;
}

void cOl2b::clearFire() {
    if (!fire) {
        return;
    }
    KillEffect(eEffDataType::Room, kMechanismFire, eEspEraseMode::Both);
    fire = 0;
}

void cOl2b::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Idle: break;
        case Mode::ToOpen: moveToPose(Pose::Open); break;
        case Mode::ToClose: moveToPose(Pose::Close); break;
        case Mode::ToInit: moveToPose(Pose::Init); break;
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
}

void cOl2b::moveToPose(Pose target) {
    // The first update prepares every joint and then falls through, so the turn begins in that
    // same update.
    if (step == 0) {
        if (pose == target) {
            // The open move keeps its mode when the pose is already open.
            if (modeFor(target) != Mode::ToOpen) {
                setAction(Mode::Idle, 0);
            }
            return;
        }
        for (u32 i = 0; i < kParts; ++i) {
            const cParts* part = getPart(i);
            if (!part) {
                continue;
            }
            // The turn is the difference from where the part stands now, not from the last pose,
            // so a move that replaces an unfinished one carries on from there. A part at 0.5 with
            // a target of 2.0 turns by 1.5.
            const cVec turn = kPoses[static_cast<u32>(target)][i] - part->rot;
            joints[i].initMove1_ang(this, i, kMoveFrames, turn, kJointShare, kJointShare, 0);
        }
        PlayRoomSe(*this, kJointSe, kSoundPart);
        moving = 1;
        step = 1;
    }
    bool turning = false;
    for (cOmSub& joint : joints) {
        // `joint.move()` stands first on purpose: with `turning` in front, the short circuit would
        // skip the remaining joints as soon as one was still turning.
        turning = joint.move() || turning;
    }
    if (!turning) {
        // The new pose counts as reached only when no joint is turning any more.
        pose = target;
        moving = 0;
        setAction(Mode::Idle, 0);
    }
}

// ---- cOl2c

cOl2c::~cOl2c() {
    ReleaseTake(dmgTake);
    // The solid is registered with the level's collision, so it has to be taken out before this
    // object goes.
    if (collBox) {
        g_CollScr.DelSolid(collBox);
        collBox = nullptr;
    }
}

bool cOl2c::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    dmgTake = CreateShapedTake(*this, DMG_KIND::Enemy, PartMatrix(*this, 0), TakeSphere(0.7f, {0, 1.5f, 0.5f}), true);
    vital = vitalMax = kStartVital;
    collBox = AddObjBox(*this, {0, 1.75f, 0}, {2.0f, 3.5f, 1.6f}, BoxFacesOf());
    shakeTimer = 0;
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC | OmAttr::AlwaysVisible | OmAttr::OM_AT_LOCKABLE);
    emFlag.set(EmFlag::HideBeforeCamera);
    fireStarted = fireBurning = 0;
    return true;
}

void cOl2c::move() {
    if (!moveCheck()) {
        return;
    }
    // First, so that a fade of its own holds.
    calcCamFade();
    switch (mode.as<Mode>()) {
        case Mode::Stand: standing(); break;
        case Mode::Smashed: smashed(); break;
        case Mode::Done: break;
        case Mode::Die: dieCommon(); break;
    }
    // Runs after the mode's work, so a hit taken in this update already shows in the height that
    // `moveCommon` works with.
    shake();
    moveCommon();
}

void cOl2c::standing() {
    // One point comes back every `kHealFrames` updates, never above the maximum. Only standing
    // does this, so a smashed contraption does not recover.
    if (--healCounter <= 0) {
        healCounter = kHealFrames;
        vital = std::min<s16>(static_cast<s16>(vital + 1), vitalMax);
    }
    // The hit is read from the take as it is: no tension doubling and no hit classes.
    if (dmgTake && dmgTake->isHit()) {
        // The subtraction is done in 32 bits and clamped before it is narrowed, so a huge hit
        // cannot wrap round to a positive vital.
        vital = static_cast<s16>(std::clamp<s32>(vital - dmgTake->damage, INT16_MIN, vitalMax));
        mutekiTimer = kHitCoolDown;
        if (vital > 0) {
            shakeTimer = kShakeFrames;
            baseHeight = pos->y;
        } else {
            setAction(Mode::Smashed, 0);
        }
        PlayCoreSe(*this, kCoreHitSe);
    }
    showHealth();
}

void cOl2c::shake() {
    if (shakeTimer < 1) {
        return;
    }
    --shakeTimer;
    // With a timer of 8, seven updates jitter by up to 0.015 either way and the eighth puts back
    // the exact base height.
    pos->y = shakeTimer > 0 ? baseHeight + fRand1_1() * kShakeHeight : baseHeight;
}

void cOl2c::showHealth() {
    const f32 health = base::divide(static_cast<f32>(vital), static_cast<f32>(vitalMax));
    const bool smashedLook = vital <= 0;
    // Exactly one of the four layers shows at a time. The bands meet without overlap: a health of
    // 0.66 is still the middle layer and 0.33 the low one.
    setMeshDispFromLayer(kHighLayer, !smashedLook && health > 0.66f);
    setMeshDispFromLayer(kMiddleLayer, !smashedLook && health <= 0.66f && health > 0.33f);
    setMeshDispFromLayer(kLowLayer, !smashedLook && health <= 0.33f);
    setMeshDispFromLayer(kSmashedLayer, smashedLook);
    if (smashedLook) {
        setMeshColorFromLayer(kSmashedLayer, 0.8f, 0.2f, 0.2f);
    }
    // From blue at full health through green at 0.7 to red.
    cVec colour;
    if (health < 0.7f) {
        // Red grows as green falls: a health of 0.35 gives f = 0.5 * 0.8 + 0.2 = 0.6 and the
        // colour (0.6, 0.4, 0.2).
        const f32 f = (0.7f - health) / 0.7f * 0.8f + 0.2f;
        colour = {f, 1 - f, 0.2f};
    } else {
        // Full health gives g = 0.2 and the colour (0.2, 0.2, 0.8); a health of 0.85 gives (0.2,
        // 0.6, 0.4).
        const f32 g = (1 - health) / 0.3f * 0.8f + 0.2f;
        colour = {0.2f, g, 1 - g};
    }
    // Hidden layers are coloured too, so the next one to show already has the right colour.
    for (const u32 layer : {kHighLayer, kMiddleLayer, kLowLayer}) {
        setMeshColorFromLayer(layer, colour.x, colour.y, colour.z);
    }
}

// One joint record serves the lever and then the hatch, so each turn must be over before the next
// is set up.
void cOl2c::smashed() {
    switch (step.number()) {
        case 0:
            stepTimer = kSmashWait;
            omAttr.clear(OmAttr::OM_AT_LOCKABLE);
            // Marks the start of the sequence; `fireBurning` follows only when the hatch has
            // finished turning.
            fireStarted = 1;
            step = 1;
            break;
        case 1:
            // Zero still counts as waiting, so a timer of 10 holds for 11 updates and the lever
            // moves on the twelfth.
            if (stepTimer >= 0) {
                --stepTimer;
                break;
            }
            // The lever swings 120 degrees, then springs back 10 in the next step and rests at
            // 110.
            joint.initMove1_ang(this, kLever, 10, {0, 0, 2.0943952f}, 0, 0, 0);
            PlayRoomSe(*this, kLeverSe, kLever);
            step = 2;
            break;
        case 2:
            if (!joint.move()) {
                joint.initMove1_ang(this, kLever, 2, {0, 0, -0.1745329f}, 0, 0, 0);
                step = 3;
            }
            break;
        case 3:
            if (!joint.move()) {
                joint.initMove1_ang(this, kHatch, 6, {0, 0, -kPi / 2}, 0, 0, 0);
                PlayRoomSe(*this, kIgniteSe, kHatch);
                PlayRoomSe(*this, kHatchSe, kHatch);
                // The fire effect starts together with the hatch's quarter turn, not after it.
                PlayOwnEffect(*this, eEffDataType::Room, kContraptionFire);
                step = 4;
            }
            break;
        case 4:
            if (!joint.move()) {
                fireBurning = 1;
                step = 5;
            }
            break;
        // Step 5 ends here. Done has no work of its own, so the contraption stays standing in its
        // smashed look.
        default: setAction(Mode::Done, 0); break;
    }
}
