/*
 * Simulates a hanging cloth once per update. The strand roots are pinned after calcParts(), nearby
 * bodies are added as contacts and resolved, the cloth is relaxed by one fixed step, and only then
 * are the strands laid from it. Laying them earlier would show the cloth as it was before this
 * update's contacts.
 */
#include "roomobj/scenery/cloth_curtain.h"

#include "core/objects/object_list.h"

cOm57::cOm57() : cClothHanging(kOm57Hanging) {
    className = "cOm57";
}

bool cOm57::Initialize() {
    if (!cClothHanging::Initialize()) {
        return false;
    }
    omAttr.set(OmAttr::OM_AT_RECALC);
    return true;
}

void cOm57::move() {
    if (!moveCheck()) {
        return;
    }
    calcCamFade();
    if (mode == Mode::Die) {
        dieCommon();
        return;
    }
    calcParts();
    PinStrandRoots(*this, cloth, row().layout);
    pushAside();
    cloth.Relax(kStepSeconds);
    LayStrands(*this, cloth, row().layout);
    moveCommon();
}

// Characters push the cloth out of an upright capsule; other room objects out of a sphere of half their size, which
// they leave at 0.
void cOm57::pushAside() {
    for (cObj* object : objArray) {
        auto* const body = dynamic_cast<cGameObj*>(object);
        if (!body || body == this || body->isReleased()) {
            continue;
        }
        const cVec& at = *body->pos;
        // A square test in x and z that ignores height: with a reach of 1.5, offsets of 1.4 and
        // 1.4 pass although the distance is about 1.98.
        if (std::abs(at.x - pos->x) > kReach || std::abs(at.z - pos->z) > kReach) {
            continue;
        }
        const ObjKind kind = KindOf(body->objId);
        if (kind == ObjKind::Player || kind == ObjKind::Enemy) {
            cloth.AddCapsuleContact(at, kBodyRadius, kBodyHeight);
        } else if ((kind == ObjKind::RoomObject || kind == ObjKind::StageObject) && !dynamic_cast<cOm57*>(body)) {
            cloth.AddSphereContact(at, 0);
        }
    }
    cloth.ResolveContacts();
}
