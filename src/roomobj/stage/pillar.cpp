/*
 * Runs one handler a frame for the current mode, then moves the loose pieces and does the common
 * object work. In `Stand` a hit starts a short shake or switches to `Break`, whose actions share
 * one `counter` from the first burst to the last fade. `setFake` swaps between real and fake
 * pillar, and the fake uses the same `counter` for its fades. The collision box normally goes
 * before the pillar does, as soon as its base has burst.
 */
#include "roomobj/stage/pillar.h"

#include "collision/level/collision_scroll.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "player/pl00.h"
#include "roomobj/om_common.h"
#include "roomobj/stage/stage_common.h"

namespace {

constexpr PieceGroup kTop{1, 1};
constexpr PieceGroup kBaseSplinters{2, 7};
constexpr PieceGroup kTopSplinters{9, 11};
constexpr s32 kTopPart = 1;
constexpr u32 kBaseStage = 0;
constexpr u32 kTopStage = 1;
// Added to a stage's layer to get its broken look: `Initialize` shows layers 0 and 1 and hides 64
// and 65.
constexpr u32 kBrokenLayerOffset = 64;

constexpr s16 kShakeCount = 6;
constexpr f32 kShakeHeight = 0.0261799f;
constexpr s16 kHitSe = 45;
constexpr s16 kCoreHitSe = 10;
constexpr s16 kBurstSe = 46;
constexpr s16 kCollapseSe = 4;
constexpr eEffId kBurstEffect = 11;

// The fake fades out from 15 away, is gone within 5, and comes back beyond 18.
constexpr f32 kFadeStart = 15;
constexpr f32 kFadeGone = 5;
constexpr f32 kReturn = 18;

constexpr f32 kHitSpeedShare = 0.02f;
constexpr f32 kTopSideSpeed = 0.04f;
constexpr f32 kTopGravity = -0.016f;
constexpr f32 kBounce = -0.5f;
constexpr f32 kBounceSpin = 0.06f;
// Counted from the start of the collapse, not from the landing, since `TopFalls` uses up frames of
// it too. A bounce on the 20th falling frame leaves 13 frames lying.
constexpr s16 kTopLieFrames = 33;
constexpr s16 kPieceFrames = 25;
constexpr s16 kFadeOutFrames = 15;
const cVec kBurstUp{0, 12, 0};

}  // namespace

cOl0e::~cOl0e() {
    ReleaseTake(dmgTake);
    deleteBox();
}

void cOl0e::deleteBox() {
    if (collBox) {
        g_CollScr.DelSolid(collBox);
        collBox = nullptr;
    }
}

bool cOl0e::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    dmgTake = CreateShapedTake(*this, DMG_KIND::Object, worldMatrix, TakeBox(2.1f, 2.5f, 2.1f), true);
    pillarVital = kStartVital;
    collBox = AddObjBox(*this, {0, 5.0f, 0}, {2.1f, 10.0f, 2.1f}, kSeeThroughFaces);
    for (const u32 layer : {kBaseStage, kTopStage}) {
        setMeshDispFromLayer(layer, true);
        setMeshDispFromLayer(layer + kBrokenLayerOffset, false);
    }
    calcParts();
    HoldGroup(*this, kBaseSplinters);
    HoldGroup(*this, kTopSplinters);
    fake = 0;
    omAttr.set(OmAttr::AlwaysVisible | OmAttr::WideTarget | OmAttr::OM_AT_LOCKABLE);
    return true;
}

// Damage box, collision box and lock-on switch together. Alpha goes back to 1 because a fake may
// be faded out when it is made real again.
bool cOl0e::setFake(bool makeFake) {
    if (omStatus.has(OmStatus::OM_ST_DEAD)) {
        return true;
    }
    fake = makeFake;
    if (dmgTake) {
        dmgTake->SetDamageCollActive(!makeFake);
    }
    if (collBox) {
        collBox->setActive(!makeFake);
    }
    omAttr.set(OmAttr::OM_AT_LOCKABLE, !makeFake);
    setAction(makeFake ? Mode::Fake : Mode::Stand, 0);
    SetFadeAlpha(*this, 1);
    return false;
}

void cOl0e::move() {
    if (!moveCheck()) {
        return;
    }
    // First, so that a fade of its own holds.
    calcCamFade();
    switch (mode.as<Mode>()) {
        case Mode::Stand: standing(); break;
        case Mode::Fake: faking(); break;
        case Mode::Break: breaking(); break;
        case Mode::Die: dieCommon(); break;
    }
    MovePieces(*this, pieces_, 0, kPieces, StageSpeedRate());
    moveCommon();
}

void cOl0e::standing() {
    if (checkDamage(dmgTake)) {
        pillarVital = static_cast<s16>(pillarVital - dmgTake->damage);
        // Strictly below 0: two hits of 100 take 200 down to exactly 0 and the pillar still
        // stands.
        if (pillarVital < 0) {
            setAction(Mode::Break, 0);
            omStatus.set(OmStatus::OM_ST_BREAKING);
            brokenStage = 0;
        } else {
            shakeBase = getPos()->y;
            shakeCount = kShakeCount;
            PlayRoomSe(*this, kHitSe);
            PlayCoreSe(*this, kCoreHitSe);
        }
    }
    setActBtn(kPromptRange);
    shake();
}

void cOl0e::shake() {
    if (shakeCount < 1) {
        return;
    }
    --shakeCount;
    cVec at = *getPos();
    // From a count of 6 come five random heights, and the sixth call puts the pillar back exactly
    // on `shakeBase`.
    at.y = shakeCount > 0 ? shakeBase + fRand1_1() * kShakeHeight : shakeBase;
    setPos(at);
}

f32 cOl0e::heroDistance() const {
    const cGameObj* hero = Getplayer();
    // With no hero the answer is 19, beyond `kReturn`, so a fake acts as if he were far away.
    return hero ? kelVu0LengthAB(*hero->pos, *pos) : kReturn + 1;
}

void cOl0e::faking() {
    const f32 distance = heroDistance();
    const f32 visible = distance > kFadeStart  ? 1.0f
                        : distance > kFadeGone ? (distance - kFadeGone) / (kFadeStart - kFadeGone)
                                               : 0.0f;
    // Lets closeness push the fade ahead: at 10 away `visible` is 0.5, so the counter is at least
    // 31 of 60, and a hero who rushes in finds the fade that far along.
    const s16 least = static_cast<s16>(static_cast<s32>((1 - visible) * kFadeFrames) + 1);
    counter = std::max(counter, least);
    if (action == FakeAction::Start) {
        action = FakeAction::Shown;
    }
    switch (action.as<FakeAction>()) {
        case FakeAction::Start:
        case FakeAction::Shown:
            if (distance < kFadeStart) {
                counter = 0;
                action = FakeAction::FadingOut;
            }
            break;
        // Once begun, this runs to its end even if the hero stops at 14 or steps back. The gap
        // between 15 and 18 keeps the pillar from flickering at the edge.
        case FakeAction::FadingOut:
            ++counter;
            SetFadeAlpha(*this, std::min(1 - counter / kFadeFrames, visible));
            if (counter >= kFadeFrames + 1) {
                SetFadeAlpha(*this, 0);
                action = FakeAction::Gone;
            }
            break;
        case FakeAction::Gone:
            SetFadeAlpha(*this, 0);
            if (distance > kReturn) {
                counter = 0;
                action = FakeAction::FadingIn;
            }
            break;
        case FakeAction::FadingIn:
            ++counter;
            SetFadeAlpha(*this, std::min(counter / kFadeFrames, visible));
            if (counter >= kFadeFrames + 1) {
                SetFadeAlpha(*this, 1);
                action = FakeAction::Shown;
            }
            if (distance < kFadeStart) {
                // Mirrors the progress so that alpha doesn't jump: at 20 it is 20/60, and the fade
                // out resumes from 40, also 20/60. A counter of 61 gives -1, which `least` raises
                // on the next frame.
                counter = static_cast<s16>(kFadeFrames - counter);
                action = FakeAction::FadingOut;
            }
            break;
    }
}

void cOl0e::breaking() {
    switch (action.as<BreakAction>()) {
        case BreakAction::Start: startBreak(); break;
        case BreakAction::TopFalls: {
            --counter;
            MoveWork& top = pieces_[kTopPart];
            // Without a top there is nothing to wait for.
            if (!top.active) {
                action = BreakAction::TopLies;
            } else if (top.pos.y < fallHeight) {
                // Half the speed is kept, so falling at -0.3 becomes rising at 0.15. Leaving this
                // action at once keeps the speed from flipping again while the top is still below
                // `fallHeight`.
                top.speed.y *= kBounce;
                top.rotSpeed.x = top.rotSpeed.x > 0 ? kBounceSpin : -kBounceSpin;
                action = BreakAction::TopLies;
            }
            break;
        }
        case BreakAction::TopLies:
            // A late bounce, as in slow motion, may come after the counter passed 0.
            if (--counter <= 0) {
                action = BreakAction::TopBursts;
            }
            break;
        case BreakAction::TopBursts:
            // By now `hitVec` is `kBurstUp`, so this burst is given 12 * 0.02 = 0.24 straight up
            // instead of the direction of the blow.
            breakStage(*this, broken, kTopStage, pieces_, kTopSplinters, hitVec * kHitSpeedShare, {},
                       getPart(kTopPart));
            counter = kPieceFrames;
            action = BreakAction::Pieces;
            break;
        case BreakAction::Pieces:
            if (--counter <= 0) {
                counter = kFadeOutFrames;
                action = BreakAction::Fade;
            }
            break;
        case BreakAction::Fade:
            --counter;
            SetFadeAlpha(*this, std::max<f32>(counter, 0) / kFadeOutFrames);
            if (counter <= 0) {
                action = BreakAction::End;
            }
            break;
        case BreakAction::End: setAction(Mode::Die, 0); break;
    }
}

void cOl0e::startBreak() {
    PlayOwnEffect(*this, eEffDataType::Room, kBurstEffect);
    PlayRoomSe(*this, kBurstSe);
    fallHeight = getPos()->y;
    if (brokenStage == 0) {
        // Has to come before `hitVec` is replaced below, because the base splinters still follow
        // the blow.
        breakStage(*this, broken, kBaseStage, pieces_, kBaseSplinters, hitVec * kHitSpeedShare, {});
        if (dmgTake) {
            dmgTake->SetDamageCollActive(false);
        }
    }
    // Only a burst base opens the way and drops the top. Otherwise the collision stays and no top
    // is launched here.
    if (broken.has(kBaseStage)) {
        releaseCollision();
        deleteBox();
        const f32 side = (irand() & 1) ? kTopSideSpeed : -kTopSideSpeed;
        const f32 up = fRand1_1() * 0.01f;
        const f32 along = fRand1_1() * 0.02f;
        LaunchWhole(*this, pieces_, kTop, {side, up, along}, kTopGravity);
    }
    if (breakEffId != 0) {
        SetEffectPos(breakEffType, breakEffId, nullptr, {0, 0, 0}, 1.0f, kNoEffectKey);
    }
    PlayRoomSe(*this, kCollapseSe);
    hitVec = kBurstUp;
    counter = kTopLieFrames;
    action = BreakAction::TopFalls;
}
