/*
 * Runs two kinds of breakable scenery as small state machines: move() picks the mode, and a hit
 * takes the object from waiting to shaking or to its breaking sequence. Both keep their model
 * parts in PartGroups, which swaps a group from its whole mesh layer to its broken one and gives
 * its parts movement records, indexed by part number, that movePieces() advances. One timer serves
 * the successive phases, so a phase must load it before it hands over to the next timed one.
 * Damage takes and gives are created in Initialize() and released in the destructors.
 */
#include "roomobj/scenery/structures.h"

#include "collision/damage/damage_manage.h"
#include "core/random.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "roomobj/om_common.h"
#include "roomobj/scenery/hurt_shapes.h"
#include "sound/snd.h"

namespace {

// A group's broken mesh layer is its whole layer plus this: group 2 shows layer 2 while whole and
// layer 66 once burst.
constexpr u32 kBrokenLayer = 64;
constexpr f32 kGravity = -0.02f;

// Expects the timer already counted down by the caller. With 15 frames the first step gives 14 /
// 15, about 0.93, and the fifteenth gives 0. The max stops at 0 and also turns the timer into a
// float, since dividing two integers would drop the fraction.
void fadeStep(cOmBase& self, s16 timer, s16 frames) {
    self.objFlag.set(ObjFlag::Translucent);
    self.alpha() = std::max<f32>(timer, 0) / frames;
}

}  // namespace

// ---- PartGroups

void PartGroups::hold(const PartGroup& group, bool hold) {
    HoldPieceParts(self_, group.first, group.first + group.count, hold);
}

// The mesh layers follow `group` while the flying parts follow `parts`, because the two differ for
// a structure's top, which bursts with the parts it carried. The broken mark set here is what
// later keeps secondBurst() from bursting the same leg again.
void PartGroups::burst(s32 group, const PartGroup& parts) {
    markBroken(group);
    const u32 layer = static_cast<u32>(group);
    self_.setMeshDispFromLayer(layer, false);
    self_.setMeshDispFromLayer(kBrokenLayer + layer, true);
    self_.setMeshFadeFromLayer(layer, false);
    self_.setMeshFadeFromLayer(kBrokenLayer + layer, false);
    self_.objFlag.set(ObjFlag::NeverClipped);
    // A share of hitVec becomes the pieces' speed, so hitVec must hold the wanted direction before
    // the call.
    const PieceLaunch launch{.speed = self_.hitVec * kHitVecShare,
                             .spin = {0, 0, 0},
                             .speedSpread = {kSpread, kSpread, kSpread},
                             .spinSpread = kSpinSpread,
                             .gravity = kGravity};
    // The end is cut to the model's part count and to the number of movement records, so the loop
    // cannot index pieces_ past its end even if a group names more parts.
    const s32 end = std::min<s32>({parts.first + parts.count, self_.partsCount, static_cast<s32>(pieces_.size())});
    for (s32 part = parts.first; part < end; ++part) {
        cParts* piece = self_.getPart(part);
        piece->partsFlag.set(PartsFlag::KeepLocalMatrix | PartsFlag::KeepWorldMatrix);
        if (piece->parentParts) {
            piece->calcWorldMatrix(self_.objFlag);
        }
        LaunchPiece(self_, part, pieces_[static_cast<std::size_t>(part)], launch);
    }
}

// Fills the record from the part's current world matrix, both position and rotation, with zero
// speed, so the part starts to fall from its present pose without a jump. A part number that has
// no record, or no part in the model, is ignored.
void PartGroups::drop(s32 part) {
    cParts* piece = part < static_cast<s32>(pieces_.size()) ? self_.getPart(part) : nullptr;
    if (!piece) {
        return;
    }
    MoveWork& work = pieces_[static_cast<std::size_t>(part)];
    piece->partsFlag.set(PartsFlag::KeepLocalMatrix | PartsFlag::KeepWorldMatrix);
    SetMoveWorkActive(work, 1);
    SetMoveWorkParent(work, &piece->worldMatrix);
    work.pos.setXYZ(piece->worldMatrix[3]);
    MtxGetRotVec(work.rot, piece->worldMatrix);
    SetMoveWorkSpeed(work, {0, 0, 0});
    SetMoveWorkRotSpeed(work, {fRand1_1() * kDropSpin, fRand1_1() * kDropSpin, fRand1_1() * kDropSpin});
    SetMoveWorkScale(work, V1111);
    work.gravity = kGravity;
}

// Passes the whole span instead of one group, because the dropped legs, the dropped top and the
// burst groups start at different times but share one array.
void PartGroups::movePieces() {
    MovePieces(self_, pieces_, 0, static_cast<s32>(pieces_.size()), g_EmManage.GetSpeedRate());
}

// ---- cOmStructure

cOmStructure::cOmStructure(const StructureRow& structure) : row(structure) {
    className = structure.name;
}

cOmStructure::~cOmStructure() {
    for (cDamageTake*& take : legTakes) {
        g_DmgManage.ReleaseDamageTake(std::exchange(take, nullptr));
    }
    g_DmgManage.ReleaseDamageGive(std::exchange(topGive, nullptr));
}

bool cOmStructure::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    const cParts* top = getPart(topPart());
    // A row with no topGiveSize, such as cOm47, leaves topGive null, so later uses must test it.
    // The give is switched off at once and stays off until startCollapse(), so a standing
    // structure hurts nobody with it.
    if (row.topGiveSize.x > 0 && top) {
        topGive = g_DmgManage.CreateDamageGive(DMG_KIND::Object, this);
        AddHurtShape(topGive, top->worldMatrix, ::box(row.topGiveSize));
        topGive->attackKind = kTopGiveKind;
        topGive->damage = kTopGiveAmount;
        topGive->flags.set(DamageFlag::ThroughWalls, row.giveSeeThrough);
        topGive->SetDamageCollActive(false);
    }
    for (s32 leg = 0; leg < row.legCount; ++leg) {
        cDamageTake*& take = legTakes[static_cast<std::size_t>(leg)];
        take = g_DmgManage.CreateDamageTake(this, DMG_KIND::Object);
        const LegBox& legBox = row.legs[static_cast<std::size_t>(leg)];
        AddHurtShape(take, worldMatrix, ::box(legBox.size, legBox.offset));
        take->flags.set(DamageFlag::ThroughWalls, row.legsSeeThrough);
        // Legs wear down separately: damage to one does not weaken the others.
        legVital[static_cast<std::size_t>(leg)] = 1;
    }
    for (s32 layer = 0; layer <= row.legCount; ++layer) {
        setMeshDispFromLayer(static_cast<u32>(layer), true);
        setMeshDispFromLayer(kBrokenLayer + static_cast<u32>(layer), false);
    }
    // The legs and the top are left out, as they are dropped, not burst. For cOm07, with two legs,
    // this covers groups 3 to 5, which are parts 3 to 17.
    for (s32 index = row.legCount + 1; index <= 2 * row.legCount + 1; ++index) {
        groups.hold(group(index), true);
    }
    // What the top carries is placed relative to it from now on.
    if (top) {
        // secondBurst() multiplies these parts' local matrices by the top's world matrix, which is
        // right only if their positions are relative to the top. With the top at height 4, a part
        // at height 5 is stored at 1.
        const PartGroup& carried = group(2 * row.legCount + 1);
        for (s32 part = carried.first; part < carried.first + carried.count; ++part) {
            if (cParts* rider = getPart(part)) {
                *rider->localPos -= *top->localPos;
            }
        }
    }
    return true;
}

void cOmStructure::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Wait: waiting(); break;
        case Mode::Hit: ShakeOffHit(*this, timer); break;
        case Mode::Collapse:
            collapse();
            // Comes after collapse(), so that pieces launched in this update are also moved in it.
            groups.movePieces();
            break;
        case Mode::Gone: dieCommon(); break;
    }
    moveCommon();
}

// A leg breaks below 0, by the hit's own amount; the first leg that breaks ends the look at the others.
void cOmStructure::waiting() {
    for (s32 leg = 0; leg < row.legCount; ++leg) {
        cDamageTake* take = legTakes[static_cast<std::size_t>(leg)];
        if (!take || !checkDamage(take)) {
            continue;
        }
        s16& legLeft = legVital[static_cast<std::size_t>(leg)];
        // From the starting 1, a hit of 1 leaves 0 and the leg holds, while a hit of 2 leaves -1
        // and breaks it.
        legLeft = static_cast<s16>(legLeft - take->damage);
        if (legLeft < 0) {
            brokenLeg = static_cast<s8>(leg);
            omStatus.set(OmStatus::OM_ST_BREAKING);
            setAction(Mode::Collapse, CollapseAction::Start);
            return;
        }
        // The loop goes on after this, so a later leg that breaks in the same update replaces the
        // shake with the collapse.
        setAction(Mode::Hit, 0);
    }
}

void cOmStructure::breakLeg(s32 leg) {
    if (cDamageTake* take = legTakes[static_cast<std::size_t>(leg)]) {
        take->SetDamageCollActive(false);
    }
    groups.markBroken(leg);
}

// The order matters: the burst uses the hitVec of the real hit and marks the leg as broken, the
// loop then drops the legs that are not marked, and hitVec is replaced only after that.
void cOmStructure::startCollapse() {
    Snd.SeCall(eSeBlk::Room, kCollapseSe, *this);
    groups.burst(brokenLeg, group(row.legCount + 1 + brokenLeg));
    // Zero means no effect; of the rows, only cOm46 sets one.
    if (row.legEffect != 0) {
        if (const cParts* legPart = getPart(group(brokenLeg).first)) {
            SetEffectPos(eEffDataType::Core, row.legEffect, nullptr, legPart->worldMatrix[3], 1);
        }
    }
    breakLeg(brokenLeg);
    releaseCollision();
    for (s32 leg = 0; leg < row.legCount; ++leg) {
        if (!groups.isBroken(leg)) {
            groups.drop(group(leg).first);
        }
    }
    groups.drop(topPart());
    if (breakEffId != 0) {
        SetEffectPos(breakEffType, breakEffId, nullptr, *pos, 1);
    }
    Snd.SeCall(eSeBlk::Room, kCollapseSe, *this);
    // Taken up by the bursts in secondBurst(): 12 times kHitVecShare is 0.24, so those pieces
    // start upward instead of along the original hit.
    hitVec = kSecondBurstLift;
    timer = row.fallFrames;
    if (topGive) {
        topGive->SetDamageCollActive(true);
    }
}

// The other groups, and what the top carried, placed where the fallen top now lies.
void cOmStructure::secondBurst() {
    // The leg that began the collapse is already marked and is skipped. For cOm11 with leg 1
    // broken, legs 0, 2 and 3 burst part groups 5, 7 and 8.
    for (s32 leg = 0; leg < row.legCount; ++leg) {
        if (!groups.isBroken(leg)) {
            groups.burst(leg, group(row.legCount + 1 + leg));
        }
    }
    const PartGroup& carried = group(2 * row.legCount + 1);
    if (const cParts* top = getPart(topPart())) {
        for (s32 part = carried.first; part < carried.first + carried.count; ++part) {
            if (cParts* rider = getPart(part)) {
                // By now the top has moved with its own record, so its world matrix is the fallen
                // pose. This has to be done before the burst below launches the parts.
                MtxMultiply(rider->worldMatrix, top->worldMatrix, rider->localMatrix);
                rider->partsFlag.set(PartsFlag::KeepLocalMatrix | PartsFlag::KeepWorldMatrix);
            }
        }
    }
    // The top's group number goes with the carried parts: for cOm07, layer 2 gives way to layer 66
    // while parts 9 to 17 fly.
    groups.burst(row.legCount, carried);
    timer = row.settleFrames;
}

// Takes one action per update. For cOm07 the start is followed by 18 updates of falling, one for
// the second burst, 30 of settling, and then the fade. The step to Gone takes effect in the next
// update, when move() calls dieCommon().
void cOmStructure::collapse() {
    switch (action.as<CollapseAction>()) {
        case CollapseAction::Start:
            startCollapse();
            action = CollapseAction::Fall;
            break;
        case CollapseAction::Fall:
            if (--timer <= 0) {
                action = CollapseAction::SecondBurst;
            }
            break;
        case CollapseAction::SecondBurst:
            secondBurst();
            action = CollapseAction::Settle;
            break;
        case CollapseAction::Settle:
            if (--timer <= 0) {
                timer = kBreakFadeFrames;
                action = CollapseAction::Fade;
                // The give has been active since the start of the collapse; from here on the
                // fading wreck no longer hurts.
                if (topGive) {
                    topGive->SetDamageCollActive(false);
                }
            }
            break;
        case CollapseAction::Fade:
            fadeStep(*this, --timer, kBreakFadeFrames);
            if (timer <= 0) {
                action = CollapseAction::End;
            }
            break;
        case CollapseAction::End: setAction(Mode::Gone, 0); break;
    }
}

// ---- cOm2d

cOm2d::cOm2d() {
    className = "cOm2d";
}

cOm2d::~cOm2d() {
    g_DmgManage.ReleaseDamageTake(std::exchange(dmgTake, nullptr));
}

bool cOm2d::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Object);
    AddHurtShape(dmgTake, worldMatrix, ::box(kBox));
    vital = 1;
    vitalMax = 1;
    for (const u32 layer : {0u, 1u}) {
        setMeshDispFromLayer(layer, true);
        setMeshDispFromLayer(kBrokenLayer + layer, false);
    }
    groups.hold(kOuter, true);
    groups.hold(kInner, true);
    stage = 0;
    return true;
}

void cOm2d::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Wait:
            if (checkDamage(dmgTake)) {
                if (vital > 0) {
                    setAction(Mode::Hit, 0);
                } else {
                    omStatus.set(OmStatus::OM_ST_BREAKING);
                    setAction(Mode::Break, BreakAction::Start);
                }
            }
            break;
        case Mode::Hit: ShakeOffHit(*this, timer); break;
        case Mode::Break: breaking(); break;
        case Mode::Gone: dieCommon(); break;
    }
    // Runs in all modes, unlike in the structures, because after the first break the crate is back
    // in Wait while its outer boards are still flying.
    groups.movePieces();
    calcCamFade();
    moveCommon();
}

void cOm2d::breaking() {
    switch (action.as<BreakAction>()) {
        case BreakAction::Start:
            SetEffectPos(eEffDataType::Core, kBreakEffect, nullptr, *pos, 1);
            Snd.SeCall(eSeBlk::Room, kBreakSe, *this);
            if (stage == 0) {
                groups.burst(0, kOuter);
                g_EmManage.CreateItem(*pos, kNoObjId, DropSource::Object);
                stage = 1;
                // The break was reached with vital at 0 or below, so the second stage needs a
                // fresh count.
                vital = vitalMax;
                // It stands again, in its broken outer look, for the next hit.
                omStatus.clear(OmStatus::OM_ST_BREAKING);
                setAction(Mode::Wait, 0);
                // Leaving here skips the inner burst and releaseCollision(), so the crate keeps
                // its collision until the second break.
                return;
            }
            groups.burst(1, kInner);
            releaseCollision();
            timer = kPieceFrames;
            action = BreakAction::Pieces;
            break;
        case BreakAction::Pieces:
            // The pieces get 30 updates at full opacity before the 15 updates of fading.
            if (--timer <= 0) {
                timer = kFadeFrames;
                action = BreakAction::Fade;
            }
            break;
        case BreakAction::Fade:
            fadeStep(*this, --timer, kFadeFrames);
            if (timer <= 0) {
                action = BreakAction::End;
            }
            break;
        case BreakAction::End: setAction(Mode::Gone, 0); break;
    }
}
