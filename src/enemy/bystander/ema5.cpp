/*
 * Runs a bystander who stands at his spot, flinches when hit and can be killed. Set-up prepares
 * the model, clothes and vitality; from then on damage intake only chooses a mode, and the frame
 * update acts on it. A finished flinch returns him to standing, while a finished fall leads to
 * fading away.
 */
#include "enemy/bystander/ema5.h"

namespace {

// A bit of the placement's parameter gives some kinds other clothes.
struct Outfit {
    eObjId kind;
    u32 paramBit;
    u32 packageWord;
    s32 set;
};

constexpr Outfit kOutfits[] = {
    {.kind = 0x2a7, .paramBit = 0x1, .packageWord = 17, .set = 0},
    {.kind = 0x2a9, .paramBit = 0x1, .packageWord = 18, .set = 0},
    {.kind = 0x2ab, .paramBit = 0x1, .packageWord = 19, .set = 0},
    {.kind = 0x2ab, .paramBit = 0x2, .packageWord = 19, .set = 1},
};

}  // namespace

bool cEma5::initEm(const SET_EM_DATA& order, cEmBase* parent) {
    SetSeqSEBase(this, 0);
    if (!setUpModel(order)) {
        return false;
    }
    // The loop does not stop at a match, so kind 0x2ab with both bits set gets set 0 and then set
    // 1.
    for (const Outfit& outfit : kOutfits) {
        if (outfit.kind == kind && (order.param & outfit.paramBit) != 0) {
            exchangeTextures(outfit.packageWord, outfit.set);
        }
    }
    cEmBase::initEm(order, parent);
    scale = {1.1f, 1.1f, 1.1f};
    vital = vitalMax = 500;
    noLifeGauge = true;
    playMotion(standMotion());
    setUpBody();
    return true;
}

void cEma5::receiveDamage() {
    if (isHit()) {
        setAction(takeHit() ? EmMode::Damage : EmMode::Death, {});
    }
}

void cEma5::updateVisibility() {
    // The distance fade would disturb the final fade-out, so it pauses then.
    if (!inAction(EmMode::Death, DeathAction::Fade)) {
        fadeWithDistance();
    }
}

void cEma5::act() {
    // Standing and flinching have only action 0, so any other number is set back before the mode
    // is run.
    if (action > (mode == EmMode::Death ? DeathAction::Fade : StateByte())) {
        action = {};
    }
    if (mode == EmMode::Normal) {
        stand();
        calcCamFade();
    } else if (mode == EmMode::Damage) {
        if (flinch(Ema5Motion::Flinches)) {
            setAction(EmMode::Normal, {});
        }
        calcCamFade();
    } else if (mode == EmMode::Death) {
        action == DeathAction::Fall ? die() : fadeAway();
    }
}

void cEma5::stand() {
    if (enter(Step::Start)) {
        playMotion(standMotion(), {.blend = 5});
        // The spot is kept as the anchor for driftToAnchor().
        workVec = *pos;
    }
    driftToAnchor();
    npcFlag.set(NpcFlag::MayFade);
    advanceMotionStraight();
}

void cEma5::die() {
    if (step == Step::Start && !isWoman()) {
        playMotion(Ema5Motion::Topple, {.blend = 5});
    }
    if (fallDead(Ema5Motion::Die)) {
        setAction(EmMode::Death, DeathAction::Fade);
    }
}
