/*
 * Bridges the rows of the stage tables and the game's damage, effect and sound systems, so that
 * stage objects don't repeat those calls. A shape becomes collision on a new take, whose pointer
 * the owner keeps until it hands it to the release helper. An object's own effect block follows
 * the same pattern: registered once from its pack, played by type and id, and given back under the
 * type it was registered with.
 */
#include "roomobj/stage/stage_common.h"

#include "collision/damage/damage_manage.h"
#include "core/package.h"
#include "effect/esp_sys.h"
#include "enemy/em_manage.h"
#include "sound/snd.h"

namespace {

// The entry of a data pack that carries an object's own effect block.
constexpr u32 kEffectBlockWord = 3;

}  // namespace

void AddTakeShape(cDamageUnit& unit, const cMatrix& matrix, const TakeShape& shape) {
    switch (shape.kind) {
        case TakeShape::Kind::None: return;
        case TakeShape::Kind::Box: unit.AddDamageCollRectbox(matrix, shape.offset, V0001, shape.size); return;
        case TakeShape::Kind::Cylinder:
            unit.AddDamageCollCylinder(matrix, shape.offset, V0001, shape.height, shape.radius);
            return;
        case TakeShape::Kind::Sphere: unit.AddDamageCollSphere(matrix, shape.offset, shape.radius); return;
    }
}

// The shape is tested before the manager is asked, so a row without a shape creates nothing;
// callers must expect null in that case.
cDamageTake* CreateShapedTake(cOmBase& owner, DMG_KIND side, const cMatrix& matrix, const TakeShape& shape,
                              bool throughWalls) {
    if (shape.kind == TakeShape::Kind::None) {
        return nullptr;
    }
    cDamageTake* take = g_DmgManage.CreateDamageTake(&owner, side);
    AddTakeShape(*take, matrix, shape);
    take->flags.set(DamageFlag::ThroughWalls, throughWalls);
    return take;
}

// The pointer comes in by reference so that the owner's own copy is cleared along with the
// release.
void ReleaseTake(cDamageTake*& take) {
    g_DmgManage.ReleaseDamageTake(take);
    take = nullptr;
}

void ReleaseGive(cDamageGive*& give) {
    g_DmgManage.ReleaseDamageGive(give);
    give = nullptr;
}

void OwnEffects::regist(const cObj& object, eEffDataType type) {
    const Bytes block = PackageWord(object.motionPack, kEffectBlockWord);
    // A second call or an empty block leaves through here before `type_` changes, so `release()`
    // still names the type that was really registered. If the registration itself fails,
    // `registered_` stays false and a later call tries again.
    if (registered_ || block.empty()) {
        return;
    }
    type_ = type;
    registered_ = EspSys.effDataRegist(type, block);
}

void OwnEffects::release() {
    if (registered_) {
        EspSys.effDataRelease(type_);
        registered_ = false;
    }
}

void PlayOwnEffect(cObj& object, eEffDataType type, eEffId id) {
    SetEffect(type, id, &object, nullptr, kOwnEffectKey, kKillOwnerIsOwner);
}

void PlayRoomSe(cObj& object, s16 number, s32 part) {
    Snd.SeCall(eSeBlk::Room, number, object, nullptr, object.getPart(part));
}

void PlayRoomSeFlat(s16 number) {
    Snd.SeCall(eSeBlk::Room, number);
}

void PlayCoreSe(cObj& object, s16 number) {
    Snd.SeCall(eSeBlk::Core, number, object);
}

const cMatrix& PartMatrix(const cModel& model, s32 part) {
    return model.partOrSelf(part).worldMatrix;
}

void SetFadeAlpha(cModel& model, f32 alpha) {
    model.objFlag.set(ObjFlag::Translucent);
    // Out-of-range values are clamped: 1.2 gives 1 and -0.1 gives 0. The translucent flag is set
    // even at alpha 1, and nothing here clears it.
    model.alpha() = std::clamp(alpha, 0.0f, 1.0f);
}

f32 StageSpeedRate() {
    return g_EmManage.GetSpeedRate();
}
