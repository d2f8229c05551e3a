/*
 * Copies table rows into the fields that the shared prop, glass and door classes work from, so
 * that a simple object needs little more than a row. The three set-up functions share createTake()
 * and setVital(), and cOm24 shows the order: base Initialize(), set-up, then the class's own
 * Initialize(). The rest are small overrides of sounds, effects and the prompt.
 */
#include "roomobj/scenery/thin_members.h"

#include "collision/damage/damage_manage.h"
#include "effect/effect.h"
#include "sound/snd.h"

namespace {

constexpr u8 kSmallPaneVariant = 1;
constexpr u8 kSquarePaneVariant = 2;
constexpr s16 kExtraBreakSe = 19;
constexpr s16 kOm49HitSe = 10;  // in the core block

// The shapes come separately from the row because a glass pane's box depends on its variant.
cDamageTake* createTake(cOmBase& object, const ThinRow& row, std::span<const HurtShape> shapes) {
    cDamageTake* take = g_DmgManage.CreateDamageTake(&object, DMG_KIND::Object);
    for (const HurtShape& shape : shapes) {
        AddHurtShape(take, object.worldMatrix, shape);
    }
    if (take && row.noSightTest) {
        take->flags.set(DamageFlag::ThroughWalls);
    }
    return take;
}

void setVital(cOmBase& object, s16 vital) {
    object.vital = vital;
    object.vitalMax = vital;
}

}  // namespace

// `pieces` is the caller's storage: it must hold row.pieces records and live as long as the object
// uses them.
void SetUpThinScrfix(cOmScrfix& object, const ThinRow& row, MoveWork* pieces) {
    object.dmgTake = createTake(object, row, row.shapes);
    object.dmgGive = CreateSceneryGive(object, row.give);
    setVital(object, row.vital);
    object.hitEffId = row.hitEffect;
    object.hitEffType = eEffDataType::Core;
    object.breakEffId = row.breakEffect;
    object.breakEffType = eEffDataType::Core;
    object.hitSeNo = row.hitSe;
    object.breakSeNo = row.breakSe;
    object.pieces = pieces;
    object.pieceCount = row.pieces;
    object.omAttr.set(row.attr);
}

void SetUpThinGlass(cOmGlass& object, const ThinRow& row, const HurtShape& pane) {
    object.dmgTake = createTake(object, row, std::span(&pane, 1));
    setVital(object, row.vital);
    object.omAttr.set(row.attr);
}

void SetUpThinDoor(cOmDoor& object, const ThinRow& row, MoveWork* pieces) {
    object.dmgTake = createTake(object, row, row.shapes);
    setVital(object, row.vital);
    object.doorSize = row.doorSize;
    object.pieceCount = row.pieces;
    object.pieces = pieces;
    // Needs doorSize in place, as no size is passed.
    object.setObjCollision();
    object.omAttr.set(row.attr);
}

void cOm2f::breakSe() {
    cOmScrfix::breakSe();
    Snd.SeCall(eSeBlk::Room, kExtraBreakSe, *this);
}

cVec cOm24::sizeOf(u8 variant) {
    switch (variant) {
        case kSmallPaneVariant: return {1.0f, 1.4f, 0.2f, 0};
        case kSquarePaneVariant: return {0.9f, 0.9f, 0.2f, 0};
        // Variant 0 and unknown variants get the base size.
        default: return kBaseSize;
    }
}

bool cOm24::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    const cVec size = sizeOf(omParam ? omParam->variant : 0);
    // Stretches the model by its ratio to the base size, so the pane seen matches the box that
    // takes hits; the base size itself gives 1 on each axis.
    scale = {size.x / kBaseSize.x, size.y / kBaseSize.y, size.z / kBaseSize.z, 1};
    // The box is shifted down by half its height: the small pane, 1.4 high, gets an offset of
    // -0.7.
    SetUpThinGlass(*this, kRow, ::box(size, {0, -size.y / 2, 0, 0}));
    return cOmGlass::Initialize();
}

void cOm49::move() {
    cOmScrfix::move();
    setActBtn(kPromptRange);
}

// From the object's centre, at the height of the hit, a little towards where it was hit.
void cOm49::hitEffect() {
    cVec at = *pos;
    // Without a take there is no hit position, and the effect stays at the object's centre.
    if (dmgTake) {
        at.y = dmgTake->hitPos.y;
        cVec towards = dmgTake->hitPos - at;
        towards.y = 0;
        at += VecUnit(towards) * kHitEffectShift;
    }
    SetEffectPos(eEffDataType::Room, hitEffId, nullptr, at, 1);
    Snd.SeCall(eSeBlk::Core, kOm49HitSe, *this);
}

void cOm49::breakEffect() {
    // Names the room's effect data directly, so the Core type stored by SetUpThinScrfix() plays no
    // part here.
    SetEffectPos(eEffDataType::Room, breakEffId, nullptr, *pos, 1);
}
