/*
 * Takes the object out of both collision managers when it is destroyed.
 */
#include "player/pl_base.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"

cPlBase::~cPlBase() {
    g_CollSolidManage.ReleaseUnit(this);
    g_DmgManage.ReleaseDamageByOwner(this);
}
