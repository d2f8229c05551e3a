/*
 * Turns the table rows into working props, panes and doors. Each `Initialize` runs that of
 * `cOmBase` first and gives up if it fails, then copies the row into the fields of the sub-base
 * and calls the sub-base's own `Initialize`. Settings that must stand whatever the sub-base does
 * are applied after that call. When a prop or pane breaks, the overrides choose between the row's
 * effects and sounds and those of the sub-base.
 */
#include "roomobj/stage/stage_props.h"

#include "collision/damage/damage_manage.h"
#include "effect/esp_sys.h"

namespace {

// The sounds of a prop that breaks with two of them.
constexpr s16 kPropBreakSeFirst = 0;
constexpr s16 kPropBreakSeSecond = 2;

void hideFromCamera(cOmBase& object, bool hide) {
    object.emFlag.set(EmFlag::HideBeforeCamera, hide);
}

}  // namespace

// ---- Breakable props

cStageProp::~cStageProp() {
    // Only rows with `Effect::Own` ever register a block, so for `Core` and `Room` props this does
    // nothing.
    effects_.release();
}

bool cStageProp::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    dmgTake = CreateShapedTake(*this, DMG_KIND::Object, worldMatrix, row_.take, row_.throughWalls);
    // The blast starts switched off and with no damage, centred on the prop. Row 0x415 gets a
    // sphere of radius 3, while 0x400, whose radius is 0, gets no give at all.
    if (row_.blastRadius > 0) {
        dmgGive = g_DmgManage.CreateDamageGive(DMG_KIND::Player, this);
        dmgGive->AddDamageCollSphere(worldMatrix, {0, 0, 0}, row_.blastRadius);
        dmgGive->attackKind = kBlastKind;
        dmgGive->damage = 0;
        dmgGive->SetDamageCollActive(false);
    }
    hitEffId = 0;
    hitSeNo = -1;
    breakSeNo = row_.breakSe;
    // `Room` rows get `Core` here too; `breakEffect()` doesn't read this field for them but names
    // the room's block itself.
    hitEffType = breakEffType = row_.effect == PropRow::Effect::Own ? row_.ownData : eEffDataType::Core;
    breakEffId = row_.effectId;
    // Must not exceed `kMaxPropPieces`, the size of `records_`; row 0x418 uses all 18.
    pieceCount = static_cast<s8>(row_.pieces);
    vital = vitalMax = 1;
    hideFromCamera(*this, row_.modelHiding);
    omAttr.set(OmAttr::OM_AT_STRONG_ONLY, row_.strongOnly);
    omAttr.set(OmAttr::OM_AT_NO_DAMAGE, row_.noDamage);
    cOmScrfix::Initialize();
    if (row_.effect == PropRow::Effect::Own) {
        effects_.regist(*this, row_.ownData);
    }
    return true;
}

void cStageProp::breakEffect() {
    // An `Own` prop plays `breakEffId`, where 0 means no effect. A `Room` prop takes its id
    // straight from the row, so a later change to `breakEffId` doesn't reach it.
    switch (row_.effect) {
        case PropRow::Effect::Core: cOmScrfix::breakEffect(); return;
        case PropRow::Effect::Own:
            if (breakEffId != 0) {
                PlayOwnEffect(*this, breakEffType, breakEffId);
            }
            return;
        case PropRow::Effect::Room: PlayOwnEffect(*this, eEffDataType::Room, row_.effectId); return;
    }
}

void cStageProp::breakSe() {
    // A pair row ignores `breakSeNo`: 0x403 holds -1 and 0x404 holds 0, yet both play the same two
    // sounds.
    if (!row_.breakSePair) {
        cOmScrfix::breakSe();
        return;
    }
    PlayRoomSe(*this, kPropBreakSeFirst);
    PlayRoomSe(*this, kPropBreakSeSecond);
}

// ---- Panes

bool cStagePane::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    // The box stands on its offset, so an offset of minus half the height centres it on the pane:
    // for 0x406, -1.455 with height 2.91 covers y from -1.455 to 1.455.
    dmgTake = CreateShapedTake(*this, DMG_KIND::Object, worldMatrix,
                               TakeBox(row_.size.x, row_.size.y, row_.size.z, row_.offset));
    vital = vitalMax = 1;
    return cOmGlass::Initialize();
}

void cStagePane::breakSe() {
    // The first entry alone decides. Row 0x409 has none and falls back to the sub-base; 0x431 has
    // only its first, so the loop plays 10 and skips the second.
    if (row_.breakSe[0] == PaneRow::kNone) {
        cOmGlass::breakSe();
        return;
    }
    for (const s16 number : row_.breakSe) {
        if (number != PaneRow::kNone) {
            PlayRoomSe(*this, number);
        }
    }
}

// ---- Doors

bool cStageSlideDoor::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    doorSize = row_.size;
    hideFromCamera(*this, row_.modelHiding);
    setObjCollision();
    cOmDoor2::Initialize();
    // Set after the sub-base's `Initialize`, so that the row's length stands even if that sets one
    // of its own.
    setOpenLength(row_.openLength);
    return true;
}

bool cStageHingedDoor::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    vital = vitalMax = 1;
    doorSize = row_.size;
    // The offset is half the width towards -x: for 0x423, -1.065 with width 2.13 covers x from
    // -2.13 to 0, the hinge. Rows 0x420 and 0x42d have no shape, so their take is null.
    dmgTake = CreateShapedTake(*this, DMG_KIND::Object, worldMatrix, row_.take);
    setObjCollision();
    // Must stay 1, since `pieces` points at a single record.
    pieceCount = 1;
    cOmDoor::Initialize();
    omAttr.set(OmAttr::OM_AT_NO_DAMAGE);
    return true;
}
