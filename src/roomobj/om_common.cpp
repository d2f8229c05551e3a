/*
 * Shared steps that room objects call from their own move() code. StartBreakTail arms a
 * caller-owned timer and MoveBreakTail then advances the object's action once per call until it
 * answers true, at which point the caller switches mode. The give helpers test GiveInUse first, so
 * a null or spare record passes through untouched. The line tests wrap ChkLine with different
 * filters, and SplashTest adds effect and sound on a water hit.
 */
#include "roomobj/om_common.h"

#include "collision/level/collision_scroll.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "effect/effect.h"
#include "player/pl00.h"
#include "roomobj/om_base.h"
#include "sound/snd.h"

namespace {

constexpr eEffId kSplashEffect = 85;
constexpr s16 kSplashSe = 80;
constexpr f32 kBoxMargin = 0.1f;

}  // namespace

void StartBreakTail(cOmBase& object, s16& timer) {
    timer = kBreakPieceFrames;
    object.action = BreakTail::Pieces;
}

bool MoveBreakTail(cOmBase& object, s16& timer) {
    switch (object.action.as<BreakTail>()) {
        case BreakTail::Start: return false;
        case BreakTail::Pieces:
            // The count drops before the test, so a timer of 30 reaches Fade on the 30th call, and
            // fading itself begins on the call after.
            if (--timer <= 0) {
                timer = kBreakFadeFrames;
                object.action = BreakTail::Fade;
            }
            return false;
        case BreakTail::Fade:
            --timer;
            object.objFlag.set(ObjFlag::Translucent);
            // The first fading call shows 14/15 of full alpha and the 15th shows 0; the clamp
            // keeps a timer below zero from giving a negative alpha.
            object.alpha() = std::max<f32>(timer, 0) / kBreakFadeFrames;
            if (timer <= 0) {
                object.action = BreakTail::Release;
            }
            return false;
        // The answer stays true on later calls too, until the caller leaves its breaking mode.
        case BreakTail::Release: return true;
    }
    return false;
}

cCollisionScrollBox* AddObjBox(cGameObj& owner, const cVec& centre, const cVec& size, const BoxFaceInfos& faces) {
    const cVec full = size + cVec{kBoxMargin, kBoxMargin, kBoxMargin};
    return g_CollScr.AddBox(&owner, &owner.worldMatrix, centre, {}, full, faces);
}

bool GiveInUse(const cDamageGive* give) {
    return give && give->inUse() && give->kind() != DMG_KIND::None;
}

void ArmGive(cDamageGive* give, DamageCollId coll, const GiveArm& arm) {
    if (!GiveInUse(give)) {
        return;
    }
    give->SetDamageKind(arm.side);
    give->attackKind = arm.attackKind;
    give->damage = arm.amount;
    if (arm.radius > 0) {
        give->SetDamageCollRadius(coll, arm.radius);
    }
    give->hitSeBlock = arm.hitSeBlock;
    give->hitSeNo = arm.hitSeNo;
    give->SetDmgGiveHitVec(arm.hitVec);
    // Activation comes last, once kind, damage, radius and hit sound are all in place.
    give->SetDamageCollActive(true);
}

void DisarmGive(cDamageGive* give) {
    if (!GiveInUse(give)) {
        return;
    }
    give->attackKind = 0;
    give->damage = 0;
    give->SetDamageCollActive(false);
}

bool SplashTest(const cVec& from, const cVec& to, cObj& at) {
    cVec hit;
    AK_HIT_INFO* surface = nullptr;
    u32 count = 0;
    // There is room for a single surface, so that one decides: a line that reports something other
    // than water makes no splash.
    if (!ChkLine(from, to, {.hitPos = &hit, .hits = {&surface, 1}, .hitCount = &count}) || count == 0 || !surface ||
        !surface->kind.has(SurfaceKind::Water)) {
        return false;
    }
    SetEffectPos(eEffDataType::Core, kSplashEffect, nullptr, hit);
    Snd.SeCall(eSeBlk::Room, kSplashSe, at.pos);
    return true;
}

bool FlightHit(const cVec& from, const cVec& to, cVec* hit) {
    return ChkLine(from, to, {.hitPos = hit, .ignore = kFlightPasses});
}

bool FloorHit(const cVec& from, const cVec& to, cVec* hit) {
    return ChkLine(from, to, {.hitPos = hit, .categories = SurfaceCategory::Floor, .ignore = kFlightPasses});
}

f32 HeroAttackFactor() {
    const pl00* hero = Getplayer();
    return hero ? hero->atkRate : 1;
}
