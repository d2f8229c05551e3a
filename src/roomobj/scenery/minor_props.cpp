/*
 * Runs several small room props and a few stationary or moving collision blocks. In the
 * table-driven classes, `move()` stops early when `moveCheck()` refuses, then runs the handler of
 * the current `mode`, and finishes with `calcCamFade()` and `moveCommon()`. The modes change
 * either inside a handler, as when the tipping prop removes itself, or through a caller from
 * outside. Collision boxes, solid units and damage takes are created in `Initialize()` or on
 * request, and the destructors give them back.
 */
#include "roomobj/scenery/minor_props.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "object/motion/motion.h"
#include "player/pl00.h"
#include "roomobj/scenery/thin_members.h"
#include "sound/snd.h"

namespace {

// Breakable scenery's defaults, and a strike like that of the lockable scenery.
constexpr ThinRow kOm81Row{.id = OmId::StrikingScenery,
                           .name = "cOm81",
                           .shapes = {box({2.8f, 1.4f, 1.4f})},
                           .vital = 1,
                           .pieces = cOm81::kPieces,
                           .breakEffect = 7,
                           .breakSe = 0,
                           .give = {.shape = sphere(1.5f, {0, 3.0f, 0}), .attackKind = 82, .amount = 20}};

// Lifts the box centre by half its height so that the owner's origin lies on the underside: a
// height of 1.5 puts the centre at 0.75. The box is given the address of the owner's matrix, so it
// must be deleted before the owner goes.
cCollisionScrollBox* addBlock(cOmBase& owner, const cVec& size) {
    return g_CollScr.AddBox(&owner, &owner.worldMatrix, {0, size.y / 2, 0}, {}, size, BoxFacesOf());
}

// Nulls the caller's pointer as it releases the box, so a second call does nothing. A null pointer
// is normal here when `Initialize()` stopped before making the box.
void deleteBlock(cCollisionScrollBox*& box) {
    if (box) {
        g_CollScr.DelSolid(std::exchange(box, nullptr));
    }
}

}  // namespace

// ---- The plain props and the block

void cPlainGimmick::move() {
    if (!moveCheck()) {
        return;
    }
    // Returns straight after `dieCommon()`, so neither the fade nor the common update runs for a
    // prop being removed.
    if (mode == Mode::Remove) {
        dieCommon();
        return;
    }
    calcCamFade();
    moveCommon();
}

cOm55::~cOm55() {
    deleteBlock(blockBox);
}

bool cOm55::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    blockBox = addBlock(*this, kSize);
    return true;
}

// ---- cOm5e

cOm5e::cOm5e() {
    className = "cOm5e";
}

cOm5e::~cOm5e() {
    deleteBlock(moverBox);
    if (moverTake) {
        g_DmgManage.ReleaseDamageTake(std::exchange(moverTake, nullptr));
    }
}

bool cOm5e::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    moverTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
    moverTake->AddDamageCollRectbox(worldMatrix, {0, kSize.y / 2, 0}, {}, kSize);
    moverBox = addBlock(*this, kSize);
    vital = 1;
    vitalMax = 1;
    playMotion(MotionWords(kMotionWord));
    return true;
}

// `Stopped` has a null entry in `kModes`, so motion, hit reaction and prompt all cease while
// `move()` goes on with the fade and the common update.
void cOm5e::setStop() {
    setAction(Mode::Stopped, 0);
}

void cOm5e::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOm5e>(*this, mode, kModes);
    calcCamFade();
    moveCommon();
}

// Its pack's motion carries it, looped with its root translation; a hit makes it flinch and go on.
void cOm5e::modeMoving() {
    if (moverTake->isHit()) {
        mutekiTimer = kHitCool;
        Snd.SeCall(eSeBlk::Room, kHitSe, *this);
        action = 1;
    }
    SetMotionStep(this, GimmickRate());
    // A true result means the motion has run out; playing the same entry again makes the loop.
    if (advanceMotion()) {
        playMotion(MotionWords(kMotionWord));
    }
    setActBtn(kActRange);
}

// ---- cOmb0

cOmb0::cOmb0() {
    className = "cOmb0";
}

cOmb0::~cOmb0() {
    if (collisionOn) {
        g_CollSolidManage.ReleaseUnit(this);
    }
}

bool cOmb0::Initialize() {
    return cOmBase::Initialize();
}

// `collisionOn` mirrors whether the unit exists, so repeated calls do not create a second one. The
// sphere's centre sits one radius up, so it spans heights 0 to 3.5 above the origin.
void cOmb0::SetCollision() {
    if (!collisionOn) {
        g_CollSolidManage.CreateUnit(this, cCollisionSolidManageUnit::ePRIORITY::Fixed, 0);
        g_CollSolidManage.CreateSphere(this, worldMatrix, {0, kSolidRadius, 0}, kSolidRadius);
    }
    collisionOn = 1;
}

void cOmb0::ReleaseCollision() {
    if (collisionOn) {
        g_CollSolidManage.ReleaseUnit(this);
    }
    collisionOn = 0;
}

void cOmb0::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOmb0>(*this, mode, kModes);
    if (collisionOn) {
        g_CollSolidManage.ChkHit(this);
    }
    calcCamFade();
    moveCommon();
}

// Idles until `action` is set to `Turn` from outside; `Turned` is the end state in this handler.
void cOmb0::modeWork() {
    if (action != WorkAction::Turn) {
        return;
    }
    cParts* const part = getPart(kTurnPart);
    // Without the part there is nothing to turn, so the action is completed at once instead of
    // staying in `Turn`.
    if (!part) {
        action = WorkAction::Turned;
        return;
    }
    // Covers a tenth of the remaining way, so from 0 the angle goes to 18 degrees, then 34.2, and
    // would only creep towards 180. The cut-off at 175 degrees ends it on the 35th update.
    part->rot.y += (kPi - part->rot.y) * kTurnShare;
    if (part->rot.y >= kTurnedAngle) {
        part->rot.y = kTurnedAngle;
        action = WorkAction::Turned;
    }
    omAttr.set(OmAttr::OM_AT_RECALC);
}

// ---- cOm81

cOm81::cOm81() {
    className = kOm81Row.name;
}

bool cOm81::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    // The row has to be in place before `cOmScrfix::Initialize()` runs. `pieces_` and the row's
    // piece count both come from `kPieces` and must stay equal.
    SetUpThinScrfix(*this, kOm81Row, pieces_.data());
    return cOmScrfix::Initialize();
}

// ---- cOm52

cOm52::cOm52() {
    className = "cOm52";
}

void cOm52::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOm52>(*this, mode, kModes);
    calcCamFade();
    moveCommon();
}

void cOm52::modeFollow() {
    const pl00* const hero = Getplayer();
    if (!hero) {
        return;
    }
    const cVec& at = *hero->pos;
    // With no horizontal distance there is no direction, and `atan2(0, 0)` would snap the model to
    // yaw 0. Otherwise yaw 0 faces +z and a hero towards +x gives a quarter turn.
    if (DistXZ2(at, *pos) > 0) {
        setRot({rot.x, std::atan2(at.x - pos->x, at.z - pos->z), rot.z});
    }
}

// ---- cOmbf

cOmbf::cOmbf() {
    className = "cOmbf";
}

void cOmbf::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOmbf>(*this, mode, kModes);
    calcCamFade();
    moveCommon();
}

// Takes 46 updates in all: one to start, 14 sinking by 1.4 in total, one for the push and 30
// falling.
void cOmbf::modeTip() {
    switch (step.as<Step>()) {
        case Step::Start:
            tipTimer = kSinkUpdates;
            step = Step::Sink;
            break;
        case Step::Sink:
            setPos(*pos - cVec{0, kSink, 0});
            if (--tipTimer <= 0) {
                step = Step::Push;
            }
            break;
        case Step::Push:
            Snd.SeCall(eSeBlk::Core, kPushSe, *this);
            tipTimer = kFallUpdates;
            tipSeTimer = kSoundUpdates;
            // This speed is in the prop's own frame; `Fall` rotates it by `rot.y` at each step, so
            // the prop tips relative to its heading.
            tipSpeed = {0.2f * fRand1_1(), 0.1f, -0.1f, 0};
            step = Step::Fall;
            break;
        case Step::Fall: {
            cVec along;
            VecRotY(along, tipSpeed, rot.y);
            setPos(*pos + along);
            setRot({Adjust_theta(rot.x + kFallTurn), rot.y, rot.z});
            // Gravity acts after the step, so the prop first rises 0.3 in five updates, then drops
            // to 5.7 below where the fall began.
            tipSpeed.y -= kFallGravity;
            // Fading begins on the 16th falling update. From an alpha of 1, the ninth step leaves
            // 0.1 and hides the model, six updates before removal.
            if (tipTimer <= kSoundUpdates) {
                objFlag.set(ObjFlag::Translucent);
                alpha() = std::max(alpha() - kFade, 0.0f);
                if (alpha() <= kHideAlpha) {
                    objFlag.set(ObjFlag::Hidden);
                }
            }
            // Reaches zero on the 15th falling update; the test for a positive timer keeps the
            // sound from repeating.
            if (tipSeTimer > 0 && --tipSeTimer == 0) {
                Snd.SeCall(eSeBlk::Core, kLandSe, *this);
            }
            if (--tipTimer <= 0) {
                setAction(Mode::Remove, 0);
            }
            break;
        }
    }
}
