/*
 * Runs a gate with a face and biting jaws that opens when its vital is beaten down to zero. In
 * Guard mode it regains vital, takes hits and shows the damage on its face, and enough damage
 * summed in gateDamage starts the jaws. The last blow leads to Open, where gateSub slides the
 * gate, and then to Still; setClose leads back through Close to Guard. gateOpen changes when a
 * slide ends or a Fix control places the gate, and gateMoving marks the time between. Initialize
 * must succeed first, since the handlers use the damage records unchecked.
 */
#include "roomobj/scenery/guarded_gate.h"

#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "core/random.h"
#include "sound/snd.h"

namespace {

constexpr f32 kTakeRadius = 0.7f;
constexpr cVec kTakeOffset{0, 0.5f, 0, 0};
constexpr cVec kJawBoxOffset{0, 0.4f, 0.7f, 0};
constexpr cVec kJawBox{2.3f, 0.4f, 1.4f, 0};
constexpr s16 kJawKind = 55;
constexpr s32 kJawDamage = 20;
constexpr cVec kBlockSize{5, 3, 0.6f, 0};
constexpr cVec kBlockRaise{0, 1.5f, 0, 0};
constexpr f32 kHitCoolDown = 3.0f;
constexpr s16 kHitSe = 10;    // core
constexpr s16 kBiteSe = 273;  // core
constexpr s16 kOpenSe = 132;  // room
constexpr s16 kCloseSe = 130;
constexpr s16 kShutSe = 131;
// 5 degrees per update for trembling and drawing back, against 20 for the bite below.
constexpr f32 kJawStep = kPi / 36;
constexpr f32 kBiteStep = kPi / 9;
constexpr s16 kSnapUpdates = 8;
constexpr s16 kSecondSnapWait = 4;
// The face takes about 20 updates to appear and, at the rate below, about 50 to vanish.
constexpr f32 kFaceAppear = 0.05f;  // per update
constexpr f32 kFaceVanish = 0.02f;
constexpr f32 kActRange = 2.0f;
constexpr s16 kOpenDelay = 20;
constexpr s16 kSoundDelay = 10;
constexpr f32 kFirstSwing = kPi / 80;
constexpr f32 kSwingGain = kPi / 60;
constexpr f32 kEase = 0.2f;
constexpr f32 kFall = -0.02f;

}  // namespace

cOm5a::cOm5a() {
    className = "cOm5a";
}

cOm5a::~cOm5a() {
    if (gateTake) {
        g_DmgManage.ReleaseDamageTake(std::exchange(gateTake, nullptr));
    }
    if (gateGive) {
        g_DmgManage.ReleaseDamageGive(std::exchange(gateGive, nullptr));
    }
    if (gateBox) {
        g_CollScr.DelSolid(std::exchange(gateBox, nullptr));
    }
}

s16 cOm5a::vitalOf(s32 stage) {
    return stage >= 1 && stage <= 8 ? kStageVital[stage - 1] : kOtherVital;
}

bool cOm5a::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    const cMatrix& face = partOrSelf(0).worldMatrix;
    gateTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
    gateTake->AddDamageCollSphere(face, kTakeOffset, kTakeRadius);
    gateTake->flags.set(DamageFlag::ThroughWalls);
    // The face cannot be hit yet; showFace switches this on when the face has fully appeared.
    gateTake->SetDamageCollActive(false);
    vital = vitalOf(GimmickStage());
    vitalMax = vital;
    gateGive = g_DmgManage.CreateDamageGive(DMG_KIND::Object, this);
    gateGive->AddDamageCollRectbox(face, kJawBoxOffset, {}, kJawBox);
    gateGive->attackKind = kJawKind;
    gateGive->damage = kJawDamage;
    gateGive->SetDamageCollActive(false);
    gateBox = g_CollScr.AddBox(this, &worldMatrix, kBlockRaise, {}, kBlockSize, BoxFacesOf());
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC | OmAttr::AlwaysVisible | OmAttr::OM_AT_LOCKABLE);
    gateOpenLength = kOpenLength;
    // Starts the fade, so a new gate shows its closed face first.
    setFaceOpen();
    // A gate without parameters opens upwards.
    gateOpenType = omParam && omParam->variant == 1 ? Down : Up;
    gateMoving = 0;
    gateShake = 0;
    emFlag.set(EmFlag::HideBeforeCamera);
    return true;
}

// ---- Controls

int cOm5a::setClose() {
    // 2 means that there was nothing to close, which includes a gate still sliding open, since
    // gateOpen is set only at the end of that slide. 1 means that closing has begun.
    if (!gateOpen) {
        return 2;
    }
    // Set here as well as in modeClose, so that isActive is true at once and not only from the
    // next update.
    gateMoving = 1;
    setAction(Mode::Close, CloseAction::Start);
    return 1;
}

void cOm5a::setOpenFix() {
    if (gateOpen) {
        return;
    }
    // Places the gate in one step, without slide or sound. The guard above keeps a second call
    // from adding the length twice.
    setPos(*pos + cVec{0, gateOpenLength * openDirection(), 0});
    omAttr.clear(OmAttr::OM_AT_LOCKABLE);
    gateOpen = 1;
    setAction(Mode::Still, 0);
}

void cOm5a::setCloseFix() {
    if (!gateOpen) {
        return;
    }
    // Takes back exactly what opening added, so gateOpenLength and the open type must be the same
    // as when the gate opened.
    setPos(*pos - cVec{0, gateOpenLength * openDirection(), 0});
    omAttr.set(OmAttr::OM_AT_LOCKABLE);
    gateOpen = 0;
    setAction(Mode::Guard, 0);
}

bool cOm5a::isOpen() {
    return gateOpen != 0;
}

bool cOm5a::isActive() {
    return gateMoving != 0;
}

void cOm5a::setOpenType(cOm5a::eOpenType type) {
    if (type == gateOpenType) {
        return;
    }
    if (gateOpen) {
        // The order matters: closing must use the old direction and opening the new one. A gate
        // raised by its length goes back to its closed height and then down by the same length;
        // changing the type first would move it the wrong way.
        setCloseFix();
        gateOpenType = type;
        setOpenFix();
        return;
    }
    gateOpenType = type;
}

void cOm5a::setFaceOpen() {
    gateFaceRate = 0;
    gateFaceMode = base::toNumber(FaceMode::Appearing);
}

void cOm5a::setFaceClose() {
    gateFaceMode = base::toNumber(FaceMode::Vanishing);
    gateFaceRate = 0;
    // Hits stop counting at the start of the fade, whereas an appearing face takes them only at
    // its end.
    gateTake->SetDamageCollActive(false);
}

// ---- Moving

void cOm5a::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOm5a>(*this, mode, kModes);
    // Follows the handler, so a hit taken in this update shakes the gate at once.
    shake();
    calcCamFade();
    moveCommon();
}

void cOm5a::shake() {
    if (gateShake < 1) {
        return;
    }
    --gateShake;
    // The last update of the shake puts back the stored height, so no random offset remains.
    const f32 height = gateShake == 0 ? gateShakeY : gateShakeY + fRand1_1() * kShake;
    setPos({pos->x, height, pos->z});
}

// Turns the two jaws in mirror image; a model that lacks one just moves the other.
void cOm5a::setJaws(f32 angle) {
    cParts* const left = getPart(kJawLeft);
    cParts* const right = getPart(kJawRight);
    if (left) {
        left->rot.y = -angle;
    }
    if (right) {
        right->rot.y = angle;
    }
    omAttr.set(OmAttr::OM_AT_RECALC);
}

// Both jaw parts must exist. modeOpen checks this before it enters the Wings action.
void cOm5a::setWings(f32 left, f32 right) {
    getPart(kJawLeft)->rot.z = left;
    getPart(kJawRight)->rot.z = right;
    omAttr.set(OmAttr::OM_AT_RECALC);
}

void cOm5a::modeGuard() {
    switch (action.as<GuardAction>()) {
        case GuardAction::Watch:
            // gateDamage sums the hits since the jaws last finished, so several light blows
            // provoke a bite as well as one heavy blow.
            if (gateDamage > kJawTrigger) {
                action = GuardAction::Jaws;
                step = JawStep::Start;
            }
            break;
        case GuardAction::Jaws: jaws(); break;
    }
    // Comes before the hits: a point regained after the last blow could lift vital from 0 to 1,
    // and showFace would then not show the beaten face.
    regenerate();
    // The blow that opens the gate still shows its beaten face, which stays while it opens.
    takeHits();
    showFace();
    if (gateFaceOn == 1) {
        setActBtn(kActRange);
    }
}

void cOm5a::regenerate() {
    // Tests the count before lowering it, so a count of 3 gives a point on the third call. The sum
    // is capped at vitalMax.
    if (gateRegen-- <= 1) {
        gateRegen = kRegenUpdates;
        vital = std::min<s16>(static_cast<s16>(vital + 1), vitalMax);
    }
}

// The face's hits count as they come, without the tension's doubling.
void cOm5a::takeHits() {
    if (gateOpen || !gateTake->isHit()) {
        return;
    }
    const s32 damage = gateTake->damage;
    mutekiTimer = kHitCoolDown;
    // Worked out in 32 bits and clamped before narrowing, so a huge blow cannot wrap round to a
    // positive vital.
    vital = static_cast<s16>(std::clamp<s32>(vital - damage, INT16_MIN, vitalMax));
    gateDamage += damage;
    if (vital > 0) {
        gateShake = kShakeUpdates;
        gateShakeY = pos->y;
    } else {
        // Zero already opens the gate: 30 vital less 30 damage goes this way, without a shake.
        setAction(Mode::Open, OpenAction::Start);
    }
    Snd.SeCall(eSeBlk::Core, kHitSe, *this);
}

void cOm5a::jaws() {
    switch (step.as<JawStep>()) {
        case JawStep::Start:
            gateJawAngle = 0;
            // A random wait of 15 to 30 updates. The fallthrough counts the first of them in this
            // same update.
            gateJawTimer = static_cast<s16>((irand() & 15) + 15);
            gateJawCount = 0;
            step = JawStep::Wait;
            [[fallthrough]];
        case JawStep::Wait:
            if (--gateJawTimer <= 0) {
                gateJawTimer = kSnapUpdates;
                ++gateJawCount;
                step = JawStep::Snap;
            }
            break;
        case JawStep::Snap:
            // Snap and Tremble take turns, 5 degrees out and 5 back. Only Tremble lowers the
            // timer, so 8 rounds last 16 updates and end near the angle at which they began.
            gateJawAngle += kJawStep;
            setJaws(gateJawAngle);
            step = JawStep::Tremble;
            break;
        case JawStep::Tremble:
            gateJawAngle -= kJawStep;
            setJaws(gateJawAngle);
            step = --gateJawTimer > 0 ? JawStep::Snap : JawStep::Bite;
            break;
        case JawStep::Bite:
            gateJawAngle += kBiteStep;
            setJaws(gateJawAngle);
            // From about zero the jaws go 20, 40, 60, 80, 100 degrees, so the damage box is
            // switched on in the fifth update of the bite.
            if (gateJawAngle >= kPi / 2) {
                gateGive->SetDamageCollFlashActive(true, 2);
                Snd.SeCall(eSeBlk::Core, kBiteSe, *this);
                step = JawStep::Back;
            }
            break;
        case JawStep::Back:
            gateJawAngle -= kJawStep;
            setJaws(gateJawAngle);
            if (gateJawAngle > 0) {
                break;
            }
            setJaws(0);
            // After the first bite there is an even chance of another; the count ends the sequence
            // after the second.
            if ((irand() & 1) != 0 || gateJawCount > 1) {
                step = JawStep::End;
            } else {
                gateJawTimer = kSecondSnapWait;
                gateJawAngle = 0;
                step = JawStep::Wait;
            }
            break;
        case JawStep::End:
            // Forgets the damage taken during the sequence too, so the next bite needs a full new
            // sum and the face looks unhurt again. Vital is not touched.
            gateDamage = 0;
            action = GuardAction::Watch;
            step = JawStep::Start;
            break;
    }
}

void cOm5a::showFace() {
    switch (static_cast<FaceMode>(gateFaceMode)) {
        case FaceMode::Steady:
            // With the face away only the closed layer shows, whatever the damage.
            if (gateFaceOn != 1) {
                setMeshDispFromLayer(kClosedFace, true);
                for (u32 layer : {kOpenFace, kHurtFace, kWornFace, kBeatenFace}) {
                    setMeshDispFromLayer(layer, false);
                }
                break;
            }
            setMeshDispFromLayer(kClosedFace, false);
            if (vital >= 1) {
                // Goes by the damage since the last bite, not by vital: 25 shows the hurt face, 45
                // the worn one, and below 20 the open one.
                const bool hurt = gateDamage >= 20;
                setMeshDispFromLayer(kOpenFace, !hurt);
                setMeshDispFromLayer(kHurtFace, hurt && gateDamage < 40);
                setMeshDispFromLayer(kWornFace, hurt && gateDamage >= 40);
                setMeshDispFromLayer(kBeatenFace, false);
            } else {
                for (u32 layer : {kOpenFace, kHurtFace, kWornFace}) {
                    setMeshDispFromLayer(layer, false);
                }
                setMeshDispFromLayer(kBeatenFace, true);
                setMeshColorFromLayer(kBeatenFace, 0.8f, 0.2f, 0.2f);
            }
            break;
        case FaceMode::Appearing:
        case FaceMode::Vanishing: {
            const bool appearing = gateFaceMode == base::toNumber(FaceMode::Appearing);
            setMeshDispFromLayer(kClosedFace, true);
            setMeshDispFromLayer(kOpenFace, true);
            for (u32 layer : {kHurtFace, kWornFace, kBeatenFace}) {
                setMeshDispFromLayer(layer, false);
            }
            // One counter serves both directions and always runs from 0 to 1; only its use below
            // is reversed.
            gateFaceRate += appearing ? kFaceAppear : kFaceVanish;
            if (gateFaceRate >= 1) {
                gateFaceMode = base::toNumber(FaceMode::Steady);
                if (appearing) {
                    gateFaceRate = 1;
                    gateFaceOn = 1;
                    // From here on the gate can be hit, and gateFaceOn lets modeGuard offer the
                    // action button.
                    gateTake->SetDamageCollActive(true);
                } else {
                    gateFaceOn = 0;
                }
            }
            // At a rate of 0.25 an appearing face is a quarter visible and a vanishing one three
            // quarters; the closed layer takes the rest.
            const f32 shown = appearing ? gateFaceRate : 1 - gateFaceRate;
            setMeshAlphaFromLayer(kClosedFace, 1 - shown);
            setMeshAlphaFromLayer(kOpenFace, shown);
            break;
        }
    }
    colourFace();
}

// Blue at full vital, green at 70 %, red when beaten.
void cOm5a::colourFace() {
    const f32 r = base::divide(static_cast<f32>(vital), static_cast<f32>(vitalMax));
    cVec colour;
    if (r < 0.7f) {
        // Half of the 70 % gives e = 0.6, so the colour is (0.6, 0.4, 0.2); towards zero vital it
        // nears (1, 0, 0.2).
        const f32 e = (0.7f - r) / 0.7f * 0.8f + 0.2f;
        colour = {e, 1 - e, 0.2f};
    } else {
        // Full vital gives f = 0.2 and the colour (0.2, 0.2, 0.8); at 70 % f is 1 and the blue is
        // gone.
        const f32 f = (1 - r) / 0.3f * 0.8f + 0.2f;
        colour = {0.2f, f, 1 - f};
    }
    // The beaten layer is left out because showFace gives it a fixed red.
    for (u32 layer : {kOpenFace, kHurtFace, kWornFace}) {
        setMeshColorFromLayer(layer, colour.x, colour.y, colour.z);
    }
}

void cOm5a::modeOpen() {
    const OpenAction now = action.as<OpenAction>();
    // Counts before the switch, so a delay set in one action is first lowered in the next update:
    // a delay of 20 runs out, below zero, on the 21st.
    if (now != OpenAction::Slide) {
        --gateTimer;
    }
    switch (now) {
        case OpenAction::Start:
            if (gateOpen) {
                break;
            }
            gateMoving = 1;
            // The slide is prepared here but does not advance until the Slide action calls
            // gateSub.move.
            gateSub.initMove1_pos(this, -1, kSlideFrames, {0, gateOpenLength * openDirection(), 0}, kEase, 0.0f);
            gateSub.setVibration(0, 5, 0.0f, 1.0f, 2.0f);
            omAttr.clear(OmAttr::OM_AT_LOCKABLE);
            // The last blow can land in the middle of a bite, so the jaws are brought back to zero
            // before the wings swing.
            setJaws(0);
            gateTimer = kOpenDelay;
            gateSwing = kFirstSwing;
            // A model without both jaw parts skips the swing and waits out the same delay before
            // the sound.
            action = getPart(kJawLeft) && getPart(kJawRight) ? OpenAction::Wings : OpenAction::Sound;
            break;
        case OpenAction::Wings: {
            // The swing gains 3 degrees per update, so the wings fall open faster and faster.
            gateSwing += kSwingGain;
            cParts& left = *getPart(kJawLeft);
            setWings(left.rot.z - gateSwing, getPart(kJawRight)->rot.z + gateSwing);
            // left refers to the part itself, so this reads the angle that setWings has just
            // stored.
            if (left.rot.z < -kWingLimit) {
                setWings(-kWingLimit, kWingLimit);
                // The wings rebound at half speed: a swing of 12 degrees becomes -6, and the gain
                // above soon turns it outwards again.
                gateSwing *= -0.5f;
            }
            if (gateTimer < 0) {
                // Time is up, perhaps in mid-rebound, so the wings are set to their full angle
                // before the gate slides.
                setWings(-kWingLimit, kWingLimit);
                gateTimer = kSoundDelay;
                action = OpenAction::Sound;
            }
            break;
        }
        case OpenAction::Sound:
            if (gateTimer < 0) {
                Snd.SeCall(eSeBlk::Room, kOpenSe, *this);
                action = OpenAction::Slide;
            }
            break;
        case OpenAction::Slide:
            if (!gateSub.move()) {
                gateOpen = 1;
                gateMoving = 0;
                setAction(Mode::Still, 0);
            }
            break;
    }
}

void cOm5a::modeClose() {
    switch (action.as<CloseAction>()) {
        case CloseAction::Start:
            if (!gateOpen) {
                setAction(Mode::Guard, 0);
                break;
            }
            gateMoving = 1;
            // A lowered gate slides back up with the same easing and vibration as in opening; a
            // raised one comes down by initMove3_y with kFall.
            if (gateOpenType == Down) {
                gateSub.initMove1_pos(this, -1, kSlideFrames, {0, gateOpenLength, 0}, kEase, 0.0f);
                gateSub.setVibration(0, 5, 0.0f, 1.0f, 2.0f);
            } else {
                gateSub.initMove3_y(this, -1, {}, kFall, -gateOpenLength, kEase);
            }
            omAttr.set(OmAttr::OM_AT_LOCKABLE);
            setJaws(0);
            Snd.SeCall(eSeBlk::Room, kCloseSe, *this);
            action = CloseAction::Slide;
            break;
        case CloseAction::Slide:
            if (!gateSub.move()) {
                // Vital is not refilled here: the gate returns to guard with what it has, and
                // regenerate adds to it point by point.
                gateOpen = 0;
                gateMoving = 0;
                Snd.SeCall(eSeBlk::Room, kShutSe, *this);
                setAction(Mode::Guard, 0);
            }
            break;
    }
}
