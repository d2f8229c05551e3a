/*
 * Shatters a pane once and then waits out the shared break tail. move() looks for a counting hit
 * while in Wait; that hit or setBreak() enters Break, whose first frame does the effect, sound and
 * hiding, and whose later frames run MoveBreakTail until Die. The damage take is held for the
 * object's whole life and given back in the destructor.
 */
#include "roomobj/om_glass.h"

#include "collision/damage/damage_manage.h"
#include "effect/effect.h"
#include "object/model/mesh.h"
#include "roomobj/om_common.h"
#include "sound/snd.h"

namespace {

constexpr eEffId kShatterEffect = 28;
constexpr s16 kShatterSe = 10;

}  // namespace

cOmGlass::~cOmGlass() {
    g_DmgManage.ReleaseDamageTake(dmgTake);
}

bool cOmGlass::Initialize() {
    if (MESH_WORK* pane = meshCount > 0 ? getMeshPtr(0) : nullptr) {
        pane->setDisplay(true);
    }
    if (dmgTake) {
        dmgTake->flags.set(DamageFlag::ThroughWalls);
    }
    return true;
}

void cOmGlass::setBreak() {
    // A dead pane is left alone, so its breaking cannot start over.
    if (!omStatus.has(OmStatus::OM_ST_DEAD)) {
        omStatus.set(OmStatus::OM_ST_BREAKING);
        setAction(Mode::Break, BreakTail::Start);
    }
}

void cOmGlass::breakSe() {
    Snd.SeCall(eSeBlk::Room, kShatterSe, *this);
}

void cOmGlass::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Wait:
            // Any hit that counts shatters it, whatever its vital.
            if (checkDamage(dmgTake)) {
                omStatus.set(OmStatus::OM_ST_BREAKING);
                setAction(Mode::Break, BreakTail::Start);
            }
            break;
        case Mode::Hit: break;
        case Mode::Break: breaking(); break;
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
}

void cOmGlass::breaking() {
    if (action != BreakTail::Start) {
        if (MoveBreakTail(*this, timer)) {
            setAction(Mode::Die, 0);
        }
        return;
    }
    tagEFF_PARAM param;
    param.pos = *pos;
    // The effect's yaw follows the horizontal part of the hit; the height of hitVec is ignored.
    param.rot = {0, kelVu0Atan2(hitVec.x, hitVec.z), 0};
    SetEffect(eEffDataType::Core, kShatterEffect, nullptr, &param);
    // Virtual, so a child can change the sound and keep the rest of the sequence.
    breakSe();
    if (dmgTake) {
        // Switched off so the broken pane takes no further hits during the tail.
        dmgTake->SetDamageCollActive(false);
    }
    if (MESH_WORK* pane = meshCount > 0 ? getMeshPtr(0) : nullptr) {
        // The whole pane vanishes at once; no parts are launched here.
        pane->setDisplay(false);
        pane->flags.set(MeshFlag::NoDistanceFade);
    }
    objFlag.set(ObjFlag::NeverClipped);
    releaseCollision();
    StartBreakTail(*this, timer);
}
