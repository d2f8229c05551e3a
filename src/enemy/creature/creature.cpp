/*
 * Shared setup and teardown for small animals. The model and its textures come from the motion
 * package; the body gets one hit point, an optional damage sphere and a solid unit registered
 * under the creature's own pointer. `Release` gives that unit back by the same pointer, and the
 * destructor ends the motion's effect.
 */
#include "enemy/creature/creature.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "core/package.h"
#include "enemy/roster_body.h"

namespace {

constexpr s32 kHurtPart = 1;  // the root stands in for it on a model without
constexpr f32 kHurtRadius = 0.25f;

}  // namespace

cEmCreature::~cEmCreature() {
    killMotionEffect();
}

bool cEmCreature::isClip() {
    return RosterIsClip(*this);
}

void cEmCreature::Release() {
    g_CollSolidManage.ReleaseUnit(this);
}

bool cEmCreature::setUpModel(const SET_EM_DATA& order) {
    kind = order.variant;
    SetSeqSEBase(this, 0);
    const Bytes textures = SearchData(motionPack, "TM3");
    return textures && setupModel(SearchData(motionPack, "MD"), textures);
}

void cEmCreature::setUpBody(bool hurtable) {
    setSolid(false);
    setRotationOrder(RotOrder::ZXY);
    vital = vitalMax = 1;
    if (hurtable) {
        dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
        if (dmgTake) {
            dmgTake->AddDamageCollSphere(partOrSelf(kHurtPart).worldMatrix, {}, kHurtRadius);
        }
    }
    g_CollSolidManage.CreateUnit(this, cCollisionSolidManage::ePRIORITY::Fighter, 0.2f);
    g_CollSolidManage.CreateSphere(this, worldMatrix, {0, 0.5f, 0}, 0.5f);
    // Repeated because the call at the top of the method ran before this unit was created.
    setSolid(false);
    notCombatant = true;
}

void cEmCreature::setSolid(bool solid) {
    g_CollSolidManage.SetActive(this, solid);
}
