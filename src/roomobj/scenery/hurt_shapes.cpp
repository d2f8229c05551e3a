/*
 * Turns table rows into damage shapes: AddHurtShape() picks the manager call that fits the kind,
 * and CreateSceneryGive() builds a whole give with it.
 */
#include "roomobj/scenery/hurt_shapes.h"

#include "collision/damage/damage_manage.h"
#include "object/game_obj.h"

void AddHurtShape(cDamageUnit* unit, const cMatrix& matrix, const HurtShape& shape) {
    if (!unit) {
        return;
    }
    // The angles passed for boxes and cylinders; a sphere takes none.
    constexpr cVec kNoTurn{0, 0, 0, 0};
    switch (shape.kind) {
        case HurtShape::Kind::None: break;
        case HurtShape::Kind::Box: unit->AddDamageCollRectbox(matrix, shape.offset, kNoTurn, shape.size); break;
        case HurtShape::Kind::Cylinder:
            unit->AddDamageCollCylinder(matrix, shape.offset, kNoTurn, shape.height, shape.radius);
            break;
        case HurtShape::Kind::Sphere: unit->AddDamageCollSphere(matrix, shape.offset, shape.radius); break;
    }
}

cDamageGive* CreateSceneryGive(cGameObj& owner, const GiveRow& row) {
    // Checked before the manager is asked, so a row without a shape uses up no record.
    if (row.shape.kind == HurtShape::Kind::None) {
        return nullptr;
    }
    cDamageGive* give = g_DmgManage.CreateDamageGive(row.side, &owner);
    if (!give) {
        return nullptr;
    }
    AddHurtShape(give, owner.worldMatrix, row.shape);
    give->attackKind = row.attackKind;
    give->damage = row.amount;
    give->flags.set(DamageFlag::ThroughWalls, row.throughWalls);
    // Off until the owner switches it on, so creating a give does not strike at once.
    give->SetDamageCollActive(false);
    return give;
}
