/*
 * Wears down a large structure part by part. Damage box 0 only measures a blow, and `takeHits`
 * takes that amount from each of the parts 1 to 6 that was struck. `checkStages` turns the vital a
 * part has left into looks, and `showLook` carries out a look: it swaps model layers, plays
 * effects and sounds and launches pieces. When the six parts are broken, `standing` shows the
 * final collapse once and sets `dead`, after which only the flying pieces and the common work go
 * on.
 */
#include "roomobj/stage/siege.h"

#include <cmath>

#include "collision/level/collision_scroll.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "object/math/steering.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/om_common.h"

namespace {

using Look = SiegeLook;
using Step = SiegeLookStep;
constexpr u8 N = Step::kNoLayer;
constexpr s16 kNoSe = Step::kNoSound;

constexpr eEffDataType kSiegeData = static_cast<eEffDataType>(664);

// Shares must fall from entry to entry, because `checkStages` only tests the next one. With a
// vital of 200 the front changes at 150, 100, 50 and 0.
constexpr SiegeStage kFrontStages[] = {
    {0.75f, Look::Front, 1}, {0.5f, Look::Front, 2}, {0.25f, Look::Front, 3}, {0.0f, Look::Front, 4}};
// Two looks one behind the other: at 190 of 200 the outer one changes, at 180 it goes, and from
// 150 down the inner one wears away.
constexpr SiegeStage kBackStages[] = {{0.95f, Look::BackA, 1}, {0.9f, Look::BackA, 4},  {0.75f, Look::BackB, 1},
                                      {0.5f, Look::BackB, 2},  {0.25f, Look::BackB, 3}, {0.0f, Look::BackB, 4}};
constexpr SiegeStage kSideAStages[] = {{0.95f, Look::SideAA, 1}, {0.9f, Look::SideAA, 4},  {0.75f, Look::SideAB, 1},
                                       {0.5f, Look::SideAB, 2},  {0.25f, Look::SideAB, 3}, {0.0f, Look::SideAB, 4}};
constexpr SiegeStage kSideBStages[] = {{0.95f, Look::SideBA, 1}, {0.9f, Look::SideBA, 4},  {0.75f, Look::SideBB, 1},
                                       {0.5f, Look::SideBB, 2},  {0.25f, Look::SideBB, 3}, {0.0f, Look::SideBB, 4}};
constexpr SiegeStage kTopFrontStages[] = {{0.5f, Look::TopFront, 1}, {0.0f, Look::TopFront, 4}};
constexpr SiegeStage kTopBackStages[] = {{0.5f, Look::TopBack, 1}, {0.0f, Look::TopBack, 4}};

// The row number is also the index into `takes`, `partVital`, `stage` and `broken`. Row 0 is the
// body, which has no stages. The last two rows give no `hitEffect`, so hits on them are silent.
constexpr SiegePartRow kSiegeParts[cOl40::kParts] = {
    {.take = TakeBox(2.2f, 1.8f, 5.0f), .vital = cOl40::kBodyVital},
    {.take = TakeBox(2.2f, 1.8f, 1.5f, {0, 0, 1.75f}), .vital = 200, .stages = kFrontStages, .hitEffect = 13},
    {.take = TakeBox(2.2f, 1.8f, 1.2f, {0, 0, -1.9f}), .vital = 200, .stages = kBackStages, .hitEffect = 14},
    {.take = TakeBox(0.5f, 1.8f, 2.3f, {-0.85f, 0, -0.15f}), .vital = 200, .stages = kSideAStages, .hitEffect = 16},
    {.take = TakeBox(0.5f, 1.8f, 2.3f, {0.85f, 0, -0.15f}), .vital = 200, .stages = kSideBStages, .hitEffect = 15},
    {.take = TakeBox(2.0f, 1.0f, 1.2f, {0, 1.0f, 0.9f}), .vital = 100, .stages = kTopFrontStages},
    {.take = TakeBox(2.0f, 1.0f, 1.7f, {0, 1.0f, -0.5f}), .vital = 100, .stages = kTopBackStages},
};

// By `SiegeLook`.
constexpr SiegeLookRow kLooks[] = {
    {.layers = {1, 2, 3, 4, 6, 7, 8},
     .steps = {{{.show = {1, 6}},
                {.show = {2, 7}, .sounds = {273, kNoSe}},
                {.show = {3, 8}, .sounds = {273, kNoSe}},
                {.show = {4, 8}, .sounds = {274, kNoSe}, .effect = 7, .firstPiece = 0, .pieceCount = 3},
                {.show = {4, 8}, .sounds = {274, 276}, .effect = 8, .firstPiece = 3, .pieceCount = 4}}}},
    {.layers = {30, 31, N, N, N, N, N},
     .steps = {{{.show = {30, N}}, {.show = {31, N}}, {}, {}, {.sounds = {275, kNoSe}, .effect = 3}}}},
    {.layers = {21, 22, 23, 24, 26, 27, 28},
     .steps = {{{.show = {21, 26}},
                {.show = {22, 27}, .sounds = {273, kNoSe}},
                {.show = {23, 28}, .sounds = {273, kNoSe}},
                {.show = {24, 28}, .sounds = {274, kNoSe}, .effect = 9, .firstPiece = 7, .pieceCount = 1},
                {.show = {24, 28}, .sounds = {274, kNoSe}, .effect = 10, .firstPiece = 8, .pieceCount = 4}}}},
    {.layers = {36, 37, N, N, N, N, N},
     .steps = {{{.show = {36, N}}, {.show = {37, N}}, {}, {}, {.sounds = {277, 275}, .effect = 5}}}},
    {.layers = {11, 12, 13, 14, N, N, N},
     .steps = {{{.show = {11, N}},
                {.show = {12, N}, .sounds = {273, kNoSe}},
                {.show = {13, N}, .sounds = {273, kNoSe}},
                {.show = {14, N}, .sounds = {273, kNoSe}},
                {.show = {14, N}, .sounds = {274, kNoSe}, .effect = 12, .firstPiece = 12, .pieceCount = 2}}}},
    {.layers = {40, 41, N, N, N, N, N},
     .steps = {{{.show = {40, N}}, {.show = {41, N}}, {}, {}, {.sounds = {275, kNoSe}, .effect = 4}}}},
    {.layers = {16, 17, 18, 19, N, N, N},
     .steps = {{{.show = {16, N}},
                {.show = {17, N}, .sounds = {273, kNoSe}},
                {.show = {18, N}, .sounds = {273, kNoSe}},
                {.show = {19, N}, .sounds = {273, kNoSe}},
                {.show = {19, N}, .sounds = {274, kNoSe}, .effect = 11, .firstPiece = 14, .pieceCount = 2}}}},
    {.layers = {50, 51, N, N, N, N, N},
     .steps = {{{.show = {50, N}}, {.show = {51, N}}, {}, {}, {.sounds = {275, kNoSe}, .effect = 2}}}},
    {.layers = {46, 47, N, N, N, N, N},
     .steps = {{{.show = {46, N}}, {.show = {47, N}}, {}, {}, {.sounds = {275, kNoSe}, .effect = 6}}}},
    {.layers = {0, 128, N, N, N, N, N},
     .steps = {{{.show = {0, N}},
                {},
                {},
                {},
                {.show = {128, N},
                 .sounds = {278, kNoSe},
                 .effect = 1,
                 .firstPiece = 16,
                 .pieceCount = 4,
                 .rubbleSound = true}}}},
};

// Each part's looks, from its first: the looks that start the whole structure.
constexpr Look kFirstLooks[] = {Look::Front,  Look::BackA,  Look::BackB,    Look::SideAA, Look::SideAB,
                                Look::SideBA, Look::SideBB, Look::TopFront, Look::TopBack};

// Piece record n flies model part kPieceParts[n].
constexpr std::array<u8, cOl40::kPieces> kPieceParts{30, 8,  7,  9,  10, 11, 12, 35, 23, 24,
                                                     25, 26, 31, 33, 32, 34, 1,  3,  2,  4};
// Shared by all pieces; the spreads are what sends them different ways.
constexpr PieceLaunch kPieceBurst{.speed = {0, 0.1f, 0},
                                  .spin = {0, 0, 0},
                                  .speedSpread = {0.05f, 0.15f, 0.05f},
                                  .spinSpread = 0.1f,
                                  .gravity = -0.016f};

constexpr _COBJBASE_SHADOWDATA kSiegeShadow[] = {
    {.size = 1.2f, .part = 36, .quads = 1, .alpha = 128},
    {.size = 1.2f, .part = 37, .quads = 2, .alpha = 128},
    {.size = 1.2f, .part = 38, .quads = 2, .alpha = 128},
    {.size = 1.2f, .part = 39, .quads = 1, .alpha = 128},
};

constexpr s32 kShakePart = 5;
constexpr f32 kShakeLeast = 5;
constexpr f32 kShakeMost = 20;
constexpr f32 kShakeHeightScale = 0.09f;
constexpr f32 kShakeTiltScale = 0.034906585f;  // 2 degrees
constexpr f32 kShakeDecay = 0.9f;
// An eighth of a turn a call, so one full swing takes eight calls, by which time the decay has
// left about 43% of it.
constexpr f32 kShakePhaseStep = kPi / 4;

constexpr s16 kPartHitSe = 271;
constexpr s16 kBrokenHitSe = 279;
constexpr s16 kCoreHitSe = 10;
constexpr s16 kCoreRubbleSe = 2;
constexpr f32 kLongCoolDown = 15;
constexpr f32 kShortCoolDown = 3;
// Both ends count: attack kinds 26 to 39 get the long cool-down.
constexpr s16 kLongCoolFirstKind = 26;
constexpr s16 kLongCoolLastKind = 39;

}  // namespace

cOl40::cOl40() = default;

cOl40::~cOl40() {
    for (cDamageTake*& take : takes) {
        ReleaseTake(take);
    }
    effects_.release();
    if (collBox) {
        g_CollScr.DelSolid(collBox);
        collBox = nullptr;
    }
}

void cOl40::Trans_Extra() {
    KageDraw();
}

bool cOl40::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    for (u32 i = 0; i < kParts; ++i) {
        takes[i] = CreateShapedTake(*this, DMG_KIND::Enemy, worldMatrix, kSiegeParts[i].take, true);
    }
    collBox = AddObjBox(*this, {0, 10.0f, 0}, {2.2f, 20.0f, 5.0f}, kSeeThroughFaces);
    objFlag.set(ObjFlag::NeverClipped);
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC | OmAttr::OM_AT_LOCKABLE | OmAttr::AlwaysVisible | OmAttr::WideTarget |
               OmAttr::Searchable);
    KageInit(&shadow, kSiegeShadow);
    kageFlag.set(KageFlag::PartShadowAtAnyDistance);
    vital = vitalMax = kBodyVital;
    for (u32 i = 0; i < kParts; ++i) {
        partVital[i] = partMax[i] = kSiegeParts[i].vital;
    }
    // Step 0 of a look has no effect, sound or piece, so the intact model can be set up here
    // without playing anything.
    showLook(Look::Final, 0);
    for (const Look look : kFirstLooks) {
        showLook(look, 0);
    }
    stage.fill(0);
    broken.fill(0);
    dead = 0;
    effects_.regist(*this, kSiegeData);
    const cParts& shaker = partOrSelf(kShakePart);
    // `shake` adds its swing to this pose, so it has to be read before the part is first shaken.
    shakeRestPos = *shaker.localPos;
    shakeRestRot = shaker.rot;
    return true;
}

// Covers the parts from `Front` to `SideB`; the others keep the vital from the table. The value is
// clamped to 16 bits, so 40000 becomes 32767. Stages already passed are not undone, so a later
// call refills the vital but doesn't mend the look.
void cOl40::setVitalMax(s32 value) {
    const s16 clamped = static_cast<s16>(std::clamp<s32>(value, INT16_MIN, INT16_MAX));
    for (u32 i = static_cast<u32>(Part::Front); i <= static_cast<u32>(Part::SideB); ++i) {
        partVital[i] = partMax[i] = clamped;
    }
}

void cOl40::move() {
    if (!moveCheck()) {
        return;
    }
    // First, so that a fade of its own holds.
    calcCamFade();
    if (mode == Mode::Die) {
        dieCommon();
    } else {
        standing();
    }
    // After `standing`, so a piece launched this frame is already in the records. It also runs
    // once `dead` is set, which lets the last pieces finish their flight.
    MovePieces(*this, pieces_, 0, kPieces, StageSpeedRate());
    moveCommon();
}

void cOl40::standing() {
    if (dead) {
        return;
    }
    takeHits();
    shake();
    offerPrompt();
    // Tested before `checkStages`, so the collapse waits for the last part's own look: that look
    // shows in one frame, the part is marked broken in the next, and the collapse follows in the
    // one after.
    if (allBroken()) {
        showLook(Look::Final, 4);
        dead = 1;
        return;
    }
    checkStages();
}

bool cOl40::allBroken() const {
    for (u32 i = 1; i < kParts; ++i) {
        if (!broken[i]) {
            return false;
        }
    }
    return true;
}

void cOl40::takeHits() {
    const f32 rate = StageSpeedRate();
    for (u32 i = 1; i < kParts; ++i) {
        coolDown[i] = std::max(coolDown[i] - rate, 0.0f);
    }
    cDamageTake* body = takes[0];
    if (body && checkDamage(body)) {
        // The body never loses vital; its hit only measures the blow for the parts.
        vital = std::min<s16>(vitalMax, kBodyVital);
        partVital[0] = partMax[0] = kBodyVital;
        // The parts lose this amount, not the damage of their own boxes, so the body has to be
        // checked before them. In heat mode a blow of 30 counts as 60.
        hitAmount = static_cast<s16>(g_HeatSys.heatMode ? body->damage * 2 : body->damage);
        startShake(hitAmount);
    }
    const bool heavy = body && body->attackKind >= kLongCoolFirstKind && body->attackKind <= kLongCoolLastKind;
    for (u32 i = 1; i < kParts; ++i) {
        cDamageTake* take = takes[i];
        // While the cool-down runs, further hits on this part are ignored, so one long attack
        // doesn't drain it every frame.
        if (!take || coolDown[i] > 0 || !take->isHit()) {
            continue;
        }
        // Stops at 0: a part with 20 left that takes 30 ends at 0, which is the share its last
        // stage waits for.
        partVital[i] = static_cast<s16>(std::max<s32>(partVital[i] - hitAmount, 0));
        coolDown[i] = heavy ? kLongCoolDown : kShortCoolDown;
        if (kSiegeParts[i].hitEffect == 0) {
            continue;
        }
        if (broken[i]) {
            PlayRoomSe(*this, kBrokenHitSe);
        } else {
            PlayOwnEffect(*this, kSiegeData, kSiegeParts[i].hitEffect);
            PlayRoomSe(*this, kPartHitSe);
            PlayCoreSe(*this, kCoreHitSe);
        }
    }
}

// The blow is held between 5 and 20 and then scaled: 10 gives half strength and a height of 0.045,
// while 50 gives no more than 20 does. The phase starts at 0 or half a turn, so the part first
// goes up or down by chance.
void cOl40::startShake(s32 amount) {
    const f32 strength = std::clamp(static_cast<f32>(amount), kShakeLeast, kShakeMost) / kShakeMost;
    shakeHeight = strength * kShakeHeightScale;
    shakeTiltX = strength * kShakeTiltScale * fRandLcg0_1();
    shakeTiltZ = strength * kShakeTiltScale * fRandLcg0_1();
    shakePhase = (irand() & 1) ? kPi : 0;
}

void cOl40::shake() {
    cParts* part = getPart(kShakePart);
    if (!part) {
        return;
    }
    const f32 s = std::sin(shakePhase);
    // Set from the rest pose rather than added to the last one, so the part can't drift and
    // settles back as the swing decays.
    part->localPos->y = shakeRestPos.y + shakeHeight * s;
    part->rot.x = shakeRestRot.x + shakeTiltX * s;
    part->rot.z = shakeRestRot.z + shakeTiltZ * s;
    shakePhase = Adjust_theta(shakePhase + kShakePhaseStep);
    shakeHeight *= kShakeDecay;
    shakeTiltX *= kShakeDecay;
    shakeTiltZ *= kShakeDecay;
}

void cOl40::offerPrompt() {
    const pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    const cVec& at = *hero->pos;
    const f32 heading = rot.y;
    constexpr f32 kSector = kPi / 4;
    // The back is what remains when the other three directions fail. A quarter turn to either side
    // of the heading picks `SideB` or `SideA`, and the prompt depends on that side alone, even if
    // others still stand.
    Part side = Part::Back;
    if (Dest_ck(*pos, heading, at, kSector)) {
        side = Part::Front;
    } else if (Dest_ck(*pos, heading + kPi / 2, at, kSector)) {
        side = Part::SideB;
    } else if (Dest_ck(*pos, heading - kPi / 2, at, kSector)) {
        side = Part::SideA;
    }
    if (!broken[static_cast<u32>(side)]) {
        setActBtn(kPromptRange);
    }
}

void cOl40::checkStages() {
    for (u32 i = 1; i < kParts; ++i) {
        const std::span<const SiegeStage> stages = kSiegeParts[i].stages;
        u8& at = stage[i];
        if (at > stages.size()) {
            continue;
        }
        // Reached one frame after the last look. Stepping `at` past the size marks the part as
        // finished, so the check above skips it from then on: the front, with four stages, ends at
        // 5.
        if (at == stages.size()) {
            broken[i] = 1;
            ++at;
            continue;
        }
        // A side made toothless by `setVitalMax(0)` counts as worn through.
        const f32 share = partMax[i] > 0 ? static_cast<f32>(partVital[i]) / partMax[i] : 0.0f;
        // At most one stage a frame for each part. A blow that takes the back from 200 to 0 still
        // runs through its six looks in order, over six frames, so no sound or piece is left out.
        if (share <= stages[at].share) {
            showLook(stages[at].look, stages[at].step);
            ++at;
        }
    }
}

void cOl40::showLook(SiegeLook look, u32 index) {
    const SiegeLookRow& row = kLooks[static_cast<u32>(look)];
    const SiegeLookStep& step = row.steps[index];
    // Hides every layer of the look first, because those to show are among them. A step that shows
    // nothing therefore makes the look vanish, as step 4 of `BackA` does.
    for (const u8 layer : row.layers) {
        if (layer != Step::kNoLayer) {
            setMeshDispFromLayer(layer, false);
        }
    }
    for (const u8 layer : step.show) {
        if (layer != Step::kNoLayer) {
            setMeshDispFromLayer(layer, true);
        }
    }
    if (step.effect != 0) {
        PlayOwnEffect(*this, kSiegeData, step.effect);
    }
    for (const s16 sound : step.sounds) {
        if (sound != Step::kNoSound) {
            PlayRoomSe(*this, sound);
        }
    }
    if (step.rubbleSound) {
        PlayCoreSe(*this, kCoreRubbleSe);
    }
    // A count of 0 launches nothing. The ranges in the table don't overlap, so each of the 20
    // records belongs to one step: 0 to 2 and 3 to 6 to the front, 16 to 19 to the collapse.
    for (u32 piece = step.firstPiece; piece < step.firstPiece + step.pieceCount; ++piece) {
        launchPiece(piece);
    }
}

// `piece` is a record number, not a model part: record 0 flies part 30, and record 16 flies part
// 1. It must stay below `kPieces`, as it indexes both arrays unchecked.
void cOl40::launchPiece(u32 piece) {
    LaunchPiece(*this, kPieceParts[piece], pieces_[piece], kPieceBurst);
}
