/*
 * Runs breakable scenery as a small state machine, one mode per `move`. A hit in Wait leads to Hit
 * and back while vital remains, otherwise to Break, whose tail ends in Die; `setBreak` enters
 * Break directly. The pieces are parts of the same object, kept in place until the break and then
 * launched and moved from the `pieces` records. Fading comes after the mode's work, because the
 * break tail and the camera both write the object's alpha.
 */
#include "roomobj/om_scrfix.h"

#include "collision/damage/damage_manage.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "roomobj/om_common.h"
#include "sound/snd.h"

namespace {

constexpr eObjId kNoCameraFade = 0x381;
constexpr eObjId kLowSpread = 0x320;
constexpr eObjId kTallFirst = 0x403;  // their high pieces only drop
constexpr eObjId kTallLast = 0x405;
constexpr f32 kTallBase = 2;

constexpr PieceLaunch kUsualPieces{.speedSpread = {0.2f, 0.4f, 0.2f}, .spinSpread = 0.1f};
constexpr PieceLaunch kLowPieces{.speedSpread = {0.05f, 0, 0.05f}, .spinSpread = 0.1f};

// 1 low down, nothing from 2 above the base up.
f32 tallFactor(f32 height) {
    // A piece 3 above the object's origin gives h = 1 and a factor of 0.5; at 2 it is still 1, and
    // from 4 up it is 0.
    const f32 h = height - kTallBase;
    return h < 0 ? 1 : h < 2 ? (2 - h) / 2 : 0;
}

}  // namespace

cOmScrfix::~cOmScrfix() {
    g_DmgManage.ReleaseDamageTake(dmgTake);
    g_DmgManage.ReleaseDamageGive(dmgGive);
}

bool cOmScrfix::Initialize() {
    // The intact look uses the layers from 0, the pieces those from 64; `breakIntoPieces` swaps
    // the two.
    setMeshDispFromLayer(0, true);
    setMeshDispFromLayer(64, false);
    HoldPieceParts(*this, 1, pieceCount, true);
    return true;
}

void cOmScrfix::setPos(const cVec& position) {
    cOmBase::setPos(position);
    bringPiecesAlong();
}

void cOmScrfix::setRot(const cVec& angles) {
    cOmBase::setRot(angles);
    bringPiecesAlong();
}

void cOmScrfix::bringPiecesAlong() {
    if (!omStatus.has(OmStatus::OM_ST_DEAD)) {
        RecalcPieceParts(*this, 1, pieceCount);
    }
}

// Breaks it whatever vital is left. Effects, sounds and pieces wait for the next `move` that runs
// the Break mode.
void cOmScrfix::setBreak() {
    if (!omStatus.has(OmStatus::OM_ST_DEAD)) {
        omStatus.set(OmStatus::OM_ST_BREAKING);
        setAction(Mode::Break, BreakTail::Start);
    }
}

void cOmScrfix::hitEffect() {
    if (hitEffId != 0) {
        SetEffectPos(eEffDataType::Core, hitEffId, nullptr, *pos, 1);
    }
}

void cOmScrfix::breakEffect() {
    if (breakEffId != 0) {
        SetEffectPos(eEffDataType::Core, breakEffId, nullptr, *pos, 1);
    }
}

void cOmScrfix::hitSe() {
    // 0 is a usable sound number, so a negative one means silence; for the effect ids 0 means
    // none.
    if (hitSeNo >= 0) {
        Snd.SeCall(eSeBlk::Room, hitSeNo, *this);
    }
}

void cOmScrfix::breakSe() {
    if (breakSeNo >= 0) {
        Snd.SeCall(eSeBlk::Room, breakSeNo, *this);
    }
}

void cOmScrfix::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Wait: waiting(); break;
        case Mode::Hit: hitReaction(); break;
        case Mode::Break: breaking(); break;
        case Mode::Die: dieCommon(); break;
    }
    if (objId != kNoCameraFade) {
        // While the break tail fades the pieces out, the camera's fade and the tail's meet: the fainter wins.
        const bool tailFading = mode.as<Mode>() == Mode::Break && action == BreakTail::Fade;
        // Read before `calcCamFade`, which writes the same alpha. With 0.3 from the tail and 0.8
        // from the camera, 0.3 is put back.
        const f32 tailAlpha = alpha();
        calcCamFade();
        if (tailFading && tailAlpha < alpha()) {
            alpha() = tailAlpha;
            objFlag.set(ObjFlag::Translucent);
        }
    }
    moveCommon();
}

void cOmScrfix::waiting() {
    // No other mode here calls `checkDamage`, so damage is not evaluated during the short reaction
    // or the break.
    if (!checkDamage(dmgTake)) {
        return;
    }
    if (vital > 0) {
        setAction(Mode::Hit, HitAction::Start);
        return;
    }
    omStatus.set(OmStatus::OM_ST_BREAKING);
    setAction(Mode::Break, BreakTail::Start);
}

void cOmScrfix::hitReaction() {
    if (action == HitAction::Start) {
        hitEffect();
        hitSe();
        timer = kHitFrames;
        action = HitAction::Wait;
    }
    // The starting frame counts too: the timer goes from 3 to 2, 1 and 0, so the third call
    // returns to Wait.
    if (--timer <= 0) {
        setAction(Mode::Wait, 0);
    }
}

void cOmScrfix::breaking() {
    if (action == BreakTail::Start) {
        breakEffect();
        breakSe();
        breakIntoPieces();
        releaseCollision();
        if (dmgGive) {
            dmgGive->SetDamageCollFlashActive(true, kBreakGiveFrames);
        }
        StartBreakTail(*this, timer);
    } else if (MoveBreakTail(*this, timer)) {
        setAction(Mode::Die, 0);
    }
    // Also runs in the frame of the launch and in the one that switches to Die, so the pieces move
    // from the first frame on. The count is signed: without the clamp, a negative one would become
    // a huge span length.
    if (pieces) {
        MovePieces(*this, {pieces, static_cast<std::size_t>(std::max<s8>(pieceCount, 0))}, 0, pieceCount,
                   g_EmManage.GetSpeedRate());
    }
}

void cOmScrfix::breakIntoPieces() {
    if (dmgTake) {
        dmgTake->SetDamageCollActive(false);
    }
    setMeshDispFromLayer(0, false);
    setMeshDispFromLayer(64, true);
    setMeshFadeFromLayer(0, false);
    setMeshFadeFromLayer(64, false);
    objFlag.set(ObjFlag::NeverClipped);
    // Takes the parts' places from the object as it stands now, before the launch below reads
    // their world matrices.
    RecalcPieceParts(*this, 1, pieceCount);
    // Without records the swap to the piece layers still happens, but nothing is launched.
    if (!pieces) {
        return;
    }
    const bool tall = objId >= kTallFirst && objId <= kTallLast;
    PieceLaunch launch = objId == kLowSpread ? kLowPieces : kUsualPieces;
    // A hundredth of the hit vector plus a small lift: a hit of (10, 0, 0) gives (0.1, 0.1, 0).
    launch.speed = hitVec * 0.01f + cVec{0, 0.1f, 0};
    for (s32 part = 0; part < pieceCount; ++part) {
        const cParts* piece = getPart(part);
        const f32 scale = tall && piece ? tallFactor(piece->worldMatrix[3].y - pos->y) : 1;
        LaunchPiece(*this, part, pieces[part], launch, scale);
    }
}
